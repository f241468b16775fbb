#include "core/look_alikes.h"

#include "core/text.h"  // IsBlankChar

namespace zarvo {

bool HoldsWordWithoutCyrillic(std::string_view text) {
  bool letter = false;
  bool cyrillic = false;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    const char c = i < text.size() ? text[i] : ' ';
    if (c == ' ' || c == '-' || IsBlankChar(c)) {
      if (letter && !cyrillic) return true;
      letter = cyrillic = false;
    } else if (IsCyrillicLetter(c)) {
      letter = cyrillic = true;
    } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
      letter = true;
    }
  }
  return false;
}

}  // namespace zarvo
