#include "core/word_lexicon.h"

#include "core/letter_classes.h"

namespace zarvo {
namespace {

// The letter before the last word of a compound: the linking vowel of
// Вовк-о-гін, Чорн-о-кінь, Біл-о-ніс. Not и or й, which end too many
// names that are no compounds (Шевчишина: шина; Бойкін: кін).
constexpr LetterSet kLinkingLetters{"оеє"_cp};

// Words that may end a compound: short lexicon words match the ends of too
// many unrelated names (Пушкін is no compound of кін).
constexpr std::size_t kShortestCompoundEnd = 3;
constexpr std::size_t kShortestCompoundStart = 2;

// One walk: the longest lexicon word that ends w is w itself when the
// lexicon has it.
lexicon::LexiconMatch Find(std::string_view w) {
  const lexicon::LexiconMatch end = lexicon::FindLongestEnding(w, kShortestCompoundEnd);
  if (end.length == w.size()) return end;
  if (!end.found() || end.length + kShortestCompoundStart > w.size()) return {};
  if (!kLinkingLetters.Has(w[w.size() - end.length - 1])) return {};
  return end;
}

}  // namespace

const lexicon::LexiconMatch& LexiconOf(const Context& context, const WordForm& word) {
  if (!word.lexicon) word.lexicon = IsNorm(context) ? Find(word.w) : lexicon::LexiconMatch();
  return *word.lexicon;
}

bool FirstDeclensionNounInLexicon(const Context& context, const WordForm& word) {
  if (!IsNorm(context)) return false;
  // A match of the whole word carries the facts the lexicon stores for it.
  auto noun = [&](const lexicon::LexiconMatch& found) {
    return found.length == word.w.size() && found.facts.first_declension_noun;
  };
  return word.lexicon ? noun(*word.lexicon) : noun(lexicon::FindStoredWord(word.w));
}

bool IsSoftR(const Context& context, const WordForm& word) {
  if (Listed(context, Section::kSoftR, word)) return true;
  if (!IsNorm(context) || !word.e.empty()) return false;
  const lexicon::LexiconFacts& facts = LexiconOf(context, word).facts;
  return facts.masculine_noun && facts.genitive_soft_letter;
}

}  // namespace zarvo
