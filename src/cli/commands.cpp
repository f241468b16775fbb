/*
 * Carries out one run of the tool. Main sets the message language, hands "serve" to the HTTP
 * server, parses the other command lines, loads the dictionary and passes control to RunBatch or
 * to one Run function. A Run function converts its operands to Windows-1251 through an
 * ItemEncoding, and results built from the caller's text go back through that same object, which
 * remembers the apostrophes. Output goes to stdout and is settled by FinishOutput, whose value
 * becomes the exit status. Context only borrows the dictionary, so Main keeps it alive until the
 * command has returned.
 */
#include "cli/commands.h"

#include <cerrno>
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "cli/batch.h"
#include "cli/catalogue.h"
#include "cli/command_line.h"
#include "cli/encoding.h"
#include "cli/messages.h"
#include "cli/name_item.h"
#include "cli/nominative_item.h"
#include "cli/terminal.h"
#include "core/context.h"
#include "core/cp1251.h"
#include "core/dictionary_file.h"
#include "core/file_system.h"
#include "core/name_order.h"
#include "core/name_parts.h"
#include "core/string_api.h"
#include "core/text.h"
#include "posix/file_system.h"

#ifdef ZARVO_HAVE_HTTP
#include "http/server.h"
#endif

#ifndef ZARVO_CLI_VERSION
// Used when the build defines no version: --version then prints the program name followed by
// "unknown".
#define ZARVO_CLI_VERSION "unknown"
#endif

