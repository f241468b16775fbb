/*
 * Turns argc and argv into Options or into one error text. ParseCommandLine first reads every
 * argument, since an option may stand before the command it belongs to; only then does it choose
 * the command, check the options seen against it and, last, check the case and the operands. The
 * steps share an Options, which becomes the result, and a Scan, which holds what cannot be judged
 * before the command is known. A step reports failure by returning a text that is not empty, and
 * the first such text ends the parse.
 */
#include "cli/command_line.h"

#include <cstring>

#include "cli/catalogue.h"
#include "core/cp1251.h"
#include "core/text.h"

namespace zarvo::cli {

const char kProgramName[] = "zarvo-ua";

namespace {

// A new option needs a row in kOptions and a case in ApplyOption. It also needs a case in Applies
// unless it suits every command, because the default there accepts it.
enum class OptionId {
  kCase, kAll, kSex, kCheckSex, kVariants, kOrder, kOffice, kDictionary, kRules, kDiagnostics,
  kQuiet, kHelp, kVersion, kCsv, kColumn, kHeader, kSeparator, kEncoding, kFromCase, kKind,
  kAlternative
};

struct OptionSpec {
  OptionId id;
  const char* long_name;
  char short_name;  // 0: none
  bool takes_value;
};

// ReadOption searches these rows by exact name, so their order is free, but a name or letter may
// appear only once. An abbreviation such as --dict is an unknown option.
constexpr OptionSpec kOptions[] = {
    {OptionId::kCase, "case", 'c', true},
    {OptionId::kAll, "all", 'a', false},
    {OptionId::kSex, "sex", 's', true},
    {OptionId::kCheckSex, "check-sex", 0, false},
    {OptionId::kVariants, "variants", 0, false},
    {OptionId::kOrder, "order", 0, false},
    {OptionId::kOffice, "office", 'o', true},
    {OptionId::kDictionary, "dictionary", 'd', true},
    {OptionId::kRules, "rules", 0, true},
    {OptionId::kDiagnostics, "diagnostics", 0, false},
    {OptionId::kQuiet, "quiet", 'q', false},
    {OptionId::kHelp, "help", 'h', false},
    {OptionId::kVersion, "version", 0, false},
    {OptionId::kCsv, "csv", 0, false},
    {OptionId::kColumn, "column", 0, true},
    {OptionId::kHeader, "header", 0, false},
    {OptionId::kSeparator, "separator", 0, true},
    {OptionId::kEncoding, "encoding", 0, true},
    {OptionId::kFromCase, "from-case", 0, true},
    {OptionId::kKind, "kind", 0, true},
    {OptionId::kAlternative, "alternative", 0, false},
};

// Options of batch runs alone, and those of them that need --csv.
bool BatchOnly(OptionId id) {
  return id == OptionId::kCsv || id == OptionId::kColumn || id == OptionId::kHeader ||
         id == OptionId::kSeparator || id == OptionId::kEncoding;
}
bool NeedsCsv(OptionId id) {
  return id == OptionId::kColumn || id == OptionId::kHeader || id == OptionId::kSeparator;
}

struct CommandSpec {
  Command command;
  const char* name;
};

// version has no row: it is asked for only as the option --version, and CommandName gives "" for
// it.
constexpr CommandSpec kCommands[] = {
    {Command::kName, "name"},   {Command::kTitle, "title"}, {Command::kOffice, "office"},
    {Command::kSplit, "split"}, {Command::kSex, "sex"},     {Command::kBatch, "batch"},
    {Command::kHelp, "help"},   {Command::kNominative, "nominative"},
};

std::optional<Command> FindCommand(std::string_view name) {
  for (const auto& c : kCommands) {
    if (name == c.name) return c.command;
  }
  return std::nullopt;
}

// Whether an option means something to what is being done (for batch: to
// the kind of its lines).
bool Applies(OptionId id, Command command) {
  const bool declines = command == Command::kName || command == Command::kTitle ||
                        command == Command::kOffice;
  const bool nominative = command == Command::kNominative;
  switch (id) {
    case OptionId::kCase:
    case OptionId::kAll:
      return declines;
    case OptionId::kDictionary:
      return declines || nominative;
    case OptionId::kSex:
      return command == Command::kName || nominative;
    case OptionId::kCheckSex:
    case OptionId::kVariants:
      return command == Command::kName;
    case OptionId::kFromCase:
    case OptionId::kKind:
    case OptionId::kAlternative:
      return nominative;
    case OptionId::kOffice:
      return command == Command::kTitle;
    case OptionId::kOrder:
      return command == Command::kSplit;
    // The rest suit every command, --rules and --quiet for example. The batch options also land
    // here, as ParseCommandLine has refused them outside batch before it asks.
    default:
      return true;
  }
}

bool ParseRules(std::string_view text, Rules* rules) {
  const std::optional<Rules> parsed = ParseRulesName(text);
  if (parsed) *rules = *parsed;
  return parsed.has_value();
}

bool ParseEncoding(std::string_view text, bool* cp1251) {
  const std::string folded = FoldedArgument(text);
  if (folded == "utf-8" || folded == "utf8") {
    *cp1251 = false;
  } else if (folded == "cp1251" || folded == "windows-1251") {
    *cp1251 = true;
  } else {
    return false;
  }
  return true;
}

bool ParseSeparator(std::string_view text, char* separator) {
  if (FoldedArgument(text) == "tab") {
    *separator = '\t';
    return true;
  }
  // One ASCII character that cannot start or end a field.
  if (text.size() != 1 || text[0] == '"' || text[0] == '\r' || text[0] == '\n' ||
      static_cast<unsigned char>(text[0]) >= 0x80) {
    // The size is in bytes, so a character of two UTF-8 bytes such as § fails on it, and the last
    // test stops a single byte from another encoding. ASCII bytes are the same in UTF-8 and
    // Windows-1251, so the separator does not depend on --encoding.
    return false;
  }
  *separator = text[0];
  return true;
}

bool ParseKind(std::string_view text, NominativeOf* kind) {
  const std::string folded = FoldedArgument(text);
  if (folded == "name") {
    *kind = NominativeOf::kFullName;
  } else if (folded == "title") {
    *kind = NominativeOf::kJobTitle;
  } else if (folded == "office") {
    *kind = NominativeOf::kOffice;
  } else {
    return false;
  }
  return true;
}

bool ParseSex(std::string_view text, SexChoice* sex) {
  const std::optional<SexChoice> parsed = ParseSexName(text);
  if (parsed) *sex = *parsed;
  return parsed.has_value();
}

ParsedCommandLine Fail(std::string error) {
  ParsedCommandLine r;
  r.error = std::move(error);
  return r;
}

}  // namespace

// A space goes in only once there is text. Empty words at the start therefore leave no trace,
// while one in the middle adds a second space between its neighbours.
std::string JoinWords(const std::vector<std::string>& words) {
  std::string out;
  for (const auto& w : words) {
    if (!out.empty()) out += ' ';
    out += w;
  }
  return out;
}

std::string_view CommandName(Command command) {
  for (const auto& c : kCommands) {
    if (c.command == command) return c.name;
  }
  return "";
}

namespace {

// What the arguments hold before the command is known.
struct Scan {
  std::vector<std::string> positionals;
  std::vector<std::pair<OptionId, std::string>> seen;  // option as the user wrote it
  // Kept as text until the command is known. split --case 9 is then told that --case does not
  // apply, not that 9 is a bad case, and --help still works beside a bad case.
  std::optional<std::string> case_text;
  bool help = false;
  bool version = false;
};

// One option argument: its spec (none when unknown), its name as written
// and a value given with it (--name=VALUE, -xVALUE).
struct OptionArgument {
  const OptionSpec* spec = nullptr;
  std::string written;
  // An empty value is still a value: --office= gives "", whereas --office alone gives none and
  // takes the next argument.
  std::optional<std::string> value;
};

// Needs an argument of at least two characters that starts with a dash, which ScanArguments makes
// sure of. Both --case=3 and -c3 give the value 3. The = is special only after a long name, so
// -c=3 gives the value "=3".
OptionArgument ReadOption(std::string_view arg) {
  OptionArgument option;
  if (arg[1] == '-') {
    std::string_view name = arg.substr(2);
    const std::size_t equals = name.find('=');
    if (equals != std::string_view::npos) {
      option.value = std::string(name.substr(equals + 1));
      name = name.substr(0, equals);
    }
    for (const auto& s : kOptions) {
      if (name == s.long_name) option.spec = &s;
    }
    option.written = "--" + std::string(name);
    return option;
  }
  for (const auto& s : kOptions) {
    if (s.short_name != 0 && arg[1] == s.short_name) option.spec = &s;
  }
  option.written = std::string(arg.substr(0, 2));
  if (option.spec != nullptr && arg.size() > 2) {
    // -aq thus ends up as an unknown option, not as --all and --quiet.
    if (!option.spec->takes_value) option.spec = nullptr;  // no bundling of flags
    else option.value = std::string(arg.substr(2));
  }
  return option;
}

// Puts an option's value in place; returns what is wrong, or "".
std::string ApplyOption(OptionId id, const std::optional<std::string>& value, Options& o,
                        Scan& scan) {
  // The options that take a value read *value without a test, because ScanArguments has filled it
  // in or failed by now. A repeated option overwrites the earlier one, so the last --office wins.
  switch (id) {
    case OptionId::kCase: scan.case_text = *value; break;
    case OptionId::kAll: o.all_cases = true; break;
    case OptionId::kSex:
      if (!ParseSex(*value, &o.sex)) return Text(Msg::kBadSex, {*value});
      break;
    case OptionId::kCheckSex: o.check_sex = true; break;
    case OptionId::kVariants: o.variants = true; break;
    case OptionId::kOrder: o.order = true; break;
    case OptionId::kOffice: o.office = *value; break;
    case OptionId::kDictionary: o.dictionary_file = *value; break;
    case OptionId::kRules:
      if (!ParseRules(*value, &o.rules)) return Text(Msg::kBadRules, {*value});
      break;
    case OptionId::kDiagnostics: o.diagnostics = true; break;
    case OptionId::kCsv: o.csv = true; break;
    case OptionId::kColumn:
      if (value->empty()) return Text(Msg::kBadColumn, {*value});
      o.column = *value;
      break;
    case OptionId::kHeader: o.header = true; break;
    case OptionId::kSeparator:
      if (!ParseSeparator(*value, &o.separator)) return Text(Msg::kBadSeparator, {*value});
      break;
    case OptionId::kEncoding:
      if (!ParseEncoding(*value, &o.cp1251)) return Text(Msg::kBadEncoding, {*value});
      break;
    case OptionId::kFromCase:
      o.from_case = ParseCaseName(*value);
      if (o.from_case == 0) return Text(Msg::kBadCaseName, {*value});
      break;
    case OptionId::kKind:
      if (!ParseKind(*value, &o.nominative_of)) return Text(Msg::kBadKind, {*value});
      break;
    case OptionId::kAlternative: o.alternative = true; break;
    case OptionId::kQuiet: o.quiet = true; break;
    case OptionId::kHelp: scan.help = true; break;
    case OptionId::kVersion: scan.version = true; break;
  }
  return {};
}

// Reads every argument: options into o and scan, the rest into
// scan.positionals. Returns what is wrong, or "".
std::string ScanArguments(int argc, char** argv, Options& o, Scan& scan) {
  bool options_ended = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // A lone - is a positional, which batch needs for standard input, and so is an empty argument.
    // After -- the rest are positionals too, so an operand may start with a dash.
    if (options_ended || arg.size() < 2 || arg[0] != '-') {
      scan.positionals.emplace_back(arg);
      continue;
    }
    if (arg == "--") {
      options_ended = true;
      continue;
    }
    OptionArgument option = ReadOption(arg);
    // Quotes the whole argument, since the two bytes kept in written could cut a non-ASCII
    // character in half.
    if (option.spec == nullptr) return Text(Msg::kUnknownOption, {arg});
    if (option.spec->takes_value && !option.value) {
      if (i + 1 >= argc) return Text(Msg::kOptionNeedsValue, {option.written});
      // The next argument is taken whatever it looks like: --office --all makes "--all" the office
      // and does not turn on all cases. The ++i keeps it from being read again.
      option.value = argv[++i];
    }
    if (!option.spec->takes_value && option.value) {
      return Text(Msg::kOptionTakesNoValue, {option.written});
    }
    scan.seen.emplace_back(option.spec->id, option.written);
    if (std::string error = ApplyOption(option.spec->id, option.value, o, scan); !error.empty()) {
      return error;
    }
  }
  return {};
}

// What a command without operands lacks.
Msg MissingOperand(Command kind) {
  switch (kind) {
    case Command::kName: return Msg::kOperandFullNameOrParts;
    case Command::kTitle: return Msg::kOperandTitle;
    case Command::kOffice: return Msg::kOperandOffice;
    case Command::kSplit: return Msg::kOperandFullName;
    case Command::kSex: return Msg::kOperandPatronymicOrFullName;
    case Command::kNominative: return Msg::kOperandNominative;
    case Command::kBatch:
    case Command::kHelp:
    case Command::kVersion: break;
  }
  return Msg::kOperandAny;
}

// The command (and for batch the kind of its lines) from the positionals;
// the rest become the operands. Returns what is wrong, or "".
std::string ChooseCommand(const Scan& scan, Options& o, Command* kind) {
  if (scan.positionals.empty()) return Text(Msg::kNoCommand);
  const std::vector<std::string>& positionals = scan.positionals;
  const std::optional<Command> command = FindCommand(positionals[0]);
  if (!command) {
    return Text(Msg::kUnknownCommand, {positionals[0], kProgramName});
  }
  o.command = *command;
  std::size_t first_operand = 1;
  *kind = o.command;
  if (o.command == Command::kBatch) {
    if (positionals.size() < 2) return Text(Msg::kBatchNeedsKind);
    const std::optional<Command> k = FindCommand(positionals[1]);
    if (!k || *k == Command::kBatch || *k == Command::kHelp) {
      return Text(Msg::kUnknownBatchKind, {positionals[1]});
    }
    // From here kind is what the lines hold, while o.command stays kBatch. The option and case
    // checks go by kind, so batch title accepts the options of title as well as those of batch.
    o.batch_kind = *kind = *k;
    first_operand = 2;
  }
  o.operands.assign(positionals.begin() + static_cast<std::ptrdiff_t>(first_operand), positionals.end());
  return {};
}

// The case and the operands as the command needs them. Returns what is
// wrong, or "".
std::string CheckCaseAndOperands(const Scan& scan, Command kind, const std::string& what,
                                 Options& o) {
  if (scan.case_text) {
    const std::string& case_text = *scan.case_text;
    o.case_number = ParseCaseName(case_text);
    if (o.case_number == 0) {
      // This only picks the message. A refused text of digits and signs, such as +12, is told the
      // range of numbers; other text, and an empty value, is told that a case name will do as
      // well.
      const bool number = !case_text.empty() &&
                          case_text.find_first_not_of("+-0123456789") == std::string::npos;
      return Text(number ? Msg::kBadCaseNumber : Msg::kBadCaseName, {case_text});
    }
    if (o.all_cases) return Text(Msg::kCaseAndAll);
  }
  const bool declines = kind == Command::kName || kind == Command::kTitle || kind == Command::kOffice;
  if (o.command == Command::kBatch) {
    // A batch run has no default case. Its operands are left as they are, even when there are
    // none, since they name inputs and not text.
    if (declines && o.case_number == 0 && !o.all_cases) return Text(Msg::kNeedsCase, {what});
    return {};
  }
  // A single text without --case is declined as if --all had been given.
  if (declines && o.case_number == 0) o.all_cases = true;
  if (o.operands.empty()) {
    return Text(Msg::kNeedsOperand, {what, Text(MissingOperand(kind))});
  }
  if (kind == Command::kName) {
    // The operands of a name are not joined, because each may be a part of its own; a single
    // operand can hold the full name.
    if (o.operands.size() > 3) {
      return Text(Msg::kNameTooManyParts);
    }
  } else {
    // Unquoted words make one text, as if they had been quoted.
    o.operands = {JoinWords(o.operands)};
  }
  return {};
}

}  // namespace

