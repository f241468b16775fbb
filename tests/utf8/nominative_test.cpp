// zarvo_nominative: the nominative of a name, job title or department in
// another case, through the buffer protocol and codes of the UTF-8 functions.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "guarded_call.h"
#include "zarvo_ua.h"

namespace {

using zarvo_test::Outcome;

// Runs zarvo_nominative in a guarded buffer, so that the tests below can compare code, text and
// length in one value. A from_case of 0 leaves the case open and 1 to 7 names it; sex narrows the
// candidates in the same way. The flags choose a title or a department instead of a name, or ask
// for the other candidates too. The default capacity of 256 bytes suits the short texts, and the
// size tests pass their own.
Outcome Nominative(const char* text, int32_t from_case = 0, int32_t sex = ZARVO_SEX_AUTO,
                   int32_t flags = 0, int32_t rules = ZARVO_RULES_NORM, int32_t capacity = 256) {
  return zarvo_test::GuardedCall(capacity, [&](char* buffer, int32_t* length) {
    return zarvo_nominative(nullptr, text, from_case, sex, rules, flags, buffer, length);
  });
}

TEST(Utf8Nominative, NamesTitlesAndDepartmentsFromAnyCase) {
  // The code column matters because an ambiguous or partly Latin text still gets a result:
  // "Павлову" yields "Павлов" together with ZARVO_AMBIGUOUS. Giving the sex settles it, so the
  // female row returns ZARVO_OK and one name.
  const struct {
    const char* text;
    int32_t from_case, sex, flags;
    int32_t code;
    const char* expected;
  } cases[] = {
      {"Шевченка Тараса Григоровича", 0, ZARVO_SEX_AUTO, 0, ZARVO_OK, "Шевченко Тарас Григорович"},
      {"Павловій Ользі", 3, ZARVO_SEX_FEMALE, 0, ZARVO_OK, "Павлова Ольга"},
      {"Кравцеві Андрієві", 0, ZARVO_SEX_AUTO, 0, ZARVO_OK, "Кравець Андрій"},
      // Second accepted forms, mixed as texts mix them.
      {"Шевченкові Тарасу", 0, ZARVO_SEX_AUTO, 0, ZARVO_OK, "Шевченко Тарас"},
      {"Тарасові Шевченку", 0, ZARVO_SEX_AUTO, 0, ZARVO_OK, "Тарас Шевченко"},
      {"Петренко Оле", 7, ZARVO_SEX_FEMALE, 0, ZARVO_OK, "Петренко Оля"},
      {"директорові департаменту", 0, ZARVO_SEX_AUTO, ZARVO_NOMINATIVE_TITLE, ZARVO_OK,
       "директор департаменту"},
      {"відділу кадрів", 2, ZARVO_SEX_AUTO, ZARVO_NOMINATIVE_OFFICE, ZARVO_OK, "відділ кадрів"},
      // Павлову: Павлов's dative or Павлова's accusative.
      {"Павлову", 0, ZARVO_SEX_AUTO, 0, ZARVO_AMBIGUOUS, "Павлов"},
      {"Павлову", 0, ZARVO_SEX_AUTO, ZARVO_NOMINATIVE_ALTERNATIVE, ZARVO_AMBIGUOUS,
       "Павлов|Павлова"},
      {"Павлову", 0, ZARVO_SEX_FEMALE, ZARVO_NOMINATIVE_ALTERNATIVE, ZARVO_OK, "Павлова"},
      // The apostrophe ʼ comes back as written; a Latin word stays.
      {"Коваль Дарʼєю", 0, ZARVO_SEX_AUTO, 0, ZARVO_OK, "Коваль Дарʼя"},
      {"Smith Івана", 0, ZARVO_SEX_AUTO, 0, ZARVO_NOT_CYRILLIC, "Smith Іван"},
  };
  for (const auto& c : cases) {
    const Outcome got = Nominative(c.text, c.from_case, c.sex, c.flags);
    EXPECT_EQ(got.code, c.code) << c.text;
    EXPECT_EQ(got.text, c.expected) << c.text;
    EXPECT_EQ(got.length, static_cast<int32_t>(std::strlen(c.expected))) << c.text;
  }
}

TEST(Utf8Nominative, EchoesWhenNothingDeclinesIntoTheTextOrTheCaseIsOutOfRange) {
  // The text is already a nominative, but case 3 asks for a name whose dative reads like this.
  // None is found, and the text is echoed rather than emptied.
  const Outcome not_dative = Nominative("Шевченко Тарас Григорович", 3);
  EXPECT_EQ(not_dative.code, ZARVO_NO_NOMINATIVE);
  EXPECT_EQ(not_dative.text, "Шевченко Тарас Григорович");
  // The words are feminine forms, so no male name declines into them in any case.
  EXPECT_EQ(Nominative("Павловій Ользі Петрівні", 0, ZARVO_SEX_MALE).code, ZARVO_NO_NOMINATIVE);
  const Outcome bad_case = Nominative("Шевченка Тараса", 8);
  EXPECT_EQ(bad_case.code, ZARVO_ECHO_CASE);
  EXPECT_EQ(bad_case.text, "Шевченка Тараса");
  EXPECT_EQ(Nominative("Шевченка", -1).code, ZARVO_ECHO_CASE);
}

TEST(Utf8Nominative, RefusesBadArgumentsAndWritesNothing) {
  // A text is a title or a department, not both, so the two flags together are an argument error.
  const int32_t both_kinds = ZARVO_NOMINATIVE_TITLE | ZARVO_NOMINATIVE_OFFICE;
  for (const Outcome& got :
       {Nominative("Шевченка", 0, ZARVO_SEX_AUTO, both_kinds), Nominative("Шевченка", 0, 3),
        Nominative("Шевченка", 0, ZARVO_SEX_AUTO, 8), Nominative("Шевченка", 0, 0, 0, 2),
        Nominative("Шевченка \xff", 0), Nominative("Шевченка 中", 0)}) {
    EXPECT_TRUE(got.code == ZARVO_E_ARGUMENT || got.code == ZARVO_E_ENCODING) << got.code;
    // GuardedCall reads up to a NUL or the capacity. A text of 256 filling bytes therefore proves
    // that not even a terminating NUL was written.
    EXPECT_EQ(got.text, std::string(256, '\x5A'));  // the buffer untouched
  }
  EXPECT_EQ(Nominative("Шевченка \xff").code, ZARVO_E_ENCODING);
  EXPECT_EQ(Nominative("Шевченка", 0, 3).code, ZARVO_E_ARGUMENT);
  // A text over 4096 bytes is too long for the search; one at it is read.
  const std::string at_limit = std::string(4096 - 17, 'a') + " Шевченка";  // 4096 bytes
  // The capacity of 8192 keeps the result size out of the question; whether a nominative is found
  // does not matter here.
  EXPECT_NE(Nominative(at_limit.c_str(), 0, ZARVO_SEX_MALE, 0, ZARVO_RULES_NORM, 8192).code,
            ZARVO_E_TOO_LONG);
  EXPECT_EQ(Nominative((at_limit + "a").c_str()).code, ZARVO_E_TOO_LONG);
  int32_t length = 16;
  EXPECT_EQ(zarvo_nominative(nullptr, "Шевченка", 0, 0, 1, 0, nullptr, &length), ZARVO_E_BUFFER);
  EXPECT_EQ(zarvo_nominative(nullptr, "Шевченка", 0, 0, 1, 0, nullptr, nullptr), ZARVO_E_BUFFER);
  // A null text is no argument error: it counts as a text for which nothing was found.
  EXPECT_EQ(Nominative(nullptr).code, ZARVO_NO_NOMINATIVE);
}

TEST(Utf8Nominative, BufferProtocol) {
  // «Шевченко» is 16 bytes: 17 fit, 16 do not and tell the length needed.
  const Outcome fits = Nominative("Шевченка", 2, ZARVO_SEX_MALE, 0, ZARVO_RULES_NORM, 17);
  EXPECT_EQ(fits.code, ZARVO_OK);
  EXPECT_EQ(fits.text, "Шевченко");
  const Outcome short_by_one = Nominative("Шевченка", 2, ZARVO_SEX_MALE, 0, ZARVO_RULES_NORM, 16);
  EXPECT_EQ(short_by_one.code, ZARVO_E_BUFFER);
  EXPECT_EQ(short_by_one.length, 16);
  // Both names need 12 + 1 + 14 = 27 bytes. The short buffer replaces the ambiguity code, so a
  // caller learns of the ambiguity on the second call, with enough room.
  const Outcome ambiguous_short =
      Nominative("Павлову", 0, ZARVO_SEX_AUTO, ZARVO_NOMINATIVE_ALTERNATIVE, ZARVO_RULES_NORM, 8);
  EXPECT_EQ(ambiguous_short.code, ZARVO_E_BUFFER);
  EXPECT_EQ(ambiguous_short.length, static_cast<int32_t>(std::strlen("Павлов|Павлова")));
}

TEST(Utf8Nominative, LegacyRulesDeclineTheCandidatesByLegacy) {
  // Legacy's vocative of Шевченко is Шевченку as well, its locative -ові.
  EXPECT_EQ(Nominative("Шевченкові Тарасові Григоровичеві", 6, ZARVO_SEX_MALE, 0,
                       ZARVO_RULES_LEGACY)
                .text,
            "Шевченко Тарас Григорович");
}

}  // namespace
