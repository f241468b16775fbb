/*
 * Finds the sex of a name and declines the name, reading either the single text or the three parts
 * as one_text says. Names stay in Windows-1251 up to the declined result, while reports are UTF-8,
 * so a patronymic or sex letter is converted before it enters a message. The patronymic that
 * ChooseSex hands back with kUnknown is what SexNotFound needs to word the reason.
 */
#include "cli/name_item.h"

#include "cli/catalogue.h"
#include "core/cp1251.h"
#include "core/look_alikes.h"
#include "core/name_order.h"
#include "core/name_parts.h"
#include "core/name_variants.h"
#include "core/string_api.h"
#include "core/text.h"

namespace zarvo::cli {

namespace {

// The sex the name itself shows under the context's rules; *patronymic is
// the text that was looked at.
Sex SexOfName(const Context& context, const NameItem& name, std::string* patronymic) {
  if (name.one_text) {
    const NameLayout layout = ReadNameLayout(context, name.full);
    *patronymic = layout.parts.middle_name;
    return FindSexOfParts(context, layout.parts);
  }
  *patronymic = TrimText(name.parts[2]);
  return FindSexOfParts(context, {TrimText(name.parts[0]), TrimText(name.parts[1]), *patronymic});
}

std::string LetterOf(Sex sex) { return Cp1251ToUtf8(SexLetter(sex)); }

}  // namespace

Sex ChooseSex(const Context& context, const Options& options, const NameItem& name,
              std::string* patronymic) {
  // A given sex returns before the name is read, so *patronymic then keeps whatever the caller had
  // in it.
  if (options.sex == SexChoice::kMale) return Sex::kMale;
  if (options.sex == SexChoice::kFemale) return Sex::kFemale;
  return SexOfName(context, name, patronymic);
}

std::string SexNotFound(const Context& context, std::string_view patronymic_cp1251) {
  const bool norm = context.rules == Rules::kNorm;
  if (IsBlank(patronymic_cp1251)) return Text(norm ? Msg::kNoPatronymicNorm : Msg::kNoPatronymic);
  return Text(norm ? Msg::kSexNotFromPatronymicNorm : Msg::kSexNotFromPatronymic,
              {Cp1251ToUtf8(patronymic_cp1251)});
}

std::string CheckSexReport(const Context& context, const Options& options, const NameItem& name,
                           Sex given, std::string_view display) {
  // Under kFromPatronymic the sex was read from the name itself, so there is no independent value
  // to compare it with.
  if (!options.check_sex || options.sex == SexChoice::kFromPatronymic) return {};
  std::string patronymic;
  const Sex found = SexOfName(context, name, &patronymic);
  if (found == Sex::kUnknown) {
    return Text(Msg::kSexNotChecked, {display, SexNotFound(context, patronymic), LetterOf(given)});
  }
  if (found == given) return {};
  return Text(Msg::kSexMismatch, {display, LetterOf(given), LetterOf(found)});
}

bool HoldsWordNormKeeps(const Context& context, const NameItem& name) {
  if (name.one_text) return NormKeepsAWordAsWritten(context, {name.full});
  return NormKeepsAWordAsWritten(context, {name.parts[0], name.parts[1], name.parts[2]});
}

std::string DeclineName(const Context& context, const Options& options, const NameItem& name,
                        Sex sex, int case_number) {
  // The cast keeps only the low eight bits (258 would become 2), so the range has to be checked
  // before the call.
  const auto number = static_cast<uint8_t>(case_number);
  // Variants take precedence over the single form, and check_sex plays no part on this path.
  if (options.variants) {
    DeclinedText variants;
    if (name.one_text) {
      DeclineFullNameVariantsInto(context, name.full, sex, number, variants);
    } else {
      DeclineFullNamePartsVariantsInto(context, name.parts[0], name.parts[1], name.parts[2], sex,
                                       number, variants);
    }
    // Copied into a string because variants ends with this function.
    return std::string(variants.view());
  }
  if (name.one_text) return DeclineFullName(context, name.full, sex, number, options.check_sex);
  return DeclineFullNameParts(context, name.parts[0], name.parts[1], name.parts[2], sex, number,
                              options.check_sex);
}

}  // namespace zarvo::cli
