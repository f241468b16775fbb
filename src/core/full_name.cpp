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
std::string CheckedSex(const Context& context, std::string sex, std::string_view first_name,
                       std::string_view middle_name, std::string_view display_name) {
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
  return std::string(found);
}

struct Part {
  std::string_view text;
  PartKind kind;
};

// Declines the parts in order, the first that takes an ending being the
// head, and joins them in the order of `order` (indexes into parts).
template <std::size_t N>
DeclinedParts DeclineInOrder(const Context& context, const Part (&parts)[N],
                             const std::size_t (&order)[N], std::string_view sex,
                             uint8_t case_number) {
  static_assert(N <= 3, "DeclinedParts holds three parts");
  bool head_declined = false;
  std::string declined[N];
  for (std::size_t i = 0; i < N; ++i) {
    declined[i] = DeclineWord(context, parts[i].text, sex, head_declined, case_number, parts[i].kind);
  }
  DeclinedParts result;
  for (const std::size_t i : order) result.parts[result.count++] = std::move(declined[i]);
  return result;
}

DeclinedParts DeclineParts(const Context& context, std::string_view last_name,
                         std::string_view first_name, std::string_view middle_name,
                         std::string_view given_sex, uint8_t case_number, bool check_sex,
                         std::string_view display_name) {
  std::string sex = LowerText(given_sex);
  if (check_sex) {
    sex = CheckedSex(context, std::move(sex), first_name, middle_name, display_name);
  } else if (IsNorm(context) && sex != "м"_cp && sex != "ж"_cp) {
    // Norm finds a sex that was not given (Грищенко Олег, Грищенка Олега).
    if (const std::string_view found = FindSex(context, first_name, middle_name); found != "-") {
      sex.assign(found);
    }
  }
  const Part parts[] = {{last_name, PartKind::kSurname},
                        {first_name, PartKind::kFirstName},
                        {middle_name, PartKind::kPatronymic}};
  return DeclineInOrder(context, parts, {0, 1, 2}, sex, case_number);
}

}  // namespace

int32_t SexCode(std::string_view sex) {
  if (sex == "м"_cp) return 1;
  if (sex == "ж"_cp) return 0;
  return -1;
}

std::string_view SexOfMaleFlag(int32_t male) { return (male & 0xFF) != 0 ? "м"_cp : "ж"_cp; }

std::size_t DeclinedParts::JoinedSize() const {
  std::size_t size = 0, joined = 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (IsBlank(parts[i])) continue;
    size += parts[i].size() + (joined++ > 0 ? 1 : 0);
  }
  return size;
}

void DeclinedParts::JoinInto(char* out) const {
  bool first = true;
  for (std::size_t i = 0; i < count; ++i) {
    if (IsBlank(parts[i])) continue;
    if (!first) *out++ = ' ';
    first = false;
    out = std::copy(parts[i].begin(), parts[i].end(), out);
  }
}

std::string DeclinedParts::Joined() const {
  std::string joined(JoinedSize(), '\0');
  JoinInto(joined.data());
  return joined;
}

DeclinedParts DeclineFullNameUnjoined(const Context& context, std::string_view full_name,
                                       std::string_view sex, uint8_t case_number,
                                       bool check_sex) {
  const NameParts parts = SplitFullName(full_name);
  return DeclineParts(context, parts.last_name, parts.first_name, parts.middle_name, sex,
                      case_number, check_sex, full_name);
}

std::string DeclineFullName(const Context& context, std::string_view full_name,
                            std::string_view sex, uint8_t case_number, bool check_sex) {
  return DeclineFullNameUnjoined(context, full_name, sex, case_number, check_sex).Joined();
}

std::string_view FindSexOfFullName(const Context& context, std::string_view full_name) {
  if (context.rules == Rules::kNorm) {
    const NameParts parts = SplitFullName(full_name);
    const std::string_view found = FindSex(context, parts.first_name, parts.middle_name);
    if (found != "-") return found;
  }
  return SexFromPatronymic(full_name);
}

DeclinedParts DeclineFullNamePartsUnjoined(const Context& context, std::string_view last_name,
                                           std::string_view first_name,
                                           std::string_view middle_name, std::string_view sex,
                                           uint8_t case_number, bool check_sex) {
  const std::string display_name =
      check_sex ? JoinAll({last_name, first_name, middle_name}) : std::string();
  return DeclineParts(context, last_name, first_name, middle_name, sex, case_number, check_sex,
                      display_name);
}

std::string DeclineFullNameParts(const Context& context, std::string_view last_name,
                                 std::string_view first_name, std::string_view middle_name,
                                 std::string_view sex, uint8_t case_number, bool check_sex) {
  return DeclineFullNamePartsUnjoined(context, last_name, first_name, middle_name, sex,
                                      case_number, check_sex)
      .Joined();
}

std::string DeclineFirstNameAndSurname(const Context& context, std::string_view first_name,
                                       std::string_view surname, std::string_view sex,
                                       uint8_t case_number) {
  const Part parts[] = {{surname, PartKind::kSurname}, {first_name, PartKind::kFirstName}};
  return DeclineInOrder(context, parts, {1, 0}, sex, case_number).Joined();
}

}  // namespace zarvo
