/*
 * Gives the declension calls that write into a DeclinedText a form that returns std::string. The
 * declining functions pass their arguments on unchanged to the matching Into call, which fills an
 * empty local buffer, and then copy the finished bytes out. Splitting a name follows the same
 * idea, turning views into strings.
 */
#include "core/string_api.h"

#include "core/appointment.h"
#include "core/full_name.h"
#include "core/name_parts.h"

namespace zarvo {

std::string DeclineWord(const Context& context, std::string_view word, const GivenSex& sex,
                        bool& head_declined, uint8_t case_number, PartKind kind,
                        SpeechPart hint) {
  DeclinedText out;
  // head_declined goes on by reference, so whatever the call stores there reaches the caller
  // beside the returned text.
  DeclineWordInto(context, word, sex, head_declined, case_number, kind, hint, out);
  // The copy is needed because out ends with this function; a view of it would dangle.
  return out.str();
}

std::string DeclineFullName(const Context& context, std::string_view full_name,
                            const GivenSex& sex, uint8_t case_number, bool check_sex) {
  DeclinedText out;
  DeclineFullNameInto(context, full_name, sex, case_number, check_sex, out);
  return out.str();
}

std::string DeclineFullNameParts(const Context& context, std::string_view last_name,
                                 std::string_view first_name, std::string_view middle_name,
                                 const GivenSex& sex, uint8_t case_number, bool check_sex) {
  DeclinedText out;
  DeclineFullNamePartsInto(context, last_name, first_name, middle_name, sex, case_number,
                           check_sex, out);
  return out.str();
}

std::string DeclineFirstNameAndSurname(const Context& context, std::string_view first_name,
                                       std::string_view surname, const GivenSex& sex,
                                       uint8_t case_number) {
  DeclinedText out;
  DeclineFirstNameAndSurnameInto(context, first_name, surname, sex, case_number, out);
  return out.str();
}

std::string DeclineAppointmentAndOffice(const Context& context, std::string_view appointment,
                                        std::string_view office, uint8_t case_number) {
  DeclinedText out;
  DeclineAppointmentAndOfficeInto(context, appointment, office, case_number, out);
  return out.str();
}

NameParts SplitFullName(std::string_view full_name) {
  const NameViews views = SplitFullNameViews(full_name);
  // Each part gets its own string, so the result stays valid after the text behind full_name is
  // gone.
  return {std::string(views.last_name), std::string(views.first_name),
          std::string(views.middle_name)};
}

}  // namespace zarvo
