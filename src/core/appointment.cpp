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

int32_t CountPieces(std::string_view text) {
  int32_t n = 0;
  ForEachPiece(text, [&n](std::string_view) { ++n; });
  return n;
}

// A declined job title comes back in small letters. Decision point: under
// norm a word of it without a Cyrillic letter stays as it is written (IT,
// the numeral I), as the word engine leaves it.
void LowerTitle(const Context& context, DeclinedText& title) {
  if (!IsNorm(context)) {
    for (char& c : title) c = LowerChar(c);
    return;
  }
  ForEachWord(title.view(), [&title](std::string_view word, std::size_t start) {
    if (!HasCyrillicLetter(word)) return;
    for (std::size_t k = start; k < start + word.size(); ++k) title[k] = LowerChar(title[k]);
  });
}

}  // namespace

void DeclineAppointmentAndOfficeInto(const Context& context, std::string_view appointment,
                                     std::string_view office, uint8_t case_number,
                                     DeclinedText& out) {
  bool head_declined = false;
  DeclinedText title;
  DeclineWordInto(context, appointment, Sex::kMale, head_declined, case_number,
                  PartKind::kAppointment, SpeechPart::kUndecided, title);
  LowerTitle(context, title);
  const uint8_t office_case = IsBlank(title) ? case_number : 2;
  head_declined = false;
  DeclinedText department;
  DeclineWordInto(context, office, Sex::kMale, head_declined, office_case, PartKind::kOffice,
                  SpeechPart::kUndecided, department);

  // After a title the department is in the genitive, or in the instrumental
  // when cutting the words the title repeats leaves fewer of its pieces.
  DeclinedText* chosen_department = &department;
  const DeclinedText* chosen_title = &title;
  DeclinedText instrumental;
  DeclinedText title_before_genitive;
  DeclinedText title_before_instrumental;
  if (!IsBlank(office)) {
    head_declined = false;
    DeclineWordInto(context, office, Sex::kMale, head_declined, 5, PartKind::kOffice,
                    SpeechPart::kUndecided, instrumental);
    WithoutRepeatedWordsInto(title, department, title_before_genitive, context.progress);
    WithoutRepeatedWordsInto(title, instrumental, title_before_instrumental, context.progress);
    if (CountPieces(title_before_genitive) > CountPieces(title_before_instrumental)) {
      chosen_title = &title_before_instrumental;
      chosen_department = &instrumental;
    } else {
      chosen_title = &title_before_genitive;
    }
  }

  const std::size_t blank = office.find(' ');
  const std::string_view first_word = blank == std::string_view::npos ? office : office.substr(0, blank);
  if (!chosen_department->empty() &&
      Lists(context.dictionary, Section::kLowerCaseOfficeWord, first_word) && !IsUpperForm(office)) {
    chosen_department->front() = LowerChar(chosen_department->front());
  }

  out.clear();
  AppendPart(out, *chosen_title);
  AppendPart(out, *chosen_department);
}

}  // namespace zarvo