ParsedCommandLine ParseCommandLine(int argc, char** argv) {
  ParsedCommandLine result;
  Options& o = result.options;
  Scan scan;
  // A wrong option wins over --help: --nosuch --help is an error, because the scan ends before
  // help is looked at.
  if (std::string error = ScanArguments(argc, argv, o, scan); !error.empty()) return Fail(error);
  // The word help counts only in first place, so in "name help" it is an operand. Help skips the
  // checks below, so it works without a command or beside options that do not fit, and it wins
  // over --version.
  if (scan.help || (!scan.positionals.empty() && scan.positionals[0] == "help")) {
    o.command = Command::kHelp;
  } else if (scan.version) {
    o.command = Command::kVersion;
  } else {
    Command kind = Command::kName;
    if (std::string error = ChooseCommand(scan, o, &kind); !error.empty()) return Fail(error);
    const std::string what = o.command == Command::kBatch
                                 ? "batch " + std::string(CommandName(kind))
                                 : std::string(CommandName(kind));
    // Runs after the whole scan, so --csv may follow --column. The batch test comes first, so name
    // with --column 2 is told that the option is for batch, not that --csv is missing. batch name
    // --order fails the last test, with "batch name" in the message.
    for (const auto& [id, written] : scan.seen) {
      if (BatchOnly(id) && o.command != Command::kBatch) {
        return Fail(Text(Msg::kOptionOnlyForBatch, {written}));
      }
      if (NeedsCsv(id) && !o.csv) return Fail(Text(Msg::kOptionNeedsCsv, {written}));
      if (!Applies(id, kind)) return Fail(Text(Msg::kOptionDoesNotApply, {written, what}));
    }
    // A column named by its header needs the header row.
    if (o.column) {
      // A text of digits alone is a column number, so 2020 means column 2020 and not a header of
      // that name.
      if (o.column->find_first_not_of("0123456789") != std::string::npos) {
        o.header = true;
      } else if (o.column->find_first_not_of('0') == std::string::npos || o.column->size() > 9) {
        // Columns count from 1, so 0 and 00 are refused. The limit of nine digits keeps the number
        // at 999999999 or less, which fits a 32-bit int.
        return Fail(Text(Msg::kBadColumn, {*o.column}));
      }
    }
    if (std::string error = CheckCaseAndOperands(scan, kind, what, o); !error.empty()) {
      return Fail(error);
    }
  }
  result.ok = true;
  return result;
}

}  // namespace zarvo::cli
