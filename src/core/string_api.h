// The core's operations with std::string results, for callers that keep
// their results (the automation object, the tool, tests). The hot paths
// use the Into functions of decline_word.h, full_name.h and appointment.h.
#ifndef ZARVO_CORE_STRING_API_H_
#define ZARVO_CORE_STRING_API_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "core/context.h"
#include "core/decline_word.h"
#include "core/sex.h"

namespace zarvo {

std::string DeclineWord(const Context& context, std::string_view word, const GivenSex& sex,
                        bool& head_declined, uint8_t case_number, PartKind kind,
                        SpeechPart hint = SpeechPart::kUndecided);

std::string DeclineFullName(const Context& context, std::string_view full_name,
                            const GivenSex& sex, uint8_t case_number, bool check_sex);

std::string DeclineFullNameParts(const Context& context, std::string_view last_name,
                                 std::string_view first_name, std::string_view middle_name,
                                 const GivenSex& sex, uint8_t case_number, bool check_sex);

std::string DeclineFirstNameAndSurname(const Context& context, std::string_view first_name,
                                       std::string_view surname, const GivenSex& sex,
                                       uint8_t case_number);

std::string DeclineAppointmentAndOffice(const Context& context, std::string_view appointment,
                                        std::string_view office, uint8_t case_number);

// The parts of a one-text full name (SplitFullNameViews), as copies.
struct NameParts {
  std::string last_name;
  std::string first_name;
  std::string middle_name;
};
NameParts SplitFullName(std::string_view full_name);

}  // namespace zarvo

#endif  // ZARVO_CORE_STRING_API_H_
