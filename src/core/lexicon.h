// The Ukrainian lexicon: facts about nouns and adjectives whose declension
// their ending does not tell, generated from the hunspell-uk dictionary
// (src/core/lexicon/lexicon_data.inc, MPL-1.1; scripts/lexicon/generate.py).
//
// Words are lower-case Windows-1251 with the ASCII apostrophe ('). The data
// is a constant automaton over the reversed words: a look-up walks it from
// the word's last letter, allocates nothing and touches no mutable state.
#ifndef ZARVO_CORE_LEXICON_H_
#define ZARVO_CORE_LEXICON_H_

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zarvo::lexicon {

// How the genitive-singular stem of a masculine noun differs from the word.
enum class StemEdit : std::uint8_t {
  kNone,                  // дід: діда
  kSoftSignOrYotDropped,  // коваль: коваля, змій: змія
  kIToO,                  // вечір: вечора, кінь: коня
  kIToE,                  // попіл: попелу
  kYiToYe,                // Київ: Києва
  kFleetingVowel,         // бобер: бобра, день: дня, палець: пальця
  kYeToYot,               // заєць: зайця
  kOther,                 // лід: льоду, швець: шевця, боєць: бійця
};

// The group of a noun, read from its instrumental singular (-ом hard, -ем
// soft, -ем after ж ч ш щ mixed; -ою, -ею, -єю for nouns in -а/-я).
enum class NounGroup : std::uint8_t { kHard, kSoft, kMixed };

enum class AdjectiveKind : std::uint8_t { kNone, kHard, kSoft, kPossessive };

// The data of one genitive-stem edit: drop `strip` letters from the end of
// the word, then append `append[0..append_length)`.
struct StemEditData {
  std::uint8_t strip;
  std::uint8_t append_length;
  char append[4];
  StemEdit kind;
};

// One class of facts as the generated table stores it.
struct FactsData {
  bool masculine_noun;
  NounGroup masculine_group;
  bool genitive_a;  // the genitive stem with -а/-я is a form of the word
  bool genitive_u;  // ... with -у/-ю (which is also the dative of hard nouns)
  bool genitive_soft_letter;  // the genitive vowel is written я/ю
  std::uint8_t stem_edit;
  bool first_declension_noun;
  NounGroup first_declension_group;
  bool dative_alternation;  // нога: нозі, рука: руці, муха: мусі
  AdjectiveKind adjective;  // the word is an adjective's masculine lemma
};

// What the lexicon knows of a word. A word may have several readings (a noun
// in -а and an adjective's feminine form, for example).
struct LexiconFacts {
  // Second-declension masculine noun in a consonant, -й or -ь.
  bool masculine_noun = false;
  NounGroup masculine_group = NounGroup::kHard;
  // Which genitive endings the dictionary gives: with -а/-я (animate nouns,
  // and inanimate ones that also take it), with -у/-ю. Only -у/-ю: the
  // genitive is -у/-ю (ліс: лісу). Both: the dictionary does not tell
  // -а from the dative -у (дід: діда, діду; клуб: клуба, клубу).
  bool genitive_a = false;
  bool genitive_u = false;
  // The vowel of the genitive is written я/ю (лікар: лікаря) rather than а/у
  // (школяр: школяра).
  bool genitive_soft_letter = false;
  StemEdit stem_edit = StemEdit::kNone;
  const StemEditData* stem_edit_data = nullptr;

  // Noun in -а/-я (first declension; feminine, or masculine like суддя).
  bool first_declension_noun = false;
  NounGroup first_declension_group = NounGroup::kHard;
  bool dative_alternation = false;

  // The word is the masculine lemma of an adjective (веселий, синій, Марусин).
  AdjectiveKind adjective = AdjectiveKind::kNone;
  // The word is the feminine form of an adjective (весела, синя, Марусина).
  AdjectiveKind feminine_adjective = AdjectiveKind::kNone;
};

// A look-up's result; `length` letters at the end of the word matched, 0
// when nothing did.
struct LexiconMatch {
  LexiconFacts facts;
  std::size_t length = 0;
  bool found() const { return length != 0; }
};

// The whole word.
LexiconMatch FindWord(std::string_view lower_word);

// The whole word as the lexicon stores it, without its readings as the
// feminine form of an adjective: one walk over the word, where FindWord also
// walks each masculine lemma that the word's ending may come from.
LexiconMatch FindStoredWord(std::string_view lower_word);

// The longest lexicon word of at least `min_letters` letters that ends
// `lower_word` (the word itself included): чорнокінь finds кінь.
LexiconMatch FindLongestEnding(std::string_view lower_word, std::size_t min_letters = 3);

// The genitive-singular stem of a word whose ending matched a masculine noun:
// `head` followed by `tail` (вовкогін: "вовког" + "он"). Empty when the facts
// have no masculine reading or the word is shorter than the edit.
struct GenitiveStem {
  std::string_view head;
  std::string_view tail;
  std::size_t size() const { return head.size() + tail.size(); }
  bool empty() const { return size() == 0; }
};
GenitiveStem GenitiveStemOf(std::string_view word, const LexiconFacts& facts);

}  // namespace zarvo::lexicon

#endif  // ZARVO_CORE_LEXICON_H_
