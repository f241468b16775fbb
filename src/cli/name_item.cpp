#include "cli/name_item.h"

#include "core/cp1251.h"
#include "core/name_parts.h"
#include "core/string_api.h"
#include "core/text.h"

namespace zarvo::cli {

Sex ChooseSex(const Context& context, const Options& options, const NameItem& name,
              std::string* patronymic) {
  if (options.sex == SexChoice::kMale) return Sex::kMale;
  if (options.sex == SexChoice::kFemale) return Sex::kFemale;
  std::string first_name;
  if (name.one_text) {
    NameParts parts = SplitFullName(name.full);
    *patronymic = std::move(parts.middle_name);
    first_name = std::move(parts.first_name);
  } else {
    *patronymic = TrimText(name.parts[2]);
    first_name = TrimText(name.parts[1]);
  }
  return FindSex(context, first_name, *patronymic);
}

std::string SexNotFound(const Context& context, std::string_view patronymic_cp1251) {
  const bool norm = context.rules == Rules::kNorm;
  if (IsBlank(patronymic_cp1251)) {
    return norm ? "no patronymic and no known first name to tell the sex from"
                : "no patronymic to tell the sex from";
  }
  return "cannot tell the sex from the patronymic \"" + Cp1251ToUtf8(patronymic_cp1251) + "\"" +
         (norm ? " or the first name" : "");
}

std::string DeclineName(const Context& context, const Options& options, const NameItem& name,
                        Sex sex, int case_number) {
  const auto number = static_cast<uint8_t>(case_number);
  if (name.one_text) return DeclineFullName(context, name.full, sex, number, options.check_sex);
  return DeclineFullNameParts(context, name.parts[0], name.parts[1], name.parts[2], sex, number,
                              options.check_sex);
}

}  // namespace zarvo::cli
