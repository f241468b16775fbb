// The UTF-8 functions: texts converted to Windows-1251 and back at the
// edge, the rule set and sex of every call handed to the core in a Context
// of its own, results placed by the buffer protocol of the flat functions.
// A request's texts and its declined form stay in in-place buffers, and the
// result is written in UTF-8 straight into the caller's buffer: an ordinary
// name or job title takes no heap allocation.
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

#include "boundary/c_call.h"
#include "core/appointment.h"
#include "core/dictionary.h"
#include "core/file_system.h"
#include "core/full_name.h"
#include "core/look_alikes.h"
#include "core/name_order.h"
#include "core/name_parts.h"
#include "core/name_variants.h"
#include "core/nominative.h"
#include "utf8/caller_text.h"
#include "utf8/checked.h"
#include "utf8/dictionary_handle.h"
#include "zarvo_ua.h"

namespace {

// The edge every C function shares: Guarded, Arg, DeclineCall, PlaceText, ...
using namespace zarvo::boundary;

// The built-in dictionary, made on first use and never changed.
const zarvo::ExceptionDictionary& BuiltinDictionary() {
  static const std::unique_ptr<zarvo::ExceptionDictionary> builtin =
      zarvo::ExceptionDictionary::Builtin();
  return *builtin;
}

bool MakeContext(const zarvo_dictionary* dictionary, int32_t rules, zarvo::Context* context,
                 zarvo_stop_check check = {}) {
  if (rules != ZARVO_RULES_LEGACY && rules != ZARVO_RULES_NORM) return false;
  context->progress = {check.stop, check.user};
  context->rules = rules == ZARVO_RULES_NORM ? zarvo::Rules::kNorm : zarvo::Rules::kLegacy;
  context->dictionary = dictionary != nullptr ? dictionary->dictionary.get() : &BuiltinDictionary();
  return true;
}

// The sex argument (ZARVO_SEX_*): kUnknown for ZARVO_SEX_AUTO; false for a
// value that is none of them.
bool ReadSexArgument(int32_t argument, zarvo::Sex* sex) {
  switch (argument) {
    case ZARVO_SEX_AUTO: *sex = zarvo::Sex::kUnknown; return true;
    case ZARVO_SEX_MALE: *sex = zarvo::Sex::kMale; return true;
    case ZARVO_SEX_FEMALE: *sex = zarvo::Sex::kFemale; return true;
    default: return false;
  }
}
// A found sex as zarvo_sex reports it.
int32_t SexArgument(zarvo::Sex sex) {
  if (sex == zarvo::Sex::kMale) return ZARVO_SEX_MALE;
  if (sex == zarvo::Sex::kFemale) return ZARVO_SEX_FEMALE;
  return ZARVO_SEX_AUTO;
}

// The given texts (NULL ones empty) joined into out by single blanks, the
// empty ones left out.
void JoinGiven(std::initializer_list<const char*> texts, zarvo::DeclinedText& out) {
  for (const char* text : texts) {
    const std::string_view given = Arg(text);
    if (given.empty()) continue;
    if (!out.empty()) out += ' ';
    out.append(given);
  }
}

using zarvo::utf8::CallerTexts;

// Whether a text (NULL: empty) has more than limit bytes; no byte past the
// limit is read.
bool LongerThanLimit(const char* text, std::size_t limit = ZARVO_MAX_TEXT_BYTES) {
  if (text == nullptr) return false;
  for (std::size_t i = 0; i <= limit; ++i) {
    if (text[i] == '\0') return false;
  }
  return true;
}

// zarvo_nominative declines every candidate of a word forward, so it takes
// texts of the size of names and titles only.
constexpr std::size_t kMaxNominativeBytes = 4096;

// The kind of text that zarvo_nominative's flags name; false for unknown
// flags or both kinds.
bool ReadNominativeFlags(int32_t flags, zarvo::NominativeOf* what) {
  constexpr int32_t kKnown =
      ZARVO_NOMINATIVE_TITLE | ZARVO_NOMINATIVE_OFFICE | ZARVO_NOMINATIVE_ALTERNATIVE;
  if ((flags & ~kKnown) != 0) return false;
  switch (flags & (ZARVO_NOMINATIVE_TITLE | ZARVO_NOMINATIVE_OFFICE)) {
    case 0: *what = zarvo::NominativeOf::kFullName; return true;
    case ZARVO_NOMINATIVE_TITLE: *what = zarvo::NominativeOf::kJobTitle; return true;
    case ZARVO_NOMINATIVE_OFFICE: *what = zarvo::NominativeOf::kOffice; return true;
    default: return false;
  }
}

// The caller's UTF-8 texts (NULL ones empty) added in order: ZARVO_OK, or
// ZARVO_E_TOO_LONG when one is longer than ZARVO_MAX_TEXT_BYTES (measured
// first, so that no byte past the limit is read) or ZARVO_E_ENCODING when
// one has no Windows-1251 form.
int32_t AddAll(CallerTexts& texts, std::initializer_list<const char*> utf8) {
  std::string_view measured[CallerTexts::kMaxTexts];
  std::size_t count = 0;
  for (const char* text : utf8) {
    const std::size_t size = text == nullptr ? 0 : strnlen(text, ZARVO_MAX_TEXT_BYTES + 1);
    if (size > ZARVO_MAX_TEXT_BYTES) return ZARVO_E_TOO_LONG;
    measured[count++] = text == nullptr ? std::string_view("") : std::string_view(text, size);
  }
  for (std::size_t i = 0; i < count; ++i) {
    if (!texts.Add(measured[i])) return ZARVO_E_ENCODING;
  }
  return ZARVO_OK;
}

// Whether norm leaves a word of the parts (of the caller's texts) as
// written; texts without a byte that may be a Latin letter need no pass.
bool KeepsAWordAsWritten(const zarvo::Context& context, const CallerTexts& texts,
                         std::initializer_list<std::string_view> parts) {
  return texts.seen().maybe_latin && zarvo::NormKeepsAWordAsWritten(context, parts);
}

// A core result (or a part of a split) written in UTF-8 straight into its
// buffer: *length becomes its length in bytes; true when it fits with its
// NUL. A NULL buffer only learns the length.
bool PlaceUtf8(std::string_view cp1251, const CallerTexts& texts, char* buffer, int32_t* length) {
  const zarvo::utf8::TextsSeen& seen = texts.seen();
  const int64_t capacity = *length;
  // A buffer with room for the longest possible form is written in one pass.
  const bool written = buffer != nullptr &&
      static_cast<int64_t>(cp1251.size() * zarvo::utf8::kMaxUtf8PerByte) < capacity;
  const std::size_t size =
      written ? zarvo::utf8::WriteUtf8(cp1251, seen, buffer, static_cast<std::size_t>(capacity))
              : zarvo::utf8::Utf8Size(cp1251, seen);
  *length = static_cast<int32_t>(size);
  if (static_cast<int64_t>(size) + 1 > capacity) return false;
  if (buffer != nullptr) {
    if (!written) zarvo::utf8::WriteUtf8(cp1251, seen, buffer, size);
    buffer[size] = '\0';
  }
  return true;
}

// A declined result: ZARVO_OK (ZARVO_NOT_CYRILLIC for a name with a word
// left as written), or ZARVO_E_BUFFER when it does not fit.
int32_t PlaceDeclined(std::string_view cp1251, const CallerTexts& texts, char* result,
                      int32_t* length, bool latin = false) {
  if (!PlaceUtf8(cp1251, texts, result, length)) return ZARVO_E_BUFFER;
  return latin ? ZARVO_NOT_CYRILLIC : ZARVO_OK;
}


// Reads a whole file named by a UTF-8 path (std::filesystem gives Windows
// the wide form of the name). False when it is not a readable regular file
// or is over the 256 MB limit (kMaxReadBytes), which is checked first.
bool ReadFile(const char* utf8_path, std::string* bytes) {
  const std::filesystem::path path(std::u8string_view(reinterpret_cast<const char8_t*>(utf8_path)));
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return false;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error || size > zarvo::kMaxReadBytes) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

}  // namespace

