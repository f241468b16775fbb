// Latin letters typed for the Cyrillic ones they look like («Cмирнов» with a
// Latin C), and whether a word has a Cyrillic letter at all.
#ifndef ZARVO_CORE_LOOK_ALIKES_H_
#define ZARVO_CORE_LOOK_ALIKES_H_

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string_view>

#include "core/context.h"
#include "core/cp1251.h"
#include "core/text.h"

namespace zarvo {

// Each byte's Cyrillic look-alike in Windows-1251 (the byte itself where it
// has none); also the Latin apostrophe marks, which stand for '.
inline constexpr auto kLookAlikes = [] {
  std::array<char, 256> map{};
  for (int i = 0; i < 256; ++i) map[i] = static_cast<char>(i);
  constexpr std::string_view kLatin = "iIoOpPmnBMCcXaAHKeETy*`\"";
  constexpr std::string_view kCyrillic = "іІоОрРтпВМСсХаАНКеЕТу'''"_cp;
  static_assert(kLatin.size() == kCyrillic.size());
  for (std::size_t i = 0; i < kLatin.size(); ++i) {
    map[static_cast<unsigned char>(kLatin[i])] = kCyrillic[i];
  }
  return map;
}();

// Whether c is a Cyrillic letter of Windows-1251: А..я and Ґґ Єє Іі Її Ёё Ўў.
constexpr bool IsCyrillicLetter(char c) {
  const auto b = static_cast<unsigned char>(c);
  if (b >= 0xC0) return true;
  switch (b) {
    case 0xA5: case 0xB4: case 0xAA: case 0xBA: case 0xB2: case 0xB3:
    case 0xAF: case 0xBF: case 0xA8: case 0xB8: case 0xA1: case 0xA2:
      return true;
    default:
      return false;
  }
}

inline bool HasCyrillicLetter(std::string_view text) {
  for (const char c : text) {
    if (IsCyrillicLetter(c)) return true;
  }
  return false;
}

// Calls visit(word, start) for each word of text: a run between blanks,
// hyphens and control characters, with its position.
template <typename Visit>
void ForEachWord(std::string_view text, Visit&& visit) {
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && !IsBlankChar(text[i]) && text[i] != '-') continue;
    visit(text.substr(start, i - start), start);
    start = i + 1;
  }
}

// Whether the text holds a word that has a letter but no Cyrillic one
// («Kovalenko»). Norm leaves such a word as it is written.
bool HoldsWordWithoutCyrillic(std::string_view text);

// Whether norm leaves a word of these texts (the parts of one name) as it is
// written: the boundaries report such a name.
bool NormKeepsAWordAsWritten(const Context& context, std::initializer_list<std::string_view> texts);

}  // namespace zarvo

#endif  // ZARVO_CORE_LOOK_ALIKES_H_
