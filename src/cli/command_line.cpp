#include "cli/command_line.h"

#include <array>
#include <cstring>

#include "core/cp1251.h"
#include "core/text.h"

namespace zarvo::cli {

const char kProgramName[] = "zarvo-ua";

namespace {

enum class OptionId {
  kCase, kAll, kSex, kCheckSex, kOffice, kDictionary, kRules, kQuiet, kHelp, kVersion
};

struct OptionSpec {
  OptionId id;
  const char* long_name;
  char short_name;  // 0: none
  bool takes_value;
};

constexpr OptionSpec kOptions[] = {
    {OptionId::kCase, "case", 'c', true},
    {OptionId::kAll, "all", 'a', false},
    {OptionId::kSex, "sex", 's', true},
    {OptionId::kCheckSex, "check-sex", 0, false},
    {OptionId::kOffice, "office", 'o', true},
    {OptionId::kDictionary, "dictionary", 'd', true},
    {OptionId::kRules, "rules", 0, true},
    {OptionId::kQuiet, "quiet", 'q', false},
    {OptionId::kHelp, "help", 'h', false},
    {OptionId::kVersion, "version", 0, false},
};

struct CommandSpec {
  Command command;
  const char* name;
};

constexpr CommandSpec kCommands[] = {
    {Command::kName, "name"},   {Command::kTitle, "title"}, {Command::kOffice, "office"},
    {Command::kSplit, "split"}, {Command::kSex, "sex"},     {Command::kBatch, "batch"},
    {Command::kHelp, "help"},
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
  switch (id) {
    case OptionId::kCase:
    case OptionId::kAll:
    case OptionId::kDictionary:
      return declines;
    case OptionId::kSex:
    case OptionId::kCheckSex:
      return command == Command::kName;
    case OptionId::kOffice:
      return command == Command::kTitle;
    default:
      return true;
  }
}

// Lower-cased Windows-1251 form of a short argument; empty when it has none.
std::string Folded(std::string_view utf8) {
  std::string cp;
  if (!Utf8ToCp1251(utf8, &cp)) return {};
  return LowerText(cp);
}

constexpr std::array<std::string_view, 8> kUkrainianCases = {
    "", "називний", "родовий", "давальний", "знахідний", "орудний", "місцевий", "кличний"};
constexpr std::array<std::string_view, 8> kEnglishCases = {
    "", "nominative", "genitive", "dative", "accusative", "instrumental", "locative", "vocative"};
constexpr std::array<std::string_view, 8> kEnglishAbbreviations = {
    "", "nom", "gen", "dat", "acc", "ins", "loc", "voc"};

bool ParseRules(std::string_view text, Rules* rules) {
  const std::string folded = Folded(text);
  if (folded == "norm") {
    *rules = Rules::kNorm;
  } else if (folded == "legacy") {
    *rules = Rules::kLegacy;
  } else {
    return false;
  }
  return true;
}

bool ParseSex(std::string_view text, SexChoice* sex) {
  const std::string folded = Folded(text);
  if (folded == "m" || folded == "male" || folded == "м"_cp) {
    *sex = SexChoice::kMale;
  } else if (folded == "f" || folded == "female" || folded == "ж"_cp) {
    *sex = SexChoice::kFemale;
  } else if (folded == "auto") {
    *sex = SexChoice::kFromPatronymic;
  } else {
    return false;
  }
  return true;
}

ParsedCommandLine Fail(std::string error) {
  ParsedCommandLine r;
  r.error = std::move(error);
  return r;
}

}  // namespace

std::string JoinWords(const std::vector<std::string>& words) {
  std::string out;
  for (const auto& w : words) {
    if (!out.empty()) out += ' ';
    out += w;
  }
  return out;
}

int ParseCaseName(std::string_view text) {
  if (!text.empty() && text.size() <= 2 &&
      text.find_first_not_of("0123456789") == std::string_view::npos) {
    const int n = text.size() == 1 ? text[0] - '0' : (text[0] - '0') * 10 + (text[1] - '0');
    return n >= 1 && n <= 7 ? n : 0;
  }
  const std::string folded = Folded(text);
  if (folded.empty()) return 0;
  for (int i = 1; i <= 7; ++i) {
    std::string ukrainian;
    Utf8ToCp1251(kUkrainianCases[i], &ukrainian);
    if (folded == kEnglishCases[i] || folded == kEnglishAbbreviations[i] || folded == ukrainian) return i;
  }
  return 0;
}

std::string_view UkrainianCaseName(int case_number) { return kUkrainianCases.at(case_number); }
std::string_view EnglishCaseName(int case_number) { return kEnglishCases.at(case_number); }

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
  std::optional<std::string> case_text;
  bool help = false;
  bool version = false;
};

