// The helpers the boundaries share: joining parts and echoes, the sex codes
// of the flat functions, and the first-name-first full name.
#include <gtest/gtest.h>

#include <string>

#include "boundary/c_call.h"
#include "core/join.h"
#include "core/name_parts.h"
#include "core/sex.h"
#include "core/string_api.h"
#include "engine_fixture.h"

namespace zarvo_test {
namespace {

TEST(JoinAll, KeepsEveryPartAsTheEchoShowsIt) {
  EXPECT_EQ(zarvo::JoinAll({"a", "b", "c"}), "a b c");
  EXPECT_EQ(zarvo::JoinAll({"a", "", "c"}), "a  c");   // an empty first name stays a gap
  EXPECT_EQ(zarvo::JoinAll({"", "b"}), " b");
  EXPECT_EQ(zarvo::JoinAll({"a", ""}), "a ");
  EXPECT_EQ(zarvo::JoinAll({"", "", ""}), "  ");
  EXPECT_EQ(zarvo::JoinAll({}), "");
}

TEST(AppendPart, LeavesOutBlankPartsAndNeverLeadsWithABlank) {
  std::string joined;
  zarvo::AppendPart(joined, "  ");
  EXPECT_EQ(joined, "");
  zarvo::AppendPart(joined, "a");
  zarvo::AppendPart(joined, "");
  zarvo::AppendPart(joined, "\t");
  zarvo::AppendPart(joined, "b c");
  EXPECT_EQ(joined, "a b c");
}

TEST(SexCodes, SexToCodeAndMaleFlagToSex) {
  EXPECT_EQ(zarvo::boundary::GetSexCode(zarvo::Sex::kMale), 1);
  EXPECT_EQ(zarvo::boundary::GetSexCode(zarvo::Sex::kFemale), 0);
  EXPECT_EQ(zarvo::boundary::GetSexCode(zarvo::Sex::kUnknown), -1);
  EXPECT_EQ(zarvo::boundary::GetSexCode(zarvo::Sex::kNeuter), -1);
  const struct {
    int32_t flag;
    const char* sex;
  } flags[] = {{1, "м"}, {0, "ж"}, {-1, "м"}, {0x100, "ж"}, {0x1FF, "м"}, {0x7FFFFF00, "ж"}};
  for (const auto& f : flags) EXPECT_EQ(Utf8(zarvo::SexLetter(zarvo::SexOfMaleFlag(f.flag))), f.sex) << f.flag;
}

// A caller's sex text names a sex in either letter case; any other text
// is kUnknown, and the messages quote it in lower case as it was given.
TEST(SexCodes, CallersTextReadOnceAndQuotedAsGiven) {
  const struct {
    const char* text;
    zarvo::Sex sex;
    const char* spelling;
  } cases[] = {
      {"м", zarvo::Sex::kMale, "м"},      {"М", zarvo::Sex::kMale, "м"},
      {"ж", zarvo::Sex::kFemale, "ж"},    {"Ж", zarvo::Sex::kFemale, "ж"},
      {"с", zarvo::Sex::kNeuter, "с"},    {"-", zarvo::Sex::kUnknown, "-"},
      {"", zarvo::Sex::kUnknown, ""},     {"Чол", zarvo::Sex::kUnknown, "чол"},
      {" м", zarvo::Sex::kUnknown, " м"}, {"m", zarvo::Sex::kUnknown, "m"},
  };
  for (const auto& c : cases) {
    const std::string text = U(c.text);
    const zarvo::GivenSex given = zarvo::ReadSex(text);
    EXPECT_EQ(given.value, c.sex) << c.text;
    std::string spelling;
    zarvo::AppendSexSpelling(given, spelling);
    EXPECT_EQ(Utf8(spelling), c.spelling) << c.text;
  }
}

class FirstNameAndSurnameTest : public EngineTest {
 protected:
  std::string Decline(std::string_view first, std::string_view surname, int case_number) const {
    return Utf8(zarvo::DeclineFirstNameAndSurname(context(), U(first), U(surname), zarvo::Sex::kMale,
                                                  static_cast<uint8_t>(case_number)));
  }
};

TEST_F(FirstNameAndSurnameTest, FirstNameFirstDeclinedAsAFullName) {
  EXPECT_EQ(Decline("Петро", "Коваленко", 2), "Петра Коваленка");
  EXPECT_EQ(Decline("Петро", "Коваленко", 5), "Петром Коваленком");
  EXPECT_EQ(Decline("Петро", "", 3), "Петру");
  EXPECT_EQ(Decline("", "Коваленко", 3), "Коваленку");
  EXPECT_EQ(Decline("", "", 3), "");
  // The same forms as the full name with an empty patronymic, in the other order.
  for (int c = 1; c <= 7; ++c) {
    const std::string full = FullNameParts("Шевченко", "Тарас", "", "м", c, false);
    const std::size_t blank = full.find(' ');
    ASSERT_NE(blank, std::string::npos) << full;
    EXPECT_EQ(Decline("Тарас", "Шевченко", c), full.substr(blank + 1) + " " + full.substr(0, blank))
        << c;
  }
}

TEST_F(FirstNameAndSurnameTest, SexOfAOneTextFullNameUnderLegacyReadsItsEnd) {
  const struct {
    const char* text;
    const char* sex;
  } cases[] = {
      {"Коваленко Петро Іванович", "м"},
      {"Коваленко Олена Петрівна", "ж"},
      {"Іванович", "м"},            // one word: still its last four characters
      {"Коваленко Олена", "-"},     // legacy never reads the first name
      {"Мамедов Гейдар Алі огли", "м"},
      {"", "-"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8(zarvo::SexLetter(zarvo::FindSexOfFullName(context(), U(c.text)))), c.sex) << c.text;
  }
}

}  // namespace
}  // namespace zarvo_test
