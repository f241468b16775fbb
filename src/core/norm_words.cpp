// The built-in supplement of the norm rules: words of each dictionary
// section that the 2019 orthography treats apart from the general rules.
// The lists live in data/norm/*.dic; the build compiles them in and hashes
// them at compile time.
#include "core/norm_words.h"

#include <array>
#include <bit>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "core/cp1251.h"
#include "core/text.h"

namespace zarvo {
namespace {

// The length and the first two and last two bytes of a non-empty word,
// mixed: enough to spread the lists' words over the table, without a loop
// over the word.
constexpr uint32_t HashOf(std::string_view word) {
  const std::size_t n = word.size();
  const auto at = [word](std::size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(word[i])); };
  const uint32_t key = static_cast<uint32_t>(n) << 24 ^ at(0) << 16 ^ at(n > 1 ? 1 : 0) << 8 ^
                       at(n - 1) ^ at(n > 1 ? n - 2 : 0) << 4;
  return (key * 0x9E3779B1u) >> 12;
}

// Lookups take the engine's lower-case words, so the lists hold no capital.
constexpr bool AllLowerCase(std::string_view text) {
  for (const char c : text) {
    if (text_detail::kCase.lower[static_cast<unsigned char>(c)] != static_cast<unsigned char>(c)) {
      return false;
    }
  }
  return true;
}

// Whether UTF-8 text has a Windows-1251 form, the one the engine reads.
constexpr bool InWindows1251(std::string_view utf8) {
  for (std::size_t pos = 0; pos < utf8.size();) {
    if (cp1251_detail::ByteOf(cp1251_detail::DecodeUtf8(utf8, pos)) < 0) return false;
  }
  return true;
}

// The lists, data/norm/*.dic, come as the lines
//   ZARVO_NORM_WORD(kSoftR, "ігор", "data/norm/soft_r.dic:4")
// generated at build time (cmake/NormLists.cmake), which has checked the
// section headers. Each word is checked here at its place in the lists.
#define ZARVO_NORM_WORD(section, word, where)                                  \
  static_assert(InWindows1251(word),                                            \
                where ": \"" word "\" is not UTF-8 or has a letter outside Windows-1251"); \
  static_assert(AllLowerCase(word##_cp),                                        \
                where ": \"" word "\" has a capital letter; the lists are lower case");
#include "core/norm_lists.inc"
#undef ZARVO_NORM_WORD

struct ListedWord {
  Section section;
  std::string_view word;
};

constexpr ListedWord kListedWords[] = {
#define ZARVO_NORM_WORD(section, word, where) {Section::section, word##_cp},
#include "core/norm_lists.inc"
#undef ZARVO_NORM_WORD
};

constexpr bool ListsOnlySupplementedSections() {
  uint32_t listed = 0;
  for (const ListedWord& listed_word : kListedWords) listed |= SectionBit(listed_word.section);
  return listed == kSupplementedSections;
}
static_assert(ListsOnlySupplementedSections(),
              "kSupplementedSections (norm_words.h) must name exactly the sections of data/norm/*.dic");

// Every word of the lists with the sections that list it, built at compile
// time: open addressing in a table at most half full, behind a filter of the
// words' shapes (length, first and last byte) that turns most misses away
// without hashing. One look-up answers every section question about a word.
class SectionTable {
 public:
  constexpr SectionTable() {
    for (const ListedWord& listed_word : kListedWords) {
      Add(listed_word.word, SectionBit(listed_word.section));
    }
  }

  SectionSet SectionsOf(std::string_view word) const {
    if (word.empty()) return 0;
    const std::size_t shape = ShapeOf(word);
    if ((shapes_[shape / 64] >> (shape % 64) & 1) == 0) return 0;
    for (std::size_t i = HashOf(word) & kMask;; i = (i + 1) & kMask) {
      if (words_[i].empty()) return 0;
      if (words_[i] == word) return sections_[i];
    }
  }

 private:
  static constexpr std::size_t kSlots = std::bit_ceil(2 * std::size(kListedWords) + 2);
  static constexpr std::size_t kMask = kSlots - 1;
  static constexpr std::size_t kShapeBits = 4096;

  // The length and first and last bytes of a non-empty word mixed into one
  // of kShapeBits bits: a word whose bit is not set is in no list.
  static constexpr std::size_t ShapeOf(std::string_view word) {
    const auto first = static_cast<unsigned char>(word.front());
    const auto last = static_cast<unsigned char>(word.back());
    return (word.size() * 0x2F1u + first * 0x1Fu + last * 0x65u) % kShapeBits;
  }

  constexpr void Add(std::string_view word, SectionSet section) {
    const std::size_t shape = ShapeOf(word);
    shapes_[shape / 64] |= uint64_t{1} << (shape % 64);
    std::size_t i = HashOf(word) & kMask;
    while (!words_[i].empty() && words_[i] != word) i = (i + 1) & kMask;
    words_[i] = word;
    sections_[i] |= section;
  }

  std::array<std::string_view, kSlots> words_{};
  std::array<SectionSet, kSlots> sections_{};
  uint64_t shapes_[kShapeBits / 64] = {};
};

constexpr SectionTable kSectionTable;

}  // namespace

SectionSet NormSupplementSections(std::string_view word) { return kSectionTable.SectionsOf(word); }

std::vector<std::string_view> NormSupplementWords(Section section) {
  std::vector<std::string_view> words;
  for (const ListedWord& listed_word : kListedWords) {
    if (listed_word.section == section) words.push_back(listed_word.word);
  }
  return words;
}

bool NormSupplementLists(Section section, std::string_view word) {
  return (kSectionTable.SectionsOf(word) & SectionBit(section)) != 0;
}

}  // namespace zarvo
