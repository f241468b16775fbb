// Text primitives on single-byte Windows-1251 text with 1-based positions.
// None of them fails: every argument, any position or count included, has
// a defined result. Cutting and trimming return views into their argument.
#ifndef ZARVO_CORE_TEXT_H_
#define ZARVO_CORE_TEXT_H_

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/cp1251.h"

namespace zarvo {

// Passing this count to MidStr means "to the end of the text".
inline constexpr int32_t kToEnd = 2147483647;

namespace text_detail {
struct CaseTables {
  std::array<unsigned char, 256> lower{};
  std::array<unsigned char, 256> upper{};
};
// The 73 letter pairs of Windows-1251 (26 Latin, 32 Cyrillic, 15 others).
constexpr CaseTables MakeCaseTables() {
  CaseTables t;
  for (int i = 0; i < 256; ++i) t.lower[i] = t.upper[i] = static_cast<unsigned char>(i);
  auto pair = [&t](int capital, int small) {
    t.lower[capital] = static_cast<unsigned char>(small);
    t.upper[small] = static_cast<unsigned char>(capital);
  };
  for (int i = 0; i < 26; ++i) pair(0x41 + i, 0x61 + i);
  for (int i = 0; i < 32; ++i) pair(0xC0 + i, 0xE0 + i);
  constexpr int kOthers[][2] = {{0xA8, 0xB8}, {0xAA, 0xBA}, {0xB2, 0xB3}, {0xAF, 0xBF},
                                {0xA5, 0xB4}, {0xA1, 0xA2}, {0xA3, 0xBC}, {0xBD, 0xBE},
                                {0x80, 0x90}, {0x81, 0x83}, {0x8A, 0x9A}, {0x8C, 0x9C},
                                {0x8D, 0x9D}, {0x8E, 0x9E}, {0x8F, 0x9F}};
  for (const auto& p : kOthers) pair(p[0], p[1]);
  return t;
}
inline constexpr CaseTables kCase = MakeCaseTables();
}  // namespace text_detail

inline char LowerChar(char c) {
  return static_cast<char>(text_detail::kCase.lower[static_cast<unsigned char>(c)]);
}
inline char UpperChar(char c) {
  return static_cast<char>(text_detail::kCase.upper[static_cast<unsigned char>(c)]);
}
constexpr bool IsBlankChar(char c) { return static_cast<unsigned char>(c) <= 32; }

// Equality that ignores letter case by the 73 pairs and nothing else.
bool EqualIgnoringCase(std::string_view a, std::string_view b);

// Where part first occurs in text (1-based); 0 when it does not, when
// either is empty, or when part is longer. Case-sensitive.
int32_t PosIn(std::string_view text, std::string_view part);
inline bool Contains(std::string_view text, std::string_view part) { return PosIn(text, part) > 0; }

std::string_view LeftStr(std::string_view text, int32_t count);
std::string_view RightStr(std::string_view text, int32_t count);
std::string_view MidStr(std::string_view text, int32_t start, int32_t count);
inline int32_t TextLength(std::string_view text) { return static_cast<int32_t>(text.size()); }

inline std::string_view TrimLeftText(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsBlankChar(text[i])) ++i;
  return text.substr(i);
}
inline std::string_view TrimText(std::string_view text) {
  text = TrimLeftText(text);
  std::size_t n = text.size();
  while (n > 0 && IsBlankChar(text[n - 1])) --n;
  return text.substr(0, n);
}
inline bool IsBlank(std::string_view text) {
  for (const char c : text) {
    if (!IsBlankChar(c)) return false;
  }
  return true;
}

std::string UpperText(std::string_view text);
std::string LowerText(std::string_view text);
void LowerInPlace(std::string& text);
// True when text equals UpperText(text).
bool IsUpperForm(std::string_view text);

std::string IntToText(int32_t value);
// The number a text writes, or 0 when it writes none; 0 is also the value
// of "0", so a caller that must tell them apart asks IsCanonicalNumber.
// Accepted: leading blanks (code 32 only), one sign, then decimal digits, or
// hexadecimal digits of either case after "$", "x", "X", "0x" or "0X".
// Nothing may follow the digits. A decimal must lie in the 32-bit signed
// range; a hexadecimal is a 32-bit pattern (at most 32 significant bits)
// taken as two's complement, which its sign then negates.
int32_t TextToIntOrZero(std::string_view text);
// True when IntToText(TextToIntOrZero(text)) == text: a decimal number as
// IntToText writes it (an optional "-", no "+", blanks or leading zeros,
// not "-0").
bool IsCanonicalNumber(std::string_view text);

}  // namespace zarvo

#endif  // ZARVO_CORE_TEXT_H_
