// Full names: the parts declined in order with one head flag and joined,
// with the optional check of the given sex against the patronymic.
#include "core/declension.h"

#include <algorithm>

#include "core/join.h"
#include "core/norm_words.h"
#include "core/text.h"

namespace zarvo {
namespace {

// Reports a given sex that the name contradicts, or a name that tells no
// sex; returns the sex to decline with. Legacy reads the patronymic alone,
// norm also the first name (FindSex).
std::string_view CheckedSex(const Context& context, std::string_view sex,
                            std::string_view first_name, std::string_view middle_name,
                            std::string_view display_name) {
  const std::string_view found = FindSex(context, first_name, middle_name);
  if (found == "-") {
    // "to" is a Latin word in the middle of a Cyrillic sentence. Callers
    // match the message byte for byte, so it stays as it has always been.
    std::string message;
    message.append("Невозможно определить пол to отчеству у "_cp);
    message.append(display_name);
    SendDiagnostic(context, message, {});
    return sex;
  }
  if (!sex.empty() && sex != found) {
    std::string message;
    message.append("Неверно указан пол: "_cp);
    message.append(sex).append(". У "_cp).append(display_name);
    message.append(". Правильный пол: "_cp).append(found);
    SendDiagnostic(context, message, {});
  }
  return found;
}

struct Part {
  std::string_view text;
  PartKind kind;
};

// A sex text in lower case; one of a few letters stays in place.
using LowerSex = SmallText<16>;

void Lower(std::string_view sex, LowerSex& lower) {
  for (const char c : sex) lower += LowerChar(c);
}

// Appends the declined part to out after a blank when out is not empty;
// a part that declines to blanks only (or nothing) is left out.
void AppendDeclinedPart(const Context& context, const Part& part, std::string_view sex,
                        bool& head_declined, uint8_t case_number, DeclinedText& out) {
  const std::size_t before = out.size();
  if (before > 0) out += ' ';
  const std::size_t start = out.size();
  DeclineWordInto(context, part.text, sex, head_declined, case_number, part.kind,
                  SpeechPart::kUndecided, out);
  if (IsBlank(out.view().substr(start))) out.truncate(before);
}

// The surname, first name and patronymic declined in this order, the first
// that takes an ending being the head, and joined into out.
void DeclineParts(const Context& context, std::string_view last_name,
                  std::string_view first_name, std::string_view middle_name,
                  std::string_view given_sex, uint8_t case_number, bool check_sex,
                  std::string_view display_name, DeclinedText& out) {
  LowerSex lower;
  Lower(given_sex, lower);
  std::string_view sex = lower;
  if (check_sex) {
    sex = CheckedSex(context, sex, first_name, middle_name, display_name);
  } else if (IsNorm(context) && sex != "м"_cp && sex != "ж"_cp) {
    // Norm finds a sex that was not given (Грищенко Олег, Грищенка Олега).
    if (const std::string_view found = FindSex(context, first_name, middle_name); found != "-") {
      sex = found;
    }
  }
  const Part parts[] = {{last_name, PartKind::kSurname},
                        {first_name, PartKind::kFirstName},
                        {middle_name, PartKind::kPatronymic}};
  out.clear();
  bool head_declined = false;
  for (const Part& part : parts) {
    AppendDeclinedPart(context, part, sex, head_declined, case_number, out);
  }
}

}  // namespace

int32_t SexCode(std::string_view sex) {
  if (sex == "м"_cp) return 1;
  if (sex == "ж"_cp) return 0;
  return -1;
}

std::string_view SexOfMaleFlag(int32_t male) { return (male & 0xFF) != 0 ? "м"_cp : "ж"_cp; }

void DeclineFullNameInto(const Context& context, std::string_view full_name,
                         std::string_view sex, uint8_t case_number, bool check_sex,
                         DeclinedText& out) {
  const NameViews parts = SplitFullNameViews(full_name);
  DeclineParts(context, parts.last_name, parts.first_name, parts.middle_name, sex, case_number,
               check_sex, full_name, out);
}

std::string DeclineFullName(const Context& context, std::string_view full_name,
                            std::string_view sex, uint8_t case_number, bool check_sex) {
  DeclinedText out;
  DeclineFullNameInto(context, full_name, sex, case_number, check_sex, out);
  return out.str();
}

std::string_view FindSexOfFullName(const Context& context, std::string_view full_name) {
  if (context.rules == Rules::kNorm) {
    const NameViews parts = SplitFullNameViews(full_name);
    const std::string_view found = FindSex(context, parts.first_name, parts.middle_name);
    if (found != "-") return found;
  }
  return SexFromPatronymic(full_name);
}

void DeclineFullNamePartsInto(const Context& context, std::string_view last_name,
                              std::string_view first_name, std::string_view middle_name,
                              std::string_view sex, uint8_t case_number, bool check_sex,
                              DeclinedText& out) {
  const std::string display_name =
      check_sex ? JoinAll({last_name, first_name, middle_name}) : std::string();
  DeclineParts(context, last_name, first_name, middle_name, sex, case_number, check_sex,
               display_name, out);
}

std::string DeclineFullNameParts(const Context& context, std::string_view last_name,
                                 std::string_view first_name, std::string_view middle_name,
                                 std::string_view sex, uint8_t case_number, bool check_sex) {
  DeclinedText out;
  DeclineFullNamePartsInto(context, last_name, first_name, middle_name, sex, case_number,
                           check_sex, out);
  return out.str();
}

void DeclineFirstNameAndSurnameInto(const Context& context, std::string_view first_name,
                                    std::string_view surname, std::string_view sex,
                                    uint8_t case_number, DeclinedText& out) {
  LowerSex lower;
  Lower(sex, lower);
  // The surname is declined first, so that it is the head, and then moved
  // behind the first name.
  out.clear();
  bool head_declined = false;
  DeclineWordInto(context, surname, lower, head_declined, case_number, PartKind::kSurname,
                  SpeechPart::kUndecided, out);
  const std::size_t surname_size = out.size();
  const bool surname_blank = IsBlank(out.view());
  DeclineWordInto(context, first_name, lower, head_declined, case_number, PartKind::kFirstName,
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

std::string DeclineFirstNameAndSurname(const Context& context, std::string_view first_name,
                                       std::string_view surname, std::string_view sex,
                                       uint8_t case_number) {
  DeclinedText out;
  DeclineFirstNameAndSurnameInto(context, first_name, surname, sex, case_number, out);
  return out.str();
}

}  // namespace zarvo
