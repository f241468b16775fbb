// The generated lexicon: the facts of the words whose declension their
// ending does not tell, the longest-ending look-up, the genitive stem, and
// agreement with the dictionary on a sample of its own words.
#include "core/lexicon.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/cp1251.h"

namespace {

using zarvo::operator""_cp;
using zarvo::lexicon::AdjectiveKind;
using zarvo::lexicon::FindLongestEnding;
using zarvo::lexicon::FindStoredWord;
using zarvo::lexicon::FindWord;
using zarvo::lexicon::GenitiveStemOf;
using zarvo::lexicon::LexiconFacts;
using zarvo::lexicon::NounGroup;
using zarvo::lexicon::StemEdit;

std::string Cp1251(std::string_view utf8) {
  std::string out;
  EXPECT_TRUE(zarvo::Utf8ToCp1251(utf8, &out)) << utf8;
  return out;
}

// The genitive singular built from the facts: stem plus -а/-я, or -у/-ю
// when the dictionary gives only that.
std::string Genitive(std::string_view word, const LexiconFacts& facts) {
  const auto stem = GenitiveStemOf(word, facts);
  std::string out(stem.head);
  out += stem.tail;
  const bool u = facts.genitive_u && !facts.genitive_a;
  out += facts.genitive_soft_letter ? (u ? "ю"_cp : "я"_cp) : (u ? "у"_cp : "а"_cp);
  return out;
}

struct MasculineCase {
  std::string_view word;
  StemEdit edit;
  NounGroup group;
  std::string_view genitive;
};

TEST(LexiconTest, MasculineNounsKnowTheirGenitiveStem) {
  const MasculineCase cases[] = {
      {"дід", StemEdit::kNone, NounGroup::kHard, "діда"},
      {"хвіст", StemEdit::kIToO, NounGroup::kHard, "хвоста"},
      {"вечір", StemEdit::kIToO, NounGroup::kHard, "вечора"},
      {"ріг", StemEdit::kIToO, NounGroup::kHard, "рога"},
      {"нестір", StemEdit::kIToO, NounGroup::kHard, "нестора"},  // a first name
      {"кінь", StemEdit::kIToO, NounGroup::kSoft, "коня"},
      {"ніс", StemEdit::kIToO, NounGroup::kHard, "носа"},
      {"київ", StemEdit::kYiToYe, NounGroup::kHard, "києва"},
      {"бобер", StemEdit::kFleetingVowel, NounGroup::kHard, "бобра"},
      {"осел", StemEdit::kFleetingVowel, NounGroup::kHard, "осла"},
      {"чорноморець", StemEdit::kFleetingVowel, NounGroup::kSoft, "чорноморця"},
      {"палець", StemEdit::kFleetingVowel, NounGroup::kSoft, "пальця"},
      {"соловей", StemEdit::kFleetingVowel, NounGroup::kSoft, "солов'я"},
      {"заєць", StemEdit::kYeToYot, NounGroup::kSoft, "зайця"},
      {"лікар", StemEdit::kNone, NounGroup::kSoft, "лікаря"},
      {"писар", StemEdit::kNone, NounGroup::kSoft, "писаря"},
      {"школяр", StemEdit::kNone, NounGroup::kSoft, "школяра"},  // soft group, hard genitive
      {"маковій", StemEdit::kSoftSignOrYotDropped, NounGroup::kSoft, "маковія"},
      {"коваль", StemEdit::kSoftSignOrYotDropped, NounGroup::kSoft, "коваля"},
      {"лід", StemEdit::kOther, NounGroup::kHard, "льоду"},
      {"швець", StemEdit::kOther, NounGroup::kSoft, "шевця"},
      {"сторож", StemEdit::kNone, NounGroup::kMixed, "сторожа"},
      {"ліс", StemEdit::kNone, NounGroup::kHard, "лісу"},
      {"відділ", StemEdit::kNone, NounGroup::kHard, "відділу"},
  };
  for (const MasculineCase& c : cases) {
    const std::string word = Cp1251(c.word);
    const auto match = FindWord(word);
    ASSERT_TRUE(match.found()) << c.word;
    EXPECT_EQ(match.length, word.size()) << c.word;
    EXPECT_TRUE(match.facts.masculine_noun) << c.word;
    EXPECT_EQ(match.facts.stem_edit, c.edit) << c.word;
    EXPECT_EQ(match.facts.masculine_group, c.group) << c.word;
    EXPECT_EQ(Genitive(word, match.facts), Cp1251(c.genitive)) << c.word;
    EXPECT_EQ(match.facts.adjective, AdjectiveKind::kNone) << c.word;
  }
}

TEST(LexiconTest, GenitiveEndingsAsTheDictionaryGivesThem) {
  // Only -у: the genitive is -у.
  for (std::string_view word : {"ліс", "район", "комітет", "завод", "лід"}) {
    const auto facts = FindWord(Cp1251(word)).facts;
    EXPECT_TRUE(facts.genitive_u && !facts.genitive_a) << word;
  }
  // клуб: the dictionary also admits -а, so both are given, as for дід,
  // whose -у is the dative; the dictionary cannot tell these apart.
  for (std::string_view word : {"клуб", "центр", "дід"}) {
    const auto facts = FindWord(Cp1251(word)).facts;
    EXPECT_TRUE(facts.genitive_u && facts.genitive_a) << word;
  }
}

TEST(LexiconTest, NounsInAAndAdjectivesAreTold) {
  const auto berry = FindWord("ягода"_cp).facts;
  EXPECT_TRUE(berry.first_declension_noun);
  EXPECT_EQ(berry.first_declension_group, NounGroup::kHard);
  EXPECT_EQ(berry.feminine_adjective, AdjectiveKind::kNone);

  // корова is a noun and also the feminine of the adjective коровий: both
  // readings are given.
  const auto cow = FindWord("корова"_cp).facts;
  EXPECT_TRUE(cow.first_declension_noun);
  EXPECT_EQ(cow.feminine_adjective, AdjectiveKind::kHard);

  EXPECT_TRUE(FindWord("рука"_cp).facts.dative_alternation);  // руці
  EXPECT_FALSE(FindWord("ягода"_cp).facts.dative_alternation);
  EXPECT_EQ(FindWord("суддя"_cp).facts.first_declension_group, NounGroup::kSoft);
  EXPECT_EQ(FindWord("межа"_cp).facts.first_declension_group, NounGroup::kMixed);

  const struct {
    std::string_view word;
    AdjectiveKind kind;
  } feminine[] = {
      {"весела", AdjectiveKind::kHard},
      {"біла", AdjectiveKind::kHard},
      {"синя", AdjectiveKind::kSoft},
      {"марусина", AdjectiveKind::kPossessive},
  };
  for (const auto& c : feminine) {
    const auto match = FindWord(Cp1251(c.word));
    EXPECT_TRUE(match.found()) << c.word;
    EXPECT_EQ(match.facts.feminine_adjective, c.kind) << c.word;
    EXPECT_FALSE(match.facts.masculine_noun) << c.word;
  }
  EXPECT_EQ(FindWord("веселий"_cp).facts.adjective, AdjectiveKind::kHard);
  EXPECT_EQ(FindWord("товстий"_cp).facts.adjective, AdjectiveKind::kHard);
  EXPECT_EQ(FindWord("синій"_cp).facts.adjective, AdjectiveKind::kSoft);
  EXPECT_EQ(FindWord("марусин"_cp).facts.adjective, AdjectiveKind::kPossessive);
  // Not a noun: синій has no masculine-noun reading, маковій no adjective one.
  EXPECT_FALSE(FindWord("синій"_cp).facts.masculine_noun);
  EXPECT_EQ(FindWord("маковій"_cp).facts.adjective, AdjectiveKind::kNone);
}

TEST(LexiconTest, UnknownWordsAndOtherBytesAreNotFound) {
  for (std::string_view word : {""_cp, "хвостоліт"_cp, "abc"_cp, "ді"_cp, "дідд"_cp, "ДІД"_cp,
                                std::string_view("\0\0", 2), "дід-"_cp}) {
    EXPECT_FALSE(FindWord(word).found()) << word.size();
  }
  // The prefix of a word is no word.
  EXPECT_FALSE(FindWord("вечі"_cp).found());
  EXPECT_FALSE(FindWord("весел"_cp).facts.feminine_adjective != AdjectiveKind::kNone);
}

TEST(LexiconTest, LongestEndingFindsTheLastWordOfACompound) {
  const struct {
    std::string_view word;
    std::string_view ending;
    std::string_view genitive;
  } cases[] = {
      {"чорнокінь", "кінь", "чорноконя"},
      {"білоніс", "ніс", "білоноса"},
      {"вовкогін", "гін", "вовкогона"},  // гін: гону
      {"криворіг", "ріг", "криворога"},
      {"хвіст", "хвіст", "хвоста"},
  };
  for (const auto& c : cases) {
    const std::string word = Cp1251(c.word);
    const auto match = FindLongestEnding(word);
    ASSERT_TRUE(match.found()) << c.word;
    EXPECT_EQ(match.length, Cp1251(c.ending).size()) << c.word;
    EXPECT_EQ(Genitive(word, match.facts).substr(0, Cp1251(c.genitive).size() - 1),
              Cp1251(c.genitive).substr(0, Cp1251(c.genitive).size() - 1))
        << c.word;
  }
  // At least three letters: the two-letter words are not endings.
  EXPECT_EQ(FindLongestEnding("дідзуб"_cp).length, 3u);  // зуб
  EXPECT_EQ(FindLongestEnding("дідзуб"_cp, 4).length, 0u);
  // A feminine adjective at the end of a word.
  const auto compound = FindLongestEnding("чорновесела"_cp);
  EXPECT_EQ(compound.facts.feminine_adjective, AdjectiveKind::kHard);
  EXPECT_GE(compound.length, "весела"_cp.size());
}

TEST(LexiconTest, GenitiveStemKeepsTheCaseOfTheWord) {
  const auto facts = FindLongestEnding("вовкогін"_cp).facts;
  const auto stem = GenitiveStemOf("Вовкогін"_cp, facts);
  EXPECT_EQ(std::string(stem.head) + std::string(stem.tail), "Вовкогон"_cp);
  EXPECT_TRUE(GenitiveStemOf("н"_cp, facts).empty());  // shorter than the edit
  EXPECT_TRUE(GenitiveStemOf("ягода"_cp, FindWord("ягода"_cp).facts).empty());
}

// FindStoredWord gives what FindWord gives of the word as stored, and no
// reading as an adjective's feminine form: a noun in -а keeps its facts, a
// feminine form that the lexicon stores under its masculine lemma only is
// not found.
TEST(LexiconTest, StoredWordLeavesOutTheFeminineReadings) {
  const struct {
    std::string_view word;
    bool stored;       // the lexicon stores the word itself
    bool noun_in_a;    // ... as a noun in -а/-я
    bool feminine;     // FindWord also reads it as an adjective's feminine
  } cases[] = {
      {"корова", true, true, true},     // noun, and the feminine of коровий
      {"ягода", true, true, false},
      {"підкова", true, true, false},   // a noun with a surname's -ова
      {"весела", false, false, true},   // веселий
      {"марусина", false, false, true},  // Марусин
      {"грушевська", false, false, false},
      {"кінь", true, false, false},
      {"", false, false, false},
      {"ab", false, false, false},      // no lexicon letters
  };
  for (const auto& c : cases) {
    const std::string word = Cp1251(c.word);
    const auto stored = FindStoredWord(word);
    const auto full = FindWord(word);
    EXPECT_EQ(stored.found(), c.stored) << c.word;
    EXPECT_EQ(stored.facts.first_declension_noun, c.noun_in_a) << c.word;
    EXPECT_EQ(stored.facts.feminine_adjective, AdjectiveKind::kNone) << c.word;
    EXPECT_EQ(full.facts.feminine_adjective != AdjectiveKind::kNone, c.feminine) << c.word;
    EXPECT_EQ(stored.facts.first_declension_noun, full.facts.first_declension_noun) << c.word;
    EXPECT_EQ(stored.facts.masculine_noun, full.facts.masculine_noun) << c.word;
    EXPECT_EQ(stored.facts.adjective, full.facts.adjective) << c.word;
  }
}

struct SampleEntry {
  const char* lemma;
  const char* genitive;
  const char* second_genitive;
};

constexpr SampleEntry kSample[] = {
#include "core/lexicon_sample.inc"
};

// The dictionary's own words (expanded by the generator from the .dic and
// .aff): the table gives each its genitive stem and endings.
TEST(LexiconTest, AgreesWithTheDictionaryOnASample) {
  ASSERT_GE(std::size(kSample), 150u);
  for (const SampleEntry& entry : kSample) {
    const std::string lemma = Cp1251(entry.lemma);
    const auto match = FindWord(lemma);
    ASSERT_TRUE(match.found()) << entry.lemma;
    ASSERT_TRUE(match.facts.masculine_noun) << entry.lemma;
    EXPECT_EQ(FindStoredWord(lemma).facts.stem_edit_data, match.facts.stem_edit_data) << entry.lemma;
    const auto stem = GenitiveStemOf(lemma, match.facts);
    const std::string built = std::string(stem.head) + std::string(stem.tail);
    const std::string genitive = Cp1251(entry.genitive);
    EXPECT_EQ(built, genitive.substr(0, genitive.size() - 1)) << entry.lemma;
    const bool two = entry.second_genitive[0] != '\0';
    EXPECT_EQ(match.facts.genitive_a && match.facts.genitive_u, two) << entry.lemma;
    const char vowel = genitive.back();
    EXPECT_EQ(match.facts.genitive_soft_letter, vowel == "я"_cp[0] || vowel == "ю"_cp[0]) << entry.lemma;
  }
}

}  // namespace
