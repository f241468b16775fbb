// zarvo_name_ex (variants), zarvo_split_order, and names in any order or
// with initials through the UTF-8 functions.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "guarded_call.h"
#include "zarvo_ua.h"

namespace {

// Checks that names in several word orders, or with initials, are split, declined and given their
// sex, and that accepted variants come back in one bar-separated text. SplitOrder and NameEx own
// the buffers, set the in/out lengths and hand plain values to tests that mostly compare them with
// tables. NameEx gets its guard bytes from GuardedCall, while SplitOrder lays its own behind the
// order text. Both pass a null dictionary, which selects the built-in one, and default to the norm
// rules, so legacy has to be asked for.
constexpr int32_t kNorm = ZARVO_RULES_NORM;
constexpr int32_t kLegacy = ZARVO_RULES_LEGACY;
constexpr int32_t kAuto = ZARVO_SEX_AUTO;

using zarvo_test::Outcome;

// zarvo_name_ex into a buffer of capacity bytes with guard bytes behind it.
Outcome NameEx(const char* full_name, int32_t case_number, int32_t flags, int32_t sex = kAuto,
               int32_t rules = kNorm, int32_t capacity = 256) {
  return zarvo_test::GuardedCall(capacity, [&](char* buffer, int32_t* length) {
    return zarvo_name_ex(nullptr, full_name, case_number, sex, rules, flags, buffer, length);
  });
}

struct Split {
  int32_t code;
  std::string surname, first_name, patronymic, order;
};

// Turns the four output buffers into strings. After an error the strings come back empty without
// the buffers being read, so a test of a failed call can rely on the code alone.
Split SplitOrder(const char* full_name, int32_t rules = kNorm) {
  char s[64], f[64], p[64];
  char order[ZARVO_ORDER_SIZE + 4];
  // The order text has no length argument, so the 'Z' filling is what shows a write past
  // ZARVO_ORDER_SIZE: the four extra bytes must still hold it after the call.
  std::memset(order, 'Z', sizeof order);
  int32_t ls = sizeof s, lf = sizeof f, lp = sizeof p;
  const int32_t code = zarvo_split_order(nullptr, full_name, rules, s, &ls, f, &lf, p, &lp, order);
  for (std::size_t i = ZARVO_ORDER_SIZE; i < sizeof order; ++i) EXPECT_EQ(order[i], 'Z');
  if (code != ZARVO_OK) return {code, "", "", "", ""};
  // The three parts are cut by the reported lengths, so a wrong length shows up as a wrong text.
  // The order is read up to its NUL, which the function has to write.
  return {code, std::string(s, ls), std::string(f, lf), std::string(p, lp), order};
}

// In order, S, F and P stand for surname, first name and patronymic in the order they were
// written, and a small letter marks an initial: "О. Є. Павлова" gives "fpS". A missing part has no
// letter, so "Тарас Шевченко" gives "FS".
struct OrderCase {
  const char* full_name;
  const char* surname;
  const char* first_name;
  const char* patronymic;
  const char* order;
};

TEST(Utf8SplitOrder, PartsInAnyOrderAndTheOrderFound) {
  // "Олег Степан" is the row where both words can be first names; the surname is then taken to
  // stand first. "О.Є." without a blank must still come apart into two initials.
  const OrderCase cases[] = {
      {"Шевченко Тарас Григорович", "Шевченко", "Тарас", "Григорович", "SFP"},
      {"Тарас Григорович Шевченко", "Шевченко", "Тарас", "Григорович", "FPS"},
      {"Тарас Шевченко", "Шевченко", "Тарас", "", "FS"},
      {"Олег Степан", "Олег", "Степан", "", "SF"},
      {"Павлова О.Є.", "Павлова", "О.", "Є.", "Sfp"},
      {"О. Є. Павлова", "Павлова", "О.", "Є.", "fpS"},
      // Blanks around the words change nothing under norm.
      {" Тарас Григорович Шевченко ", "Шевченко", "Тарас", "Григорович", "FPS"},
      {"  Коваленко Петро", "Коваленко", "Петро", "", "SF"},
      {"", "", "", "", ""},
  };
  for (const OrderCase& c : cases) {
    SCOPED_TRACE(c.full_name);
    const Split r = SplitOrder(c.full_name);
    EXPECT_EQ(r.code, ZARVO_OK);
    EXPECT_EQ(r.surname, c.surname);
    EXPECT_EQ(r.first_name, c.first_name);
    EXPECT_EQ(r.patronymic, c.patronymic);
    EXPECT_EQ(r.order, c.order);
  }
}

TEST(Utf8SplitOrder, LegacyAndZarvoSplitCutAtTheBlanks) {
  // Legacy assigns the parts by position, so the first name lands in the surname and the order is
  // "SFP" whatever the words are.
  const Split legacy = SplitOrder("Тарас Григорович Шевченко", kLegacy);
  EXPECT_EQ(legacy.surname, "Тарас");
  EXPECT_EQ(legacy.patronymic, "Шевченко");
  EXPECT_EQ(legacy.order, "SFP");
  char s[64], f[64], p[64];
  int32_t ls = sizeof s, lf = sizeof f, lp = sizeof p;
  ASSERT_EQ(zarvo_split("Тарас Григорович Шевченко", s, &ls, f, &lf, p, &lp), ZARVO_OK);
  EXPECT_EQ(std::string(s, ls), "Тарас");
  // zarvo_split keeps the cut at the first blanks, a leading one included.
  ls = sizeof s, lf = sizeof f, lp = sizeof p;
  // The blank at the front ends an empty surname, which moves "Коваленко" into the first name.
  // Under norm, zarvo_split_order skips such blanks, as the table above shows.
  ASSERT_EQ(zarvo_split(" Коваленко Петро", s, &ls, f, &lf, p, &lp), ZARVO_OK);
  EXPECT_EQ(std::string(s, ls), "");
  EXPECT_EQ(std::string(f, lf), "Коваленко");
}

TEST(Utf8SplitOrder, BadArgumentsAndSmallBuffers) {
  char s[4], f[64], p[64];
  int32_t ls = sizeof s, lf = sizeof f, lp = sizeof p;
  EXPECT_EQ(zarvo_split_order(nullptr, "Тарас Шевченко", 7, s, &ls, f, &lf, p, &lp, nullptr),
            ZARVO_E_ARGUMENT);
  EXPECT_EQ(zarvo_split_order(nullptr, "Тарас Шевченко", kNorm, s, nullptr, f, &lf, p, &lp,
                              nullptr),
            ZARVO_E_BUFFER);
  // The surname does not fit: its length is told, the first name placed.
  EXPECT_EQ(zarvo_split_order(nullptr, "Тарас Шевченко", kNorm, s, &ls, f, &lf, p, &lp, nullptr),
            ZARVO_E_BUFFER);
  // Eight Cyrillic letters take 16 bytes, too many for the 4 bytes of s. A part that does not fit
  // must not keep the others from being placed, hence the check of the first name next.
  EXPECT_EQ(ls, static_cast<int32_t>(std::strlen("Шевченко")));
  EXPECT_EQ(std::string(f, lf), "Тарас");
  EXPECT_EQ(zarvo_split_order(nullptr, "\xff", kNorm, s, &ls, f, &lf, p, &lp, nullptr),
            ZARVO_E_ENCODING);
}

TEST(Utf8NameEx, VariantsDefaultFirstSeparatedByBars) {
  // A variant changes the words together: the dative gives -у throughout or -ові where a word has
  // it, not a mixture of both. A name with a single accepted form comes back without a bar.
  const struct {
    const char* name;
    int32_t case_number;
    int32_t sex;
    const char* expected;
  } cases[] = {
      {"Коваленко Петро Іванович", 3, kAuto,
       "Коваленку Петру Івановичу|Коваленкові Петрові Івановичу"},
      {"Тарас Григорович Шевченко", 6, kAuto,
       "Тарасові Григоровичу Шевченкові|Тарасу Григоровичу Шевченку"},
      {"Коваленко Оля", 7, ZARVO_SEX_FEMALE, "Коваленко Олю|Коваленко Оле"},
      {"Павлова О. Є.", 3, kAuto, "Павловій О. Є."},
      {"Коваленко Петро Іванович", 5, kAuto, "Коваленком Петром Івановичем"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome r = NameEx(c.name, c.case_number, ZARVO_FLAG_VARIANTS, c.sex);
    EXPECT_EQ(r.code, ZARVO_OK);
    EXPECT_EQ(r.text, c.expected);
    EXPECT_EQ(r.length, static_cast<int32_t>(std::strlen(c.expected)));
    // Without the flag: zarvo_name, which is the first variant.
    char plain[256];
    int32_t length = sizeof plain;
    ASSERT_EQ(zarvo_name(nullptr, c.name, c.case_number, c.sex, kNorm, plain, &length), ZARVO_OK);
    EXPECT_EQ(NameEx(c.name, c.case_number, 0, c.sex).text, plain);
    // Where expected has no bar, find gives npos and substr keeps the whole text, so rows with one
    // variant pass through the same check.
    EXPECT_EQ(std::string_view(c.expected).substr(0, std::string_view(c.expected).find('|')), plain);
  }
}

TEST(Utf8NameEx, ErrorsEchoesAndBuffers) {
  EXPECT_EQ(NameEx("Коваленко Петро", 3, 2).code, ZARVO_E_ARGUMENT);
  // -1 has all bits set, the variants bit among them, and is refused nonetheless: a known bit does
  // not excuse unknown ones.
  EXPECT_EQ(NameEx("Коваленко Петро", 3, -1).code, ZARVO_E_ARGUMENT);
  // A '|' of the caller's would read as a separator.
  EXPECT_EQ(NameEx("Коваленко|Петро", 3, ZARVO_FLAG_VARIANTS, ZARVO_SEX_MALE).code,
            ZARVO_E_ARGUMENT);
  EXPECT_EQ(NameEx("Коваленко|Петро", 3, 0, ZARVO_SEX_MALE).code, ZARVO_OK);
  // Legacy gives its one form.
  EXPECT_EQ(NameEx("Коваленко Петро Іванович", 3, ZARVO_FLAG_VARIANTS, kAuto, kLegacy).text,
            "Коваленку Петру Івановичу");
  // A surname such as "Шевчук" tells no sex, so the text comes back as given, with no bar even
  // though variants were asked for.
  const Outcome sex = NameEx("Шевчук", 3, ZARVO_FLAG_VARIANTS);
  EXPECT_EQ(sex.code, ZARVO_ECHO_SEX);
  EXPECT_EQ(sex.text, "Шевчук");
  EXPECT_EQ(NameEx("Коваленко Петро Іванович", 9, ZARVO_FLAG_VARIANTS).code, ZARVO_ECHO_CASE);
  // Both variants need their room; nothing is cut.
  const std::string both = "Коваленку Петру|Коваленкові Петрові";
  // The joined text is 67 bytes: 29 for the first variant, 1 for the bar and 37 for the second. A
  // capacity of 68 leaves room for the NUL, 67 does not.
  const auto size = static_cast<int32_t>(both.size());
  const Outcome fits = NameEx("Коваленко Петро", 3, ZARVO_FLAG_VARIANTS, kAuto, kNorm, size + 1);
  EXPECT_EQ(fits.code, ZARVO_OK);
  EXPECT_EQ(fits.text, both);
  const Outcome short_by_one = NameEx("Коваленко Петро", 3, ZARVO_FLAG_VARIANTS, kAuto, kNorm, size);
  EXPECT_EQ(short_by_one.code, ZARVO_E_BUFFER);
  EXPECT_EQ(short_by_one.length, size);
  int32_t length = 10;
  EXPECT_EQ(zarvo_name_ex(nullptr, "Коваленко Петро", 3, kAuto, kNorm, 1, nullptr, &length),
            ZARVO_E_BUFFER);
}

TEST(Utf8NameOrder, ZarvoNameKeepsTheCallersOrderAndFindsTheSex) {
  const struct {
    const char* name;
    int32_t case_number;
    const char* expected;
  } cases[] = {
      {"Тарас Григорович Шевченко", 2, "Тараса Григоровича Шевченка"},
      {"Тарас Шевченко", 3, "Тарасу Шевченку"},
      {"Павлова О. Є.", 3, "Павловій О. Є."},
      {"Ковальська О.", 2, "Ковальської О."},
      {"О. Є. Павлова", 6, "О. Є. Павловій"},
  };
  for (const auto& c : cases) {
    char out[256];
    int32_t length = sizeof out;
    ASSERT_EQ(zarvo_name(nullptr, c.name, c.case_number, kAuto, kNorm, out, &length), ZARVO_OK)
        << c.name;
    EXPECT_EQ(std::string(out), c.expected);
  }
  EXPECT_EQ(zarvo_sex("Павлова О. Є.", kNorm), ZARVO_SEX_FEMALE);
  EXPECT_EQ(zarvo_sex("Павлов", kNorm), ZARVO_SEX_MALE);
  // Initials tell no sex, so norm has to go by the surname: "Павлова" and "Павлов" settle it,
  // "Шевченко" fits both and stays automatic. Legacy does not use the surname, as the next check
  // shows.
  EXPECT_EQ(zarvo_sex("Шевченко О. Є.", kNorm), kAuto);
  EXPECT_EQ(zarvo_sex("Павлова О. Є.", kLegacy), kAuto);
  char out[256];
  int32_t length = sizeof out;
  // With the other two parts empty the sex again comes from the surname, and the result must carry
  // no blanks for the missing parts.
  EXPECT_EQ(zarvo_name_parts(nullptr, "Павлова", "", "", 3, kAuto, kNorm, out, &length), ZARVO_OK);
  EXPECT_EQ(std::string(out), "Павловій");
}

}  // namespace
