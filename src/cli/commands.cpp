#include "cli/commands.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"
#include "cli/encoding.h"
#include "cli/line_io.h"
#include "cli/terminal.h"
#include "core/context.h"
#include "core/cp1251.h"
#include "core/declension.h"
#include "core/dictionary.h"
#include "core/line_list.h"
#include "core/text.h"

#ifndef ZARVO_CLI_VERSION
#define ZARVO_CLI_VERSION "unknown"
#endif

namespace zarvo::cli {

namespace {

void Report(std::string_view message) {
  std::string line;
  line.reserve(message.size() + 16);
  line.append(kProgramName).append(": ").append(message).push_back('\n');
  std::fwrite(line.data(), 1, line.size(), stderr);
}

// --- Progress and messages on standard error ----------------------------------

// The "N lines" line of a batch run, redrawn in place now and then.
class Progress {
 public:
  explicit Progress(bool enabled) : enabled_(enabled) {}
  ~Progress() { Clear(); }

  void Tick(unsigned long long lines) {
    if (!enabled_ || (lines & 1023) != 0) return;
    const auto now = std::chrono::steady_clock::now();
    if (shown_ && now - last_ < std::chrono::milliseconds(200)) return;
    last_ = now;
    std::fprintf(stderr, "\r%s: %llu lines", kProgramName, lines);
    shown_ = true;
  }
  // Removes the line, so that a message or the shell prompt takes its place.
  void Clear() {
    if (!shown_) return;
    std::fputs("\r\033[K", stderr);
    shown_ = false;
  }

 private:
  bool enabled_;
  bool shown_ = false;
  std::chrono::steady_clock::time_point last_{};
};

// Writes the messages of the declension rules to standard error, with the
// batch line they belong to. When one item is declined into several cases,
// each message is shown once.
class Messages {
 public:
  Messages(Progress* progress, bool once_per_item) : progress_(progress), once_per_item_(once_per_item) {}

  DiagnosticSink Sink() {
    return DiagnosticSink{[](void* user, const char* message) { static_cast<Messages*>(user)->Deliver(message); },
                          this};
  }
  void StartItem(const char* source, unsigned long long line) {
    source_ = source;
    line_ = line;
    if (!seen_.empty()) seen_.clear();
  }
  // Location prefix "FILE:LINE: " of a batch line; empty otherwise.
  std::string Where() const {
    if (source_ == nullptr) return {};
    return std::string(source_) + ":" + std::to_string(line_) + ": ";
  }
  void Say(std::string_view message) {
    if (progress_ != nullptr) progress_->Clear();
    Report(Where() + std::string(message));
  }

 private:
  void Deliver(const char* message) {
    const std::string_view text(message);
    if (once_per_item_) {
      for (const auto& s : seen_) {
        if (s == text) return;
      }
      seen_.emplace_back(text);
    }
    Say(ToUtf8(text));
  }

