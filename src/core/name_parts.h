// A full name cut into its parts, and its sex told from them.
#ifndef ZARVO_CORE_NAME_PARTS_H_
#define ZARVO_CORE_NAME_PARTS_H_

#include <string_view>

#include "core/context.h"
#include "core/sex.h"

namespace zarvo {

// The parts of a one-text full name, as views of it.
struct NameViews {
  std::string_view last_name;
  std::string_view first_name;
  std::string_view middle_name;
};

// Cuts a one-text full name at its first two blanks and trims each part;
// everything after the second blank belongs to the patronymic.
NameViews SplitFullNameViews(std::string_view full_name);

// kMale, kFemale or kUnknown from the last four characters of the text.
Sex SexFromPatronymic(std::string_view text);

// The sex of a first name from the given-name lists (a double name by its
// first part), kUnknown when they do not list it.
Sex SexFromFirstName(const Context& context, std::string_view first_name);

// The sex of a name under the context's rules: legacy reads the patronymic
// alone; norm falls back to the first name when the patronymic tells
// nothing.
Sex FindSex(const Context& context, std::string_view first_name, std::string_view patronymic);

// The sex of a one-text full name from the last four characters of the
// whole text; norm first asks FindSex with its patronymic and first name.
Sex FindSexOfFullName(const Context& context, std::string_view full_name);

}  // namespace zarvo

#endif  // ZARVO_CORE_NAME_PARTS_H_
