#include "core/look_alikes.h"

#include <array>
#include <cstdint>

namespace zarvo {

namespace {

// What each byte is to HoldsWordWithoutCyrillic: a word's end (a blank,
// hyphen or control character), a Cyrillic letter, a Latin one, or else.
enum : uint8_t { kWordEnd = 1, kCyrillic = 2, kLatin = 4 };
constexpr auto kWordClass = [] {
  std::array<uint8_t, 256> table{};
  for (int i = 0; i < 256; ++i) {
    const char c = static_cast<char>(i);
    if (IsBlankChar(c) || c == '-') table[i] = kWordEnd;
    else if (IsCyrillicLetter(c)) table[i] = kCyrillic;
    else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) table[i] = kLatin;
  }
  return table;
}();

}  // namespace

// One pass: the letters of the word so far are gathered, and a word that
// ends with Latin ones and no Cyrillic one answers.
bool HoldsWordWithoutCyrillic(std::string_view text) {
  uint8_t word = 0;
  for (const char c : text) {
    const uint8_t kind = kWordClass[static_cast<unsigned char>(c)];
    if (kind == kWordEnd) {
      if (word == kLatin) return true;
      word = 0;
    } else {
      word |= kind;
    }
  }
  return word == kLatin;
}

bool NormKeepsAWordAsWritten(const Context& context, std::initializer_list<std::string_view> texts) {
  if (!IsNorm(context)) return false;
  for (const std::string_view text : texts) {
    if (HoldsWordWithoutCyrillic(text)) return true;
  }
  return false;
}

}  // namespace zarvo
