// The tool's own messages in Ukrainian and English.
//
// The language follows the locale of messages: the first of LC_ALL,
// LC_MESSAGES and LANG that is set and not empty. Ukrainian when it starts
// with "uk" or when none is set; English for any other value (C and POSIX
// included), since a user who set another locale reads English more likely
// than Ukrainian.
#ifndef ZARVO_CLI_CATALOGUE_H_
#define ZARVO_CLI_CATALOGUE_H_

#include <initializer_list>
#include <string>
#include <string_view>

namespace zarvo::cli {

enum class Language { kUkrainian, kEnglish };

// The language of the locale values (each may be null: not set).
Language LanguageOfLocale(const char* lc_all, const char* lc_messages, const char* lang);
// The language of this process's environment.
Language LanguageFromEnvironment();

// The language of the tool's messages; Ukrainian until UseLanguage.
void UseLanguage(Language language);
Language CurrentLanguage();

enum class Msg {
  // The command line.
  kUsageHint,
  kTryHelp,
  kNoCommand,
  kUnknownCommand,
  kNoServe,
  kUnknownOption,
  kOptionNeedsValue,
  kOptionTakesNoValue,
  kOptionDoesNotApply,
  kOptionOnlyForBatch,
  kOptionNeedsCsv,
  kBadSex,
  kBadRules,
  kBadEncoding,
  kBadSeparator,
  kBadColumn,
  kBadCaseNumber,
  kBadCaseName,
  kCaseAndAll,
  kNeedsCase,
  kNeedsOperand,
  kOperandFullNameOrParts,
  kOperandTitle,
  kOperandOffice,
  kOperandFullName,
  kOperandPatronymicOrFullName,
  kOperandAny,
  kNameTooManyParts,
  kBatchNeedsKind,
  kUnknownBatchKind,
  // The roles of texts in messages.
  kRoleFullName,
  kRoleSurname,
  kRoleFirstName,
  kRolePatronymic,
  kRoleTitle,
  kRoleDepartment,
  kRoleText,
  // Encoding.
  kByteNotUtf8,
  kNoCp1251Form,
  kNotUtf8,
  kTooLong,
  kArgumentProblem,
  // The sex.
  kNoPatronymic,
  kNoPatronymicNorm,
  kSexNotFromPatronymic,
  kSexNotFromPatronymicNorm,
  kGiveSexOption,
  kGiveSexInBatch,
  kNotCyrillic,
  kSexMismatch,
  kSexNotChecked,
  // Files and output.
  kCannotRead,
  kCannotWrite,
  kDictionaryMissing,
  kDictionaryIsDirectory,
  kDictionaryError,
  // Batch runs.
  kLineUnchanged,
  kTooManyNameFields,
  kTooManyTitleFields,
  kOneLineUnchanged,
  kLinesUnchanged,
  kProgress,
  kStandardInput,
  // CSV.
  kCsvRagged,
  kCsvUnclosedQuote,
  kCsvAfterQuote,
  kCsvNoSuchHeader,
  kCsvColumnBeyondRow,
  kCsvHint,
  // Labels of the split command and of CSV header cells.
  kSurnameLabel,
  kFirstNameLabel,
  kPatronymicLabel,
  kSexLabel,
  kOrderLabel,
  // The nominative command.
  kBadKind,
  kOperandNominative,
  kNoNominative,
  kAlsoNominative,
  kCount
};

// The message in the current language, with {1}, {2}, ... replaced by
// args in order.
std::string Text(Msg id, std::initializer_list<std::string_view> args = {});

// The whole help text in the current language.
std::string HelpText();

}  // namespace zarvo::cli

#endif  // ZARVO_CLI_CATALOGUE_H_
