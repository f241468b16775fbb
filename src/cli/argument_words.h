// The words a user gives for a case, a sex and a rule set: read alike by the
// command line and by the HTTP service.
#ifndef ZARVO_CLI_ARGUMENT_WORDS_H_
#define ZARVO_CLI_ARGUMENT_WORDS_H_

#include <optional>
#include <string>
#include <string_view>

#include "core/context.h"

namespace zarvo::cli {

enum class SexChoice { kFromPatronymic, kMale, kFemale };

// The case number 1..7 of a number or a case name (English or Ukrainian,
// letter case ignored); 0 when the text names no case.
int ParseCaseName(std::string_view text);

// Names of case 1..7 for display.
std::string_view UkrainianCaseName(int case_number);
std::string_view EnglishCaseName(int case_number);

// m, male, м, чоловіча; f, female, ж, жіноча; auto (letter case ignored).
std::optional<SexChoice> ParseSexName(std::string_view text);

// norm or legacy (letter case ignored).
std::optional<Rules> ParseRulesName(std::string_view text);

// Lower-cased Windows-1251 form of a short UTF-8 argument; empty when it has
// none.
std::string FoldedArgument(std::string_view utf8);

}  // namespace zarvo::cli

#endif  // ZARVO_CLI_ARGUMENT_WORDS_H_
