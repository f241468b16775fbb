// Membership of a letter (a text of zero or one character) in a fixed set,
// and of a word ending in a fixed list of endings.
#ifndef ZARVO_CORE_LETTERS_H_
#define ZARVO_CORE_LETTERS_H_

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zarvo {

// A set of bytes as 256 bits, made at compile time from the letters of a
// text (a "_cp" literal), so that membership is one bit test.
class LetterSet {
 public:
  consteval LetterSet(std::string_view letters) {
    for (const char c : letters) {
      const auto b = static_cast<unsigned char>(c);
      bits_[b >> 6] |= uint64_t{1} << (b & 63);
    }
  }
  constexpr bool Has(char c) const {
    const auto b = static_cast<unsigned char>(c);
    return (bits_[b >> 6] >> (b & 63) & 1) != 0;
  }

 private:
  uint64_t bits_[4] = {};
};

// True when letter is one character of set; false for the empty letter.
constexpr bool IsOneOf(std::string_view letter, LetterSet set) {
  return letter.size() == 1 && set.Has(letter[0]);
}

// The last letter of a text, or empty.
constexpr std::string_view LastLetter(std::string_view text) {
  return text.empty() ? text : text.substr(text.size() - 1);
}

constexpr bool IsListMark(char c) { return c == ' ' || c == ','; }

// True when text holds a blank or a comma, the marks of the fixed lists.
constexpr bool HasListMark(std::string_view text) {
  for (const char c : text) {
    if (IsListMark(c)) return true;
  }
  return false;
}

// A fixed list of words written as one text, such as "ов ев єв " or
// "лая, ная,": the words are cut at blanks and commas, and each is followed
// by the list's mark. A rule asks whether a text occurs in the written list
// (a tail followed by the mark, or a word between blanks); the answer is
// that of a search of the written text, found from the words without
// searching when the text holds no mark itself. The last bytes of the words,
// and the shapes (length, first and last byte) of whole words, are kept as
// bits, so that most texts are refused before any word is compared; the
// words' tails of up to three bytes, and the words as short, are kept
// sorted, so that a short tail or word is found by a binary search.
class EndingList {
 public:
  static constexpr std::size_t kCapacity = 64;

  // Fails to compile (a throw in a constant expression) when a word is not
  // followed by mark or the list has more than kCapacity words.
  consteval EndingList(std::string_view text, char mark) : text_(text), mark_(mark) {
    for (std::size_t i = 0; i < text.size();) {
      if (IsListMark(text[i])) {
        ++i;
        continue;
      }
      std::size_t j = i;
      while (j < text.size() && !IsListMark(text[j])) ++j;
      if (j == text.size() || text[j] != mark) throw "every word of a list is followed by its mark";
      if (count_ == kCapacity) throw "too many words for an EndingList";
      words_[count_++] = text.substr(i, j - i);
      for (std::size_t n = 1; n <= kShortTail && n <= j - i; ++n) {
        tails_[tail_count_++] = TailKey(text.substr(j - n, n));
      }
      if (j - i <= kShortTail) tails_[tail_count_++] = TailKey(text.substr(i, j - i)) | kWholeWord;
      const std::size_t shape = ShapeOf(text.substr(i, j - i));
      shapes_[shape / 64] |= uint64_t{1} << (shape % 64);
      SetBit(last_, text[j - 1]);
      i = j;
    }
    std::sort(tails_.begin(), tails_.begin() + tail_count_);
    tail_count_ = static_cast<std::size_t>(
        std::unique(tails_.begin(), tails_.begin() + tail_count_) - tails_.begin());
  }

  // Whether tail followed by the mark occurs in the written list: tail ends
  // one of its words.
  constexpr bool HoldsEnding(std::string_view tail) const {
    if (HasListMark(tail)) return Occurs(tail, false);
    if (!tail.empty() && !HasBit(last_, tail.back())) return false;
    // A short tail is looked up among the words' short tails, sorted once:
    // a binary search instead of a comparison with every word.
    if (!tail.empty() && tail.size() <= kShortTail) {
      return std::binary_search(tails_.begin(), tails_.begin() + tail_count_, TailKey(tail));
    }
    for (std::size_t i = 0; i < count_; ++i) {
      const std::string_view w = words_[i];
      if (w.size() >= tail.size() && SameBytes(w.substr(w.size() - tail.size()), tail)) return true;
    }
    return false;
  }

  // Whether the mark, word and the mark occur in the written list: for a
  // list that starts with its mark, word is one of its words.
  constexpr bool HoldsWord(std::string_view word) const {
    if (word.empty()) return false;
    if (HasListMark(word)) return Occurs(word, true);
    return HoldsPlainWord(word);
  }

  // HoldsWord for a word that holds no mark: no search of the text.
  constexpr bool HoldsPlainWord(std::string_view word) const {
    if (word.empty()) return false;
    if (word.size() <= kShortTail) {
      return std::binary_search(tails_.begin(), tails_.begin() + tail_count_,
                                TailKey(word) | kWholeWord);
    }
    const std::size_t shape = ShapeOf(word);
    if ((shapes_[shape / 64] >> (shape % 64) & 1) == 0) return false;
    for (std::size_t i = 0; i < count_; ++i) {
      if (words_[i].size() == word.size() && SameBytes(words_[i], word)) return true;
    }
    return false;
  }

  constexpr bool StartsWithMark() const { return !text_.empty() && text_.front() == mark_; }
  // Whether the written list holds c anywhere.
  constexpr bool TextHolds(char c) const { return text_.find(c) != std::string_view::npos; }

 private:
  // Tails of at most kShortTail bytes, the ones the rules ask about, are
  // kept as numbers: the length, then the bytes; a short word itself once
  // more, marked as a whole word.
  static constexpr std::size_t kShortTail = 3;
  static constexpr uint32_t kWholeWord = uint32_t{1} << 31;
  static constexpr uint32_t TailKey(std::string_view tail) {
    uint32_t key = static_cast<uint32_t>(tail.size());
    for (const char c : tail) key = key << 8 | static_cast<unsigned char>(c);
    return key;
  }

  // The length and first and last bytes of a non-empty word mixed into one
  // of 512 bits: a word whose bit is not set is no word of the list.
  static constexpr std::size_t ShapeOf(std::string_view word) {
    const auto first = static_cast<unsigned char>(word.front());
    const auto last = static_cast<unsigned char>(word.back());
    return (word.size() * 0x2F1u + first * 0x1Fu + last * 0x65u) % 512;
  }

  static constexpr void SetBit(uint64_t (&bits)[4], char c) {
    const auto b = static_cast<unsigned char>(c);
    bits[b >> 6] |= uint64_t{1} << (b & 63);
  }
  static constexpr bool HasBit(const uint64_t (&bits)[4], char c) {
    const auto b = static_cast<unsigned char>(c);
    return (bits[b >> 6] >> (b & 63) & 1) != 0;
  }

  // Equal texts of equal length, compared in line: the words are a few
  // bytes long, and a call of memcmp per word costs more than the loop.
  static constexpr bool SameBytes(std::string_view a, std::string_view b) {
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (a[i] != b[i]) return false;
    }
    return true;
  }

  // Whether key, followed by the mark (and preceded by it when framed),
  // occurs in the written list.
  constexpr bool Occurs(std::string_view key, bool framed) const {
    for (std::size_t at = text_.find(key); at != std::string_view::npos;
         at = text_.find(key, at + 1)) {
      const std::size_t after = at + key.size();
      if (after < text_.size() && text_[after] == mark_ &&
          (!framed || (at > 0 && text_[at - 1] == mark_))) {
        return true;
      }
    }
    return false;
  }

  std::string_view text_;
  char mark_;
  std::array<std::string_view, kCapacity> words_{};
  std::size_t count_ = 0;
  std::array<uint32_t, kCapacity*(kShortTail + 1)> tails_{};  // sorted, tail_count_ of them
  std::size_t tail_count_ = 0;
  uint64_t last_[4] = {};
  uint64_t shapes_[8] = {};
};

}  // namespace zarvo

#endif  // ZARVO_CORE_LETTERS_H_
