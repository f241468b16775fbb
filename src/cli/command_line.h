// The command line of zarvo-ua: commands, options and the usage text.
#ifndef ZARVO_CLI_COMMAND_LINE_H_
#define ZARVO_CLI_COMMAND_LINE_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/argument_words.h"
#include "core/context.h"
#include "core/nominative.h"

namespace zarvo::cli {

// Exit status of the tool.
enum ExitCode : int {
  kExitOk = 0,
  kExitInputError = 1,  // text without a Windows-1251 form, sex not found, bad batch lines
  kExitUsageError = 2,  // unknown command or option, bad case, missing argument
  kExitFileError = 3,   // a file could not be read, or the output could not be written
};

enum class Command { kName, kTitle, kOffice, kSplit, kSex, kNominative, kBatch, kHelp, kVersion };

struct Options {
  Command command = Command::kHelp;
  Command batch_kind = Command::kName;  // what each batch line is
  std::vector<std::string> operands;    // after the command (and the batch kind)
  int case_number = 0;                  // 1..7; 0 when not given
  bool all_cases = false;
  SexChoice sex = SexChoice::kFromPatronymic;
  bool check_sex = false;
  bool order = false;          // split: also the order of the parts
  bool variants = false;       // name: every accepted form, separated by |
  std::optional<std::string> office;
  std::optional<std::string> dictionary_file;
  bool quiet = false;
  bool diagnostics = false;    // the declension rules' own messages
  Rules rules = Rules::kNorm;  // --rules; new callers get the 2019 orthography
  // The nominative command.
  int from_case = 0;  // --from-case 1..7; 0: found
  NominativeOf nominative_of = NominativeOf::kFullName;  // --kind
  bool alternative = false;  // --alternative: "likeliest|other" when ambiguous
  // Batch runs.
  bool csv = false;
  std::optional<std::string> column;  // --column: a number from 1, or a header
  bool header = false;
  char separator = ',';
  bool cp1251 = false;  // --encoding cp1251: input and output in Windows-1251
};

struct ParsedCommandLine {
  bool ok = false;
  Options options;
  std::string error;  // when not ok: what is wrong, for the user
};

ParsedCommandLine ParseCommandLine(int argc, char** argv);

// The words joined by blanks, as the shell would have passed them quoted.
std::string JoinWords(const std::vector<std::string>& words);

std::string_view CommandName(Command command);

extern const char kProgramName[];

}  // namespace zarvo::cli

#endif  // ZARVO_CLI_COMMAND_LINE_H_
