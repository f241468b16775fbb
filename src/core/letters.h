// Membership of a letter (a text of zero or one character) in a fixed set,
// and of a word ending in a fixed list of endings.
#ifndef ZARVO_CORE_LETTERS_H_
#define ZARVO_CORE_LETTERS_H_

#include <array>
#include <cstddef>
#include <string_view>

namespace zarvo {

// True when letter is one character of set; false for the empty letter.
constexpr bool IsOneOf(std::string_view letter, std::string_view set) {
  return letter.size() == 1 && set.find(letter[0]) != std::string_view::npos;
}

// The last letter of a text, or empty.
constexpr std::string_view LastLetter(std::string_view text) {
  return text.empty() ? text : text.substr(text.size() - 1);
}

constexpr bool IsListMark(char c) { return c == ' ' || c == ','; }

constexpr bool SameBytes(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i]) return false;
  }
  return true;
}

// The words of a fixed list such as "ов ев єв " or "лая, ная,", split at
// blanks and commas, for lookups that do not search the whole text.
template <std::size_t N>
struct EndingList {
  std::array<std::string_view, N> words{};

  // True when key is one of the words.
  constexpr bool Has(std::string_view key) const {
    for (const std::string_view w : words) {
      if (SameBytes(w, key)) return true;
    }
    return false;
  }
  // True when key ends one of the words.
  constexpr bool HasEnding(std::string_view key) const {
    for (const std::string_view w : words) {
      if (w.size() >= key.size() && SameBytes(w.substr(w.size() - key.size()), key)) return true;
    }
    return false;
  }
};

constexpr std::size_t CountListWords(std::string_view list) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (!IsListMark(list[i]) && (i == 0 || IsListMark(list[i - 1]))) ++n;
  }
  return n;
}

template <std::size_t N>
constexpr EndingList<N> SplitList(std::string_view list) {
  EndingList<N> out;
  std::size_t n = 0;
  for (std::size_t i = 0; i < list.size();) {
    if (IsListMark(list[i])) {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < list.size() && !IsListMark(list[j])) ++j;
    out.words[n++] = list.substr(i, j - i);
    i = j;
  }
  return out;
}

// True when text holds a blank or a comma, the marks of the fixed lists.
constexpr bool HasListMark(std::string_view text) {
  for (const char c : text) {
    if (IsListMark(c)) return true;
  }
  return false;
}

}  // namespace zarvo

#endif  // ZARVO_CORE_LETTERS_H_
