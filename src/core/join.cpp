/*
 * Joins texts with single blanks, adding up the sizes beforehand to allocate once.
 */
#include "core/join.h"

namespace zarvo {

std::string JoinAll(std::initializer_list<std::string_view> parts) {
  std::size_t size = parts.size();
  for (const std::string_view part : parts) size += part.size();
  std::string joined;
  joined.reserve(size);
  for (const std::string_view& part : parts) {
    // Compares addresses, since a later part may equal the first.
    if (&part != parts.begin()) joined += ' ';
    joined.append(part);
  }
  return joined;
}

}  // namespace zarvo
