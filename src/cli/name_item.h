// A full name to decline, as one text or as its three parts: its sex and
// its declined form. Shared by single requests and batch lines.
#ifndef ZARVO_CLI_NAME_ITEM_H_
#define ZARVO_CLI_NAME_ITEM_H_

#include <string>
#include <string_view>

#include "cli/command_line.h"
#include "core/context.h"
#include "core/sex.h"

namespace zarvo::cli {

// Windows-1251 texts.
struct NameItem {
  bool one_text = true;
  std::string full;
  std::string parts[3];  // surname, first name, patronymic
};

// The sex to decline with: the given one, or the one the name shows under
// the context's rules. kUnknown when it must be found and cannot be;
// *patronymic is then the text that was looked at.
Sex ChooseSex(const Context& context, const Options& options, const NameItem& name,
              std::string* patronymic);

// Why the sex could not be found (UTF-8), from the patronymic looked at;
// under norm the first name was looked at too.
std::string SexNotFound(const Context& context, std::string_view patronymic_cp1251);

// With --check-sex and a given sex: the report (UTF-8) of a name whose
// own sex differs from the given one, or cannot be found; display is the
// name as the user wrote it. Empty when there is nothing to report.
std::string CheckSexReport(const Context& context, const Options& options, const NameItem& name,
                           Sex given, std::string_view display);

// Whether norm keeps a word of the name as written: it has no Cyrillic
// letter (Kovalenko).
bool HoldsWordNormKeeps(const Context& context, const NameItem& name);

std::string DeclineName(const Context& context, const Options& options, const NameItem& name,
                        Sex sex, int case_number);

}  // namespace zarvo::cli

#endif  // ZARVO_CLI_NAME_ITEM_H_
