// The working values of one simple word on its way through the rules.
#ifndef ZARVO_CORE_WORD_FORM_H_
#define ZARVO_CORE_WORD_FORM_H_

#include <cstddef>
#include <optional>
#include <string_view>

#include "core/context.h"
#include "core/dictionary.h"
#include "core/letter_classes.h"
#include "core/lexicon.h"
#include "core/norm_words.h"

namespace zarvo {

struct WordForm {
  std::string_view w;       // the lower-case word
  std::string_view s, e;    // stem and vowel ending
  std::string_view e_last;  // last letter of e
  std::string_view e_pen;   // letter before e_last (e of two letters or more)
  std::string_view s_last;  // last letter of s
  std::string_view s_body;  // s without its last letter (s of two letters or more)
  std::string_view s_prev;  // last letter of s_body (s_body of two letters or more)

  // The sections that hold w, in the dictionary and (norm) in the built-in
  // supplement, found by the first question about them and kept for the
  // others (see LookUpSections).
  // w is set once, so a copy keeps what was found.
  mutable SectionSet sections = 0;
  mutable SectionSet supplement_sections = 0;
  mutable bool sections_found = false;
  // Norm's lexicon match for w, found by the first question (LexiconOf).
  mutable std::optional<lexicon::LexiconMatch> lexicon;

  // Derives every value from the word and the length of its stem.
  static WordForm Of(std::string_view word, std::size_t stem_length) {
    WordForm form;
    form.w = word;
    form.s = word.substr(0, stem_length);
    form.e = word.substr(stem_length);
    const int n = static_cast<int>(form.e.size());
    form.e_last = LetterAt(form.e, n);
    form.e_pen = n >= 2 ? LetterAt(form.e, n - 1) : std::string_view();
    form.DeriveStemLetters();
    return form;
  }
  void DeriveStemLetters() {
    const std::size_t n = s.size();
    s_last = LastLetter(s);
    s_body = n >= 2 ? s.substr(0, n - 1) : std::string_view();
    s_prev = s_body.size() >= 2 ? LastLetter(s_body) : std::string_view();
  }
};

// Looks up word.w once for the request, in the dictionary and (decision
// point) under norm in the supplement, however many sections the rules ask about.
inline void LookUpSections(const Context& context, const WordForm& word) {
  if (!word.sections_found) {
    word.sections = SectionsOf(context.dictionary, word.w);
    word.supplement_sections = IsNorm(context) ? NormSupplementSections(word.w) : 0;
    word.sections_found = true;
  }
}
// Whether the dictionary lists word.w in the section.
inline bool InDictionary(const Context& context, Section section, const WordForm& word) {
  LookUpSections(context, word);
  return (word.sections & SectionBit(section)) != 0;
}
// Listed(context, section, word.w), from the word's section sets.
inline bool Listed(const Context& context, Section section, const WordForm& word) {
  LookUpSections(context, word);
  return ((word.sections | word.supplement_sections) & SectionBit(section)) != 0;
}

}  // namespace zarvo

#endif  // ZARVO_CORE_WORD_FORM_H_