namespace zarvo::cli {

namespace {

// The built-in dictionary, or the one of --dictionary. The file is only read.
bool LoadDictionary(const Options& options, std::unique_ptr<ExceptionDictionary>* dictionary) {
  if (!options.dictionary_file) {
    *dictionary = ExceptionDictionary::Builtin();
    // The built-in dictionary needs no file, so this path cannot end in kExitFileError.
    return true;
  }
  const std::string& file = *options.dictionary_file;
  const FileSystem& fs = posix::PosixFileSystem();
  // Tested before reading so that a directory and a missing file get messages of their own instead
  // of a general read error.
  if (!fs.IsExistingFile(file)) {
    std::error_code ec;
    // The overload with an error_code returns false instead of throwing, so a path that cannot be
    // examined is reported as missing.
    const bool directory = std::filesystem::is_directory(file, ec);
    Report(Text(directory ? Msg::kDictionaryIsDirectory : Msg::kDictionaryMissing, {file}));
    return false;
  }
  try {
    *dictionary = ReadExceptionDictionary(file, fs);
  } catch (const FileError& e) {
    // The assignment above happens only after a complete read, so *dictionary is unchanged here.
    // Exceptions other than FileError pass through to the caller.
    Report(Text(Msg::kDictionaryError, {e.what()}));
    return false;
  }
  return true;
}

// --- Printing --------------------------------------------------------------------

std::string_view CaseLabelPadding(std::string_view name, std::size_t width) {
  static constexpr std::string_view kBlanks = "                ";
  // Counted in characters, because Cyrillic letters take two bytes: "родовий" is 14 bytes but 7
  // characters, so width 9 gives 2 blanks.
  const std::size_t length = Utf8Length(name);
  // The comparison keeps the unsigned subtraction from wrapping when the name is wider than the
  // column. substr stops at the 16 blanks of kBlanks, the most padding one call can give. The view
  // points into static storage and stays valid after the return.
  return kBlanks.substr(0, length < width ? width - length : 0);
}

// Prints one declined text, or the table of all seven cases. decline(n)
// gives the Windows-1251 result for case n.
template <typename Decline>
void PrintCases(const Options& options, const ItemEncoding& item, Decline decline) {
  // The whole output is built first and written with one fwrite. A failed write is not looked at
  // here: the stream keeps its error flag, and FinishOutput reads it.
  std::string out;
  if (!options.all_cases) {
    item.AppendResult(decline(options.case_number), &out);
    out.push_back('\n');
  } else {
    // Cases are numbered from 1, the same numbers that --case takes and decline expects.
    for (int n = 1; n <= 7; ++n) {
      const std::string_view ukrainian = UkrainianCaseName(n);
      const std::string_view english = EnglishCaseName(n);
      out += std::to_string(n);
      out += "  ";
      out.append(ukrainian).append(CaseLabelPadding(ukrainian, 9)).append("  ");
      out.append(english).append(CaseLabelPadding(english, 12)).append("  ");
      item.AppendResult(decline(n), &out);
      out.push_back('\n');
    }
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
}

// --- Single requests -----------------------------------------------------------

int FinishOutput() {
  // Buffered data may meet a full disk or a closed pipe only when flushed, so success is known
  // only after fflush. ferror adds failures of earlier writes, so the printing code can leave its
  // own results unchecked.
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    Report(Text(Msg::kCannotWrite, {std::strerror(errno)}));
    return kExitFileError;
  }
  return kExitOk;
}

// Takes one operand as the whole name, and several as surname, first name and patronymic in that
// order. The sex is settled before anything is printed, so a name whose sex stays unknown leaves
// stdout empty.
int RunName(const Options& options, const Context& context) {
  ItemEncoding item;
  NameItem name;
  if (options.operands.size() == 1) {
    if (!item.ArgumentToCp1251(Text(Msg::kRoleFullName), options.operands[0], &name.full)) {
      return kExitInputError;
    }
  } else {
    name.one_text = false;
    static constexpr Msg kRoles[] = {Msg::kRoleSurname, Msg::kRoleFirstName, Msg::kRolePatronymic};
    // The index i serves kRoles and name.parts alike, so this relies on at most three operands.
    // Each part is converted alone, and a failure is reported under that part's own role.
    for (std::size_t i = 0; i < options.operands.size(); ++i) {
      if (!item.ArgumentToCp1251(Text(kRoles[i]), options.operands[i], &name.parts[i])) {
        return kExitInputError;
      }
    }
  }
  // Messages quote the text as typed, in UTF-8, not the converted form.
  const std::string display = name.one_text ? options.operands[0] : JoinWords(options.operands);
  std::string patronymic;
  const Sex sex = ChooseSex(context, options, name, &patronymic);
  if (sex == Sex::kUnknown) {
    Report(Text(Msg::kGiveSexOption,
                {Text(Msg::kRoleFullName), display, SexNotFound(context, patronymic)}));
    return kExitInputError;
  }
  // --quiet drops only the message; the sex chosen above is used either way.
  if (!options.quiet) {
    if (const std::string report = CheckSexReport(context, options, name, sex, display); !report.empty()) {
      Report(report);
    }
  }
  PrintCases(options, item, [&](int n) { return DeclineName(context, options, name, sex, n); });
  if (!options.quiet && HoldsWordNormKeeps(context, name)) Report(Text(Msg::kNotCyrillic, {display}));
  return FinishOutput();
}

// Serves both commands through one rule call. For office the title stays empty; for title the
// department stays empty unless --office gives one.
int RunTitleOrOffice(const Options& options, const Context& context) {
  ItemEncoding item;
  std::string title;
  std::string office;
  if (options.command == Command::kTitle) {
    if (!item.ArgumentToCp1251(Text(Msg::kRoleTitle), options.operands[0], &title)) return kExitInputError;
    if (options.office && !item.ArgumentToCp1251(Text(Msg::kRoleDepartment), *options.office, &office)) {
      return kExitInputError;
    }
  } else if (!item.ArgumentToCp1251(Text(Msg::kRoleDepartment), options.operands[0], &office)) {
    return kExitInputError;
  }
  PrintCases(options, item, [&](int n) {
    return DeclineAppointmentAndOffice(context, title, office, static_cast<uint8_t>(n));
  });
  return FinishOutput();
}

int RunSplit(const Options& options, const Context& context) {
  ItemEncoding item;
  std::string full;
  if (!item.ArgumentToCp1251(Text(Msg::kRoleFullName), options.operands[0], &full)) return kExitInputError;
  // Norm reads the parts in any order and says which it found.
  const NameLayout layout = ReadNameLayout(context, full);
  const std::string labels[] = {Text(Msg::kSurnameLabel) + ":", Text(Msg::kFirstNameLabel) + ":",
                                Text(Msg::kPatronymicLabel) + ":", Text(Msg::kOrderLabel) + ":"};
  // These views point into layout, so layout must outlive the loop that prints them.
  const std::string_view values[] = {layout.parts.last_name, layout.parts.first_name,
                                     layout.parts.middle_name, layout.order};
  std::size_t width = 0;
  // The width comes from the labels themselves, since their length depends on the message
  // language. The colon is part of each label and is counted; the 2 added below is the gap after
  // the longest one.
  for (const auto& label : labels) width = std::max(width, Utf8Length(label));
  std::string out;
  // The order stands last in both arrays, so leaving it out is just a matter of stopping after
  // three lines.
  const std::size_t lines = options.order ? 4 : 3;
  for (std::size_t i = 0; i < lines; ++i) {
    out.append(labels[i]).append(CaseLabelPadding(labels[i], width + 2));
    item.AppendResult(values[i], &out);
    out.push_back('\n');
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  return FinishOutput();
}

int RunSex(const Options& options, const Context& context) {
  ItemEncoding item;
  std::string text;
  if (!item.ArgumentToCp1251(Text(Msg::kRoleText), options.operands[0], &text)) return kExitInputError;
  // Blanks around the text are trimmed before the sex is looked for. An unknown sex is an answer
  // here, not an error: unlike RunName, this command prints it and still returns kExitOk when the
  // write succeeds.
  std::string out = Cp1251ToUtf8(SexLetter(FindSexOfFullName(context, TrimText(text))));
  out.push_back('\n');
  std::fwrite(out.data(), 1, out.size(), stdout);
  return FinishOutput();
}

int RunNominative(const Options& options, const Context& context) {
  ItemEncoding item;
  std::string text;
  if (!item.ArgumentToCp1251(Text(Msg::kRoleText), options.operands[0], &text)) return kExitInputError;
  const NominativeAnswer answer = FindNominative(context, options, text);
  if (!answer.found) {
    Report(Text(Msg::kNoNominative, {options.operands[0]}));
    return kExitInputError;
  }
  std::string out;
  item.AppendResult(answer.text, &out);
  out.push_back('\n');
  std::fwrite(out.data(), 1, out.size(), stdout);
  // A second reading goes to standard error, so stdout keeps one result that a script can take.
  // With --alternative the user asked for both in the result, and the message would repeat it.
  if (!options.quiet && !options.alternative && !answer.alternative.empty()) {
    std::string likeliest, other;
    item.AppendResult(answer.text, &likeliest);
    item.AppendResult(answer.alternative, &other);
    Report(Text(Msg::kAlsoNominative, {likeliest, other}));
  }
  return FinishOutput();
}

}  // namespace

int Main(int argc, char** argv) {
  UseLanguage(LanguageFromEnvironment());
  // Looked for before parsing, because "serve" has no value in Command and takes options of its
  // own.
  if (argc >= 2 && std::string_view(argv[1]) == "serve") {
#ifdef ZARVO_HAVE_HTTP
    // Shifted by one, so the server sees "serve" in the place of the program name and its options
    // from argv[1] on.
    return http::ServeMain(argc - 1, argv + 1);
#else
    Report(Text(Msg::kNoServe));
    return kExitUsageError;
#endif
  }
  const ParsedCommandLine parsed = ParseCommandLine(argc, argv);
  if (!parsed.ok) {
    // Without any argument there is no particular mistake to name, so only the usage hint is
    // shown.
    if (argc <= 1) {
      std::fputs(Text(Msg::kUsageHint).c_str(), stderr);
    } else {
      Report(parsed.error);
      std::fputs((Text(Msg::kTryHelp, {kProgramName}) + "\n").c_str(), stderr);
    }
    return kExitUsageError;
  }
  const Options& options = parsed.options;
  // Help and version return before the dictionary is loaded, so they work even when --dictionary
  // names an unreadable file.
  switch (options.command) {
    case Command::kHelp:
      std::fputs(HelpText().c_str(), stdout);
      return FinishOutput();
    case Command::kVersion:
      std::printf("%s %s\n", kProgramName, ZARVO_CLI_VERSION);
      return FinishOutput();
    default:
      break;
  }

  // For a batch the kind of its lines decides what is needed: "batch split" counts as split below
  // and, like split itself, runs without a dictionary.
  const Command kind = options.command == Command::kBatch ? options.batch_kind : options.command;
  const bool batch = options.command == Command::kBatch;
  // The progress line is for a person watching: it is off for single requests, with --quiet, and
  // when standard error is redirected.
  Progress progress(batch && !options.quiet && StandardErrorIsTerminal());
  Messages messages(&progress, options.all_cases);
  Context context;
  context.rules = options.rules;
  std::unique_ptr<ExceptionDictionary> dictionary;
  if (kind != Command::kSplit) {
    if (!LoadDictionary(options, &dictionary)) return kExitFileError;
    context.dictionary = dictionary.get();
  }
  // --quiet wins when both options are given.
  if (options.diagnostics && !options.quiet) context.diagnostics = messages.Sink();

  if (batch) return RunBatch(options, context, &messages, &progress);
  if (options.command == Command::kName) return RunName(options, context);
  if (options.command == Command::kSplit) return RunSplit(options, context);
  if (options.command == Command::kSex) return RunSex(options, context);
  if (options.command == Command::kNominative) return RunNominative(options, context);
  // Only title and office are left at this point.
  return RunTitleOrOffice(options, context);
}

}  // namespace zarvo::cli
