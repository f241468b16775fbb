// Full names declined: surname, first name and patronymic, each by the
// word engine with its own part kind, joined by blanks with blank results
// left out. Each function replaces what out held, so that a boundary copies
// the result into its caller's buffer once.
#ifndef ZARVO_CORE_FULL_NAME_H_
#define ZARVO_CORE_FULL_NAME_H_

#include <cstdint>
#include <string_view>

#include "core/context.h"
#include "core/decline_word.h"
#include "core/sex.h"

namespace zarvo {

// A one-text full name (cut as SplitFullNameViews cuts it). The surname,
// first name and patronymic are declined in this order, the first of them
// that takes an ending being the head. check_sex: the sex FindSex tells
// (legacy: the patronymic's), when it tells one, replaces the given sex; a
// given sex that differs from it, or a name that tells none, is reported to
// the context's sink. Without the check norm finds a sex that is not given.
void DeclineFullNameInto(const Context& context, std::string_view full_name, const GivenSex& sex,
                         uint8_t case_number, bool check_sex, DeclinedText& out);

// The same for a name given as its three parts.
void DeclineFullNamePartsInto(const Context& context, std::string_view last_name,
                              std::string_view first_name, std::string_view middle_name,
                              const GivenSex& sex, uint8_t case_number, bool check_sex,
                              DeclinedText& out);

// A first name and a surname, first name first: declined as a full name
// without a patronymic (the surname first, so that it is the head) and
// joined in the given order. No sex check.
void DeclineFirstNameAndSurnameInto(const Context& context, std::string_view first_name,
                                    std::string_view surname, const GivenSex& sex,
                                    uint8_t case_number, DeclinedText& out);

}  // namespace zarvo

#endif  // ZARVO_CORE_FULL_NAME_H_
