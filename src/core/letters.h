// Membership of a letter (a text of zero or one character) in a fixed set.
#ifndef ZARVO_CORE_LETTERS_H_
#define ZARVO_CORE_LETTERS_H_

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

}  // namespace zarvo

#endif  // ZARVO_CORE_LETTERS_H_
