// Job titles and departments declined. The title takes the requested case
// and comes back in lower case; a department after a title takes the
// genitive, or the instrumental where the title governs it, and loses the
// words the title repeats; a department alone takes the requested case.
#ifndef ZARVO_CORE_APPOINTMENT_H_
#define ZARVO_CORE_APPOINTMENT_H_

#include <cstdint>
#include <string_view>

#include "core/context.h"
#include "core/decline_word.h"

namespace zarvo {

// The declined job title and department joined by a blank, written to out
// (replacing what it held; neither text may view out), so that a boundary
// copies it into its caller's buffer once. Either text may be empty. A
// long title is declined, cut and joined in out itself, so that the peak
// memory stays a few times the two texts' length.
void DeclineAppointmentAndOfficeInto(const Context& context, std::string_view appointment,
                                     std::string_view office, uint8_t case_number,
                                     DeclinedText& out);

}  // namespace zarvo

#endif  // ZARVO_CORE_APPOINTMENT_H_
