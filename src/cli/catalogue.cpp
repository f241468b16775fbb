/*
 * Builds the tool's messages from a table of Ukrainian and English patterns, in one language for
 * the whole process. LanguageFromEnvironment works that language out from the locale variables but
 * does not switch to it; the choice takes effect once it is passed to UseLanguage, and Text reads
 * it at each call. Text uses the number of a Msg as an index into the table and fills the
 * arguments into the pattern found there. The index is right because the build stops when the
 * table is not in the order of the enum.
 */
#include "cli/catalogue.h"

#include <cstdlib>
#include <string_view>

namespace zarvo::cli {

namespace {

// State shared by UseLanguage, CurrentLanguage and Text. It is a plain variable without a lock, so
// the language has to be set before other threads build messages. A string already returned by
// Text keeps the language it was built in.
Language current_language = Language::kUkrainian;

// One message in both languages. The two patterns share the numbers of their arguments, yet each
// may place them in its own order or repeat one, as kUnknownCommand does with {1}. A new argument
// needs its number in both patterns.
struct Entry {
  Msg id;
  const char* ukrainian;
  const char* english;
};

// In the order of Msg; checked at compile time below.
constexpr Entry kEntries[] = {
    {Msg::kUsageHint,
     "Використання: zarvo-ua КОМАНДА [ПАРАМЕТРИ] ТЕКСТ..., наприклад zarvo-ua name \"Коваленко Петро Іванович\"\n"
     "Довідка: zarvo-ua --help\n",
     "Usage: zarvo-ua COMMAND [OPTIONS] TEXT..., for example zarvo-ua name \"Коваленко Петро Іванович\"\n"
     "Help: zarvo-ua --help\n"},
    {Msg::kTryHelp, "Докладніше: {1} --help", "Try '{1} --help' for more information."},
    {Msg::kNoCommand, "не вказано команду", "no command given"},
    {Msg::kUnknownCommand, "невідома команда «{1}» (ПІБ відмінює команда {2} name \"{1}\")",
     "unknown command '{1}' (to decline a name: {2} name \"{1}\")"},
    {Msg::kNoServe,
     "цей zarvo-ua зібрано без команди serve (служба HTTP потребує libcpp-httplib-dev і nlohmann-json3-dev)",
     "this zarvo-ua was built without serve (the HTTP service needs libcpp-httplib-dev and nlohmann-json3-dev)"},
    {Msg::kUnknownOption, "невідомий параметр «{1}»", "unknown option '{1}'"},
    {Msg::kOptionNeedsValue, "параметр {1} потребує значення", "option {1} needs a value"},
    {Msg::kOptionTakesNoValue, "параметр {1} не має значення", "option {1} takes no value"},
    {Msg::kOptionDoesNotApply, "параметр {1} не стосується «{2}»", "option {1} does not apply to '{2}'"},
    {Msg::kOptionOnlyForBatch, "параметр {1} стосується лише команди batch",
     "option {1} applies to 'batch' only"},
    {Msg::kOptionNeedsCsv, "параметр {1} діє лише разом із --csv", "option {1} needs --csv"},
    {Msg::kBadSex, "неправильна стать «{1}»: вкажіть m або f (також м, ж, male, female)",
     "bad sex '{1}': give m or f (also м, ж, male, female)"},
    {Msg::kBadRules, "невідомий набір правил «{1}»: вкажіть norm або legacy",
     "bad rule set '{1}': give norm or legacy"},
    {Msg::kBadEncoding, "невідоме кодування «{1}»: вкажіть utf-8 або cp1251",
     "bad encoding '{1}': give utf-8 or cp1251"},
    {Msg::kBadSeparator, "неправильний роздільник «{1}»: вкажіть один символ, наприклад , ; або tab",
     "bad separator '{1}': give one character such as , ; or tab"},
    {Msg::kBadColumn, "неправильний стовпець «{1}»: вкажіть його номер (від 1) або заголовок",
     "bad column '{1}': give its number (from 1) or its header"},
    {Msg::kBadCaseNumber, "неправильний відмінок «{1}»: номер відмінка — від 1 до 7",
     "bad case '{1}': the case number is 1 to 7"},
    {Msg::kBadCaseName,
     "неправильний відмінок «{1}»: вкажіть число від 1 до 7 або назву відмінка, наприклад родовий чи genitive",
     "bad case '{1}': give 1 to 7 or a case name such as genitive or родовий"},
    {Msg::kCaseAndAll, "--case і --all не вживаються разом", "--case and --all do not go together"},
    {Msg::kNeedsCase, "для «{1}» потрібен --case ВІДМІНОК або --all", "'{1}' needs --case CASE or --all"},
    {Msg::kNeedsOperand, "для «{1}» бракує {2}", "'{1}' needs {2}"},
    {Msg::kOperandFullNameOrParts, "повного імені (або його частин)", "a full name (or its parts)"},
    {Msg::kOperandTitle, "назви посади", "a job title"},
    {Msg::kOperandOffice, "назви підрозділу", "a department name"},
    {Msg::kOperandFullName, "повного імені", "a full name"},
    {Msg::kOperandPatronymicOrFullName, "по батькові або повного імені", "a patronymic or a full name"},
    {Msg::kOperandAny, "аргументу", "an operand"},
    {Msg::kNameTooManyParts,
     "«name» приймає повне ім’я в лапках або щонайбільше три частини (прізвище, ім’я, по батькові)",
     "'name' takes a full name in quotes, or up to three parts (surname, first name, patronymic)"},
    {Msg::kBatchNeedsKind, "для batch потрібен вид рядків: name, title, office, split або sex",
     "batch needs the kind of its lines: name, title, office, split or sex"},
    {Msg::kUnknownBatchKind, "невідомий вид рядків batch «{1}»: вкажіть name, title, office, split або sex",
     "unknown batch kind '{1}': give name, title, office, split or sex"},
    {Msg::kRoleFullName, "повне ім’я", "the full name"},
    {Msg::kRoleSurname, "прізвище", "the surname"},
    {Msg::kRoleFirstName, "ім’я", "the first name"},
    {Msg::kRolePatronymic, "по батькові", "the patronymic"},
    {Msg::kRoleTitle, "посада", "the job title"},
    {Msg::kRoleDepartment, "підрозділ", "the department"},
    {Msg::kRoleText, "текст", "the text"},
    {Msg::kByteNotUtf8, "байт 0x{1} на місці символу {2} — не UTF-8", "byte 0x{1} at character {2} is not valid UTF-8"},
    {Msg::kNoCp1251Form, "«{1}» (U+{2}) на місці символу {3} не має форми у Windows-1251",
     "\"{1}\" (U+{2}) at character {3} has no Windows-1251 form"},
    {Msg::kNotUtf8, "текст — не UTF-8", "the text is not valid UTF-8"},
    {Msg::kTooLong, "текст довший за {1} байтів", "the text is longer than {1} bytes"},
    {Msg::kArgumentProblem, "{1} «{2}»: {3}", "{1} \"{2}\": {3}"},
    {Msg::kNoPatronymic, "немає по батькові, з якого видно стать", "no patronymic to tell the sex from"},
    {Msg::kNoPatronymicNorm, "немає ні по батькові, ні відомого імені, з яких видно стать",
     "no patronymic and no known first name to tell the sex from"},
    {Msg::kSexNotFromPatronymic, "з по батькові «{1}» не видно статі",
     "cannot tell the sex from the patronymic \"{1}\""},
    {Msg::kSexNotFromPatronymicNorm, "ні з по батькові «{1}», ні з імені не видно статі",
     "cannot tell the sex from the patronymic \"{1}\" or the first name"},
    {Msg::kGiveSexOption, "{1} «{2}»: {3}; вкажіть стать: --sex m або --sex f",
     "{1} \"{2}\": {3}; give the sex with --sex m or --sex f"},
    {Msg::kGiveSexInBatch, "{1} (вкажіть стать через --sex)", "{1} (give the sex with --sex)"},
    {Msg::kNotCyrillic, "«{1}»: слово без кириличних літер не відмінено, його залишено як є",
     "\"{1}\": a word without Cyrillic letters is not declined and is kept as written"},
    {Msg::kSexMismatch, "«{1}»: вказана стать {2} не відповідає по батькові; відмінено як {3}",
     "\"{1}\": the given sex {2} does not match the patronymic; declined as {3}"},
    {Msg::kSexNotChecked, "«{1}»: стать не перевірено ({2}); відмінено як {3}",
     "\"{1}\": the sex is not checked ({2}); declined as {3}"},
    {Msg::kCannotRead, "не вдається прочитати «{1}»: {2}", "cannot read '{1}': {2}"},
    {Msg::kCannotWrite, "не вдається записати вивід: {1}", "cannot write the output: {1}"},
    {Msg::kDictionaryMissing, "не вдається прочитати словник «{1}»: такого файлу немає",
     "cannot read the dictionary '{1}': no such file"},
    {Msg::kDictionaryIsDirectory, "не вдається прочитати словник «{1}»: це тека",
     "cannot read the dictionary '{1}': it is a directory"},
    {Msg::kDictionaryError, "не вдається прочитати словник: {1}", "cannot read the dictionary: {1}"},
    {Msg::kLineUnchanged, "{1}; рядок виведено без змін", "{1}; the line is written out unchanged"},
    {Msg::kTooManyNameFields, "понад три поля, розділені табуляцією", "more than three TAB-separated fields"},
    {Msg::kTooManyTitleFields, "понад два поля, розділені табуляцією", "more than two TAB-separated fields"},
    {Msg::kOneLineUnchanged, "рядків, виведених без змін: 1", "1 line was written out unchanged"},
    {Msg::kLinesUnchanged, "рядків, виведених без змін: {1}", "{1} lines were written out unchanged"},
    {Msg::kProgress, "{1}: рядків: {2}", "{1}: {2} lines"},
    {Msg::kStandardInput, "<стандартний вхід>", "<stdin>"},
    {Msg::kCsvRagged, "у рядку таблиці полів: {1}, а в першому рядку: {2}",
     "the row has {1} fields, the first row {2}"},
    {Msg::kCsvUnclosedQuote, "поле в лапках, що починається в цьому рядку, не закрито до кінця файлу",
     "a quoted field that starts on this line is not closed before the end of the file"},
    {Msg::kCsvAfterQuote, "після закривних лапок поля {1} стоїть не роздільник",
     "the closing quote of field {1} is followed by something other than a separator"},
    {Msg::kCsvNoSuchHeader, "у заголовку немає стовпця «{1}»", "the header has no column '{1}'"},
    {Msg::kCsvColumnBeyondRow, "стовпця {1} немає: у першому рядку полів: {2}",
     "there is no column {1}: the first row has {2} fields"},
    {Msg::kCsvHint,
     "рядок має коми або лапки: якщо це CSV з електронної таблиці, додайте --csv (див. --help)",
     "the line holds commas or quotes: if it is CSV from a spreadsheet, give --csv (see --help)"},
    {Msg::kSurnameLabel, "прізвище", "surname"},
    {Msg::kFirstNameLabel, "ім’я", "first name"},
    {Msg::kPatronymicLabel, "по батькові", "patronymic"},
    {Msg::kSexLabel, "стать", "sex"},
    {Msg::kOrderLabel, "порядок", "order"},
    {Msg::kBadKind, "невідомий вид тексту «{1}»: вкажіть name, title або office",
     "bad kind '{1}': give name, title or office"},
    {Msg::kOperandNominative, "тексту (ПІБ, посади чи підрозділу)",
     "a text (a full name, job title or department)"},
    {Msg::kNoNominative, "«{1}»: жоден називний відмінок не дає цього тексту",
     "'{1}': no nominative declines into this text"},
    {Msg::kAlsoNominative, "«{1}»: може бути й «{2}» (--alternative показує обидва)",
     "'{1}': '{2}' is as likely (--alternative shows both)"},
};

// Walks the table with a running index and compares it with the id of each entry. With kTryHelp
// (1) and kNoCommand (2) swapped, the second entry would hold 2 where i is 1, and the result is
// false. A duplicate, or an entry left out in the middle, shifts the ids in the same way.
constexpr bool InOrder() {
  int i = 0;
  for (const Entry& e : kEntries) {
    if (static_cast<int>(e.id) != i++) return false;
  }
  // Catches what the loop cannot: entries missing at the end, where the ids that are present still
  // match. This counts on kCount staying last in Msg and on the members having no explicit values.
  return i == static_cast<int>(Msg::kCount);
}
// Without this, a Msg added in one place and its entry in another would make Text show the wrong
// message or read past the table.
static_assert(InOrder(), "every message has its entry, in the order of Msg");

}  // namespace

// The order of the list is the precedence, and the first usable value decides alone. LC_ALL=C with
// LANG=uk_UA.UTF-8 gives English, because LANG is not reached; an empty LC_ALL, no LC_MESSAGES and
// the same LANG give Ukrainian.
Language LanguageOfLocale(const char* lc_all, const char* lc_messages, const char* lang) {
  for (const char* value : {lc_all, lc_messages, lang}) {
    // The null test has to come first, since an unset variable has no first character to read.
    if (value == nullptr || *value == '\0') continue;
    // Only the first two letters count, in lower case, so uk, uk_UA and uk_UA.UTF-8 are alike and
    // the encoding after the dot plays no part.
    return std::string_view(value).starts_with("uk") ? Language::kUkrainian : Language::kEnglish;
  }
  return Language::kUkrainian;
}

// std::getenv gives null for an unset variable, which LanguageOfLocale accepts as not set.
Language LanguageFromEnvironment() {
  return LanguageOfLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

void UseLanguage(Language language) { current_language = language; }
Language CurrentLanguage() { return current_language; }

// Copies the pattern and puts in an argument for each {1} to {9}. The English kProgress, "{1}: {2}
// lines", becomes "a.txt: 500 lines" with a.txt and 500. Only the pattern is scanned, so an
// argument that itself holds {2} comes out as it is. The views in args need to last just until the
// return, because their text is copied; the result of a nested Text call can therefore be an
// argument.
std::string Text(Msg id, std::initializer_list<std::string_view> args) {
  // There is no bounds check: id must be a real message, below kCount.
  const Entry& entry = kEntries[static_cast<int>(id)];
  const std::string_view pattern =
      current_language == Language::kUkrainian ? entry.ukrainian : entry.english;
  std::string out;
  out.reserve(pattern.size() + 32);
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    // The length test comes before the look at the two characters ahead, so a brace near the end
    // does not lead past the pattern. A brace that does not open a single digit from 1 to 9 is
    // ordinary text: {0}, {10} and a lone { are copied unchanged.
    if (c == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' && pattern[i + 1] >= '1' &&
        pattern[i + 1] <= '9') {
      const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
      // A number without an argument vanishes from the output: with one argument given, {2} is
      // replaced by nothing.
      if (n < args.size()) out.append(args.begin()[n]);
      // Moves to the closing brace, and the ++i of the loop then steps over it.
      i += 2;
      continue;
    }
    out.push_back(c);
  }
  return out;
}

}  // namespace zarvo::cli
