// Full names: the three parts declined with their part kinds and joined,
// with the optional check of the given sex against the patronymic.
#include "core/declension.h"
#include "core/norm_words.h"
#include "core/text.h"

namespace zarvo {
namespace {

std::string DeclineParts(const Context& context, std::string_view last_name,
                         std::string_view first_name, std::string_view middle_name,
                         std::string_view given_sex, uint8_t case_number, bool check_sex,
                         std::string_view display_name) {
  std::string sex = LowerText(given_sex);
  if (check_sex) {
    const std::string_view found = FindSex(context, first_name, middle_name);
    if (found != "-") {
      if (!sex.empty() && sex != found) {
        std::string message;
        message.append("Неверно указан пол: "_cp);
        message.append(sex).append(". У "_cp).append(display_name);
        message.append(". Правильный пол: "_cp).append(found);
        SendDiagnostic(context, message, {});
      }
      sex.assign(found);
    } else {
      std::string message;
      message.append("Невозможно определить пол to отчеству у "_cp);
      message.append(display_name);
      SendDiagnostic(context, message, {});
    }
  } else if (IsNorm(context) && sex != "м"_cp && sex != "ж"_cp) {
    // Norm finds a sex that was not given (Грищенко Олег, Грищенка Олега).
    if (const std::string_view found = FindSex(context, first_name, middle_name); found != "-") {
      sex.assign(found);
    }
  }

  bool head_declined = false;
  std::string joined;
  auto add = [&](std::string_view part, PartKind kind) {
    const std::string declined = DeclineWord(context, part, sex, head_declined, case_number, kind);
    if (IsBlank(declined)) return;
    if (!joined.empty()) joined += ' ';
    joined += declined;
  };
  add(last_name, PartKind::kSurname);
  add(first_name, PartKind::kFirstName);
  add(middle_name, PartKind::kPatronymic);
  return joined;
}

}  // namespace

std::string DeclineFullName(const Context& context, std::string_view full_name,
                            std::string_view sex, uint8_t case_number, bool check_sex) {
  const NameParts parts = SplitFullName(full_name);
  return DeclineParts(context, parts.last_name, parts.first_name, parts.middle_name, sex,
                      case_number, check_sex, full_name);
}

std::string DeclineFullNameParts(const Context& context, std::string_view last_name,
                                 std::string_view first_name, std::string_view middle_name,
                                 std::string_view sex, uint8_t case_number, bool check_sex) {
  std::string display_name;
  if (check_sex) {
    display_name.append(last_name).append(" ").append(first_name).append(" ").append(middle_name);
  }
  return DeclineParts(context, last_name, first_name, middle_name, sex, case_number, check_sex,
                      display_name);
}

}  // namespace zarvo
