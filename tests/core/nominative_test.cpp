// The nominative of a name, job title or department given in another case,
// found by declining candidates forward (core/nominative.h).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/appointment.h"
#include "core/full_name.h"
#include "core/name_variants.h"
#include "core/nominative.h"
#include "engine_fixture.h"
#include "support/paradigm_table.h"

namespace zarvo_test {
namespace {

struct Found {
  std::string text;         // UTF-8; "" when nothing was found
  std::string alternative;  // UTF-8
  int case_number = 0;
};

Found FindNominative(const char* text, int from_case = 0, zarvo::Sex sex = zarvo::Sex::kUnknown,
                     zarvo::NominativeOf what = zarvo::NominativeOf::kFullName,
                     zarvo::Rules rules = zarvo::Rules::kNorm) {
  zarvo::Context context;
  context.dictionary = &BuiltinDictionary();
  context.rules = rules;
  const std::string cp1251 = U(text);
  zarvo::Nominative out;
  zarvo::FindNominativeInto(context, {cp1251, static_cast<uint8_t>(from_case), sex, what}, out);
  if (!out.found) return {};
  return {Utf8(out.text.view()), Utf8(out.alternative.view()), out.case_number};
}

constexpr zarvo::Sex kM = zarvo::Sex::kMale, kF = zarvo::Sex::kFemale, kAuto = zarvo::Sex::kUnknown;

// Full names in every case, with the case and sex given or found. Where two
// nominatives decline into the text, the expected alternative is named.
TEST(NominativeTest, FullNamesFromAnyCase) {
  const struct {
    const char* text;
    int from_case;
    zarvo::Sex sex;
    const char* nominative;
    const char* alternative;
  } cases[] = {
      {"Шевченка Тараса Григоровича", 0, kAuto, "Шевченко Тарас Григорович", ""},
      {"Шевченка Тараса Григоровича", 2, kAuto, "Шевченко Тарас Григорович", ""},
      {"Шевченку Тарасе Григоровичу", 7, kM, "Шевченко Тарас Григорович", ""},
      {"Шевченкові Тарасові Григоровичу", 0, kAuto, "Шевченко Тарас Григорович", ""},
      {"Павловій Ользі", 0, kAuto, "Павлова Ольга", ""},
      {"Павловою Ольгою Петрівною", 5, kAuto, "Павлова Ольга Петрівна", ""},
      {"Павлову Ольгу", 0, kAuto, "Павлова Ольга", ""},
      {"Павлова Ольго Петрівно", 7, kAuto, "Павлова Ольга Петрівна", ""},
      {"Коваленко Марії Петрівни", 0, kAuto, "Коваленко Марія Петрівна", ""},
      {"Коваленко Петро Іванович", 0, kAuto, "Коваленко Петро Іванович", ""},
      // Stems that change in the declension: a dropped е, і for о, velars.
      {"Кравця Андрія", 0, kAuto, "Кравець Андрій", ""},
      {"Кравче Андрію", 7, kAuto, "Кравець Андрій", ""},
      {"Коломійцем Яковом", 0, kAuto, "Коломієць Яків", ""},
      {"Бійця Івана", 0, kAuto, "Боєць Іван", ""},
      // A single word is read as a surname; a given name is likelier than
      // a word that is neither.
      {"Ользі", 0, kAuto, "Ольга", ""},
      {"Гладкої Ірини", 0, kAuto, "Гладка Ірина", ""},
      {"Крайній Галині", 0, kAuto, "Крайня Галина", ""},
      {"Коваля Федора Федоровича", 0, kAuto, "Коваль Федір Федорович", ""},
      {"Вовкогона Олега", 0, kAuto, "Вовкогін Олег", ""},
      {"Вовкогоне Олегу", 7, kAuto, "Вовкогін Олег", ""},
      {"Грушевському Михайлові Сергійовичу", 0, kAuto, "Грушевський Михайло Сергійович", ""},
      {"Грушевською Ганною", 0, kAuto, "Грушевська Ганна", ""},
      {"Бабія Андрія", 2, kAuto, "Бабій Андрій", ""},
      {"Гнатюк Любов'ю Іванівною", 0, kAuto, "Гнатюк Любов Іванівна", ""},
      {"Петренком Іллею", 0, kM, "Петренко Ілля", ""},
      // Genitive of Павлов, or the nominative of Павлова: the sex decides.
      {"Павлова Олега", 0, kAuto, "Павлов Олег", ""},
      {"Павлова", 0, kF, "Павлова", ""},
      {"Павлова", 0, kAuto, "Павлова", "Павлов"},
      // The dative of Павлов, or the accusative of Павлова; Мороз's and
      // Морозов's locative.
      {"Павлову", 0, kAuto, "Павлов", "Павлова"},
      {"Морозові Петрові", 6, kAuto, "Мороз Петро", "Морозов Петро"},
      // Double surnames: both parts decline.
      {"Петренка-Коваля Івана", 0, kAuto, "Петренко-Коваль Іван", ""},
      {"Косач-Квітці Ларисі Петрівні", 0, kAuto, "Косач-Квітка Лариса Петрівна", ""},
      // Capitals stay capitals.
      {"ШЕВЧЕНКА Тараса", 0, kAuto, "ШЕВЧЕНКО Тарас", ""},
  };
  for (const auto& c : cases) {
    const Found found = FindNominative(c.text, c.from_case, c.sex);
    EXPECT_EQ(found.text, c.nominative) << c.text << " from " << c.from_case;
    EXPECT_EQ(found.alternative, c.alternative) << c.text << " from " << c.from_case;
  }
}

// Norm reads a name in the caller's order, as its forward declension reads
// it: first name first (by the given-name lists), a first name with its
// patronymic, a surname with initials before or after it (kept as
// written). Where the orders are equally likely the surname comes first.
TEST(NominativeTest, FullNamesInOtherOrdersAndWithInitials) {
  const struct {
    const char* text;
    int from_case;
    const char* nominative;
    const char* alternative;
  } cases[] = {
      {"Тарасу Шевченку", 0, "Тарас Шевченко", ""},
      {"Тараса Шевченка", 2, "Тарас Шевченко", ""},
      {"Тарасом Григоровичем Шевченком", 0, "Тарас Григорович Шевченко", ""},
      {"Тарасу Григоровичу Шевченку", 3, "Тарас Григорович Шевченко", ""},
      {"Ольгу Петрівну Павлову", 0, "Ольга Петрівна Павлова", ""},
      {"Миколі Петровичу", 0, "Микола Петрович", ""},
      {"Ользі Петрівні", 0, "Ольга Петрівна", ""},
      {"Павловій О. Є.", 0, "Павлова О. Є.", ""},
      {"О. Є. Павловій", 0, "О. Є. Павлова", ""},
      {"О.Є. Павловій", 3, "О.Є. Павлова", ""},
      {"Коваленку П. І.", 0, "Коваленко П. І.", ""},
      {"П. І. Коваленку", 0, "П. І. Коваленко", ""},
      {"Павлову О.", 0, "Павлов О.", "Павлова О."},
      {"Олега Степана", 0, "Олег Степан", ""},
      // The surname first still reads as before.
      {"Шевченку Тарасу", 0, "Шевченко Тарас", ""},
      {"Шевченка Тараса Григоровича", 0, "Шевченко Тарас Григорович", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const Found found = FindNominative(c.text, c.from_case);
    EXPECT_EQ(found.text, c.nominative);
    EXPECT_EQ(found.alternative, c.alternative);
  }
  // A first name the lists do not know is not read first: «Шевченко Тарас»
  // is no dative, not a woman Тарас with the first name Шевченко.
  EXPECT_EQ(FindNominative("Шевченко Тарас", 3).text, "");
}

// Norm accepts both forms of the dative and the locative of men's names and
// surnames (-у/-ю and -ові/-еві/-єві) and both vocatives of Оля, in any mix
// of the words: Шевченкові is Шевченко's, not a man's Шевченкова.
TEST(NominativeTest, SecondAcceptedFormsInAnyMix) {
  const struct {
    const char* text;
    int from_case;
    const char* nominative;
  } cases[] = {
      {"Шевченкові Тарасу", 0, "Шевченко Тарас"},
      {"Шевченку Тарасові", 0, "Шевченко Тарас"},
      {"Шевченкові Тарасу Григоровичу", 3, "Шевченко Тарас Григорович"},
      {"Тарасові Шевченку", 0, "Тарас Шевченко"},
      {"Тарасові Григоровичу Шевченку", 0, "Тарас Григорович Шевченко"},
      {"Коваленку Петрові Івановичу", 0, "Коваленко Петро Іванович"},
      {"Петрові Івановичу", 0, "Петро Іванович"},
      {"Кравцеві Андрію", 0, "Кравець Андрій"},
      {"Олегові Степану", 3, "Олег Степан"},
      // The locative's second form in -у.
      {"Коваленку Петру", 6, "Коваленко Петро"},
      {"Петренко Оле", 7, "Петренко Оля"},
      {"Оле Петрівно", 0, "Оля Петрівна"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FindNominative(c.text, c.from_case).text, c.nominative);
  }
  // Legacy has one form: its dative of Шевченко is Шевченку alone.
  EXPECT_NE(FindNominative("Шевченкові Тарасу Григоровичу", 3, kAuto,
                           zarvo::NominativeOf::kFullName, zarvo::Rules::kLegacy)
                .text,
            "Шевченко Тарас Григорович");
}

// Legacy reads every name surname first, as it declines them.
TEST(NominativeTest, LegacyReadsSurnameFirstOnly) {
  EXPECT_EQ(FindNominative("Павловій О. Є.", 0, kAuto, zarvo::NominativeOf::kFullName,
                           zarvo::Rules::kLegacy)
                .text,
            "");
  EXPECT_EQ(FindNominative("Тарасу Григоровичу Шевченку", 0, kAuto,
                           zarvo::NominativeOf::kFullName, zarvo::Rules::kLegacy)
                .text,
            "");
  EXPECT_EQ(FindNominative("Шевченку Тарасу Григоровичу", 0, kAuto,
                           zarvo::NominativeOf::kFullName, zarvo::Rules::kLegacy)
                .text,
            "Шевченко Тарас Григорович");
}

TEST(NominativeTest, ReportsTheCaseRead) {
  EXPECT_EQ(FindNominative("Шевченком Тарасом").case_number, 5);
  EXPECT_EQ(FindNominative("Павловій Ользі Петрівні", 6).case_number, 6);
}

TEST(NominativeTest, NothingFoundWhenNoNominativeDeclinesIntoTheText) {
  // Not a dative; a given sex that the name contradicts; a case out of range.
  EXPECT_EQ(FindNominative("Шевченко Тарас Григорович", 3).text, "");
  EXPECT_EQ(FindNominative("Павловій Ользі Петрівні", 0, kM).text, "");
  EXPECT_EQ(FindNominative("Шевченка Тараса", 8).text, "");
  EXPECT_EQ(FindNominative("").text, "");
  EXPECT_EQ(FindNominative("   ").text, "");
}

TEST(NominativeTest, BlanksAroundAndBetweenWordsAreNotRead) {
  EXPECT_EQ(FindNominative("  Шевченка   Тараса  ").text, "Шевченко Тарас");
  EXPECT_EQ(FindNominative(" головному  бухгалтеру ", 3, kAuto, zarvo::NominativeOf::kJobTitle)
                .text,
            "головний бухгалтер");
}

TEST(NominativeTest, JobTitlesAndDepartments) {
  const struct {
    const char* text;
    zarvo::NominativeOf what;
    const char* nominative;
  } cases[] = {
      {"директорові департаменту", zarvo::NominativeOf::kJobTitle, "директор департаменту"},
      {"директору департаменту", zarvo::NominativeOf::kJobTitle, "директор департаменту"},
      {"головному бухгалтерові відділу кадрів", zarvo::NominativeOf::kJobTitle,
       "головний бухгалтер відділу кадрів"},
      {"начальником відділу кадрів", zarvo::NominativeOf::kJobTitle, "начальник відділу кадрів"},
      {"старшому інженеру", zarvo::NominativeOf::kJobTitle, "старший інженер"},
      {"голові правління", zarvo::NominativeOf::kJobTitle, "голова правління"},
      {"стрільцеві", zarvo::NominativeOf::kJobTitle, "стрілець"},
      {"відділу кадрів", zarvo::NominativeOf::kOffice, "відділ кадрів"},
      {"бухгалтерією", zarvo::NominativeOf::kOffice, "бухгалтерія"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FindNominative(c.text, 0, kAuto, c.what).text, c.nominative) << c.text;
  }
}

// A text to decline forward and find again: a full name with its sex, or a
// job title.
struct RoundTripItem {
  std::string text;  // Windows-1251
  zarvo::Sex sex;
  zarvo::NominativeOf what;
};

struct RoundTripShares {
  double correct = 0, unique = 0, given = 0;  // over all cases, 0..1
  // Full names in the cases with two accepted forms: the share of those
  // second forms whose nominative is the name (1 when there is none).
  double second_forms = 1;
};

// For every item and every case 1..7: the nominative of its declined form,
// with the case and sex found and with them given. Prints the shares per
// case: correct (the item found), unique (found, and no other nominative as
// likely), correct with the case and sex given; and a few failures.
RoundTripShares RoundTrip(const std::vector<RoundTripItem>& items, const char* title) {
  zarvo::Context context;
  context.dictionary = &BuiltinDictionary();
  context.rules = zarvo::Rules::kNorm;
  int correct[8] = {}, unique[8] = {}, correct_given[8] = {};
  int second_forms = 0, second_correct = 0;
  std::vector<std::string> wrong;
  for (const RoundTripItem& item : items) {
    for (uint8_t c = 1; c <= 7; ++c) {
      zarvo::DeclinedText declined;
      if (item.what == zarvo::NominativeOf::kFullName) {
        zarvo::DeclineFullNameInto(context, item.text, item.sex, c, false, declined);
      } else {
        zarvo::DeclineAppointmentAndOfficeInto(context, item.text, {}, c, declined);
      }
      zarvo::Nominative found;
      zarvo::FindNominativeInto(context, {declined.view(), 0, zarvo::Sex::kUnknown, item.what},
                                found);
      if (found.found && zarvo::EqualIgnoringCase(found.text.view(), item.text)) {
        ++correct[c];
        if (!found.ambiguous()) ++unique[c];
      } else if (wrong.size() < 10) {
        wrong.push_back(Utf8(declined.view()) + " -> " + Utf8(found.text.view()) + " (" +
                        Utf8(item.text) + ")");
      }
      zarvo::FindNominativeInto(context, {declined.view(), c, item.sex, item.what}, found);
      if (found.found && zarvo::EqualIgnoringCase(found.text.view(), item.text)) ++correct_given[c];
      if (item.what != zarvo::NominativeOf::kFullName) continue;
      zarvo::DeclineFullNameVariantsInto(context, item.text, item.sex, c, declined);
      const std::size_t bar = declined.view().find(zarvo::kVariantSeparator);
      if (bar == std::string_view::npos) continue;
      const std::string_view second = declined.view().substr(bar + 1);
      ++second_forms;
      zarvo::FindNominativeInto(context, {second, 0, zarvo::Sex::kUnknown, item.what}, found);
      if (found.found && zarvo::EqualIgnoringCase(found.text.view(), item.text)) {
        ++second_correct;
      } else if (wrong.size() < 10) {
        wrong.push_back(Utf8(second) + " -> " + Utf8(found.text.view()) + " (" + Utf8(item.text) +
                        ")");
      }
    }
  }
  const double n = static_cast<double>(items.size());
  RoundTripShares all;
  std::printf("%s: %zu texts x 7 cases\n", title, items.size());
  for (int c = 1; c <= 7; ++c) {
    std::printf("  case %d: correct %.1f%%, unique %.1f%%, with case and sex given %.1f%%\n", c,
                100 * correct[c] / n, 100 * unique[c] / n, 100 * correct_given[c] / n);
    all.correct += correct[c] / (7 * n);
    all.unique += unique[c] / (7 * n);
    all.given += correct_given[c] / (7 * n);
  }
  std::printf("  all cases: correct %.1f%%, unique %.1f%%, with case and sex given %.1f%%\n",
              100 * all.correct, 100 * all.unique, 100 * all.given);
  if (second_forms > 0) {
    all.second_forms = static_cast<double>(second_correct) / second_forms;
    std::printf("  second accepted forms: %d texts, correct %.1f%%\n", second_forms,
                100 * all.second_forms);
  }
  for (const std::string& line : wrong) std::printf("  not found: %s\n", line.c_str());
  return all;
}

// Every combination of common surnames (of the declension types: -енко,
// consonants with and without a dropped vowel, -ів with і for о, -ий, -а),
// given names and patronymics of each sex.
TEST(NominativeTest, RoundTripOverGeneratedNames) {
  const char* male_surnames[] = {"Коваленко", "Шевченко", "Мельник", "Кравець", "Коваль",
                                 "Бойко",     "Олійник",  "Мороз",   "Поліщук", "Іванов",
                                 "Грушевський", "Гнатюк", "Бабій",   "Вовкогін", "Петрів"};
  const char* female_surnames[] = {"Коваленко", "Мельник", "Іванова", "Грушевська",
                                   "Павлова",   "Гнатюк",  "Бойко",   "Кравець"};
  const char* male_names[] = {"Петро", "Іван",   "Андрій", "Олег",   "Тарас",
                              "Ігор",  "Михайло", "Сергій", "Федір", "Василь"};
  const char* female_names[] = {"Ольга", "Марія", "Оксана", "Наталія", "Ірина",
                                "Любов", "Галина", "Тетяна", "Юлія",   "Світлана"};
  const char* male_patronymics[] = {"Іванович", "Петрович", "Олегович", "Андрійович"};
  const char* female_patronymics[] = {"Іванівна", "Петрівна", "Олегівна", "Андріївна"};
  std::vector<RoundTripItem> names;
  for (const char* s : male_surnames)
    for (const char* f : male_names)
      for (const char* p : male_patronymics)
        names.push_back({U(s) + ' ' + U(f) + ' ' + U(p), kM, zarvo::NominativeOf::kFullName});
  for (const char* s : female_surnames)
    for (const char* f : female_names)
      for (const char* p : female_patronymics)
        names.push_back({U(s) + ' ' + U(f) + ' ' + U(p), kF, zarvo::NominativeOf::kFullName});
  const RoundTripShares shares = RoundTrip(names, "generated full names");
  EXPECT_GE(shares.correct, 0.99);
  EXPECT_GE(shares.unique, 0.98);
  EXPECT_GE(shares.given, 0.99);
  EXPECT_GE(shares.second_forms, 0.99);
}

// The names and job titles of the shared paradigm table under norm: chosen
// for their hard cases, so the floors are lower.
TEST(NominativeTest, RoundTripOverTheParadigmTable) {
  std::vector<RoundTripItem> names, titles;
  for (const ParadigmRow& row : Paradigms()) {
    if (row.rules != "norm") continue;
    std::string text;
    if (!zarvo::Utf8ToCp1251(row.input, &text)) continue;
    if (row.kind == "name" && (row.sex == "m" || row.sex == "f")) {
      names.push_back({text, row.sex == "m" ? kM : kF, zarvo::NominativeOf::kFullName});
    } else if (row.kind == "title") {
      titles.push_back({text, kM, zarvo::NominativeOf::kJobTitle});
    }
  }
  const RoundTripShares by_name = RoundTrip(names, "names of the paradigm table");
  const RoundTripShares by_title = RoundTrip(titles, "job titles of the paradigm table");
  EXPECT_GE(by_name.correct, 0.8);
  EXPECT_GE(by_name.given, 0.8);
  EXPECT_GE(by_name.second_forms, 0.8);
  EXPECT_GE(by_title.correct, 0.85);
}

}  // namespace
}  // namespace zarvo_test
