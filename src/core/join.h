// Joining the parts of a name, a title or an echo with blanks.
#ifndef ZARVO_CORE_JOIN_H_
#define ZARVO_CORE_JOIN_H_

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/text.h"

namespace zarvo {

// Appends part to joined (a std::string or a SmallText), after a blank when
// joined is not empty; a part of blanks only (or empty) is left out.
template <typename Text>
void AppendPart(Text& joined, std::string_view part) {
  if (IsBlank(part)) return;
  if (!joined.empty()) joined += ' ';
  joined.append(part);
}

// Every part joined by one blank, blank parts included ("a", "", "c" give
// "a  c"): the input of a request as its echo shows it.
std::string JoinAll(std::initializer_list<std::string_view> parts);

}  // namespace zarvo

#endif  // ZARVO_CORE_JOIN_H_
