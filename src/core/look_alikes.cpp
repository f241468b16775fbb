/*
 * Looks for words with Latin letters and no Cyrillic one, and lets the answer count only when the
 * context is norm.
 */
#include "core/look_alikes.h"

namespace zarvo {

bool HoldsWordWithoutCyrillic(std::string_view text) {
  bool found = false;
  ForEachWord(text, [&found](std::string_view word, std::size_t) {
    bool latin = false;
    for (const char c : word) {
      // Ends only this word's visit; a Latin word before or after it still counts.
      if (IsCyrillicLetter(c)) return;
      latin = latin || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    }
    found = found || latin;
  });
  return found;
}

bool NormKeepsAWordAsWritten(const Context& context, std::initializer_list<std::string_view> texts) {
  if (!IsNorm(context)) return false;
  for (const std::string_view text : texts) {
    if (HoldsWordWithoutCyrillic(text)) return true;
  }
  return false;
}

}  // namespace zarvo