// One option argument: its spec (none when unknown), its name as written
// and a value given with it (--name=VALUE, -xVALUE).
struct OptionArgument {
  const OptionSpec* spec = nullptr;
  std::string written;
  std::optional<std::string> value;
};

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
    if (!option.spec->takes_value) option.spec = nullptr;  // no bundling of flags
    else option.value = std::string(arg.substr(2));
  }
  return option;
}

// Puts an option's value in place; returns what is wrong, or "".
std::string ApplyOption(OptionId id, const std::optional<std::string>& value, Options& o,
                        Scan& scan) {
  switch (id) {
    case OptionId::kCase: scan.case_text = *value; break;
    case OptionId::kAll: o.all_cases = true; break;
    case OptionId::kSex:
      if (!ParseSex(*value, &o.sex)) return "bad sex '" + *value + "': give m or f (also м, ж, male, female)";
      break;
    case OptionId::kCheckSex: o.check_sex = true; break;
    case OptionId::kOffice: o.office = *value; break;
    case OptionId::kDictionary: o.dictionary_file = *value; break;
    case OptionId::kRules:
      if (!ParseRules(*value, &o.rules)) return "bad rule set '" + *value + "': give norm or legacy";
      break;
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
    if (options_ended || arg.size() < 2 || arg[0] != '-') {
      scan.positionals.emplace_back(arg);
      continue;
    }
    if (arg == "--") {
      options_ended = true;
      continue;
    }
    OptionArgument option = ReadOption(arg);
    if (option.spec == nullptr) return "unknown option '" + std::string(arg) + "'";
    if (option.spec->takes_value && !option.value) {
      if (i + 1 >= argc) return "option " + option.written + " needs a value";
      option.value = argv[++i];
    }
    if (!option.spec->takes_value && option.value) {
      return "option " + option.written + " takes no value";
    }
    scan.seen.emplace_back(option.spec->id, option.written);
    if (std::string error = ApplyOption(option.spec->id, option.value, o, scan); !error.empty()) {
      return error;
    }
  }
  return {};
}

// What a command without operands lacks.
const char* MissingOperand(Command kind) {
  switch (kind) {
    case Command::kName: return "a full name (or its parts)";
    case Command::kTitle: return "a job title";
    case Command::kOffice: return "a department name";
    case Command::kSplit: return "a full name";
    case Command::kSex: return "a patronymic or a full name";
    case Command::kBatch:
    case Command::kHelp:
    case Command::kVersion: break;
  }
  return "an operand";
}

// The command (and for batch the kind of its lines) from the positionals;
// the rest become the operands. Returns what is wrong, or "".
std::string ChooseCommand(const Scan& scan, Options& o, Command* kind) {
  if (scan.positionals.empty()) return "no command given";
  const std::vector<std::string>& positionals = scan.positionals;
  const std::optional<Command> command = FindCommand(positionals[0]);
  if (!command) {
    return "unknown command '" + positionals[0] + "' (to decline a name: " + kProgramName +
           " name \"" + positionals[0] + "\")";
  }
  o.command = *command;
  std::size_t first_operand = 1;
  *kind = o.command;
  if (o.command == Command::kBatch) {
    if (positionals.size() < 2) return "batch needs the kind of its lines: name, title, office, split or sex";
    const std::optional<Command> k = FindCommand(positionals[1]);
    if (!k || *k == Command::kBatch || *k == Command::kHelp) {
      return "unknown batch kind '" + positionals[1] + "': give name, title, office, split or sex";
    }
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
      const bool number = !case_text.empty() &&
                          case_text.find_first_not_of("+-0123456789") == std::string::npos;
      return "bad case '" + case_text + "': " +
             (number ? "the case number is 1 to 7"
                     : "give 1 to 7 or a case name such as genitive or родовий");
    }
    if (o.all_cases) return "--case and --all do not go together";
  }
  const bool declines = kind == Command::kName || kind == Command::kTitle || kind == Command::kOffice;
  if (o.command == Command::kBatch) {
    if (declines && o.case_number == 0 && !o.all_cases) return "'" + what + "' needs --case CASE or --all";
    return {};
  }
  if (declines && o.case_number == 0) o.all_cases = true;
  if (o.operands.empty()) {
    return "'" + what + "' needs " + MissingOperand(kind);
  }
  if (kind == Command::kName) {
    if (o.operands.size() > 3) {
      return "'name' takes a full name in quotes, or up to three parts (surname, first name, patronymic)";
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
  if (std::string error = ScanArguments(argc, argv, o, scan); !error.empty()) return Fail(error);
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
    for (const auto& [id, written] : scan.seen) {
      if (!Applies(id, kind)) return Fail("option " + written + " does not apply to '" + what + "'");
    }
    if (std::string error = CheckCaseAndOperands(scan, kind, what, o); !error.empty()) {
      return Fail(error);
    }
  }
  result.ok = true;
  return result;
}

