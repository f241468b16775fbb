// Job titles and departments: the department follows the job title in the
// genitive or the instrumental, without the words the title already says.
#include "core/appointment.h"

#include "core/declension.h"
#include "core/dictionary.h"
#include "core/join.h"
#include "core/text.h"

namespace zarvo {
namespace {

int32_t CountPieces(std::string_view text) {
  int32_t n = 0;
  ForEachPiece(text, [&n](std::string_view) { ++n; });
  return n;
}

}  // namespace

std::string ReplaceAll(std::string_view text, std::string_view old_part, std::string_view new_part) {
  if (old_part.empty()) return std::string(text);
  std::string out;
  out.reserve(text.size());
  std::size_t from = 0;
  for (std::size_t at; (at = text.find(old_part, from)) != std::string_view::npos;) {
    out.append(text.substr(from, at - from)).append(new_part);
    from = at + old_part.size();
  }
  out.append(text.substr(from));
  return out;
}

std::string DeclineAppointmentAndOffice(const Context& context, std::string_view appointment,
                                        std::string_view office, uint8_t case_number) {
  const std::string_view kMale = "м"_cp;
  bool head_declined = false;
  const std::string title =
      LowerText(DeclineWord(context, appointment, kMale, head_declined, case_number,
                            PartKind::kAppointment));
  const uint8_t office_case = IsBlank(title) ? case_number : 2;
  head_declined = false;
  std::string department =
      DeclineWord(context, office, kMale, head_declined, office_case, PartKind::kOffice);
  std::string chosen_title = title;
  if (!IsBlank(office)) {
    head_declined = false;
    std::string instrumental =
        DeclineWord(context, office, kMale, head_declined, 5, PartKind::kOffice);
    std::string title_before_genitive = WithoutRepeatedWords(title, department);
    std::string title_before_instrumental = WithoutRepeatedWords(title, instrumental);
    if (CountPieces(title_before_genitive) > CountPieces(title_before_instrumental)) {
      chosen_title = std::move(title_before_instrumental);
      department = std::move(instrumental);
    } else {
      chosen_title = std::move(title_before_genitive);
    }
  }

  const std::size_t blank = office.find(' ');
  const std::string_view first_word = blank == std::string_view::npos ? office : office.substr(0, blank);
  if (!department.empty() && Lists(context.dictionary, Section::kLowerCaseOfficeWord, first_word) &&
      !IsUpperForm(office)) {
    department.front() = LowerChar(department.front());
  }

  std::string joined;
  AppendPart(joined, chosen_title);
  AppendPart(joined, department);
  return joined;
}

}  // namespace zarvo
