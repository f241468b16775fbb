/*
 * Tells a consonant's softness from its neighbours; the refusals come first, so a labial stays
 * hard even before «я».
 */
#include "core/letter_classes.h"

namespace zarvo {

bool IsSoftConsonant(std::string_view c, std::string_view next, std::string_view previous) {
  if (previous.empty() && next != "ь"_cp) return false;
  if (IsVowel(c)) return false;
  if (IsOneOf(c, "мвбпф"_cp)) return false;
  if (IsOneOf(c, "ґгкх"_cp)) return false;
  if (IsSibilant(c)) return previous == c;
  if (IsOneOf(next, "яюєіїь"_cp)) return true;
  // «нь» asks about «н» before «ь» and is soft; «бь» is not.
  if (c == "ь"_cp) return IsSoftConsonant(previous, "ь"_cp, {});
  if (c == "й"_cp) return IsVowel(previous);
  return false;
}

}  // namespace zarvo