  Progress* progress_;
  bool once_per_item_;
  const char* source_ = nullptr;
  unsigned long long line_ = 0;
  std::vector<std::string> seen_;
};

// --- Dictionary ------------------------------------------------------------------

// The built-in dictionary, or the one of --dictionary. The file is only read.
bool LoadDictionary(const Options& options, std::unique_ptr<ExceptionDictionary>* dictionary) {
  Текст lines;
  if (!options.dictionary_file) {
    lines.ДобавитьСтрокиТекста(BuiltinDictionaryText());
  } else {
    const std::string& file = *options.dictionary_file;
    const FileSystem& fs = StandardFileSystem();
    if (!fs.IsExistingFile(file)) {
      std::error_code ec;
      const bool directory = std::filesystem::is_directory(file, ec);
      Report("cannot read the dictionary '" + file + "': " + (directory ? "it is a directory" : "no such file"));
      return false;
    }
    try {
      lines.ЗагрузитьИзФайла(file, fs);
    } catch (const FileError& e) {
      Report(std::string("cannot read the dictionary: ") + e.what());
      return false;
    }
  }
  *dictionary = ExceptionDictionary::Parse(lines);
  return true;
}

// --- Declining ---------------------------------------------------------------------

// A full name as one text, or as its three parts (Windows-1251).
struct NameItem {
  bool one_text = true;
  std::string full;
  std::string parts[3];
};

// The sex to decline with: the given one, or the one the patronymic shows.
// Empty when it must be found and cannot be; *patronymic is then the text
// that was looked at.
std::string_view ChooseSex(const Options& options, const NameItem& name, std::string* patronymic) {
  if (options.sex == SexChoice::kMale) return "м"_cp;
  if (options.sex == SexChoice::kFemale) return "ж"_cp;
  *patronymic = name.one_text ? SplitFullName(name.full).middle_name : std::string(TrimText(name.parts[2]));
  const std::string_view found = SexFromPatronymic(*patronymic);
  return found == "-" ? std::string_view{} : found;
}

// Why the sex could not be found, from the patronymic that was looked at.
std::string SexNotFound(std::string_view patronymic_cp1251) {
  if (IsBlank(patronymic_cp1251)) return "no patronymic to tell the sex from";
  return "cannot tell the sex from the patronymic \"" + ToUtf8(patronymic_cp1251) + "\"";
}

std::string DeclineName(const Context& context, const Options& options, const NameItem& name,
                        std::string_view sex, int case_number) {
  const auto number = static_cast<uint8_t>(case_number);
  if (name.one_text) return DeclineFullName(context, name.full, sex, number, options.check_sex);
  return DeclineFullNameParts(context, name.parts[0], name.parts[1], name.parts[2], sex, number,
                              options.check_sex);
}

std::string_view CaseLabelPadding(std::string_view name, std::size_t width) {
  static constexpr std::string_view kBlanks = "                ";
  const std::size_t length = Utf8Length(name);
  return kBlanks.substr(0, length < width ? width - length : 0);
}

// Prints one declined text, or the table of all seven cases. decline(n)
// gives the Windows-1251 result for case n.
template <typename Decline>
void PrintCases(const Options& options, Decline decline) {
  std::string out;
  if (!options.all_cases) {
    AppendUtf8(decline(options.case_number), &out);
    out.push_back('\n');
  } else {
    for (int n = 1; n <= 7; ++n) {
      const std::string_view ukrainian = UkrainianCaseName(n);
      const std::string_view english = EnglishCaseName(n);
      out += std::to_string(n);
      out += "  ";
      out.append(ukrainian).append(CaseLabelPadding(ukrainian, 9)).append("  ");
      out.append(english).append(CaseLabelPadding(english, 12)).append("  ");
      AppendUtf8(decline(n), &out);
      out.push_back('\n');
    }
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
}

// --- Single requests -----------------------------------------------------------

// Converts an argument; reports it by its role when it cannot be.
bool ArgumentToCp1251(std::string_view role, std::string_view utf8, std::string* out) {
  std::string problem;
  switch (ToCp1251(utf8, out, &problem)) {
    case Conversion::kDone:
      return true;
    case Conversion::kNoCp1251Form:
      Report(std::string(role) + " \"" + std::string(utf8) + "\": " + problem);
      return false;
    case Conversion::kNotUtf8:
      Report(std::string(role) + ": " + problem);
      return false;
  }
  return false;
}

int FinishOutput() {
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    Report(std::string("cannot write the output: ") + std::strerror(errno));
    return kExitFileError;
  }
  return kExitOk;
}

std::string JoinedParts(const std::vector<std::string>& parts) {
  std::string out;
  for (const auto& part : parts) {
    if (!out.empty()) out += ' ';
    out += part;
  }
  return out;
}

int RunName(const Options& options, const Context& context) {
  NameItem name;
  if (options.operands.size() == 1) {
    if (!ArgumentToCp1251("the full name", options.operands[0], &name.full)) return kExitInputError;
  } else {
    name.one_text = false;
    static constexpr const char* kRoles[] = {"the surname", "the first name", "the patronymic"};
    for (std::size_t i = 0; i < options.operands.size(); ++i) {
      if (!ArgumentToCp1251(kRoles[i], options.operands[i], &name.parts[i])) return kExitInputError;
    }
  }
  std::string patronymic;
  const std::string_view sex = ChooseSex(options, name, &patronymic);
  if (sex.empty()) {
    const std::string display = name.one_text ? options.operands[0] : JoinedParts(options.operands);
    Report("the full name \"" + display + "\": " + SexNotFound(patronymic) +
           "; give the sex with --sex m or --sex f");
    return kExitInputError;
  }
  PrintCases(options, [&](int n) { return DeclineName(context, options, name, sex, n); });
  return FinishOutput();
}

int RunTitleOrOffice(const Options& options, const Context& context) {
  std::string title;
  std::string office;
  if (options.command == Command::kTitle) {
    if (!ArgumentToCp1251("the job title", options.operands[0], &title)) return kExitInputError;
    if (options.office && !ArgumentToCp1251("the department", *options.office, &office)) return kExitInputError;
  } else {
    if (!ArgumentToCp1251("the department", options.operands[0], &office)) return kExitInputError;
  }
  PrintCases(options, [&](int n) {
    return DeclineAppointmentAndOffice(context, title, office, static_cast<uint8_t>(n));
  });
  return FinishOutput();
}

int RunSplit(const Options& options) {
  std::string full;
  if (!ArgumentToCp1251("the full name", options.operands[0], &full)) return kExitInputError;
  const NameParts parts = SplitFullName(full);
  std::string out;
  out.append("surname:     ");
  AppendUtf8(parts.last_name, &out);
  out.append("\nfirst name:  ");
  AppendUtf8(parts.first_name, &out);
  out.append("\npatronymic:  ");
  AppendUtf8(parts.middle_name, &out);
  out.push_back('\n');
  std::fwrite(out.data(), 1, out.size(), stdout);
  return FinishOutput();
}

int RunSex(const Options& options) {
  std::string text;
  if (!ArgumentToCp1251("the text", options.operands[0], &text)) return kExitInputError;
  std::string out = ToUtf8(SexFromPatronymic(TrimText(text)));
  out.push_back('\n');
  std::fwrite(out.data(), 1, out.size(), stdout);
  return FinishOutput();
}

// --- Batch -----------------------------------------------------------------------

// Cuts a line at its TABs into at most max_fields fields; false when it has
// more.
bool SplitFields(std::string_view line, std::size_t max_fields, std::vector<std::string_view>* fields) {
  fields->clear();
  for (;;) {
    const std::size_t tab = line.find('\t');
    if (fields->size() + 1 == max_fields && tab != std::string_view::npos) return false;
    if (tab == std::string_view::npos) {
      fields->push_back(line);
      return true;
    }
    fields->push_back(line.substr(0, tab));
    line.remove_prefix(tab + 1);
  }
}

class BatchRun {
 public:
  BatchRun(const Options& options, const Context& context, Messages* messages, std::string office)
      : options_(options), context_(context), messages_(messages), office_(std::move(office)) {}

