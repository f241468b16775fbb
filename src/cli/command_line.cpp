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

ParsedCommandLine ParseCommandLine(int argc, char** argv) {
  ParsedCommandLine result;
  Options& o = result.options;
  std::vector<std::string> positionals;
  std::vector<std::pair<OptionId, std::string>> seen;  // option as the user wrote it
  std::optional<std::string> case_text;
  bool help = false;
  bool version = false;
  bool options_ended = false;

  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (options_ended || arg.size() < 2 || arg[0] != '-') {
      positionals.emplace_back(arg);
      continue;
    }
    if (arg == "--") {
      options_ended = true;
      continue;
    }
    const OptionSpec* spec = nullptr;
    std::string written;
    std::optional<std::string> value;
    if (arg[1] == '-') {
      std::string_view name = arg.substr(2);
      const std::size_t equals = name.find('=');
      if (equals != std::string_view::npos) {
        value = std::string(name.substr(equals + 1));
        name = name.substr(0, equals);
      }
      for (const auto& s : kOptions) {
        if (name == s.long_name) spec = &s;
      }
      written = "--" + std::string(name);
    } else {
      for (const auto& s : kOptions) {
        if (s.short_name != 0 && arg[1] == s.short_name) spec = &s;
      }
      written = std::string(arg.substr(0, 2));
      if (spec != nullptr && arg.size() > 2) {
        if (!spec->takes_value) spec = nullptr;  // no bundling of flags
        else value = std::string(arg.substr(2));
      }
    }
    if (spec == nullptr) return Fail("unknown option '" + std::string(arg) + "'");
    if (spec->takes_value && !value) {
      if (i + 1 >= argc) return Fail("option " + written + " needs a value");
      value = argv[++i];
    }
    if (!spec->takes_value && value) return Fail("option " + written + " takes no value");
    seen.emplace_back(spec->id, written);

    switch (spec->id) {
      case OptionId::kCase: case_text = *value; break;
      case OptionId::kAll: o.all_cases = true; break;
      case OptionId::kSex:
        if (!ParseSex(*value, &o.sex)) {
          return Fail("bad sex '" + *value + "': give m or f (also м, ж, male, female)");
        }
        break;
      case OptionId::kCheckSex: o.check_sex = true; break;
      case OptionId::kOffice: o.office = *value; break;
      case OptionId::kDictionary: o.dictionary_file = *value; break;
      case OptionId::kRules:
        if (!ParseRules(*value, &o.rules)) {
          return Fail("bad rule set '" + *value + "': give norm or legacy");
        }
        break;
      case OptionId::kQuiet: o.quiet = true; break;
      case OptionId::kHelp: help = true; break;
      case OptionId::kVersion: version = true; break;
    }
  }

  if (help || (!positionals.empty() && positionals[0] == "help")) {
    o.command = Command::kHelp;
    result.ok = true;
    return result;
  }
  if (version) {
    o.command = Command::kVersion;
    result.ok = true;
    return result;
  }
  if (positionals.empty()) return Fail("no command given");

  const std::optional<Command> command = FindCommand(positionals[0]);
  if (!command) {
    return Fail("unknown command '" + positionals[0] + "' (to decline a name: " + kProgramName +
                " name \"" + positionals[0] + "\")");
  }
  o.command = *command;
  std::size_t first_operand = 1;
  Command kind = o.command;
  if (o.command == Command::kBatch) {
    if (positionals.size() < 2) return Fail("batch needs the kind of its lines: name, title, office, split or sex");
    const std::optional<Command> k = FindCommand(positionals[1]);
    if (!k || *k == Command::kBatch || *k == Command::kHelp) {
      return Fail("unknown batch kind '" + positionals[1] + "': give name, title, office, split or sex");
    }
    o.batch_kind = kind = *k;
    first_operand = 2;
  }
  o.operands.assign(positionals.begin() + static_cast<std::ptrdiff_t>(first_operand), positionals.end());

  const std::string what = o.command == Command::kBatch
                               ? "batch " + std::string(CommandName(kind))
                               : std::string(CommandName(kind));
  for (const auto& [id, written] : seen) {
    if (!Applies(id, kind)) return Fail("option " + written + " does not apply to '" + what + "'");
  }

  if (case_text) {
    o.case_number = ParseCaseName(*case_text);
    if (o.case_number == 0) {
      const bool number = !case_text->empty() &&
                          case_text->find_first_not_of("+-0123456789") == std::string::npos;
      return Fail("bad case '" + *case_text + "': " +
                  (number ? "the case number is 1 to 7"
                          : "give 1 to 7 or a case name such as genitive or родовий"));
    }
    if (o.all_cases) return Fail("--case and --all do not go together");
  }
  const bool declines = kind == Command::kName || kind == Command::kTitle || kind == Command::kOffice;
  if (o.command == Command::kBatch) {
    if (declines && o.case_number == 0 && !o.all_cases) {
      return Fail("'" + what + "' needs --case CASE or --all");
    }
  } else {
    if (declines && o.case_number == 0) o.all_cases = true;
    if (o.operands.empty()) {
      static constexpr const char* kMissing[] = {"a full name (or its parts)", "a job title",
                                                 "a department name", "a full name",
                                                 "a patronymic or a full name"};
      return Fail("'" + what + "' needs " + kMissing[static_cast<int>(kind)]);
    }
    if (kind == Command::kName) {
      if (o.operands.size() > 3) {
        return Fail("'name' takes a full name in quotes, or up to three parts (surname, first name, patronymic)");
      }
    } else {
      // Unquoted words make one text, as if they had been quoted.
      o.operands = {JoinWords(o.operands)};
    }
  }
  result.ok = true;
  return result;
}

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
