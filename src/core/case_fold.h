// Hash and equality of texts that ignore letter case by the 73 pairs, for
// look-up tables keyed by words.
#ifndef ZARVO_CORE_CASE_FOLD_H_
#define ZARVO_CORE_CASE_FOLD_H_

#include <cstddef>
#include <string_view>

#include "core/text.h"

namespace zarvo {

struct CaseFoldHash {
  using is_transparent = void;
  // Not noexcept, on purpose: libstdc++'s unordered containers then keep
  // each entry's hash beside it, and a look-up compares those instead of
  // hashing the other entries of its bucket again.
  std::size_t operator()(std::string_view text) const;
};

struct CaseFoldEqual {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const noexcept {
    return EqualIgnoringCase(a, b);
  }
};

}  // namespace zarvo

#endif  // ZARVO_CORE_CASE_FOLD_H_
