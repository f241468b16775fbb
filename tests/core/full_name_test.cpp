// Full names: the parts declined with their own kinds and joined, and the
// optional check of the given sex against the patronymic.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/string_api.h"
#include "engine_fixture.h"

namespace zarvo_test {
namespace {

using Messages = std::vector<std::string>;

class FullNameTest : public EngineTest {};

// The forms of ordinary full names are rows of tests/paradigms/names.tsv;
// here the joining and the reading of the sex letter.
TEST_F(FullNameTest, DeclinesEachPartAndJoinsWithSingleBlanks) {
  const struct {
    const char* name;
    const char* sex;
    int case_number;
    const char* expected;
  } cases[] = {
      {"Коваленко Петро Іванович", "М", 5, "Коваленком Петром Івановичем"},
      {"Коваленко   Петро    Іванович", "м", 2, "Коваленка Петра Івановича"},
      {"", "м", 2, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FullName(c.name, c.sex, c.case_number, false), c.expected)
        << "«" << c.name << "» " << c.sex << " " << c.case_number;
  }
  EXPECT_TRUE(messages().empty());
}

TEST_F(FullNameTest, LeadingBlankMakesTheFirstWordTheFirstName) {
  // The surname is empty: «Коваленко» becomes the first name and the rest
  // the patronymic; no blank leads the result.
  EXPECT_EQ(FullName(" Коваленко Петро Іванович", "м", 2, false), "Коваленка Петра Івановича");
  EXPECT_EQ(FullNameParts("", "Петро", "Іванович", "м", 2, false), "Петра Івановича");
  EXPECT_EQ(FullNameParts("", "", "Іванович", "м", 3, false), "Івановичу");
}

TEST_F(FullNameTest, EmptyPartsLeaveNoExtraBlank) {
  EXPECT_EQ(FullNameParts("Коваленко", "", "Іванович", "м", 2, false), "Коваленка Івановича");
  EXPECT_EQ(FullNameParts("Коваленко", "Петро", "", "м", 2, false), "Коваленка Петра");
  EXPECT_EQ(FullNameParts("Коваленко", "   ", "Іванович", "м", 2, false), "Коваленка Івановича");
  EXPECT_EQ(FullNameParts("", "", "", "м", 2, false), "");
  EXPECT_TRUE(messages().empty());
}

TEST_F(FullNameTest, PartsThatComeBackEmptyAreLeftOut) {
  // Case 9: every declined part is empty; an indeclinable one stays.
  EXPECT_EQ(FullName("Коваленко Петро Іванович", "м", 9, false), "");
  EXPECT_EQ(FullName("Коваленко Марія Петрівна", "ж", 9, false), "Коваленко");
  EXPECT_EQ(FullName("Коваленко Марія Петрівна", "ж", 0, false), "Коваленко");
}

TEST_F(FullNameTest, ContradictedSexIsReportedAndReplaced) {
  EXPECT_EQ(FullName("Коваленко Петро Іванович", "ж", 2, true), "Коваленка Петра Івановича");
  EXPECT_EQ(messages(),
            Messages{"Неверно указан пол: ж. У Коваленко Петро Іванович. Правильный пол: м"});

  // The sex is named lower-cased; the display name is the text as passed.
  ClearMessages();
  EXPECT_EQ(FullName("Коваленко  Петро Іванович", "Ж", 3, true), "Коваленку Петру Івановичу");
  EXPECT_EQ(messages(),
            Messages{"Неверно указан пол: ж. У Коваленко  Петро Іванович. Правильный пол: м"});

  ClearMessages();
  EXPECT_EQ(FullName("Коваленко Марія Петрівна", "м", 2, true), "Коваленко Марії Петрівни");
  EXPECT_EQ(messages(),
            Messages{"Неверно указан пол: м. У Коваленко Марія Петрівна. Правильный пол: ж"});

  ClearMessages();
  EXPECT_EQ(FullName("Коваленко Петро Іванович", "-", 2, true), "Коваленка Петра Івановича");
  EXPECT_EQ(messages(),
            Messages{"Неверно указан пол: -. У Коваленко Петро Іванович. Правильный пол: м"});
}

TEST_F(FullNameTest, DisplayNameOfPartsHasBothBlanks) {
  EXPECT_EQ(FullNameParts("Коваленко", "Петро", "Іванович", "ж", 2, true),
            "Коваленка Петра Івановича");
  EXPECT_EQ(messages(),
            Messages{"Неверно указан пол: ж. У Коваленко Петро Іванович. Правильный пол: м"});
  ClearMessages();
  EXPECT_EQ(FullNameParts("", "Петро", "Іванович", "ж", 2, true), "Петра Івановича");
  EXPECT_EQ(messages(), Messages{"Неверно указан пол: ж. У  Петро Іванович. Правильный пол: м"});
}

TEST_F(FullNameTest, MatchingOrMissingSexSendsNothing) {
  EXPECT_EQ(FullName("Коваленко Петро Іванович", "м", 2, true), "Коваленка Петра Івановича");
  EXPECT_EQ(FullName("Коваленко Марія Петрівна", "Ж", 2, true), "Коваленко Марії Петрівни");
  // No sex given: the patronymic's is used without a message.
  EXPECT_EQ(FullName("Коваленко Марія Петрівна", "", 2, true), "Коваленко Марії Петрівни");
  EXPECT_EQ(FullNameParts("Коваленко", "Петро", "Іванович", "", 3, true),
            "Коваленку Петру Івановичу");
  EXPECT_TRUE(messages().empty());
}

TEST_F(FullNameTest, PatronymicWithoutSexIsReportedAndTheGivenSexKept) {
  EXPECT_EQ(FullName("Коваленко Іван Петро", "м", 2, true), "Коваленка Івана Петра");
  EXPECT_EQ(messages(), Messages{"Невозможно определить пол to отчеству у Коваленко Іван Петро"});

  // The automation object's first-name-and-surname request.
  ClearMessages();
  EXPECT_EQ(FullNameParts("Коваленко", "Петро", "", "м", 3, true), "Коваленку Петру");
  EXPECT_EQ(messages(), Messages{"Невозможно определить пол to отчеству у Коваленко Петро "});

  // A trailing blank hides the patronymic's ending from the check, but the
  // engine still declines the patronymic.
  ClearMessages();
  EXPECT_EQ(FullNameParts("Коваленко", "Петро", "Іванович ", "м", 2, true),
            "Коваленка Петра Івановича");
  EXPECT_EQ(messages(),
            Messages{"Невозможно определить пол to отчеству у Коваленко Петро Іванович "});
}

TEST_F(FullNameTest, EmptyNameWithCheckReportsOnlyTheMissingSex) {
  EXPECT_EQ(FullName("", "м", 2, true), "");
  EXPECT_EQ(messages(), Messages{"Невозможно определить пол to отчеству у "});
  ClearMessages();
  EXPECT_EQ(FullNameParts("", "", "", "м", 2, true), "");
  EXPECT_EQ(messages(), Messages{"Невозможно определить пол to отчеству у   "});
}

TEST_F(FullNameTest, CheckOffSendsNoSexMessage) {
  // The wrong sex reaches the engine: a woman's surname in -о stays, the
  // first name finds no group and comes back as it was.
  EXPECT_EQ(FullName("Коваленко Петро Іванович", "ж", 2, false), "Коваленко Петро Івановичі");
  EXPECT_EQ(messages(), Messages{"!Неопределена группа, род: ж окончание: -о! петро"});

  ClearMessages();
  EXPECT_EQ(FullName("Коваленко Петро Іванович", "-", 2, false), "Коваленко Петро Іванович");
  EXPECT_EQ(messages(), (Messages{"!Неопределена группа, род: - окончание: -о! коваленко",
                                  "!Неопределена группа, род: - окончание: -о! петро",
                                  "!Неопределена группа, род: - без окончания! іванович"}));

  ClearMessages();
  EXPECT_EQ(FullNameParts("Коваленко", "Петро", "", "м", 2, false), "Коваленка Петра");
  EXPECT_TRUE(messages().empty());
}

TEST_F(FullNameTest, WithoutSinkNothingIsSentAndTheNameIsDeclined) {
  zarvo::Context silent;
  silent.dictionary = &BuiltinDictionary();
  EXPECT_EQ(Utf8(zarvo::DeclineFullName(silent, U("Коваленко Петро Іванович"), zarvo::Sex::kFemale, 2, true)),
            "Коваленка Петра Івановича");
}

}  // namespace
}  // namespace zarvo_test