// The whole usage text is one literal, so that it reads as the user sees it.
std::string UsageText() {
  return R"(Usage: zarvo-ua COMMAND [OPTIONS] TEXT...

Declines Ukrainian personal names, job titles and department names into the
seven grammatical cases. Texts are UTF-8 and must have a Windows-1251 form.

Commands:
  name FULL_NAME                    decline "Surname First-name Patronymic"
  name SURNAME FIRST [PATRONYMIC]   decline a full name given as its parts
                                    (an empty part is given as "")
  title TITLE [--office OFFICE]     decline a job title, with its department
  office OFFICE                     decline a department name alone
  split FULL_NAME                   show the surname, first name and patronymic
  sex TEXT                          tell the sex from a patronymic, or from a
                                    full name (norm: also from its first
                                    name): м, ж or -
  batch KIND [FILE...]              one item a line from the files, or from
                                    standard input when no FILE (or -) is given;
                                    one result a line to standard output;
                                    KIND is name, title, office, split or sex
  help                              show this help

Options:
  -c, --case CASE          the case: 1..7 or its name (see Cases); without it
                           name, title and office show all seven in a table
  -a, --all                all seven cases (batch: seven TAB-separated results)
  -s, --sex SEX            m or f (also м, ж, male, female); by default, or
                           with auto, the sex is found from the patronymic
      --check-sex          check the given sex against the patronymic: report
                           a mismatch on standard error and decline with the
                           patronymic's sex (no sex given: found as usual)
  -o, --office OFFICE      the department that follows the job title
  -d, --dictionary FILE    read the exception dictionary (Windows-1251 text)
                           from FILE instead of the built-in one; FILE is only
                           read, never written
      --rules RULES        norm (the default): the 2019 orthography
                           ("Український правопис"); legacy: the rules of the
                           first releases, which zarvo_ua.dll keeps for its
                           callers unless they choose norm
  -q, --quiet              no messages of the declension rules on standard
                           error, no progress line
  -h, --help               show this help
      --version            show the version
  --                       what follows is text, even when it begins with -

  Options may stand before or after the texts. Words of title, office, split
  and sex need no quotes: they are joined with blanks.

Cases:
  1  називний   nominative       5  орудний   instrumental (ins)
  2  родовий    genitive (gen)   6  місцевий  locative (loc)
  3  давальний  dative (dat)     7  кличний   vocative (voc)
  4  знахідний  accusative (acc)

Batch lines:
  name     a full name, or surname TAB first name TAB patronymic
  title    a job title, or job title TAB department (lines without their own
           department take the one of --office, if given)
  office   a department name
  split    a full name; the result is surname TAB first name TAB patronymic
  sex      a patronymic or a full name; the result is м, ж or -
  An empty line gives an empty line. A line that cannot be declined (a
  character without a Windows-1251 form, no sex found, too many fields) is
  reported on standard error with its file and line number and written out
  unchanged; the other lines go on, and the exit status is then 1. While
  standard error is a terminal it shows a progress line.

Messages:
  The declension rules report words they cannot place ("!") and, with
  --check-sex, a wrong or missing sex, on standard error.

Exit status:
  0  done
  1  bad input: a text without a Windows-1251 form (or not UTF-8), a sex that
     cannot be found from the patronymic, batch lines that were not declined
  2  usage error: unknown command or option, bad case, sex or rule set,
     missing argument
  3  a file could not be read, or the output could not be written

Examples:
  zarvo-ua name "Коваленко Петро Іванович"            all seven cases
  zarvo-ua name "Коваленко Петро Іванович" --case 3   Коваленку Петру Івановичу
  zarvo-ua name "Шевченко Тарас Григорович" -c 7      Шевченку Тарасе Григоровичу
  zarvo-ua name "Шевченко Тарас Григорович" -c 7 --rules legacy
  zarvo-ua name Коваленко Олена "" --sex f -c родовий
  zarvo-ua title "начальник відділу кадрів" --office "відділ кадрів" --case 3
  zarvo-ua office "відділ кадрів" --case genitive
  zarvo-ua split "Коваленко Петро Іванович"
  zarvo-ua sex Іванівна
  zarvo-ua batch name --case 2 < names.txt > genitive.txt
  zarvo-ua batch title --all staff.tsv
)";
}

}  // namespace zarvo::cli
