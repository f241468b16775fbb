// A row of case endings, and what appending an ending came to.
#ifndef ZARVO_CORE_CASE_ROW_H_
#define ZARVO_CORE_CASE_ROW_H_

#include <array>
#include <cstdint>
#include <string_view>

namespace zarvo {

// The endings of the cases 2..7, in order.
using CaseRow = std::array<std::string_view, 6>;

// The row's ending for case_number; empty outside 2..7.
constexpr std::string_view EndingOf(const CaseRow& row, uint8_t case_number) {
  return case_number >= 2 && case_number <= 7 ? row[case_number - 2] : std::string_view();
}

// kNoRow: the gender and pattern have no table; kNoCase: the case number
// has no ending.
enum class Ending { kDone, kNoRow, kNoCase };

}  // namespace zarvo

#endif  // ZARVO_CORE_CASE_ROW_H_