  // Appends the result of one line (without its end) to *out. False when
  // the line could not be declined: the message has been given and the
  // line itself appended.
  bool Line(std::string_view line, std::string* out) {
    if (IsBlank(line)) return true;  // blanks only: nothing to decline
    std::string problem;
    if (ToCp1251(line, &text_, &problem) != Conversion::kDone) {
      return Fail(problem, line, out);
    }
    switch (options_.batch_kind) {
      case Command::kName: return Name(line, out);
      case Command::kTitle: return Title(line, out);
      case Command::kOffice:
        Cases([&](uint8_t n) { return DeclineAppointmentAndOffice(context_, {}, text_, n); }, out);
        return true;
      case Command::kSplit: {
        const NameParts parts = SplitFullName(text_);
        AppendUtf8(parts.last_name, out);
        out->push_back('\t');
        AppendUtf8(parts.first_name, out);
        out->push_back('\t');
        AppendUtf8(parts.middle_name, out);
        return true;
      }
      case Command::kSex:
        AppendUtf8(SexFromPatronymic(TrimText(text_)), out);
        return true;
      default:
        return true;
    }
  }

 private:
  bool Fail(std::string_view problem, std::string_view line, std::string* out) {
    messages_->Say(std::string(problem) + "; the line is written out unchanged");
    out->append(line);
    return false;
  }

  template <typename Decline>
  void Cases(Decline decline, std::string* out) {
    if (!options_.all_cases) {
      AppendUtf8(decline(static_cast<uint8_t>(options_.case_number)), out);
      return;
    }
    for (int n = 1; n <= 7; ++n) {
      if (n > 1) out->push_back('\t');
      AppendUtf8(decline(static_cast<uint8_t>(n)), out);
    }
  }

  bool Name(std::string_view line, std::string* out) {
    if (!SplitFields(text_, 3, &fields_)) {
      return Fail("more than three TAB-separated fields", line, out);
    }
    name_.one_text = fields_.size() == 1;
    if (name_.one_text) {
      name_.full.assign(fields_[0]);
    } else {
      for (std::size_t i = 0; i < 3; ++i) {
        if (i < fields_.size()) name_.parts[i].assign(fields_[i]);
        else name_.parts[i].clear();
      }
    }
    std::string patronymic;
    const std::string_view sex = ChooseSex(options_, name_, &patronymic);
    if (sex.empty()) return Fail(SexNotFound(patronymic) + " (give the sex with --sex)", line, out);
    Cases([&](uint8_t n) { return DeclineName(context_, options_, name_, sex, n); }, out);
    return true;
  }