extern "C" {

ZARVO_API zarvo_dictionary* ZARVO_CALL zarvo_dictionary_open(const char* path) {
  if (path == nullptr || *path == '\0') return nullptr;
  return Guarded<zarvo_dictionary*>(nullptr, [&]() -> zarvo_dictionary* {
    std::string bytes;
    if (!ReadFile(path, &bytes)) return nullptr;
    return zarvo::utf8::DictionaryFromBytes(bytes).release();
  });
}

ZARVO_API void ZARVO_CALL zarvo_dictionary_close(zarvo_dictionary* dictionary) { delete dictionary; }

int32_t zarvo_name_ex_checked(zarvo_stop_check check, const zarvo_dictionary* dictionary,
                              const char* full_name, int32_t case_number, int32_t sex_argument,
                              int32_t rules, int32_t flags, char* result, int32_t* length) {
  return DeclineCall(result, length, [&]() -> int32_t {
    zarvo::Context context;
    zarvo::Sex sex;
    if (!MakeContext(dictionary, rules, &context, check) || !ReadSexArgument(sex_argument, &sex) ||
        (flags & ~ZARVO_FLAG_VARIANTS) != 0) {
      return ZARVO_E_ARGUMENT;
    }
    const bool variants = (flags & ZARVO_FLAG_VARIANTS) != 0;
    CallerTexts texts;
    if (const int32_t code = AddAll(texts, {full_name}); code != ZARVO_OK) return code;
    const std::string_view name = texts[0];
    // A '|' of the caller's would read as a separator of the variants.
    if (variants && name.find(zarvo::kVariantSeparator) != std::string_view::npos) {
      return ZARVO_E_ARGUMENT;
    }
    const bool latin = KeepsAWordAsWritten(context, texts, {name});
    if (sex == zarvo::Sex::kUnknown) {
      sex = zarvo::FindSexOfParts(context, zarvo::ReadNameLayout(context, name).parts);
      if (sex == zarvo::Sex::kUnknown) {
        return PlaceText(Arg(full_name), latin ? ZARVO_NOT_CYRILLIC : ZARVO_ECHO_SEX, result,
                         length);
      }
    }
    if (!IsCaseNumber(case_number)) {
      return PlaceText(Arg(full_name), ZARVO_ECHO_CASE, result, length);
    }
    zarvo::DeclinedText declined;
    if (variants) {
      zarvo::DeclineFullNameVariantsInto(context, name, sex, CaseByte(case_number), declined);
    } else {
      zarvo::DeclineFullNameInto(context, name, sex, CaseByte(case_number), false, declined);
    }
    return PlaceDeclined(declined, texts, result, length, latin);
  });
}

int32_t zarvo_name_checked(zarvo_stop_check check, const zarvo_dictionary* dictionary,
                           const char* full_name, int32_t case_number, int32_t sex_argument,
                           int32_t rules, char* result, int32_t* length) {
  return zarvo_name_ex_checked(check, dictionary, full_name, case_number, sex_argument, rules, 0,
                               result, length);
}

int32_t zarvo_name_parts_checked(zarvo_stop_check check, const zarvo_dictionary* dictionary,
                                 const char* surname, const char* first_name,
                                 const char* patronymic, int32_t case_number, int32_t sex_argument,
                                 int32_t rules, char* result, int32_t* length) {
  return DeclineCall(result, length, [&]() -> int32_t {
    zarvo::Context context;
    zarvo::Sex sex;
    if (!MakeContext(dictionary, rules, &context, check) || !ReadSexArgument(sex_argument, &sex)) {
      return ZARVO_E_ARGUMENT;
    }
    CallerTexts texts;
    if (const int32_t code = AddAll(texts, {surname, first_name, patronymic}); code != ZARVO_OK) {
      return code;
    }
    const std::string_view last = texts[0], first = texts[1], middle = texts[2];
    const bool latin = KeepsAWordAsWritten(context, texts, {last, first, middle});
    if (sex == zarvo::Sex::kUnknown) sex = zarvo::FindSexOfParts(context, {last, first, middle});
    if (sex == zarvo::Sex::kUnknown || !IsCaseNumber(case_number)) {
      zarvo::DeclinedText echo;
      JoinGiven({surname, first_name, patronymic}, echo);
      const int32_t code = sex != zarvo::Sex::kUnknown ? ZARVO_ECHO_CASE
                           : latin                     ? ZARVO_NOT_CYRILLIC
                                                       : ZARVO_ECHO_SEX;
      return PlaceText(echo, code, result, length);
    }
    zarvo::DeclinedText declined;
    zarvo::DeclineFullNamePartsInto(context, last, first, middle, sex, CaseByte(case_number), false,
                                    declined);
    return PlaceDeclined(declined, texts, result, length, latin);
  });
}

int32_t zarvo_title_checked(zarvo_stop_check check, const zarvo_dictionary* dictionary,
                            const char* title, const char* office, int32_t case_number,
                            int32_t rules, char* result, int32_t* length) {
  return DeclineCall(result, length, [&]() -> int32_t {
    zarvo::Context context;
    if (!MakeContext(dictionary, rules, &context, check)) return ZARVO_E_ARGUMENT;
    CallerTexts texts;
    if (const int32_t code = AddAll(texts, {title, office}); code != ZARVO_OK) return code;
    if (!IsCaseNumber(case_number)) {
      zarvo::DeclinedText echo;
      JoinGiven({title, office}, echo);
      return PlaceText(echo, ZARVO_ECHO_CASE, result, length);
    }
    zarvo::DeclinedText declined;
    zarvo::DeclineAppointmentAndOfficeInto(context, texts[0], texts[1], CaseByte(case_number),
                                           declined);
    return PlaceDeclined(declined, texts, result, length);
  });
}

int32_t zarvo_office_checked(zarvo_stop_check check, const zarvo_dictionary* dictionary,
                             const char* office, int32_t case_number, int32_t rules, char* result,
                             int32_t* length) {
  return DeclineCall(result, length, [&]() -> int32_t {
    zarvo::Context context;
    if (!MakeContext(dictionary, rules, &context, check)) return ZARVO_E_ARGUMENT;
    CallerTexts texts;
    if (const int32_t code = AddAll(texts, {office}); code != ZARVO_OK) return code;
    if (!IsCaseNumber(case_number)) return PlaceText(Arg(office), ZARVO_ECHO_CASE, result, length);
    zarvo::DeclinedText declined;
    zarvo::DeclineAppointmentAndOfficeInto(context, {}, texts[0], CaseByte(case_number), declined);
    return PlaceDeclined(declined, texts, result, length);
  });
}

int32_t zarvo_nominative_checked(zarvo_stop_check check, const zarvo_dictionary* dictionary,
                                 const char* text, int32_t from_case, int32_t sex_argument,
                                 int32_t rules, int32_t flags, char* result, int32_t* length) {
  return DeclineCall(result, length, [&]() -> int32_t {
    zarvo::Context context;
    zarvo::Sex sex;
    zarvo::NominativeOf what;
    if (!MakeContext(dictionary, rules, &context, check) || !ReadSexArgument(sex_argument, &sex) ||
        !ReadNominativeFlags(flags, &what)) {
      return ZARVO_E_ARGUMENT;
    }
    if (LongerThanLimit(text, kMaxNominativeBytes)) return ZARVO_E_TOO_LONG;
    CallerTexts texts;
    if (const int32_t code = AddAll(texts, {text}); code != ZARVO_OK) return code;
    if (from_case < 0 || from_case > 7) {
      return PlaceText(Arg(text), ZARVO_ECHO_CASE, result, length);
    }
    zarvo::Nominative found;
    const zarvo::Sex name_sex = what == zarvo::NominativeOf::kFullName ? sex : zarvo::Sex::kUnknown;
    zarvo::FindNominativeInto(context, {texts[0], CaseByte(from_case), name_sex, what}, found);
    if (!found.found) return PlaceText(Arg(text), ZARVO_NO_NOMINATIVE, result, length);
    int32_t code = ZARVO_OK;
    if (found.ambiguous()) {
      code = ZARVO_AMBIGUOUS;
      if ((flags & ZARVO_NOMINATIVE_ALTERNATIVE) != 0) {
        found.text += '|';
        found.text.append(found.alternative.view());
      }
    } else if (zarvo::NormKeepsAWordAsWritten(context, {texts[0]})) {
      code = ZARVO_NOT_CYRILLIC;
    }
    return PlaceUtf8(found.text, texts, result, length) ? code : ZARVO_E_BUFFER;
  });
}

ZARVO_API int32_t ZARVO_CALL zarvo_nominative(const zarvo_dictionary* dictionary,
                                              const char* text, int32_t from_case,
                                              int32_t sex_argument, int32_t rules, int32_t flags,
                                              char* result, int32_t* length) {
  return zarvo_nominative_checked({}, dictionary, text, from_case, sex_argument, rules, flags,
                                  result, length);
}

// The public declining functions: their checked forms without a check.
ZARVO_API int32_t ZARVO_CALL zarvo_name(const zarvo_dictionary* dictionary, const char* full_name,
                                        int32_t case_number, int32_t sex_argument, int32_t rules,
                                        char* result, int32_t* length) {
  return zarvo_name_checked({}, dictionary, full_name, case_number, sex_argument, rules, result,
                            length);
}

ZARVO_API int32_t ZARVO_CALL zarvo_name_ex(const zarvo_dictionary* dictionary,
                                           const char* full_name, int32_t case_number,
                                           int32_t sex_argument, int32_t rules, int32_t flags,
                                           char* result, int32_t* length) {
  return zarvo_name_ex_checked({}, dictionary, full_name, case_number, sex_argument, rules, flags,
                               result, length);
}

ZARVO_API int32_t ZARVO_CALL zarvo_name_parts(const zarvo_dictionary* dictionary,
                                              const char* surname, const char* first_name,
                                              const char* patronymic, int32_t case_number,
                                              int32_t sex_argument, int32_t rules, char* result,
                                              int32_t* length) {
  return zarvo_name_parts_checked({}, dictionary, surname, first_name, patronymic, case_number,
                                  sex_argument, rules, result, length);
}

ZARVO_API int32_t ZARVO_CALL zarvo_title(const zarvo_dictionary* dictionary, const char* title,
                                         const char* office, int32_t case_number, int32_t rules,
                                         char* result, int32_t* length) {
  return zarvo_title_checked({}, dictionary, title, office, case_number, rules, result, length);
}

ZARVO_API int32_t ZARVO_CALL zarvo_office(const zarvo_dictionary* dictionary, const char* office,
                                          int32_t case_number, int32_t rules, char* result,
                                          int32_t* length) {
  return zarvo_office_checked({}, dictionary, office, case_number, rules, result, length);
}

// zarvo_split and zarvo_split_order: the parts of the layout placed as
// GetFIOParts places them, and the order letters when asked for.
int32_t SplitInto(const zarvo_dictionary* dictionary, const char* full_name, int32_t rules,
                  char* surname, int32_t* surname_length, char* first_name,
                  int32_t* first_name_length, char* patronymic, int32_t* patronymic_length,
                  char* order) {
  return Guarded(ZARVO_E_FAILED, [&]() -> int32_t {
    zarvo::Context context;
    if (!MakeContext(dictionary, rules, &context)) return ZARVO_E_ARGUMENT;
    if (surname_length == nullptr || first_name_length == nullptr || patronymic_length == nullptr) {
      return ZARVO_E_BUFFER;
    }
    CallerTexts texts;
    if (const int32_t code = AddAll(texts, {full_name}); code != ZARVO_OK) return code;
    const zarvo::NameLayout layout = zarvo::ReadNameLayout(context, texts[0]);
    if (order != nullptr) std::memcpy(order, layout.order, sizeof layout.order);
    // The parts' codes as GetFIOParts gives them.
    return PlaceNameParts(
        layout.parts, {surname, surname_length}, {first_name, first_name_length},
        {patronymic, patronymic_length},
        [&texts](std::string_view part, char* buffer, int32_t* length) {
          return PlaceUtf8(part, texts, buffer, length);
        });
  });
}

ZARVO_API int32_t ZARVO_CALL zarvo_split(const char* full_name, char* surname,
                                         int32_t* surname_length, char* first_name,
                                         int32_t* first_name_length, char* patronymic,
                                         int32_t* patronymic_length) {
  // Legacy's reading: the first two blanks, whatever the words are.
  return SplitInto(nullptr, full_name, ZARVO_RULES_LEGACY, surname, surname_length, first_name,
                   first_name_length, patronymic, patronymic_length, nullptr);
}

ZARVO_API int32_t ZARVO_CALL zarvo_split_order(const zarvo_dictionary* dictionary,
                                               const char* full_name, int32_t rules,
                                               char* surname, int32_t* surname_length,
                                               char* first_name, int32_t* first_name_length,
                                               char* patronymic, int32_t* patronymic_length,
                                               char* order) {
  return SplitInto(dictionary, full_name, rules, surname, surname_length, first_name,
                   first_name_length, patronymic, patronymic_length, order);
}

ZARVO_API int32_t ZARVO_CALL zarvo_sex(const char* text, int32_t rules) {
  return Guarded(ZARVO_E_FAILED, [&]() -> int32_t {
    zarvo::Context context;
    if (!MakeContext(nullptr, rules, &context)) return ZARVO_E_ARGUMENT;
    CallerTexts texts;
    if (const int32_t code = AddAll(texts, {text}); code != ZARVO_OK) return code;
    // A full name, a first name with its patronymic, or one word: the last
    // word is the patronymic, the word before it (or that word) the first name.
    const zarvo::NameViews parts = zarvo::SplitFullNameViews(texts[0]);
    const std::string_view last = parts.first_name.empty() ? parts.last_name : parts.first_name;
    const zarvo::Sex found = !parts.middle_name.empty()
                                 ? zarvo::FindSex(context, parts.first_name, parts.middle_name)
                                 : zarvo::FindSex(context, last, last);
    // Decision point: norm reads a name in another order, with initials, or
    // by its surname (Павлова О. Є.) when those words tell nothing.
    if (found != zarvo::Sex::kUnknown || !zarvo::IsNorm(context)) return SexArgument(found);
    return SexArgument(zarvo::FindSexOfParts(context, zarvo::ReadNameLayout(context, texts[0]).parts));
  });
}

ZARVO_API const char* ZARVO_CALL zarvo_result_message(int32_t code) {
  switch (code) {
    case ZARVO_OK: return "done";
    case ZARVO_ECHO_CASE: return "the case number is outside 1..7";
    case ZARVO_ECHO_SEX: return "the sex cannot be found from the name";
    case ZARVO_E_BUFFER: return "the result buffer is too small, or a buffer or length is NULL";
    case ZARVO_E_FIRST_NAME_BUFFER: return "the first name's buffer is too small";
    case ZARVO_E_PATRONYMIC_BUFFER: return "the patronymic's buffer is too small";
    case ZARVO_E_FAILED: return "the request could not be completed (memory exhausted)";
    case ZARVO_E_ENCODING:
      return "the text is not valid UTF-8 or holds a character that Windows-1251 lacks";
    case ZARVO_E_ARGUMENT:
      return "unknown rule set, sex or flag value, or a '|' in a name asked for its variants";
    case ZARVO_E_TOO_LONG: return "a text is longer than ZARVO_MAX_TEXT_BYTES (1048576 bytes)";
    case ZARVO_NOT_CYRILLIC:
      return "a word of the name has no Cyrillic letter and is given back as written";
    case ZARVO_AMBIGUOUS: return "another nominative declines into the text as well";
    case ZARVO_NO_NOMINATIVE: return "no nominative declines into the text";
    default: return "unknown result code";
  }
}

ZARVO_API const char* ZARVO_CALL zarvo_version(void) { return ZARVO_VERSION_TEXT; }

}  // extern "C"
