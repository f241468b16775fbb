// Job titles and departments: the department follows the job title in the
// genitive or the instrumental, without the words the title already says.
#include "core/appointment.h"

#include "core/dictionary.h"
#include "core/join.h"
#include "core/look_alikes.h"
#include "core/repeated_words.h"
#include "core/text.h"

namespace zarvo {
namespace {

// The room a long title and department take declined and joined: their
// bytes, an eighth more for the endings, and a margin. Reserved at once,
// the result grows in one block instead of doubling into new ones.
std::size_t ReservedSize(std::size_t input) { return input + input / 8 + 64; }

// A declined job title comes back in small letters. Decision point: under
// norm a word of it without a Cyrillic letter stays as it is written (IT,
// the numeral I), as the word engine leaves it.
void LowerTitle(const Context& context, DeclinedText& title) {
  if (!IsNorm(context)) {
    for (char& c : title) c = LowerChar(c);
    return;
  }
  // One pass over the words (between blanks and hyphens): a word's bytes
  // are lowered from its first Cyrillic letter on, those before it then.
  std::size_t start = 0;
  bool cyrillic = false;
  for (std::size_t i = 0; i < title.size(); ++i) {
    const char c = title[i];
    if (IsBlankChar(c) || c == '-') {
      start = i + 1;
      cyrillic = false;
      continue;
    }
    if (!cyrillic && IsCyrillicLetter(c)) {
      cyrillic = true;
      for (std::size_t k = start; k < i; ++k) title[k] = LowerChar(title[k]);
    }
    if (cyrillic) title[i] = LowerChar(c);
  }
}

// The department in its case and in the instrumental: declined once for
// both, or case by case when a sink listens, so that it hears every word
// of the first case before the instrumental, as ever.
void DeclineDepartment(const Context& context, std::string_view office, uint8_t case_number,
                       DeclinedText& declined, DeclinedText& instrumental) {
  if (!HasSink(context)) {
    DeclineWordIntoTwoCases(context, office, Sex::kMale, PartKind::kOffice, SpeechPart::kUndecided,
                            case_number, declined, 5, instrumental);
    return;
  }
  bool head_declined = false;
  DeclineWordInto(context, office, Sex::kMale, head_declined, case_number, PartKind::kOffice,
                  SpeechPart::kUndecided, declined);
  head_declined = false;
  DeclineWordInto(context, office, Sex::kMale, head_declined, 5, PartKind::kOffice,
                  SpeechPart::kUndecided, instrumental);
}

}  // namespace

void DeclineAppointmentAndOfficeInto(const Context& context, std::string_view appointment,
                                     std::string_view office, uint8_t case_number,
                                     DeclinedText& out) {
  // The title is declined, cut and joined in out itself.
  out.clear();
  if (appointment.size() + office.size() > DeclinedText::in_place_size()) {
    out.reserve(ReservedSize(appointment.size() + office.size()));
  }
  bool head_declined = false;
  DeclineWordInto(context, appointment, Sex::kMale, head_declined, case_number,
                  PartKind::kAppointment, SpeechPart::kUndecided, out);
  LowerTitle(context, out);
  // A department after a title takes the genitive, alone the case asked.
  const uint8_t department_case = IsBlank(out) ? case_number : 2;
  DeclinedText department;
  DeclinedText* chosen_department = &department;
  DeclinedText instrumental;
  if (IsBlank(office)) {
    head_declined = false;
    DeclineWordInto(context, office, Sex::kMale, head_declined, department_case, PartKind::kOffice,
                    SpeechPart::kUndecided, department);
  } else {
    DeclineDepartment(context, office, department_case, department, instrumental);
    // After a title the department is in the genitive, or in the
    // instrumental when cutting the words the title repeats leaves fewer of
    // its pieces.
    if (CutForDepartment(out, department, instrumental, context.progress)) {
      chosen_department = &instrumental;
    }
  }

  const std::size_t blank = office.find(' ');
  const std::string_view first_word = blank == std::string_view::npos ? office : office.substr(0, blank);
  // Only a capital can be lowered: the dictionary is asked for no other.
  if (!chosen_department->empty() &&
      LowerChar(chosen_department->front()) != chosen_department->front() &&
      Lists(context.dictionary, Section::kLowerCaseOfficeWord, first_word) && !IsUpperForm(office)) {
    chosen_department->front() = LowerChar(chosen_department->front());
  }

  if (IsBlank(out)) out.clear();
  AppendPart(out, *chosen_department);
}

}  // namespace zarvo
