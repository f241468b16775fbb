// Letter classes, stem and ending, declension group and type.
#include "core/group_and_type.h"
#include "core/letter_classes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/word_form.h"
#include "engine_fixture.h"

namespace zarvo_test {
namespace {

using zarvo::DeclensionType;

// Renders the type as one letter so that the tables below and their failure output stay readable;
// kNone becomes an empty string. The switch has no default label, so a value outside the four
// enumerators falls through to "?", which matches no row.
std::string TypeLetter(DeclensionType type) {
  switch (type) {
    case DeclensionType::kHard: return "Т";
    case DeclensionType::kSoft: return "М";
    case DeclensionType::kMixed: return "С";
    case DeclensionType::kNone: return "";
  }
  return "?";
}

// The accepted letters include three marks that serve as apostrophes, since a word such as "сім'я"
// carries one inside its ending. Among the refused ones are the empty string, capitals and the
// Latin a and o, which look like Cyrillic vowels.
TEST(LetterClassTest, VowelsAreSmallLettersAndApostropheMarks) {
  for (const char* letter : {"а", "е", "ё", "и", "о", "у", "э", "ы", "ю", "я", "і", "ї", "є", "'", "`", "\""}) {
    EXPECT_TRUE(zarvo::IsVowel(U(letter))) << letter;
  }
  for (const char* letter : {"", "б", "й", "ь", "ж", "А", "І", "Я", "a", "o", "-", " "}) {
    EXPECT_FALSE(zarvo::IsVowel(U(letter))) << letter;
  }
}

TEST(LetterClassTest, SibilantsAreTheFourHushingLetters) {
  for (const char* letter : {"ж", "ш", "ч", "щ"}) EXPECT_TRUE(zarvo::IsSibilant(U(letter))) << letter;
  for (const char* letter : {"", "ц", "с", "з", "Ж", "Ч", "а"}) {
    EXPECT_FALSE(zarvo::IsSibilant(U(letter))) << letter;
  }
}

// One row of the softness table. The fields follow the argument order of IsSoftConsonant, with the
// next letter before the previous one; an empty string means that there is no neighbour on that
// side.
struct SoftCase {
  const char* consonant;
  const char* next;
  const char* previous;
  bool soft;
};

// Several rows fix the order of the rules. "ф" and "к" stay hard before ь, so the labial and velar
// rules win over the soft sign; "н" with no previous letter is soft before ь but hard before я, so
// the soft sign wins over the first-letter rule.
TEST(IsSoftConsonantTest, DecidesByTheFirstRuleThatApplies) {
  const SoftCase cases[] = {
      {"л", "ь", "і", true},   // before the soft sign
      {"н", "я", "і", true},   // before a softening vowel
      {"т", "і", "с", true},
      {"с", "ю", "о", true},
      {"д", "ї", "о", true},
      {"з", "є", "а", true},
      {"т", "а", "с", false},  // before a hard vowel
      {"р", "", "о", false},   // at the end of the word
      {"н", "я", "", false},   // first letter of a word: hard unless ь follows
      {"н", "ь", "", true},
      {"а", "я", "н", false},  // a vowel is no soft consonant
      {"м", "я", "і", false},  // labials stay hard
      {"ф", "ь", "і", false},
      {"г", "а", "о", false},  // velars stay hard, even before і or ь
      {"г", "і", "о", false},
      {"к", "ь", "о", false},
      {"ч", "я", "ч", true},   // doubled sibilant
      {"ч", "", "ч", true},
      {"ч", "я", "а", false},  // single sibilant
      {"й", "", "а", true},    // й after a vowel
      {"й", "", "н", false},
      {"й", "", "", false},
      {"ь", "", "л", true},    // soft sign after a consonant that softens
      {"ь", "", "н", true},
      {"ь", "", "в", false},   // ... or after one that does not
      {"ь", "", "", false},
  };
  for (const SoftCase& c : cases) {
    EXPECT_EQ(zarvo::IsSoftConsonant(U(c.consonant), U(c.next), U(c.previous)), c.soft)
        << "C=" << c.consonant << " N=" << c.next << " P=" << c.previous;
  }
}

// The ending is taken from the back for as long as letters count as vowels. In "сім'я" both я and
// the apostrophe belong to the run and м stops it, giving "сім" and "'я"; "андрій" ends in й,
// which is no vowel, so its ending is empty. A word made of vowels alone leaves an empty stem.
TEST(SplitVowelEndingTest, EndingIsTheFinalRunOfVowelsAndApostrophes) {
  const struct {
    const char* word;
    const char* stem;
    const char* ending;
  } cases[] = {
      {"марія", "мар", "ія"},   {"іван", "іван", ""},     {"сім'я", "сім", "'я"},
      {"ая", "", "ая"},         {"коваль", "коваль", ""}, {"андрій", "андрій", ""},
      {"петренко", "петренк", "о"}, {"знання", "знанн", "я"}, {"мо`я", "м", "о`я"},
      {"о\"", "", "о\""},       {"", "", ""},
      {"ОЛЯ", "ОЛЯ", ""},  // capitals are no vowels
  };
  for (const auto& c : cases) {
    const std::string word = U(c.word);
    const zarvo::StemAndEnding split = zarvo::SplitVowelEnding(word);
    EXPECT_EQ(Utf8(split.stem), c.stem) << c.word;
    EXPECT_EQ(Utf8(split.ending), c.ending) << c.word;
    // Stem and ending joined must give the input again, so no byte is lost or counted twice at the
    // cut.
    EXPECT_EQ(std::string(split.stem) + std::string(split.ending), word) << c.word;
  }
}

class GroupAndTypeTest : public EngineTest {
 protected:
  // Takes the same route for each word: the stem length from SplitVowelEnding becomes the boundary
  // inside the WordForm, and the gender letter goes through ReadSex. The context is fetched on
  // each call, so a test can change the dictionary between two calls.
  zarvo::GroupAndType Determine(const char* word, const char* gender) const {
    const std::string w = U(word);
    const zarvo::WordForm form = zarvo::WordForm::Of(w, zarvo::SplitVowelEnding(w).stem.size());
    return zarvo::DetermineGroupAndType(context(), form, zarvo::ReadSex(U(gender)));
  }
};

TEST_F(GroupAndTypeTest, GroupAndTypeOfRegularWords) {
  const struct {
    const char* word;
    const char* gender;
    int group;
    const char* type;
  } cases[] = {
      // Feminine and masculine words in -а, -я.
      {"ольга", "ж", 1, "Т"}, {"катерина", "ж", 1, "Т"}, {"микола", "м", 1, "Т"},
      {"маша", "ж", 1, "С"},  {"марія", "ж", 1, "М"},    {"олеся", "ж", 1, "М"},
      {"ілля", "м", 1, "М"},  {"ія", "ж", 1, "М"},
      // Masculine, second group.
      {"іван", "м", 2, "Т"},  {"олег", "м", 2, "Т"},     {"петро", "м", 2, "Т"},
      {"бобр", "м", 2, "Т"},  {"захар", "м", 2, "Т"},    {"андрій", "м", 2, "М"},
      {"коваль", "м", 2, "М"}, {"учитель", "м", 2, "М"}, {"ткач", "м", 2, "С"},
      {"ігор", "м", 2, "М"},  // listed in МягкаяР
      {"голубь", "м", 2, "С"},  // hard soft sign
      // Neuter, second group.
      {"знання", "с", 2, "М"}, {"життя", "с", 2, "М"},   {"обличчя", "с", 2, "М"},
      {"прізвище", "с", 2, "С"}, {"поле", "с", 2, "Т"},  {"сонце", "с", 2, "Т"},
      {"озеро", "с", 2, "Т"},
      // Feminine without ending.
      {"ніч", "ж", 3, "М"},   {"сіль", "ж", 3, "М"},     {"тінь", "ж", 3, "М"},
      {"любов", "ж", 3, "Т"},
  };
  for (const auto& c : cases) {
    const zarvo::GroupAndType result = Determine(c.word, c.gender);
    EXPECT_TRUE(result.ok) << c.word << " " << c.gender;
    EXPECT_EQ(result.group, c.group) << c.word << " " << c.gender;
    EXPECT_EQ(TypeLetter(result.type), c.type) << c.word << " " << c.gender;
  }
  // Checked once after the whole table: a word that gets its group and type sends no message.
  EXPECT_TRUE(messages().empty());
}

// "ігор" and "лазар" are soft only through the dictionary, while "захар" ends in the same letter
// but is not listed and stays hard. Each step below changes the dictionary and shows the answer
// change with it.
TEST_F(GroupAndTypeTest, FinalRIsSoftOnlyForWordsOfTheSoftRSection) {
  EXPECT_EQ(TypeLetter(Determine("ігор", "м").type), "М");
  EXPECT_EQ(TypeLetter(Determine("лазар", "м").type), "М");
  EXPECT_EQ(TypeLetter(Determine("захар", "м").type), "Т");

  UseDictionary(BuiltinDictionaryWithout("МягкаяР"));
  EXPECT_EQ(TypeLetter(Determine("ігор", "м").type), "Т");

  // The entry is written "Лазар" and the word looked up is "лазар", so the match must not depend
  // on the capital.
  UseDictionary(DictionaryFromLines({"[МягкаяР]", "Лазар"}));
  EXPECT_EQ(TypeLetter(Determine("ігор", "м").type), "Т");
  EXPECT_EQ(TypeLetter(Determine("лазар", "м").type), "М");

  // Having no dictionary is no error: the word still gets group 2, and its final р falls back to
  // hard without a message.
  UseNoDictionary();
  const zarvo::GroupAndType result = Determine("ігор", "м");
  EXPECT_TRUE(result.ok);
  EXPECT_EQ(result.group, 2);
  EXPECT_EQ(TypeLetter(result.type), "Т");
  EXPECT_TRUE(messages().empty());
}

// Group 0 means that the search stopped before a group was found, so the message names gender and
// ending; a known group without a type is named by its number. The messages show "-" and an empty
// gender differently, so the value from ReadSex has to keep the two apart.
TEST_F(GroupAndTypeTest, FailuresSendTheirMessageWithTheExclamationPrefix) {
  const struct {
    const char* word;
    const char* gender;
    int group;
    const char* message;
  } cases[] = {
      {"мати", "ж", 0, "!Неопределена группа, род: ж окончание: -и! мати"},
      {"петро", "ж", 0, "!Неопределена группа, род: ж окончание: -о! петро"},
      {"петро", "-", 0, "!Неопределена группа, род: - окончание: -о! петро"},
      {"поле", "м", 0, "!Неопределена группа, род: м окончание: -е! поле"},
      // Only the last letter of a longer ending is named.
      {"марія", "-", 0, "!Неопределена группа, род: - окончание: -я! марія"},
      {"іван", "-", 0, "!Неопределена группа, род: - без окончания! іван"},
      {"іван", "", 0, "!Неопределена группа, род:  без окончания! іван"},
      // A group but no type: the group keeps its number.
      {"кінь", "с", 2, "!Неопределен тип, род: с, группа: 2! кінь"},
  };
  for (const auto& c : cases) {
    // Cleared for each row, because the comparison below expects a list of exactly one message.
    ClearMessages();
    const zarvo::GroupAndType result = Determine(c.word, c.gender);
    EXPECT_FALSE(result.ok) << c.word;
    EXPECT_EQ(result.group, c.group) << c.word;
    EXPECT_EQ(result.type, DeclensionType::kNone) << c.word;
    EXPECT_EQ(messages(), std::vector<std::string>{c.message}) << c.word;
  }
}

TEST_F(GroupAndTypeTest, FailureWithoutSinkIsSilent) {
  // Only the dictionary is set, so the context has nowhere to send messages. "мати" as a feminine
  // word fails in the table above with a message; here the same failure must come back through the
  // result alone.
  zarvo::Context silent;
  silent.dictionary = &BuiltinDictionary();
  const std::string word = U("мати");
  const zarvo::WordForm form = zarvo::WordForm::Of(word, zarvo::SplitVowelEnding(word).stem.size());
  const zarvo::GroupAndType result = zarvo::DetermineGroupAndType(silent, form, zarvo::Sex::kFemale);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.group, 0);
}

}  // namespace
}  // namespace zarvo_test