  bool Title(std::string_view line, std::string* out) {
    if (!SplitFields(text_, 2, &fields_)) {
      return Fail("more than two TAB-separated fields", line, out);
    }
    const std::string_view title = fields_[0];
    const std::string_view office = fields_.size() == 2 ? fields_[1] : std::string_view(office_);
    Cases([&](uint8_t n) { return DeclineAppointmentAndOffice(context_, title, office, n); }, out);
    return true;
  }

  const Options& options_;
  const Context& context_;
  Messages* messages_;
  std::string office_;  // of --office, Windows-1251
  std::string text_;    // the line in Windows-1251
  std::vector<std::string_view> fields_;
  NameItem name_;
};

int RunBatch(const Options& options, const Context& context, Messages* messages, Progress* progress) {
  std::string office;
  if (options.office && !ArgumentToCp1251("the department", *options.office, &office)) return kExitInputError;
  BatchRun run(options, context, messages, std::move(office));

  std::vector<std::string> inputs = options.operands;
  if (inputs.empty()) inputs.emplace_back("-");

  OutputBuffer output(stdout);
  unsigned long long total = 0;
  unsigned long long failed_lines = 0;
  bool file_error = false;
  for (const std::string& input : inputs) {
    const bool standard_input = input == "-";
    const char* source = standard_input ? "<stdin>" : input.c_str();
    std::FILE* stream = standard_input ? stdin : std::fopen(input.c_str(), "rb");
    if (stream == nullptr) {
      progress->Clear();
      Report("cannot read '" + input + "': " + std::strerror(errno));
      file_error = true;
      continue;
    }
    LineReader reader(stream);
    std::string_view line;
    unsigned long long number = 0;
    while (reader.Next(&line)) {
      ++number;
      progress->Tick(++total);
      messages->StartItem(source, number);
      if (!run.Line(line, &output.text())) ++failed_lines;
      output.text().push_back('\n');
      output.MaybeFlush();
    }
    if (reader.Failed()) {
      progress->Clear();
      Report(std::string("cannot read '") + source + "': " + std::strerror(errno));
      file_error = true;
    }
    if (!standard_input) std::fclose(stream);
  }
  progress->Clear();
  if (!output.Finish()) {
    Report(std::string("cannot write the output: ") + std::strerror(errno));
    return kExitFileError;
  }
  if (file_error) return kExitFileError;
  if (failed_lines > 0) {
    Report(std::to_string(failed_lines) + (failed_lines == 1 ? " line was" : " lines were") +
           " written out unchanged");
    return kExitInputError;
  }
  return kExitOk;
}

}  // namespace

int Main(int argc, char** argv) {
  const ParsedCommandLine parsed = ParseCommandLine(argc, argv);
  if (!parsed.ok) {
    if (argc <= 1) {
      std::fputs(UsageText().c_str(), stderr);
    } else {
      Report(parsed.error);
      std::fprintf(stderr, "Try '%s --help' for more information.\n", kProgramName);
    }
    return kExitUsageError;
  }
  const Options& options = parsed.options;
  switch (options.command) {
    case Command::kHelp:
      std::fputs(UsageText().c_str(), stdout);
      return FinishOutput();
    case Command::kVersion:
      std::printf("%s %s\n", kProgramName, ZARVO_CLI_VERSION);
      return FinishOutput();
    case Command::kSplit:
      return RunSplit(options);
    case Command::kSex:
      return RunSex(options);
    default:
      break;
  }

  const Command kind = options.command == Command::kBatch ? options.batch_kind : options.command;
  const bool batch = options.command == Command::kBatch;
  Progress progress(batch && !options.quiet && StandardErrorIsTerminal());
  Messages messages(&progress, options.all_cases);
  Context context;
  std::unique_ptr<ExceptionDictionary> dictionary;
  if (kind == Command::kName || kind == Command::kTitle || kind == Command::kOffice) {
    if (!LoadDictionary(options, &dictionary)) return kExitFileError;
    context.dictionary = dictionary.get();
  }
  if (!options.quiet) context.diagnostics = messages.Sink();

  if (batch) return RunBatch(options, context, &messages, &progress);
  if (options.command == Command::kName) return RunName(options, context);
  return RunTitleOrOffice(options, context);
}

}  // namespace zarvo::cli
