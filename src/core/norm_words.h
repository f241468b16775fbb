// Word lists under the request's rule set. Legacy reads the dictionary
// alone; norm reads the dictionary and a built-in supplement, compiled in
// and never written anywhere, so a user's dictionary file adds to it.
#ifndef ZARVO_CORE_NORM_WORDS_H_
#define ZARVO_CORE_NORM_WORDS_H_

#include <string_view>

#include "core/context.h"
#include "core/dictionary.h"

namespace zarvo {

inline bool IsNorm(const Context& context) { return context.rules == Rules::kNorm; }

// Whether the norm supplement lists word (lower case) in the section.
bool NormSupplementLists(Section section, std::string_view word);

// Whether word (lower case) is listed in the section: in the dictionary,
// and under norm also in the supplement.
inline bool Listed(const Context& context, Section section, std::string_view word) {
  return Lists(context.dictionary, section, word) ||
         (IsNorm(context) && NormSupplementLists(section, word));
}

// Whether the section is there at all: in the dictionary, or under norm
// always (the supplement has every section).
inline bool SectionPresent(const Context& context, Section section) {
  return IsNorm(context) || FindSection(context.dictionary, section) != nullptr;
}

}  // namespace zarvo

#endif  // ZARVO_CORE_NORM_WORDS_H_
