// Building blocks of the job-title and department declension.
#ifndef ZARVO_CORE_APPOINTMENT_H_
#define ZARVO_CORE_APPOINTMENT_H_

#include <string>
#include <string_view>

namespace zarvo {

// Every occurrence of old_part replaced, left to right, without overlaps.
std::string ReplaceAll(std::string_view text, std::string_view old_part, std::string_view new_part);

}  // namespace zarvo

#endif  // ZARVO_CORE_APPOINTMENT_H_
