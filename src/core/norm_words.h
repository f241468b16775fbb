// Word lists under the request's rule set. Legacy reads the dictionary
// alone; norm reads the dictionary and a built-in supplement, compiled in
// and never written anywhere, so a user's dictionary file adds to it.
#ifndef ZARVO_CORE_NORM_WORDS_H_
#define ZARVO_CORE_NORM_WORDS_H_

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/context.h"
#include "core/dictionary.h"

namespace zarvo {

// Whether the norm supplement lists word (lower case) in the section.
bool NormSupplementLists(Section section, std::string_view word);
// The sections whose supplement lists word (lower case): one look-up.
SectionSet NormSupplementSections(std::string_view word);

// The words the supplement lists in the section, in the order of its list.
std::vector<std::string_view> NormSupplementWords(Section section);

// The sections that the supplement has words for.
inline constexpr uint32_t kSupplementedSections =
    1u << static_cast<int>(Section::kSoftR) | 1u << static_cast<int>(Section::kAsNouns) |
    1u << static_cast<int>(Section::kNoIoAlternation) |
    1u << static_cast<int>(Section::kAlternationIO) |
    1u << static_cast<int>(Section::kAlternationIE) |
    1u << static_cast<int>(Section::kFleetingVowel) | 1u << static_cast<int>(Section::kKeepsVowel) |
    1u << static_cast<int>(Section::kMaleNames) | 1u << static_cast<int>(Section::kFemaleNames) |
    1u << static_cast<int>(Section::kIndeclinable) | 1u << static_cast<int>(Section::kAsAdjectives) |
    1u << static_cast<int>(Section::kNeuter) | 1u << static_cast<int>(Section::kGenitiveInA) |
    1u << static_cast<int>(Section::kAbbreviatedHeads) |
    1u << static_cast<int>(Section::kIndeclinableBeforeHyphen);
static_assert(static_cast<int>(Section::kCount) <= 32);

// Decision point: whether word (lower case) is listed in the section: in
// the dictionary, and under norm also in the supplement.
inline bool Listed(const Context& context, Section section, std::string_view word) {
  return Lists(context.dictionary, section, word) ||
         (IsNorm(context) && (kSupplementedSections >> static_cast<int>(section) & 1) != 0 &&
          NormSupplementLists(section, word));
}

// Decision point: whether the section is there at all: in the dictionary,
// or under norm always (the supplement has every section).
inline bool SectionPresent(const Context& context, Section section) {
  return IsNorm(context) || FindSection(context.dictionary, section) != nullptr;
}

}  // namespace zarvo

#endif  // ZARVO_CORE_NORM_WORDS_H_
