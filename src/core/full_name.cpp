// Full names: the parts declined in order with one head flag and joined,
// with the optional check of the given sex against the patronymic.
#include "core/full_name.h"

#include <algorithm>
#include <string>

#include "core/join.h"
#include "core/name_order.h"
#include "core/name_parts.h"
#include "core/norm_words.h"
#include "core/text.h"

namespace zarvo {
namespace {

// Reports a given sex that the name contradicts, or a name that tells no
// sex; returns the sex to decline with. Legacy reads the patronymic alone,
// norm also the first name (FindSex).
GivenSex CheckedSex(const Context& context, const GivenSex& sex, const NameViews& parts,
                    std::string_view display_name) {
  const Sex found = FindSexOfParts(context, parts);
  if (!HasSink(context)) return found == Sex::kUnknown ? sex : GivenSex(found);
  if (found == Sex::kUnknown) {
    // "to" is a Latin word in the middle of a Cyrillic sentence. Callers
    // match the message byte for byte, so it stays as it has always been.
    std::string message;
    message.append("Невозможно определить пол to отчеству у "_cp);
    message.append(display_name);
    SendDiagnostic(context, message, {});
    return sex;
  }
  const bool given = sex.value != Sex::kUnknown || !sex.text.empty();
  if (given && sex.value != found) {
    std::string message;
    message.append("Неверно указан пол: "_cp);
    AppendSexSpelling(sex, message);
    message.append(". У "_cp).append(display_name);
    message.append(". Правильный пол: "_cp).append(SexLetter(found));
    SendDiagnostic(context, message, {});
  }
  return found;
}

struct Part {
  std::string_view text;
  PartKind kind;
};

// Appends the declined part to out after a blank when out is not empty;
// a part that declines to blanks only (or nothing) is left out.
void AppendDeclinedPart(const Context& context, const Part& part, const GivenSex& sex,
                        bool& head_declined, uint8_t case_number, DeclinedText& out) {
  const std::size_t before = out.size();
  if (before > 0) out += ' ';
  const std::size_t start = out.size();
  DeclineWordInto(context, part.text, sex, head_declined, case_number, part.kind,
                  SpeechPart::kUndecided, out);
  if (IsBlank(out.view().substr(start))) out.truncate(before);
}

// The sex to decline a name with: checked (check_sex), or under norm found
// when not given.
GivenSex SexToDecline(const Context& context, const GivenSex& given_sex, const NameViews& parts,
                      bool check_sex, std::string_view display_name) {
  if (check_sex) return CheckedSex(context, given_sex, parts, display_name);
  if (IsNorm(context) && given_sex != Sex::kMale && given_sex != Sex::kFemale) {
    // Decision point: norm finds a sex that was not given (Грищенко Олег,
    // Грищенка Олега).
    if (const Sex found = FindSexOfParts(context, parts); found != Sex::kUnknown) return found;
  }
  return given_sex;
}

// The surname, first name and patronymic declined in this order, the first
// that takes an ending being the head, and joined into out.
void DeclineParts(const Context& context, const NameViews& name, const GivenSex& given_sex,
                  uint8_t case_number, bool check_sex, std::string_view display_name,
                  DeclinedText& out) {
  const GivenSex sex = SexToDecline(context, given_sex, name, check_sex, display_name);
  const Part parts[] = {{name.last_name, PartKind::kSurname},
                        {name.first_name, PartKind::kFirstName},
                        {name.middle_name, PartKind::kPatronymic}};
  out.clear();
  bool head_declined = false;
  for (const Part& part : parts) {
    AppendDeclinedPart(context, part, sex, head_declined, case_number, out);
  }
}

// A name in another order (norm): its parts declined as DeclineParts
// declines them, surname first, then put back in the caller's order, with
// initials as written.
void DeclineLayout(const Context& context, const NameLayout& layout, const GivenSex& given_sex,
                   uint8_t case_number, bool check_sex, std::string_view display_name,
                   DeclinedText& out) {
  const GivenSex sex = SexToDecline(context, given_sex, layout.parts, check_sex, display_name);
  constexpr PartKind kKinds[] = {PartKind::kSurname, PartKind::kFirstName, PartKind::kPatronymic};
  DeclinedText declined[3];
  bool head_declined = false;
  for (int role = 0; role < 3; ++role) {
    for (std::size_t i = 0; i < layout.count; ++i) {
      if (static_cast<int>(layout.words[i].role) != role) continue;
      DeclineWordInto(context, layout.words[i].text, sex, head_declined, case_number, kKinds[role],
                      SpeechPart::kUndecided, declined[i]);
    }
  }
  out.clear();
  for (std::size_t i = 0; i < layout.count; ++i) {
    const bool as_written = layout.words[i].role == NameRole::kInitials;
    const std::string_view word = as_written ? layout.words[i].text : declined[i].view();
    if (IsBlank(word)) continue;
    if (!out.empty()) out += ' ';
    out.append(word);
  }
}

}  // namespace

void DeclineFullNameInto(const Context& context, std::string_view full_name, const GivenSex& sex,
                         uint8_t case_number, bool check_sex, DeclinedText& out) {
  // Decision point: norm reads names in other orders and with initials, and
  // the words whatever blanks lead or trail, as ReadNameLayout does.
  const NameViews cut = SplitFullNameViews(IsNorm(context) ? TrimText(full_name) : full_name);
  if (!IsNorm(context) || PlainlySurnameFirst(cut)) {
    DeclineParts(context, cut, sex, case_number, check_sex, full_name, out);
    return;
  }
  const NameLayout layout = ReadNameLayout(context, full_name);
  if (layout.surname_first()) {
    DeclineParts(context, layout.parts, sex, case_number, check_sex, full_name, out);
  } else {
    DeclineLayout(context, layout, sex, case_number, check_sex, full_name, out);
  }
}

Sex FindSexOfFullName(const Context& context, std::string_view full_name) {
  // Decision point: norm reads the patronymic and the first name before the
  // last four characters of the whole text.
  if (IsNorm(context)) {
    const Sex found = FindSexOfParts(context, ReadNameLayout(context, full_name).parts);
    if (found != Sex::kUnknown) return found;
  }
  return SexFromPatronymic(full_name);
}

void DeclineFullNamePartsInto(const Context& context, std::string_view last_name,
                              std::string_view first_name, std::string_view middle_name,
                              const GivenSex& sex, uint8_t case_number, bool check_sex,
                              DeclinedText& out) {
  const std::string display_name =
      check_sex ? JoinAll({last_name, first_name, middle_name}) : std::string();
  DeclineParts(context, {last_name, first_name, middle_name}, sex, case_number, check_sex,
               display_name, out);
}

void DeclineFirstNameAndSurnameInto(const Context& context, std::string_view first_name,
                                    std::string_view surname, const GivenSex& sex,
                                    uint8_t case_number, DeclinedText& out) {
  // The surname is declined first, so that it is the head, and then moved
  // behind the first name.
  out.clear();
  bool head_declined = false;
  DeclineWordInto(context, surname, sex, head_declined, case_number, PartKind::kSurname,
                  SpeechPart::kUndecided, out);
  const std::size_t surname_size = out.size();
  const bool surname_blank = IsBlank(out.view());
  DeclineWordInto(context, first_name, sex, head_declined, case_number, PartKind::kFirstName,
                  SpeechPart::kUndecided, out);
  const bool first_blank = IsBlank(out.view().substr(surname_size));
  if (first_blank) {
    out.truncate(surname_blank ? 0 : surname_size);
  } else if (surname_blank) {
    out.erase(0, surname_size);
  } else {
    out += ' ';
    std::rotate(out.begin(), out.begin() + surname_size, out.end());
  }
}

}  // namespace zarvo
