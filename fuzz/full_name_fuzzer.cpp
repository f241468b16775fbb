// Full names and job titles: SplitFullName, SexFromPatronymic,
// DeclineFullName and DeclineFullNameParts with the sex check on and off,
// and DeclineAppointmentAndOffice, with the built-in dictionary, under both
// rule sets.
//
// Input: 2 control bytes, then the text (any bytes). Control: 0 the case
// number (b % 10), 1 the sex ("м", "ж", "-", "", "М", "Ж"). The text's LFs
// separate surname, first name and patronymic (and job title from
// department); with the LFs turned into blanks it is also the one-text
// full name.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/name_order.h"
#include "core/name_parts.h"
#include "core/string_api.h"
#include "core/text.h"
#include "fuzz_support.h"

namespace {

using zarvo_fuzz::MessageLog;

bool HasPrefix(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

bool Untrimmed(std::string_view part) {
  return !part.empty() && (zarvo::IsBlankChar(part.front()) || zarvo::IsBlankChar(part.back()));
}

void CheckSplit(const zarvo::NameParts& parts) {
  FUZZ_CHECK(!Untrimmed(parts.last_name) && !Untrimmed(parts.first_name) &&
             !Untrimmed(parts.middle_name));
  // Only a blank separates words, so the first two parts hold none.
  FUZZ_CHECK(parts.last_name.find(' ') == std::string::npos);
  FUZZ_CHECK(parts.first_name.find(' ') == std::string::npos);
  if (parts.first_name.empty()) FUZZ_CHECK(parts.middle_name.empty());
}

std::string Lower(std::string_view text) { return zarvo::LowerText(text); }

// DeclineFullNameParts with the check on must equal the check off with the
// sex that the check settles on, and send exactly the one message it owes.
void CheckSexCheck(const zarvo::Context& plain, std::string_view last, std::string_view first,
                   std::string_view middle, std::string_view sex, uint8_t case_number) {
  MessageLog checked_log;
  zarvo::Context checked = plain;
  checked.diagnostics = checked_log.Sink();
  const std::string with_check =
      zarvo::DeclineFullNameParts(checked, last, first, middle, zarvo::ReadSex(sex), case_number,
                                  true);

  const std::string lowered = Lower(sex);
  const std::string_view found =
      zarvo::SexLetter(zarvo::FindSexOfParts(plain, {last, first, middle}));
  std::string_view settled = lowered;
  std::size_t owed = 0;
  std::string_view expected_prefix;
  if (found != "-") {
    settled = found;
    if (!lowered.empty() && lowered != found) {
      owed = 1;
      expected_prefix = "Неверно указан пол: "_cp;
    }
  } else {
    owed = 1;
    expected_prefix = "Невозможно определить пол to отчеству у "_cp;
  }
  MessageLog plain_log;
  zarvo::Context unchecked = plain;
  unchecked.diagnostics = plain_log.Sink();
  const std::string without_check =
      zarvo::DeclineFullNameParts(unchecked, last, first, middle, zarvo::ReadSex(settled),
                                  case_number, false);
  FUZZ_CHECK(with_check == without_check);
  FUZZ_CHECK(plain_log.without_bang == 0);
  FUZZ_CHECK(checked_log.without_bang == owed);
  if (owed == 1) {
    bool seen = false;
    for (const std::string& text : checked_log.texts) seen = seen || HasPrefix(text, expected_prefix);
    // Only the first eight messages are kept; the check's comes first.
    FUZZ_CHECK(seen || checked_log.texts.size() >= 8);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zarvo_fuzz::BuiltinDictionary();
  return 0;
}

namespace {

void CheckUnderRules(const zarvo_fuzz::Input& input, std::size_t size, uint8_t case_number,
                     std::string_view sex, zarvo::Rules rules) {
  zarvo::Context context;
  context.dictionary = &zarvo_fuzz::BuiltinDictionary();
  context.rules = rules;

  if (size > zarvo_fuzz::kLongInput) {
    // One pass of each operation (see kLongInput).
    const std::string one_line = zarvo_fuzz::OneLine(input.text);
    zarvo::DeclineFullName(context, one_line, zarvo::ReadSex(sex), case_number, true);
    const auto titled = zarvo_fuzz::Fields(input.text, 2);
    zarvo::DeclineAppointmentAndOffice(context, titled[0], titled[1], case_number);
    return;
  }

  // One text.
  const std::string one_line = zarvo_fuzz::OneLine(input.text);
  const zarvo::NameParts parts = zarvo::SplitFullName(one_line);
  CheckSplit(parts);
  const std::string_view found = zarvo::SexLetter(zarvo::SexFromPatronymic(one_line));
  FUZZ_CHECK(found == "м"_cp || found == "ж"_cp || found == "-");
  for (const bool check : {false, true}) {
    MessageLog log;
    zarvo::Context with_log = context;
    with_log.diagnostics = log.Sink();
    const std::string whole = zarvo::DeclineFullName(with_log, one_line, zarvo::ReadSex(sex), case_number, check);
    // Norm reads the words whatever blanks lead or trail; legacy cuts at
    // the blanks as they stand.
    const zarvo::NameParts read =
        zarvo::IsNorm(context) ? zarvo::SplitFullName(zarvo::TrimText(one_line)) : parts;
    const std::string split =
        zarvo::DeclineFullNameParts(context, read.last_name, read.first_name, read.middle_name,
                                    zarvo::ReadSex(sex), case_number, check);
    // DeclineFullName is the split followed by the parts' declension, when
    // the name is read surname first (norm also reads other orders).
    if (zarvo::ReadNameLayout(context, one_line).surname_first()) FUZZ_CHECK(whole == split);
    if (!check) FUZZ_CHECK(log.without_bang == 0);
  }
  CheckSexCheck(context, parts.last_name, parts.first_name, parts.middle_name, sex, case_number);

  // Three texts as they are (untrimmed, blanks inside).
  const auto fields = zarvo_fuzz::Fields(input.text, 3);
  CheckSexCheck(context, fields[0], fields[1], fields[2], sex, case_number);

  // Job title and department.
  const auto titled = zarvo_fuzz::Fields(input.text, 2);
  MessageLog log;
  zarvo::Context with_log = context;
  with_log.diagnostics = log.Sink();
  zarvo::DeclineAppointmentAndOffice(with_log, titled[0], titled[1], case_number);
  zarvo::DeclineAppointmentAndOffice(with_log, titled[0], {}, case_number);
  zarvo::DeclineAppointmentAndOffice(with_log, {}, titled[1], case_number);
  with_log.rules = zarvo::Rules::kNorm;
  zarvo::DeclineAppointmentAndOffice(with_log, titled[0], titled[1], case_number);
  zarvo::DeclineAppointmentAndOffice(with_log, {}, titled[1], case_number);
  FUZZ_CHECK(log.without_bang == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const zarvo_fuzz::Input input = zarvo_fuzz::SplitHeader(data, size, 2);
  const auto case_number = static_cast<uint8_t>(zarvo_fuzz::ControlByte(input.control, 0) % 10);
  const std::string_view sex = zarvo_fuzz::SexChoice(zarvo_fuzz::ControlByte(input.control, 1));
  CheckUnderRules(input, size, case_number, sex, zarvo::Rules::kLegacy);
  // A long input tests the time of one pass, which the rule set does not change.
  if (size <= zarvo_fuzz::kLongInput) CheckUnderRules(input, size, case_number, sex, zarvo::Rules::kNorm);
  return 0;
}
