// The UTF-8 functions: results, echoes, the buffer protocol, encoding
// errors, apostrophes, dictionaries and rule sets per call.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "guarded_call.h"
#include "zarvo_ua.h"

namespace {

// Exercises the UTF-8 functions for names, titles, departments, splitting and sex through their
// public contract: which code comes back, what is written, and what the length says afterwards.
// The wrappers Name, Parts, Title and Office run a call through GuardedCall and return an Outcome,
// so a test can check text, code and length together. Length is both input and output, which is
// why direct calls set it again before reusing it. The later tests cover dictionaries with their
// own lifetime, calls from several threads, and the messages. Rule set and dictionary travel with
// a call, so no test has to restore a setting.
constexpr int32_t kLegacy = ZARVO_RULES_LEGACY;
constexpr int32_t kNorm = ZARVO_RULES_NORM;
constexpr int32_t kAuto = ZARVO_SEX_AUTO;
constexpr int32_t kMale = ZARVO_SEX_MALE;
constexpr int32_t kFemale = ZARVO_SEX_FEMALE;

using zarvo_test::GuardedCall;
using zarvo_test::Outcome;

// Legacy is the default rule set in these wrappers, so a test that means norm has to say so. A
// null dictionary selects the built-in one.
Outcome Name(const char* full_name, int32_t case_number, int32_t sex = kAuto,
             int32_t rules = kLegacy, const zarvo_dictionary* dictionary = nullptr,
             int32_t capacity = 256) {
  return GuardedCall(capacity, [&](char* result, int32_t* length) {
    return zarvo_name(dictionary, full_name, case_number, sex, rules, result, length);
  });
}

// A null part is passed on as it is, since the function itself has to treat it as empty.
Outcome Parts(const char* surname, const char* first, const char* patronymic,
              int32_t case_number, int32_t sex = kAuto, int32_t rules = kLegacy,
              int32_t capacity = 256) {
  return GuardedCall(capacity, [&](char* result, int32_t* length) {
    return zarvo_name_parts(nullptr, surname, first, patronymic, case_number, sex, rules, result,
                            length);
  });
}

// A null office declines the title alone.
Outcome Title(const char* title, const char* office, int32_t case_number, int32_t rules = kLegacy,
              int32_t capacity = 256) {
  return GuardedCall(capacity, [&](char* result, int32_t* length) {
    return zarvo_title(nullptr, title, office, case_number, rules, result, length);
  });
}

Outcome Office(const char* office, int32_t case_number, int32_t rules = kLegacy,
               int32_t capacity = 256) {
  return GuardedCall(capacity, [&](char* result, int32_t* length) {
    return zarvo_office(nullptr, office, case_number, rules, result, length);
  });
}

// Counts bytes, not letters, to match the lengths the functions report: Bytes("Петро") is 10. The
// NUL is not counted.
int32_t Bytes(std::string_view text) { return static_cast<int32_t>(text.size()); }

// --- Results ------------------------------------------------------------------
// The forms of both rule sets are rows of tests/paradigms/names.tsv
// (paradigms_test.cpp); here what the table cannot say.

TEST(Utf8Name, NullPartsAreEmptyAndAllPartsEmptyGiveTheEmptyText) {
  // The missing surname and first name must leave no blanks before the patronymic.
  EXPECT_EQ(Parts(nullptr, nullptr, "Іванович", 2).text, "Івановича");
  // The sex is given because an empty name tells none; with automatic sex these calls would test
  // the sex echo instead.
  EXPECT_EQ(Parts("", "", "", 2, kMale).code, ZARVO_OK);
  EXPECT_EQ(Parts("", "", "", 2, kMale).text, "");
}

// --- Echoes ---------------------------------------------------------------

TEST(Utf8Echo, CaseOutsideOneToSevenEchoesTheCallersText) {
  // 256 + 2 would turn into the valid case 2 if the number were narrowed to a byte, so it checks
  // that the range test sees the full value.
  for (const int32_t bad : {0, 8, -1, 256 + 2}) {
    SCOPED_TRACE(bad);
    const Outcome name = Name("Коваленко Петро Іванович", bad, kMale);
    EXPECT_EQ(name.code, ZARVO_ECHO_CASE);
    EXPECT_EQ(name.text, "Коваленко Петро Іванович");
    EXPECT_EQ(name.length, Bytes("Коваленко Петро Іванович"));
  }
  // The echo of separate parts is joined by single blanks, and the empty first name must not leave
  // two in a row.
  EXPECT_EQ(Parts("Коваленко", "", "Іванович", 0).text, "Коваленко Іванович");
  EXPECT_EQ(Title("начальник відділу", "відділ кадрів", 9).text, "начальник відділу відділ кадрів");
  EXPECT_EQ(Title("начальник відділу", nullptr, 9).text, "начальник відділу") << "no stray blank";
  EXPECT_EQ(Office("відділ кадрів", 0).text, "відділ кадрів") << "no leading blank";
  // The echo is the caller's text as given, apostrophe and all.
  EXPECT_EQ(Name("Коваленко Дарʼя Петрівна", 0).text, "Коваленко Дарʼя Петрівна");
}

TEST(Utf8Echo, SexNotFoundComesBeforeABadCase) {
  // Both the sex and the case are unusable here, and the code tells which is reported. With the
  // patronymic present, two checks below, the sex is found and the bad case comes to light.
  const Outcome legacy = Name("Коваленко Петро", 0, kAuto, kLegacy);
  EXPECT_EQ(legacy.code, ZARVO_ECHO_SEX);
  EXPECT_EQ(legacy.text, "Коваленко Петро");
  EXPECT_EQ(Name("Коваленко Петро Іванович", 0, kAuto).code, ZARVO_ECHO_CASE);
  EXPECT_EQ(Parts("Коваленко", "Петро", "", 2, kAuto, kLegacy).code, ZARVO_ECHO_SEX);
  // Legacy reads only the patronymic, also for a well-known first name
  // (norm then reads the first name: rows of the table).
  EXPECT_EQ(Name("Грищенко Олег", 2, kAuto, kLegacy).code, ZARVO_ECHO_SEX);
  EXPECT_EQ(Name("Грищенко Ррр", 2, kAuto, kNorm).code, ZARVO_ECHO_SEX) << "no first name known";
  // A patronymic that ends the text with a blank after it still counts.
  EXPECT_EQ(Name("Коваленко Петро Іванович ", 2).text, "Коваленка Петра Івановича");
}

// --- Buffer protocol --------------------------------------------------------

TEST(Utf8Buffer, ExactFitOneByteShortNoBufferAndEchoesThatDoNotFit) {
  const std::string expected = "Коваленку Петру Івановичу";
  // The declined name takes 18 + 1 + 10 + 1 + 18 = 48 bytes, so 49 is the smallest capacity that
  // works and 48 fails for want of the NUL.
  const int32_t n = Bytes(expected);
  Outcome out = Name("Коваленко Петро Іванович", 3, kMale, kLegacy, nullptr, n + 1);
  EXPECT_EQ(out.code, ZARVO_OK);
  EXPECT_EQ(out.text, expected);
  EXPECT_EQ(out.length, n);

  out = Name("Коваленко Петро Іванович", 3, kMale, kLegacy, nullptr, n);
  EXPECT_EQ(out.code, ZARVO_E_BUFFER);
  EXPECT_EQ(out.length, n) << "tells the size needed, NUL not counted";

  // With capacity 0 the pointer is still valid, since GuardedCall keeps guard bytes there. This is
  // the way to ask for a size; the null buffer further down is a case of its own.
  out = Name("Коваленко Петро Іванович", 3, kMale, kLegacy, nullptr, 0);
  EXPECT_EQ(out.code, ZARVO_E_BUFFER);
  EXPECT_EQ(out.length, n);

  // An empty result still needs one byte for its NUL.
  out = Name("", 3, kMale, kLegacy, nullptr, 1);
  EXPECT_EQ(out.code, ZARVO_OK);
  EXPECT_EQ(out.length, 0);

  // Unlike a declined result, an echo that does not fit keeps ZARVO_ECHO_CASE. The caller sees the
  // shortage only from the length, 46 here against a capacity of 4.
  out = Name("Коваленко Петро Іванович", 0, kMale, kLegacy, nullptr, 4);
  EXPECT_EQ(out.code, ZARVO_ECHO_CASE) << "an echo keeps its code";
  EXPECT_EQ(out.length, Bytes("Коваленко Петро Іванович"));

  int32_t length = 64;
  char buffer[64];
  EXPECT_EQ(zarvo_name(nullptr, "Коваленко", 2, kMale, kLegacy, nullptr, &length), ZARVO_E_BUFFER);
  EXPECT_EQ(zarvo_name(nullptr, "Коваленко", 2, kMale, kLegacy, buffer, nullptr), ZARVO_E_BUFFER);
  EXPECT_EQ(zarvo_title(nullptr, "інженер", nullptr, 2, kLegacy, nullptr, &length), ZARVO_E_BUFFER);
  EXPECT_EQ(zarvo_office(nullptr, "відділ", 2, kLegacy, buffer, nullptr), ZARVO_E_BUFFER);
}

// --- Long texts and exact sizes ------------------------------------------------

// count copies of word joined by hyphens: a double-barrelled surname whose
// every part declines.
std::string Hyphenated(std::string_view word, int count) {
  // The word itself is the first copy, so the loop starts at 1 and a count of 1 gives the word
  // without a hyphen.
  std::string joined(word);
  for (int i = 1; i < count; ++i) joined.append("-").append(word);
  return joined;
}

// Names around the in-place sizes of the UTF-8 layer: the Windows-1251
// form of the declined name (192 bytes), its UTF-8 form and the caller's
// UTF-8 texts (256 bytes).
struct LongName {
  // Copies of "Шевченко" in the surname. Twelve take 12 * 16 + 11 = 203 bytes in UTF-8 and 107 in
  // Windows-1251.
  int surname_parts;
  // First name and patronymic with exactly one blank between them; the test splits the text there
  // to get the separate parts.
  const char* rest;
  int32_t case_number;
  // The form expected of a single copy, since each hyphenated part declines by itself.
  const char* declined_part;
  const char* declined_rest;
};
// The row of 12 gives a result of 239 UTF-8 bytes but only 126 in Windows-1251, so the two forms
// fall on different sides of 192. The row of 24 reaches 260 even in Windows-1251. In the last row
// the surname stays "Шевченко" because it does not decline for a woman, while ʼ has to survive in
// a long text.
const LongName kLongNames[] = {
    {1, "Тарас Григорович", 2, "Шевченка", "Тараса Григоровича"},
    {12, "Тарас Григорович", 2, "Шевченка", "Тараса Григоровича"},   // UTF-8 result > 192
    {24, "Тарас Григорович", 5, "Шевченком", "Тарасом Григоровичем"}, // everything > 256
    {400, "Тарас Григорович", 3, "Шевченку", "Тарасу Григоровичу"},
    {20, "Дарʼя Петрівна", 4, "Шевченко", "Дарʼю Петрівну"},
};

TEST(Utf8Long, NamesBeyondTheInPlaceBuffersAreDeclinedWholeInOneTextAndInParts) {
  for (const LongName& c : kLongNames) {
    // The rows use cases in which both rule sets agree, so one expected text serves both.
    for (const int32_t rules : {kLegacy, kNorm}) {
      SCOPED_TRACE(std::to_string(c.surname_parts) + " parts, rules " + std::to_string(rules));
      const std::string surname = Hyphenated("Шевченко", c.surname_parts);
      const std::string full_name = surname + " " + c.rest;
      const std::string expected =
          Hyphenated(c.declined_part, c.surname_parts) + " " + c.declined_rest;
      // The capacity is exact, with the guard bytes right behind it: a size computed one byte too
      // small or a write one byte too long fails here.
      const int32_t capacity = Bytes(expected) + 1;
      const Outcome whole = Name(full_name.c_str(), c.case_number, kAuto, rules, nullptr, capacity);
      EXPECT_EQ(whole.code, ZARVO_OK);
      EXPECT_EQ(whole.text, expected);
      EXPECT_EQ(whole.length, Bytes(expected));

      const std::string rest(c.rest);
      const std::string first = rest.substr(0, rest.find(' '));
      const std::string patronymic = rest.substr(rest.find(' ') + 1);
      // The parts are converted separately but must give the same text as the single string,
      // joined by one blank.
      const Outcome parts = Parts(surname.c_str(), first.c_str(), patronymic.c_str(),
                                  c.case_number, kAuto, rules, capacity);
      EXPECT_EQ(parts.code, ZARVO_OK);
      EXPECT_EQ(parts.text, expected);

      // Case 0 forces the echo. Its capacity comes from full_name, because the echo holds the
      // undeclined text, whose size differs from that of the declined one.
      const Outcome echo = Parts(surname.c_str(), first.c_str(), patronymic.c_str(), 0, kAuto,
                                 rules, Bytes(full_name) + 1);
      EXPECT_EQ(echo.code, ZARVO_ECHO_CASE);
      EXPECT_EQ(echo.text, full_name);
    }
  }
}

TEST(Utf8Long, DepartmentsBeyondTheInPlaceBuffersAreDeclinedWholeAndPlacedByTheirSize) {
  // With 60 words the department takes 315 bytes in UTF-8 but 243 in Windows-1251; with 300 words
  // both forms are far over 256. Zero words is the short text for comparison.
  for (const int tail_words : {0, 60, 300}) {
    SCOPED_TRACE(std::to_string(tail_words) + " words after the head");
    std::string tail;
    // The numbered words stay unchanged in the result, so the expected texts can reuse the tail,
    // and a lost or doubled stretch shows by its numbers.
    for (int i = 0; i < tail_words; ++i) tail += " Ф" + std::to_string(i);
    const std::string office = "відділ кадрів" + tail;
    const std::string declined_office = "відділу кадрів" + tail;
    // The department has the same form behind a dative title as it has alone in case 2, so the
    // tail is appended here in the same way.
    const std::string with_title = "інженеру відділу кадрів" + tail;
    for (const int32_t rules : {kLegacy, kNorm}) {
      const int32_t n = Bytes(declined_office);
      EXPECT_EQ(Office(office.c_str(), 2, rules, n + 1).text, declined_office);
      const Outcome short_by_one = Office(office.c_str(), 2, rules, n);
      EXPECT_EQ(short_by_one.code, ZARVO_E_BUFFER);
      EXPECT_EQ(short_by_one.length, n);
      // A buffer one byte short must keep its filling throughout; a result cut to fit would show
      // here.
      EXPECT_EQ(short_by_one.text, std::string(static_cast<std::size_t>(n), '\x5A'));

      const int32_t m = Bytes(with_title);
      // m counts title, blank and department together. Taking the size from the department alone
      // would make this exact buffer overflow or be refused.
      const Outcome title = Title("інженер", office.c_str(), 3, rules, m + 1);
      EXPECT_EQ(title.code, ZARVO_OK);
      EXPECT_EQ(title.text, with_title);
      EXPECT_EQ(Title("інженер", office.c_str(), 3, rules, m).code, ZARVO_E_BUFFER);
    }
  }
}

// The size a result needs, NUL not counted, and the buffers around it: one
// more byte fits; the size itself and less are too small, and then the
// buffer is left alone while *length tells the size.
struct SizedName {
  // Names the row in a failure message, since full_name may run to hundreds of bytes.
  const char* what;
  std::string full_name;
  int32_t case_number;
  // Its size in bytes is the needed length from which the capacities are derived.
  std::string expected;
};

TEST(Utf8Buffer, AResultFitsExactlyWithItsNulAndIsNeverCutOrWrittenWhenItDoesNot) {
  // The two apostrophe rows differ by one byte: "Дарʼю" takes 10 bytes and "Дар’ю" 11. The needed
  // size must therefore be counted with the apostrophe that is finally written, or the exact
  // buffer is judged wrongly.
  const SizedName names[] = {
      {"ordinary", "Коваленко Петро Іванович", 3, "Коваленку Петру Івановичу"},
      {"ʼ takes two bytes where ’ takes three", "Коваленко Дарʼя Петрівна", 4,
       "Коваленко Дарʼю Петрівну"},
      {"’ kept", "Коваленко Дар’я Петрівна", 4, "Коваленко Дар’ю Петрівну"},
      {"longer than the in-place buffers", Hyphenated("Шевченко", 30) + " Тарас Григорович", 2,
       Hyphenated("Шевченка", 30) + " Тараса Григоровича"},
  };
  for (const SizedName& c : names) {
    SCOPED_TRACE(c.what);
    const int32_t n = Bytes(c.expected);
    // The steps around n find an error of one in the comparison; 1 and 0 leave room for a bare NUL
    // or for nothing.
    for (const int32_t capacity : {n + 1, n, n - 1, 1, 0}) {
      SCOPED_TRACE("capacity " + std::to_string(capacity));
      const Outcome out = Name(c.full_name.c_str(), c.case_number, kAuto, kLegacy, nullptr, capacity);
      // Checked for every capacity, because the length reports the needed size whether or not the
      // text was written.
      EXPECT_EQ(out.length, n);
      if (capacity > n) {
        EXPECT_EQ(out.code, ZARVO_OK);
        EXPECT_EQ(out.text, c.expected);
      } else {
        EXPECT_EQ(out.code, ZARVO_E_BUFFER);
        // For capacity 0 this compares two empty texts, and the guard bytes alone show that
        // nothing was written.
        EXPECT_EQ(out.text, std::string(static_cast<std::size_t>(capacity), '\x5A'));
      }
    }
  }
}

TEST(Utf8Buffer, TheCallersTextMayBeTheResultBuffer) {
  char buffer[256] = "Коваленко Петро Іванович";
  int32_t length = sizeof buffer;
  // The result grows from 46 to 54 bytes over its own source, so the input has to be read
  // completely before the first byte is written.
  EXPECT_EQ(zarvo_name(nullptr, buffer, 5, kAuto, kNorm, buffer, &length), ZARVO_OK);
  EXPECT_STREQ(buffer, "Коваленком Петром Івановичем");
  // The previous call left the length of its result here. Without the reset the buffer would seem
  // to hold 54 bytes, too few for the same text and its NUL.
  length = sizeof buffer;
  EXPECT_EQ(zarvo_name(nullptr, buffer, 0, kMale, kNorm, buffer, &length), ZARVO_ECHO_CASE);
  EXPECT_STREQ(buffer, "Коваленком Петром Івановичем");
}

// --- Bad input ------------------------------------------------------------

struct BadText {
  const char* text;
  const char* what;
};
// The first five rows are not valid UTF-8; the last three are, but hold a character that
// Windows-1251 lacks. Both kinds give the same code.
const BadText kBadTexts[] = {
    {"Коваленко \xFF", "a byte that never starts UTF-8"},
    {"Коваленко \xD0", "a sequence cut at the end"},
    {"\xC0\xAF", "an overlong form"},
    {"\xED\xA0\x80", "a surrogate"},
    {"\xD0\x9A\x80", "a stray continuation byte"},
    {"Ковалéнко", "é (U+00E9): no Windows-1251 form"},
    {"Коваленко 中", "a CJK character"},
    {"Коваленко 😀", "a character beyond the BMP"},
};

TEST(Utf8Input, TextThatIsNotUtf8OrHasNoWindows1251FormIsRefusedAndNothingWritten) {
  for (const BadText& bad : kBadTexts) {
    SCOPED_TRACE(bad.what);
    // Case 0 would normally cause an echo. Running the bad texts with it too shows that the
    // encoding error comes first.
    for (const int32_t case_number : {2, 0}) {
      const Outcome name = Name(bad.text, case_number, kMale, kNorm, nullptr, 64);
      EXPECT_EQ(name.code, ZARVO_E_ENCODING);
      // This differs from ZARVO_E_BUFFER, where the length is replaced by the size needed. A
      // caller must not read it as a size after an encoding error.
      EXPECT_EQ(name.length, 64) << "the length value is left as given";
      EXPECT_EQ(name.text, std::string(64, '\x5A')) << "the buffer is left alone";
    }
    EXPECT_EQ(Parts(bad.text, "Петро", "Іванович", 2).code, ZARVO_E_ENCODING);
    EXPECT_EQ(Parts("Коваленко", bad.text, "Іванович", 2).code, ZARVO_E_ENCODING);
    EXPECT_EQ(Parts("Коваленко", "Петро", bad.text, 2).code, ZARVO_E_ENCODING);
    EXPECT_EQ(Parts("Коваленко", "Петро", bad.text, 0).code, ZARVO_E_ENCODING) << "before the echo";
    // After so much good text that the converted texts have left their in-place buffer.
    const std::string long_prefix = Hyphenated("Шевченко", 40) + " " + bad.text;
    EXPECT_EQ(Name(long_prefix.c_str(), 2, kMale).code, ZARVO_E_ENCODING);
    EXPECT_EQ(Parts(long_prefix.c_str(), "Петро", "Іванович", 2).code, ZARVO_E_ENCODING);
    // Here the long surname is good and the bad text comes last, so an error in a later part must
    // still be noticed after an earlier one was converted.
    EXPECT_EQ(Parts(Hyphenated("Шевченко", 40).c_str(), "Петро", bad.text, 2).code,
              ZARVO_E_ENCODING);
    EXPECT_EQ(Title("інженер", bad.text, 2).code, ZARVO_E_ENCODING);
    EXPECT_EQ(Office(bad.text, 2).code, ZARVO_E_ENCODING);
    // zarvo_sex has no separate code: sex and error share the return value, and callers have to
    // tell them apart.
    EXPECT_EQ(zarvo_sex(bad.text, kNorm), ZARVO_E_ENCODING);
    int32_t a = 16, b = 16, c = 16;
    char sa[16], sb[16], sc[16];
    EXPECT_EQ(zarvo_split(bad.text, sa, &a, sb, &b, sc, &c), ZARVO_E_ENCODING);
  }
}

// Norm leaves a word without a Cyrillic letter as it is written and the
// name functions say so; Latin look-alikes inside a Cyrillic word are read
// as Cyrillic, also to find the sex. Legacy reads every look-alike.
TEST(Utf8Input, WordsWithoutCyrillicLettersAreLeftAsWrittenAndReported) {
  // The second row is Latin throughout with automatic sex: it reports ZARVO_NOT_CYRILLIC, not that
  // the sex was not found. "Шевченко-Smith" shows that the parts of a hyphenated word are judged
  // singly, one declining and the other staying.
  const struct {
    const char* name;
    int32_t sex;
    int32_t code;
    const char* genitive;
  } cases[] = {
      {"Kovalenko Petro Ivanovych", kMale, ZARVO_NOT_CYRILLIC, "Kovalenko Petro Ivanovych"},
      {"Kovalenko Petro Ivanovych", kAuto, ZARVO_NOT_CYRILLIC, "Kovalenko Petro Ivanovych"},
      {"Smith Іван Петрович", kAuto, ZARVO_NOT_CYRILLIC, "Smith Івана Петровича"},
      {"Шевченко-Smith Іван Петрович", kMale, ZARVO_NOT_CYRILLIC, "Шевченка-Smith Івана Петровича"},
      {"Cмирнов Oлег", kAuto, ZARVO_OK, "Смирнова Олега"},  // Latin C and O
      {"КОВАЛЕНКО ПЕТРО ІВАНОВИЧ", kAuto, ZARVO_OK, "КОВАЛЕНКА ПЕТРА ІВАНОВИЧА"},
  };
  for (const auto& c : cases) {
    const Outcome out = Name(c.name, 2, c.sex, kNorm);
    EXPECT_EQ(out.code, c.code) << c.name;
    EXPECT_EQ(out.text, c.genitive) << c.name;
  }
  EXPECT_EQ(Parts("Kovalenko", "Петро", "Іванович", 2, kAuto, kNorm).code, ZARVO_NOT_CYRILLIC);
  EXPECT_EQ(Parts("Kovalenko", "Petro", "", 2, kAuto, kNorm).text, "Kovalenko Petro");
  // Legacy gives no such report, so the same Latin name returns ZARVO_OK.
  EXPECT_EQ(Name("Kovalenko Petro Ivanovych", 2, kMale, kLegacy).code, ZARVO_OK);
  // Titles keep Latin words without a report (IT, HR, company names).
  EXPECT_EQ(Title("менеджер", "відділ IT", 2, kNorm).code, ZARVO_OK);
  EXPECT_EQ(Title("менеджер", "відділ IT", 2, kNorm).text, "менеджера відділу IT");
}

TEST(Utf8Input, UnknownRuleSetOrSexIsAnArgumentError) {
  // 2 and -1 lie just outside the two rule sets, so both ends of the range are checked.
  EXPECT_EQ(Name("Коваленко Петро Іванович", 2, kMale, 2).code, ZARVO_E_ARGUMENT);
  EXPECT_EQ(Name("Коваленко Петро Іванович", 2, kMale, -1).code, ZARVO_E_ARGUMENT);
  EXPECT_EQ(Name("Коваленко Петро Іванович", 2, 3, kNorm).code, ZARVO_E_ARGUMENT);
  EXPECT_EQ(Parts("Коваленко", "Петро", "Іванович", 2, -1).code, ZARVO_E_ARGUMENT);
  EXPECT_EQ(Title("інженер", nullptr, 2, 7).code, ZARVO_E_ARGUMENT);
  EXPECT_EQ(Office("відділ", 2, 7).code, ZARVO_E_ARGUMENT);
  EXPECT_EQ(zarvo_sex("Іванович", 5), ZARVO_E_ARGUMENT);
}

// Every text of every UTF-8 function is taken up to ZARVO_MAX_TEXT_BYTES
// bytes and refused one byte beyond, whichever argument it is, before its
// encoding is read; nothing is written then.
TEST(Utf8Input, ATextLongerThanTheLimitIsRefusedAndOneAtTheLimitTaken) {
  // Words of five letters, so that a text of the limit ends on a whole
  // letter: "абвгд " is 11 bytes; the tail is filled with blanks.
  const auto text_of = [](std::size_t bytes, std::string_view tail = {}) {
    // Builds a text of exactly the given size. For 30 bytes and the 10-byte tail "Кадри" one word
    // of 11 fits, since a second would make 32, and 9 blanks fill the rest. bytes must not be
    // smaller than the tail, because the subtraction below is unsigned.
    std::string text;
    while (text.size() + 11 + tail.size() <= bytes) text += "Абвгд ";
    text.append(bytes - text.size() - tail.size(), ' ');
    return text.append(tail);
  };
  const std::string at_limit = text_of(ZARVO_MAX_TEXT_BYTES, "Кадри");
  const std::string over = text_of(ZARVO_MAX_TEXT_BYTES + 1, "Кадри");
  ASSERT_EQ(at_limit.size(), std::size_t{ZARVO_MAX_TEXT_BYTES});
  ASSERT_EQ(over.size(), std::size_t{ZARVO_MAX_TEXT_BYTES} + 1);
  // Over the limit and not UTF-8 either: the length is what is refused.
  const std::string over_and_bad = over + "\xFF";
  // Declining may lengthen the text, so the result gets four times the limit and no call fails for
  // lack of room.
  const int32_t big = 4 * ZARVO_MAX_TEXT_BYTES;
  const char* const kShort = "Іванович";
  // Puts the same text in turn into each text argument of the functions and collects the codes.
  // The other arguments stay short and valid, so a refusal can come only from the text under test.
  const auto codes = [&](const std::string& text) {
    const char* t = text.c_str();
    return std::vector<int32_t>{
        Name(t, 2, kMale, kLegacy, nullptr, big).code,
        Parts(t, "Петро", kShort, 2, kMale, kLegacy, big).code,
        Parts("Коваленко", t, kShort, 2, kMale, kLegacy, big).code,
        Parts("Коваленко", "Петро", t, 2, kMale, kLegacy, big).code,
        Title(t, "відділ кадрів", 2, kNorm, big).code,
        Title("інженер", t, 2, kLegacy, big).code,
        Office(t, 2, kNorm, big).code,
        GuardedCall(16, [&](char* buffer, int32_t* length) {
          int32_t first = 16, patronymic = 16;
          std::vector<char> a(16), b(16);
          const int32_t code = zarvo_split(t, buffer, length, a.data(), &first, b.data(),
                                           &patronymic);
          // The 16-byte buffers are too small for parts of a text at the limit, and any code but
          // the one for length is folded into ZARVO_OK. The check asks about the length and
          // nothing else.
          return code == ZARVO_E_TOO_LONG ? code : ZARVO_OK;
        }).code,
        zarvo_sex(t, kNorm) == ZARVO_E_TOO_LONG ? ZARVO_E_TOO_LONG : ZARVO_OK,
    };
  };
  // Only the refusal for length is ruled out, since the made-up words need not succeed in every
  // function.
  for (const int32_t code : codes(at_limit)) EXPECT_NE(code, ZARVO_E_TOO_LONG);
  // The list holds pointers, because a list of strings would copy these long texts.
  for (const std::string* text : {&over, &over_and_bad}) {
    for (const int32_t code : codes(*text)) EXPECT_EQ(code, ZARVO_E_TOO_LONG);
  }
  // At the limit the text is declined whole; refused, nothing is written.
  const Outcome taken = Office(at_limit.c_str(), 2, kLegacy, big);
  EXPECT_EQ(taken.code, ZARVO_OK);
  // Checking both ends shows that the first word was declined and that the last one was not cut
  // off.
  EXPECT_TRUE(taken.text.starts_with("Абвгда ")) << taken.text.substr(0, 20);
  EXPECT_TRUE(taken.text.ends_with(" Кадри")) << taken.text.substr(taken.text.size() - 20);
  const Outcome refused = Office(over.c_str(), 2, kLegacy, 64);
  EXPECT_EQ(refused.text, std::string(64, '\x5A'));
  EXPECT_EQ(refused.length, 64);
}

// --- Apostrophes --------------------------------------------------------------

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
  // The search goes on behind the inserted text, so a replacement that contains the sought text is
  // not replaced again. from must not be empty, since an empty text is found at every position.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

TEST(Utf8Apostrophe, ModifierLetterApostropheIsDeclinedAsAnApostropheAndComesBack) {
  for (const int32_t rules : {kLegacy, kNorm}) {
    for (const int32_t case_number : {2, 3, 5, 6}) {
      SCOPED_TRACE("rules " + std::to_string(rules) + " case " + std::to_string(case_number));
      const Outcome typographic = Parts("Коваленко", "Дар’я", "Петрівна", case_number, kAuto, rules);
      const Outcome modifier = Parts("Коваленко", "Дарʼя", "Петрівна", case_number, kAuto, rules);
      ASSERT_EQ(typographic.code, ZARVO_OK);
      ASSERT_EQ(modifier.code, ZARVO_OK);
      // The typographic form serves as the model: both spellings must decline alike and differ in
      // the apostrophe only.
      EXPECT_EQ(modifier.text, Replaced(typographic.text, "’", "ʼ"));
      EXPECT_EQ(modifier.text.find("’"), std::string::npos);
      EXPECT_NE(modifier.text.find("Дарʼ"), std::string::npos);
    }
  }
  // In one text as in parts. Where the call also used ’, every apostrophe
  // comes back as ’: the result cannot tell which was which.
  EXPECT_EQ(Name("Семʼянко Дарʼя Петрівна", 3, kAuto, kNorm).text, "Семʼянко Дарʼї Петрівні");
  // One ’ in the surname decides for the first name as well, and the same holds when the two come
  // as separate parts.
  EXPECT_EQ(Name("Сем’янко Дарʼя Петрівна", 3, kAuto, kNorm).text, "Сем’янко Дар’ї Петрівні");
  EXPECT_EQ(Parts("Сем’янко", "Дарʼя", "Петрівна", 3, kAuto, kNorm).text,
            "Сем’янко Дар’ї Петрівні");
  // The ASCII apostrophe is a character of its own and does not mix with the other two, so ʼ comes
  // back as ʼ beside it.
  EXPECT_EQ(Parts("Сем'янко", "Дарʼя", "Петрівна", 3, kAuto, kNorm).text,
            "Сем'янко Дарʼї Петрівні");
  // In a department name too; an ASCII apostrophe stays ASCII.
  EXPECT_EQ(Office("Міністерство охорони здоровʼя", 6).text, "Міністерствові охорони здоровʼя");
  EXPECT_EQ(Office("Міністерство охорони здоров'я", 6).text, "Міністерствові охорони здоров'я");
}

// --- Titles and departments -----------------------------------------------------

TEST(Utf8Title, AnEmptyDepartmentIsNone) {
  // The table's rows pass NULL for a title alone.
  EXPECT_EQ(Title("головний бухгалтер", "", 5).text, "головним бухгалтером");
}

// --- Split and sex ------------------------------------------------------------

TEST(Utf8Split, PartsInUtf8AndTheCodesOfGetFIOParts) {
  char last[32], first[32], middle[32];
  int32_t nl = sizeof last, nf = sizeof first, nm = sizeof middle;
  // Two blanks in a row count as one separator. What follows the second word goes whole into the
  // patronymic, so "Огли" stays with "Петрівна".
  EXPECT_EQ(zarvo_split("Коваленко  Дарʼя Петрівна Огли", last, &nl, first, &nf, middle, &nm),
            ZARVO_OK);
  EXPECT_STREQ(last, "Коваленко");
  EXPECT_STREQ(first, "Дарʼя");
  EXPECT_STREQ(middle, "Петрівна Огли");
  EXPECT_EQ(nl, Bytes("Коваленко"));
  EXPECT_EQ(nf, Bytes("Дарʼя"));

  // Every buffer too small: the patronymic's code; surname and first name: -3.
  nl = nf = nm = 4;
  EXPECT_EQ(zarvo_split("Коваленко Петро Іванович", last, &nl, first, &nf, middle, &nm),
            ZARVO_E_PATRONYMIC_BUFFER);
  EXPECT_EQ(nm, Bytes("Іванович")) << "each length is set";
  // With room for the patronymic its code gives way. Surname and first name both short report the
  // general ZARVO_E_BUFFER, and the first name alone, below, has its own code.
  nl = nf = 4;
  nm = sizeof middle;
  EXPECT_EQ(zarvo_split("Коваленко Петро Іванович", last, &nl, first, &nf, middle, &nm),
            ZARVO_E_BUFFER);
  // nl holds the needed 18 bytes from the failed call, which would again be too few once the NUL
  // is counted.
  nl = sizeof last;
  nm = sizeof middle;
  nf = 10;  // "Петро" is 10 bytes: no room for the NUL
  EXPECT_EQ(zarvo_split("Коваленко Петро Іванович", last, &nl, first, &nf, middle, &nm),
            ZARVO_E_FIRST_NAME_BUFFER);

  nl = nf = nm = 32;
  // A null buffer is allowed for a part and does not spoil the result of the others. A null
  // length, as in the last check of this test, is an error.
  EXPECT_EQ(zarvo_split("Коваленко Петро", last, &nl, nullptr, &nf, middle, &nm), ZARVO_OK);
  EXPECT_EQ(nf, Bytes("Петро")) << "a NULL buffer learns its length";
  EXPECT_EQ(nm, 0);
  EXPECT_EQ(zarvo_split("Коваленко", last, nullptr, first, &nf, middle, &nm), ZARVO_E_BUFFER);
}

// The two columns hold the expected sex for the same text under each rule set; kAuto means that
// the text tells none.
struct SexCase {
  const char* text;
  int32_t legacy;
  int32_t norm;
};
// The rule sets part where a first name stands without a patronymic: for "Грищенко Олег" legacy
// finds nothing and norm finds a man. A surname like "Коваленко" leaves both without an answer.
const SexCase kSexCases[] = {
    {"Іванович", kMale, kMale},
    {"Петрівна", kFemale, kFemale},
    {"Коваленко Петро Іванович", kMale, kMale},
    {"Петро Іванович", kMale, kMale},
    {"Мамедов Рашид Огли", kMale, kMale},
    {"Алієва Лейла Кизи", kFemale, kFemale},
    {"", kAuto, kAuto},
    {"Петро", kAuto, kMale},
    {"Грищенко Олег", kAuto, kMale},
    {"Грищенко Олена", kAuto, kFemale},
    {"Коваленко", kAuto, kAuto},
};

TEST(Utf8Sex, FromThePatronymicAndUnderNormElseFromTheFirstName) {
  for (const SexCase& c : kSexCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(zarvo_sex(c.text, kLegacy), c.legacy);
    EXPECT_EQ(zarvo_sex(c.text, kNorm), c.norm);
  }
  // A null text is treated like the empty one, not as an error.
  EXPECT_EQ(zarvo_sex(nullptr, kLegacy), kAuto);
}

TEST(Utf8Sex, NormFallsBackToTheFirstName) {
  EXPECT_EQ(zarvo_sex("Петро", kNorm), kMale);
  EXPECT_EQ(zarvo_sex("Грищенко Олег", kNorm), kMale);
  EXPECT_EQ(zarvo_sex("Грищенко Олена", kNorm), kFemale);
}

// --- Dictionaries ----------------------------------------------------------

class Utf8Dictionary : public testing::Test {
 protected:
  // Gives each test a folder of its own under TMPDIR, or /tmp without it. The name holds Cyrillic
  // letters, so opening a dictionary there also takes a path beyond ASCII.
  void SetUp() override {
    const char* tmp = std::getenv("TMPDIR");
    folder_ = std::filesystem::path(tmp != nullptr ? tmp : "/tmp") /
              ("zarvo_словник_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "_" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    std::filesystem::create_directories(folder_);
  }
  // Removes the folder with whatever the test wrote into it; dictionaries are closed in the tests
  // themselves.
  void TearDown() override { std::filesystem::remove_all(folder_); }
  // Writes in binary mode so that Windows-1251 bytes and line ends reach the file unchanged. The
  // stream is a temporary that closes at the end of its statement, so the file is complete when
  // the path is returned.
  std::string Write(const std::string& name, std::string_view bytes) {
    const std::filesystem::path path = folder_ / name;
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path.string();
  }
  std::filesystem::path folder_;
};

TEST_F(Utf8Dictionary, AnOpenedDictionaryServesItsCallsAndTheBuiltInOneTheOthers) {
  // Windows-1251: "[МягкаяР]" and "Захар": this dictionary softens Захар's р
  // and, having no other section, leaves Ігор's hard.
  const std::string path = Write("власний.dic", "[\xCC\xFF\xE3\xEA\xE0\xFF\xD0]\r\n\xC7\xE0\xF5\xE0\xF0\r\n");
  zarvo_dictionary* own = zarvo_dictionary_open(path.c_str());
  ASSERT_NE(own, nullptr);
  // Run while own is open: the built-in dictionary keeps Захар hard and Ігор soft, the reverse of
  // what own gives. Opening a dictionary must not change calls that pass null.
  EXPECT_EQ(Parts("", "Захар", "", 2, kMale).text, "Захара");
  EXPECT_EQ(Parts("", "Ігор", "", 2, kMale).text, "Ігоря");
  const Outcome with_own = GuardedCall(64, [&](char* result, int32_t* length) {
    return zarvo_name_parts(own, "", "Захар", "", 2, kMale, kLegacy, result, length);
  });
  EXPECT_EQ(with_own.text, "Захаря");
  // The opened dictionary replaces the built-in one and does not add to it, so Ігор loses his soft
  // ending.
  EXPECT_EQ(Name("Ігор", 2, kMale, kLegacy, own).text, "Ігора");
  // The handle belongs to the caller and is closed after the last call that uses it. Closing a
  // null handle is allowed.
  zarvo_dictionary_close(own);
  zarvo_dictionary_close(nullptr);
}

TEST_F(Utf8Dictionary, OpenNeverCreatesAFileAndRefusesWhatItCannotRead) {
  const std::string missing = (folder_ / "zarvo_ua.dic").string();
  EXPECT_EQ(zarvo_dictionary_open(missing.c_str()), nullptr);
  // A failed open must leave no empty file behind, because a later open would accept that as a
  // dictionary without sections.
  EXPECT_FALSE(std::filesystem::exists(missing));
  EXPECT_EQ(zarvo_dictionary_open(folder_.string().c_str()), nullptr) << "a folder";
  EXPECT_EQ(zarvo_dictionary_open(""), nullptr);
  EXPECT_EQ(zarvo_dictionary_open(nullptr), nullptr);
#ifndef _WIN32
  // A device, and a sparse file over the 256 MB limit, refused unread.
  EXPECT_EQ(zarvo_dictionary_open("/dev/zero"), nullptr);
  const std::string large = Write("великий.dic", "");
  // Extends the empty file to 268435457 bytes, one over the limit, without writing that much data.
  std::filesystem::resize_file(large, (std::uintmax_t{256} << 20) + 1);
  EXPECT_EQ(zarvo_dictionary_open(large.c_str()), nullptr) << "over the limit";
#endif
  zarvo_dictionary* empty = zarvo_dictionary_open(Write("порожній.dic", "").c_str());
  // Empty and unreadable must stay distinct: the empty file gives a usable handle, which still has
  // to be closed.
  ASSERT_NE(empty, nullptr) << "an empty file is a dictionary without sections";
  EXPECT_EQ(Name("Ігор", 2, kMale, kLegacy, empty).text, "Ігора");
  zarvo_dictionary_close(empty);
}

// --- No process-wide setting ---------------------------------------------------

TEST(Utf8Threads, CallersWithOtherRuleSetsAndDictionariesDoNotDisturbEachOther) {
  // Both expected texts are made before a thread starts, so they come from calls that nothing
  // could disturb.
  const std::string legacy = Name("Шевченко Тарас Григорович", 7, kAuto, kLegacy).text;
  const std::string norm = Name("Шевченко Тарас Григорович", 7, kAuto, kNorm).text;
  std::vector<std::thread> threads;
  // Each thread counts in its own element and the vector keeps its size, so no lock is needed.
  std::vector<int> wrong(8, 0);
  for (int t = 0; t < 8; ++t) {
    // t is copied because the loop changes it while threads run. The references are valid until
    // the join below, which comes before the vectors and texts go out of scope.
    threads.emplace_back([&, t] {
      const int32_t rules = t % 2 == 0 ? kLegacy : kNorm;
      const std::string& expected = rules == kLegacy ? legacy : norm;
      for (int i = 0; i < 2000; ++i) {
        // Buffer and length belong to one pass, and the length starts afresh because the call
        // overwrites it. Mistakes are counted here and reported after the join, which keeps 16000
        // calls from flooding the output.
        char buffer[128];
        int32_t length = sizeof buffer;
        if (zarvo_name(nullptr, "Шевченко Тарас Григорович", 7, kAuto, rules, buffer, &length) !=
                ZARVO_OK ||
            expected != buffer) {
          ++wrong[static_cast<std::size_t>(t)];
        }
      }
    });
  }
  // The counters may be read only after the join; until then their threads may still write them.
  for (std::thread& thread : threads) thread.join();
  for (int t = 0; t < 8; ++t) EXPECT_EQ(wrong[static_cast<std::size_t>(t)], 0) << "thread " << t;
}

// --- Messages and version --------------------------------------------------------

TEST(Utf8Info, EveryCodeHasAMessageAndTheVersionHasThreeNumbers) {
  for (int32_t code = -12; code <= 1; ++code) {
    // The null check has to stop the test, because the next line builds a string_view from the
    // pointer and that must not be null.
    ASSERT_NE(zarvo_result_message(code), nullptr);
    EXPECT_GT(std::string_view(zarvo_result_message(code)).size(), 3u);
  }
  EXPECT_NE(std::string_view(zarvo_result_message(ZARVO_E_ENCODING)).find("UTF-8"),
            std::string_view::npos);
  // The message has to name the limit as a plain number, so its wording and the limit need to
  // change together.
  EXPECT_NE(std::string_view(zarvo_result_message(ZARVO_E_TOO_LONG)).find("1048576"),
            std::string_view::npos);
  const std::string version = zarvo_version();
  // Two dots separate three numbers; what the numbers are is left open, so a new version does not
  // break the test.
  EXPECT_EQ(std::count(version.begin(), version.end(), '.'), 2) << version;
}

}  // namespace
