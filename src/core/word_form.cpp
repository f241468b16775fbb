/*
 * Splits a word into stem and vowel ending and picks out the letters the rules ask about, all as
 * views, so the word's text must outlive the form.
 */
#include "core/word_form.h"

#include "core/letters.h"

namespace zarvo {

// stem_length may equal the word's size, but substr throws beyond it.
WordForm WordForm::Of(std::string_view word, std::size_t stem_length) {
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

void WordForm::DeriveStemLetters() {
  const std::size_t n = s.size();
  s_last = LastLetter(s);
  s_body = n >= 2 ? s.substr(0, n - 1) : std::string_view();
  s_prev = s_body.size() >= 2 ? LastLetter(s_body) : std::string_view();
}

}  // namespace zarvo
