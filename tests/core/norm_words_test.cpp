// The norm rules' word lists: the built-in supplement, what a user's
// dictionary adds to it, and the sex found from the first name.
#include <string>

#include "core/norm_words.h"
#include "engine_fixture.h"

namespace zarvo_test {
namespace {

using zarvo::Rules;
using zarvo::Section;

class NormWords : public EngineTest {
 protected:
  NormWords() { UseRules(Rules::kNorm); }
  bool Listed(Section section, std::string_view utf8_word) const {
    return zarvo::Listed(context(), section, U(utf8_word));
  }
};

TEST_F(NormWords, SupplementAddsToTheDictionaryUnderNormOnly) {
  // Built-in dictionary entries stay listed; the supplement adds its own.
  EXPECT_TRUE(Listed(Section::kSoftR, "ігор"));
  EXPECT_TRUE(Listed(Section::kSoftR, "пономар"));
  EXPECT_FALSE(Listed(Section::kSoftR, "захар"));
  EXPECT_TRUE(Listed(Section::kMaleNames, "микола"));
  EXPECT_TRUE(Listed(Section::kFemaleNames, "дар'я"));
  EXPECT_TRUE(zarvo::SectionPresent(context(), Section::kAlternationIO));
  UseNoDictionary();
  EXPECT_TRUE(Listed(Section::kSoftR, "ігор"));
  EXPECT_TRUE(zarvo::SectionPresent(context(), Section::kSoftR));
  UseRules(Rules::kLegacy);
  EXPECT_FALSE(Listed(Section::kSoftR, "ігор"));
  EXPECT_FALSE(zarvo::SectionPresent(context(), Section::kSoftR));
  UseBuiltinDictionary();
  EXPECT_TRUE(Listed(Section::kSoftR, "ігор"));
  EXPECT_FALSE(Listed(Section::kSoftR, "пономар"));
  EXPECT_FALSE(Listed(Section::kMaleNames, "микола"));
}

TEST_F(NormWords, SexFromTheFirstNameWhenThePatronymicTellsNothing) {
  const struct {
    const char* first_name;
    const char* patronymic;
    const char* sex;
  } rows[] = {
      {"Олег", "", "м"},
      {"олег", "", "м"},          // letter case ignored
      {"Микола", "", "м"},        // a man's name in -а
      {"Ольга", "", "ж"},
      {"Дар’я", "", "ж"},         // typographic apostrophe
      {"Анна-Марія", "", "ж"},    // double name: its first part
      {"Олег", "Петрівна", "ж"},  // the patronymic comes first
      {"Ольга", "Іванович ", "м"},  // trailing blank of the patronymic ignored
      {"Саша", "", "-"},          // either sex: not listed
      {"", "", "-"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.first_name) + " / " + row.patronymic);
    EXPECT_EQ(Utf8(zarvo::SexLetter(zarvo::FindSex(context(), U(row.first_name), U(row.patronymic)))), row.sex);
  }
  // Without a given sex the name is declined by the sex found.
  EXPECT_EQ(FullName("Грищенко Олег", "", 2, false), "Грищенка Олега");
  EXPECT_EQ(FullName("Грищенко Ольга", "-", 3, false), "Грищенко Ользі");
  // The check of a given sex uses it too.
  EXPECT_EQ(FullName("Грищенко Олег", "ж", 2, true), "Грищенка Олега");
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0], "Неверно указан пол: ж. У Грищенко Олег. Правильный пол: м");
}

TEST_F(NormWords, UserDictionaryAddsToTheBuiltInLists) {
  UseDictionary(DictionaryFromLines({
      "[ЧоловічіІмена]", "Богуміл",
      "[ЖіночіІмена]", "Саша",
  }));
  EXPECT_EQ(Utf8(zarvo::SexLetter(zarvo::FindSex(context(), U("Богуміл"), ""))), "м");
  EXPECT_EQ(Utf8(zarvo::SexLetter(zarvo::FindSex(context(), U("Саша"), ""))), "ж");
  EXPECT_EQ(Utf8(zarvo::SexLetter(zarvo::FindSex(context(), U("Олег"), ""))), "м");  // built in still
  EXPECT_EQ(FullName("Грищенко Богуміл", "", 2, false), "Грищенка Богуміла");
  UseRules(Rules::kLegacy);  // legacy reads none of these sections
  EXPECT_EQ(Utf8(zarvo::SexLetter(zarvo::FindSex(context(), U("Богуміл"), ""))), "-");
}

}  // namespace
}  // namespace zarvo_test
