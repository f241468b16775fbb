// Full names in any order and with initials (norm), the sex a surname's
// form tells, and the second accepted forms of a name.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/context.h"
#include "core/full_name.h"
#include "core/name_order.h"
#include "core/name_variants.h"
#include "core/string_api.h"
#include "engine_fixture.h"
#include "test_text.h"

namespace {

using zarvo::Rules;
using zarvo::Sex;
using zarvo_test::BuiltinDictionary;
using zarvo_test::U;
using zarvo_test::Utf8;

zarvo::Context ContextOf(Rules rules) {
  zarvo::Context context;
  context.dictionary = &BuiltinDictionary();
  context.rules = rules;
  return context;
}

struct LayoutCase {
  std::string_view full_name;
  std::string_view order;
  std::string_view surname, first_name, patronymic;
};

// Norm's reading; where two readings are possible the row says which wins.
const LayoutCase kNormLayouts[] = {
    {"Шевченко Тарас Григорович", "SFP", "Шевченко", "Тарас", "Григорович"},
    {"Тарас Григорович Шевченко", "FPS", "Шевченко", "Тарас", "Григорович"},
    {"ШЕВЧЕНКО Тарас Григорович", "SFP", "ШЕВЧЕНКО", "Тарас", "Григорович"},
    {"Тарас Шевченко", "FS", "Шевченко", "Тарас", ""},
    {"Шевченко Тарас", "SF", "Шевченко", "Тарас", ""},
    {"Ольга Петрівна Коваленко", "FPS", "Коваленко", "Ольга", "Петрівна"},
    // A surname in -ич: the patronymic is the one after a first name.
    {"Хоткевич Гнат Мартинович", "SFP", "Хоткевич", "Гнат", "Мартинович"},
    {"Гнат Мартинович Хоткевич", "FPS", "Хоткевич", "Гнат", "Мартинович"},
    // A first name and its patronymic, as in an address.
    {"Тарас Григорович", "FP", "", "Тарас", "Григорович"},
    {"Ольга Петрівна", "FP", "", "Ольга", "Петрівна"},
    // A woman's name before a surname in -ич is no patronymic.
    {"Ольга Хоткевич", "FS", "Хоткевич", "Ольга", ""},
    // Both words are first names: surname first.
    {"Олег Степан", "SF", "Олег", "Степан", ""},
    // Neither is listed: surname first.
    {"Шевчук Кармелюк", "SF", "Шевчук", "Кармелюк", ""},
    // The surname in capitals, as registers write it.
    {"Тарас ШЕВЧЕНКО", "FS", "ШЕВЧЕНКО", "Тарас", ""},
    {"Олег СТЕПАН", "FS", "СТЕПАН", "Олег", ""},
    {"ОЛЕГ СТЕПАН", "SF", "ОЛЕГ", "СТЕПАН", ""},
    // ... but a listed first name in capitals stays a first name.
    {"Коваль КАТЕРИНА", "SF", "Коваль", "КАТЕРИНА", ""},
    {"КАТЕРИНА Коваль", "FS", "Коваль", "КАТЕРИНА", ""},
    // Initials, separate or in one word, before or after the surname.
    {"Павлова О. Є.", "Sfp", "Павлова", "О.", "Є."},
    {"Павлова О.Є.", "Sfp", "Павлова", "О.", "Є."},
    {"Павлова О.", "Sf", "Павлова", "О.", ""},
    {"О. Є. Павлова", "fpS", "Павлова", "О.", "Є."},
    {"О.Є. Павлова", "fpS", "Павлова", "О.", "Є."},
    {"Ольга Є. Павлова", "FpS", "Павлова", "Ольга", "Є."},
    // Three initials have no roles left: read as cut.
    {"О. Є. П.", "SFP", "О.", "Є.", "П."},
    {"О.Є. П. Павлова", "SFP", "О.Є.", "П.", "Павлова"},
    // Blanks before and after the words change no reading (legacy's cut
    // would leave the surname empty and take Шевченко for a patronymic).
    {" Тарас Шевченко", "FS", "Шевченко", "Тарас", ""},
    {"  Тарас Григорович Шевченко ", "FPS", "Шевченко", "Тарас", "Григорович"},
    {" Коваленко Петро Іванович", "SFP", "Коваленко", "Петро", "Іванович"},
    {"Шевченко", "S", "Шевченко", "", ""},
    {"", "", "", "", ""},
};

TEST(NameOrder, NormReadsEveryOrderAndInitials) {
  const zarvo::Context context = ContextOf(Rules::kNorm);
  for (const LayoutCase& c : kNormLayouts) {
    const std::string text = U(c.full_name);
    const zarvo::NameLayout layout = zarvo::ReadNameLayout(context, text);
    SCOPED_TRACE(std::string(c.full_name));
    EXPECT_EQ(std::string_view(layout.order), c.order);
    EXPECT_EQ(Utf8(layout.parts.last_name), c.surname);
    EXPECT_EQ(Utf8(layout.parts.first_name), c.first_name);
    EXPECT_EQ(Utf8(layout.parts.middle_name), c.patronymic);
    // Surname first is the reading of the blanks alone, without initials.
    const zarvo::NameViews cut = zarvo::SplitFullNameViews(zarvo::TrimText(text));
    const bool initials = c.order.find_first_of("fp") != std::string_view::npos;
    EXPECT_EQ(layout.surname_first(), !initials && cut.last_name == layout.parts.last_name &&
                                          cut.first_name == layout.parts.first_name &&
                                          cut.middle_name == layout.parts.middle_name);
  }
}

TEST(NameOrder, LegacyCutsAtTheBlanks) {
  const zarvo::Context context = ContextOf(Rules::kLegacy);
  for (const std::string_view name : {"Тарас Григорович Шевченко", "Павлова О. Є.", "Тарас Шевченко"}) {
    const std::string text = U(name);
    const zarvo::NameLayout layout = zarvo::ReadNameLayout(context, text);
    const zarvo::NameViews cut = zarvo::SplitFullNameViews(text);
    EXPECT_TRUE(layout.surname_first()) << name;
    EXPECT_EQ(layout.parts.last_name, cut.last_name) << name;
    EXPECT_EQ(layout.parts.first_name, cut.first_name) << name;
    EXPECT_EQ(layout.parts.middle_name, cut.middle_name) << name;
  }
}

struct SurnameSexCase {
  std::string_view surname;
  Sex sex;
};

const SurnameSexCase kSurnameSexes[] = {
    {"Павлова", Sex::kFemale},     {"Бондарева", Sex::kFemale},  {"Ільїна", Sex::kFemale},
    {"Ковальська", Sex::kFemale},  {"Кобринська", Sex::kFemale}, {"Зарицька", Sex::kFemale},
    {"Толстая", Sex::kFemale},     {"Весела", Sex::kFemale},     {"КОВАЛЬСЬКА", Sex::kFemale},
    {"Павлов", Sex::kMale},        {"Ковальський", Sex::kMale},  {"Ільїн", Sex::kMale},
    {"Білий", Sex::kMale},         {"Грушевський", Sex::kMale},
    // Surnames of either sex: the form tells nothing.
    {"Шевченко", Sex::kUnknown},   {"Шевчук", Sex::kUnknown},    {"Коваль", Sex::kUnknown},
    {"Пилипів", Sex::kUnknown},    {"Марусин", Sex::kUnknown},    {"Сковорода", Sex::kUnknown}, {"Бабій", Sex::kUnknown},
    // Common nouns with a surname's ending: Підкова, Калина, Лев.
    {"Підкова", Sex::kUnknown},    {"Калина", Sex::kUnknown},    {"Щербина", Sex::kUnknown},
    {"Лев", Sex::kUnknown},        {"", Sex::kUnknown},          {"ов", Sex::kUnknown},
};

TEST(NameOrder, SexFromTheSurnameAlone) {
  for (const SurnameSexCase& c : kSurnameSexes) {
    EXPECT_EQ(zarvo::SexFromSurname(U(c.surname)), c.sex) << c.surname;
  }
}

TEST(NameOrder, SurnameTellsTheSexOnlyWhenNothingElseDoes) {
  const zarvo::Context norm = ContextOf(Rules::kNorm);
  const zarvo::Context legacy = ContextOf(Rules::kLegacy);
  const std::string pavlova = U("Павлова"), olha = U("Ольга"), ivanovych = U("Іванович");
  EXPECT_EQ(zarvo::FindSexOfParts(norm, {pavlova, {}, {}}), Sex::kFemale);
  EXPECT_EQ(zarvo::FindSexOfParts(norm, {pavlova, {}, ivanovych}), Sex::kMale);
  EXPECT_EQ(zarvo::FindSexOfParts(norm, {U("Павлов"), olha, {}}), Sex::kFemale);
  EXPECT_EQ(zarvo::FindSexOfParts(legacy, {pavlova, {}, {}}), Sex::kUnknown);
  EXPECT_EQ(zarvo::FindSexOfFullName(norm, U("Павлова О. Є.")), Sex::kFemale);
  EXPECT_EQ(zarvo::FindSexOfFullName(norm, U("О. Є. Павлов")), Sex::kMale);
  EXPECT_EQ(zarvo::FindSexOfFullName(norm, U("Шевченко О. Є.")), Sex::kUnknown);
  EXPECT_EQ(zarvo::FindSexOfFullName(norm, U("Тарас Григорович Шевченко")), Sex::kMale);
  EXPECT_EQ(zarvo::FindSexOfFullName(norm, U("Ольга Шевченко")), Sex::kFemale);
}

struct DeclineCase {
  std::string_view full_name;
  int case_number;
  std::string_view declined;
};

// Sex found from the name (ZARVO_SEX_AUTO); the caller's order is kept.
const DeclineCase kNormDeclined[] = {
    {"Тарас Григорович Шевченко", 2, "Тараса Григоровича Шевченка"},
    {"Тарас Григорович Шевченко", 6, "Тарасові Григоровичу Шевченкові"},
    {"Тарас Григорович Шевченко", 7, "Тарасе Григоровичу Шевченку"},
    {"Тарас Шевченко", 5, "Тарасом Шевченком"},
    {"ШЕВЧЕНКО Тарас Григорович", 3, "ШЕВЧЕНКУ Тарасу Григоровичу"},
    {"Тарас ШЕВЧЕНКО", 2, "Тараса ШЕВЧЕНКА"},
    {"Тарас Григорович", 7, "Тарасе Григоровичу"},
    {"Ольга Петрівна", 3, "Ользі Петрівні"},
    // HR orders: «надати відпустку Павловій О. Є.».
    {"Павлова О. Є.", 3, "Павловій О. Є."},
    {"Павлова О. Є.", 2, "Павлової О. Є."},
    {"Павлова О.Є.", 5, "Павловою О.Є."},
    {"О. Є. Павлова", 3, "О. Є. Павловій"},
    {"Павлова О.", 4, "Павлову О."},
    {"Ковальський П. І.", 3, "Ковальському П. І."},
    {"Ольга Хоткевич", 2, "Ольги Хоткевич"},
    {"Гнат Мартинович Хоткевич", 2, "Гната Мартиновича Хоткевича"},
    {"Павлова", 3, "Павловій"},
};

TEST(NameOrder, NormDeclinesInTheCallersOrder) {
  const zarvo::Context context = ContextOf(Rules::kNorm);
  for (const DeclineCase& c : kNormDeclined) {
    const std::string text = U(c.full_name);
    const Sex sex = zarvo::FindSexOfFullName(context, text);
    ASSERT_NE(sex, Sex::kUnknown) << c.full_name;
    EXPECT_EQ(Utf8(zarvo::DeclineFullName(context, text, sex, static_cast<uint8_t>(c.case_number),
                                          false)),
              c.declined)
        << c.full_name << " " << c.case_number;
  }
}

TEST(NameOrder, InitialsStayAsWrittenWhateverTheSex) {
  const zarvo::Context context = ContextOf(Rules::kNorm);
  // Шевченко tells no sex: the caller's sex declines it, the initials stay.
  EXPECT_EQ(Utf8(zarvo::DeclineFullName(context, U("Шевченко О. Є."), Sex::kFemale, 3, false)),
            "Шевченко О. Є.");
  EXPECT_EQ(Utf8(zarvo::DeclineFullName(context, U("Шевченко О. Є."), Sex::kMale, 3, false)),
            "Шевченку О. Є.");
}

struct VariantsCase {
  std::string_view full_name;
  Sex sex;
  int case_number;
  std::string_view variants;
};

// The first form is the default one; the orthography accepts the second
// as well.
const VariantsCase kVariants[] = {
    {"Коваленко Петро Іванович", Sex::kMale, 3,
     "Коваленку Петру Івановичу|Коваленкові Петрові Івановичу"},
    {"Коваленко Петро Іванович", Sex::kMale, 6,
     "Коваленкові Петрові Івановичу|Коваленку Петру Івановичу"},
    {"Коваль Андрій", Sex::kMale, 3, "Ковалю Андрію|Ковалеві Андрієві"},
    {"Тарас Шевченко", Sex::kMale, 3, "Тарасу Шевченку|Тарасові Шевченкові"},
    {"КОВАЛЕНКО ПЕТРО", Sex::kMale, 3, "КОВАЛЕНКУ ПЕТРУ|КОВАЛЕНКОВІ ПЕТРОВІ"},
    // Adjectival surnames have one dative; so do the patronymic and -а nouns.
    {"Білий Петро", Sex::kMale, 3, "Білому Петру|Білому Петрові"},
    {"Сковорода Микола", Sex::kMale, 3, "Сковороді Миколі"},
    {"Коваленко Оля", Sex::kFemale, 7, "Коваленко Олю|Коваленко Оле"},
    {"Ковальчук Наталя Петрівна", Sex::kFemale, 7,
     "Ковальчук Наталю Петрівно|Ковальчук Натале Петрівно"},
    {"КОВАЛЕНКО ОЛЯ", Sex::kFemale, 7, "КОВАЛЕНКО ОЛЮ|КОВАЛЕНКО ОЛЕ"},
    // Other cases and women's datives: one form.
    {"Коваленко Петро Іванович", Sex::kMale, 2, "Коваленка Петра Івановича"},
    {"Павлова Ольга Петрівна", Sex::kFemale, 3, "Павловій Ользі Петрівні"},
    {"Коваленко Ольга", Sex::kFemale, 7, "Коваленко Ольго"},
    {"Павлова О. Є.", Sex::kFemale, 3, "Павловій О. Є."},
};

TEST(NameVariants, EveryAcceptedFormDefaultFirst) {
  const zarvo::Context context = ContextOf(Rules::kNorm);
  for (const VariantsCase& c : kVariants) {
    zarvo::DeclinedText out;
    zarvo::DeclineFullNameVariantsInto(context, U(c.full_name), c.sex,
                                       static_cast<uint8_t>(c.case_number), out);
    EXPECT_EQ(Utf8(out.view()), c.variants) << c.full_name << " " << c.case_number;
    // The first variant is the default form.
    const std::string first = Utf8(out.view()).substr(0, Utf8(out.view()).find('|'));
    EXPECT_EQ(first, Utf8(zarvo::DeclineFullName(context, U(c.full_name), c.sex,
                                                 static_cast<uint8_t>(c.case_number), false)));
  }
}

TEST(NameVariants, LegacyHasOneForm) {
  const zarvo::Context context = ContextOf(Rules::kLegacy);
  zarvo::DeclinedText out;
  zarvo::DeclineFullNameVariantsInto(context, U("Коваленко Петро Іванович"), Sex::kMale, 3, out);
  EXPECT_EQ(Utf8(out.view()),
            Utf8(zarvo::DeclineFullName(context, U("Коваленко Петро Іванович"), Sex::kMale, 3,
                                        false)));
}

}  // namespace
