// The letter classes of the rules, and a word's stem and vowel ending.
// Everything takes lower-case text. A letter is a text of one character, or
// empty where there is none.
#ifndef ZARVO_CORE_LETTER_CLASSES_H_
#define ZARVO_CORE_LETTER_CLASSES_H_

#include <string_view>

#include "core/cp1251.h"
#include "core/letters.h"

namespace zarvo {

inline constexpr LetterSet kVowels{"аеёиоуэыюяіїє'`\""_cp};

// One of "аеёиоуэыюяіїє" or an apostrophe mark (' ` ").
inline bool IsVowel(std::string_view letter) { return IsOneOf(letter, kVowels); }
// One of "жшчщ".
inline bool IsSibilant(std::string_view letter) { return IsOneOf(letter, "жшчщ"_cp); }
// Whether consonant c is soft before next and after previous.
bool IsSoftConsonant(std::string_view c, std::string_view next, std::string_view previous);

// The letter at 1-based position, or empty outside the text.
inline std::string_view LetterAt(std::string_view text, int position) {
  return position >= 1 && position <= static_cast<int>(text.size())
             ? text.substr(static_cast<std::size_t>(position - 1), 1)
             : std::string_view();
}

struct StemAndEnding {
  std::string_view stem;    // the word up to its vowel ending
  std::string_view ending;  // the run of vowels and apostrophes that ends it
};
inline StemAndEnding SplitVowelEnding(std::string_view word) {
  std::size_t stem = word.size();
  while (stem > 0 && kVowels.Has(word[stem - 1])) --stem;
  return {word.substr(0, stem), word.substr(stem)};
}

}  // namespace zarvo

#endif  // ZARVO_CORE_LETTER_CLASSES_H_
