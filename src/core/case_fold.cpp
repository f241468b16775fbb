/*
 * Lowers letters before hashing, because texts that CaseFoldEqual matches must hash alike.
 */
#include "core/case_fold.h"

namespace zarvo {

std::size_t CaseFoldHash::operator()(std::string_view text) const {
  // FNV-1a over the lower-case bytes.
  std::size_t h = 14695981039346656037ull & static_cast<std::size_t>(-1);
  for (const char c : text) {
    // Unsigned, so bytes from 0x80 up cannot sign-extend into h.
    h ^= static_cast<unsigned char>(LowerChar(c));
    h *= static_cast<std::size_t>(1099511628211ull);
  }
  return h;
}

}  // namespace zarvo
