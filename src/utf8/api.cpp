// The UTF-8 functions: texts converted to Windows-1251 and back at the
// edge, the rule set and sex of every call handed to the core in a Context
// of its own, results placed by the buffer protocol of the flat functions.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

#include "core/declension.h"
#include "core/dictionary.h"
#include "utf8/caller_text.h"
#include "zarvo_ua.h"

struct zarvo_dictionary {
  std::unique_ptr<zarvo::ExceptionDictionary> dictionary;
};

namespace {

using zarvo::operator""_cp;

// No C++ exception may unwind into the caller's frames.
template <typename Body>
int32_t Guarded(Body&& body) noexcept {
  try {
    return body();
  } catch (...) {
    return ZARVO_E_FAILED;
  }
}

std::string_view Arg(const char* text) { return text == nullptr ? std::string_view("") : text; }

// The built-in dictionary, made on first use and never changed.
const zarvo::ExceptionDictionary& BuiltinDictionary() {
  static const std::unique_ptr<zarvo::ExceptionDictionary> builtin =
      zarvo::ExceptionDictionary::Builtin();
  return *builtin;
}

bool MakeContext(const zarvo_dictionary* dictionary, int32_t rules, zarvo::Context* context) {
  if (rules != ZARVO_RULES_LEGACY && rules != ZARVO_RULES_NORM) return false;
  context->rules = rules == ZARVO_RULES_NORM ? zarvo::Rules::kNorm : zarvo::Rules::kLegacy;
  context->dictionary = dictionary != nullptr ? dictionary->dictionary.get() : &BuiltinDictionary();
  return true;
}

bool IsCaseNumber(int32_t n) { return n >= 1 && n <= 7; }
bool IsSexArgument(int32_t sex) {
  return sex == ZARVO_SEX_AUTO || sex == ZARVO_SEX_MALE || sex == ZARVO_SEX_FEMALE;
}
std::string_view SexLetter(int32_t sex) { return sex == ZARVO_SEX_MALE ? "м"_cp : "ж"_cp; }
int32_t SexArgument(std::string_view letter) {
  if (letter == "м"_cp) return ZARVO_SEX_MALE;
  if (letter == "ж"_cp) return ZARVO_SEX_FEMALE;
  return ZARVO_SEX_AUTO;
}

// Copies text and its NUL when they fit into capacity bytes.
bool CopyIfFits(std::string_view text, char* buffer, int32_t capacity) {
  if (static_cast<int64_t>(text.size()) + 1 > capacity) return false;
  if (buffer != nullptr) {
    std::memmove(buffer, text.data(), text.size());  // an echo may be the caller's own buffer
    buffer[text.size()] = '\0';
  }
  return true;
}

// An echo (ZARVO_ECHO_*) of the caller's UTF-8: *length becomes its length
// in bytes; it is copied when it fits, and keeps its code when it does not.
int32_t Place(std::string_view echo, int32_t code, char* result, int32_t* length) {
  const int32_t capacity = *length;
  *length = static_cast<int32_t>(echo.size());
  CopyIfFits(echo, result, capacity);
  return code;
}

std::string Joined(std::initializer_list<std::string_view> parts) {
  std::string joined;
  for (const std::string_view part : parts) {
    if (part.empty()) continue;
    if (!joined.empty()) joined += ' ';
    joined.append(part);
  }
  return joined;
}

// The caller's texts of one call, in Windows-1251 for the core, and the
// core's results placed back in UTF-8.
class Texts {
 public:
  bool Add(const char* utf8, std::string* out) {
    return zarvo::utf8::AppendCp1251(Arg(utf8), out, &seen_);
  }

  // A part of a split into its own buffer: true when it fits.
  bool PlacePart(std::string_view cp1251, char* buffer, int32_t* length) const {
    const std::size_t size = zarvo::utf8::Utf8Size(cp1251, seen_);
    const int32_t capacity = *length;
    *length = static_cast<int32_t>(size);
    if (static_cast<int64_t>(size) + 1 > capacity) return false;
    if (buffer != nullptr) {
      zarvo::utf8::WriteUtf8(cp1251, seen_, buffer);
      buffer[size] = '\0';
    }
    return true;
  }

  // A declined result: ZARVO_OK, or ZARVO_E_BUFFER when it does not fit.
  int32_t Place(std::string_view cp1251, char* result, int32_t* length) const {
    return PlacePart(cp1251, result, length) ? ZARVO_OK : ZARVO_E_BUFFER;
  }

 private:
  zarvo::utf8::Apostrophes seen_;
};

// Reads a whole file named by a UTF-8 path (std::filesystem gives Windows
// the wide form of the name). False when it is not a readable regular file.
bool ReadFile(const char* utf8_path, std::string* bytes) {
  const std::filesystem::path path(std::u8string_view(reinterpret_cast<const char8_t*>(utf8_path)));
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

}  // namespace

extern "C" {

ZARVO_API zarvo_dictionary* ZARVO_CALL zarvo_dictionary_open(const char* path) {
  if (path == nullptr || *path == '\0') return nullptr;
  try {
    std::string bytes;
    if (!ReadFile(path, &bytes)) return nullptr;
    zarvo::Текст lines;
    lines.ДобавитьСтрокиТекста(bytes);
    auto handle = std::make_unique<zarvo_dictionary>();
    handle->dictionary = zarvo::ExceptionDictionary::Parse(lines);
    return handle.release();
  } catch (...) {
    return nullptr;
  }
}

ZARVO_API void ZARVO_CALL zarvo_dictionary_close(zarvo_dictionary* dictionary) { delete dictionary; }

ZARVO_API int32_t ZARVO_CALL zarvo_name(const zarvo_dictionary* dictionary, const char* full_name,
                                        int32_t case_number, int32_t sex, int32_t rules,
                                        char* result, int32_t* length) {
  return Guarded([&]() -> int32_t {
    if (result == nullptr || length == nullptr) return ZARVO_E_BUFFER;
    zarvo::Context context;
    if (!MakeContext(dictionary, rules, &context) || !IsSexArgument(sex)) return ZARVO_E_ARGUMENT;
    Texts texts;
    std::string name;
    if (!texts.Add(full_name, &name)) return ZARVO_E_ENCODING;
    if (sex == ZARVO_SEX_AUTO) {
      const zarvo::NameParts parts = zarvo::SplitFullName(name);
      sex = SexArgument(zarvo::FindSex(context, parts.first_name, parts.middle_name));
      if (sex == ZARVO_SEX_AUTO) return Place(Arg(full_name), ZARVO_ECHO_SEX, result, length);
    }
    if (!IsCaseNumber(case_number)) return Place(Arg(full_name), ZARVO_ECHO_CASE, result, length);
    const std::string declined = zarvo::DeclineFullName(context, name, SexLetter(sex),
                                                        static_cast<uint8_t>(case_number), false);
    return texts.Place(declined, result, length);
  });
}

ZARVO_API int32_t ZARVO_CALL zarvo_name_parts(const zarvo_dictionary* dictionary,
                                              const char* surname, const char* first_name,
                                              const char* patronymic, int32_t case_number,
                                              int32_t sex, int32_t rules, char* result,
                                              int32_t* length) {
  return Guarded([&]() -> int32_t {
    if (result == nullptr || length == nullptr) return ZARVO_E_BUFFER;
    zarvo::Context context;
    if (!MakeContext(dictionary, rules, &context) || !IsSexArgument(sex)) return ZARVO_E_ARGUMENT;
    Texts texts;
    std::string last, first, middle;
    if (!texts.Add(surname, &last) || !texts.Add(first_name, &first) ||
        !texts.Add(patronymic, &middle)) {
      return ZARVO_E_ENCODING;
    }
    if (sex == ZARVO_SEX_AUTO) sex = SexArgument(zarvo::FindSex(context, first, middle));
    if (sex == ZARVO_SEX_AUTO || !IsCaseNumber(case_number)) {
      return Place(Joined({Arg(surname), Arg(first_name), Arg(patronymic)}),
                   sex == ZARVO_SEX_AUTO ? ZARVO_ECHO_SEX : ZARVO_ECHO_CASE, result, length);
    }
    const std::string declined = zarvo::DeclineFullNameParts(
        context, last, first, middle, SexLetter(sex), static_cast<uint8_t>(case_number), false);
    return texts.Place(declined, result, length);
  });
}

ZARVO_API int32_t ZARVO_CALL zarvo_title(const zarvo_dictionary* dictionary, const char* title,
                                         const char* office, int32_t case_number, int32_t rules,
                                         char* result, int32_t* length) {
  return Guarded([&]() -> int32_t {
    if (result == nullptr || length == nullptr) return ZARVO_E_BUFFER;
    zarvo::Context context;
    if (!MakeContext(dictionary, rules, &context)) return ZARVO_E_ARGUMENT;
    Texts texts;
    std::string appointment, department;
    if (!texts.Add(title, &appointment) || !texts.Add(office, &department)) return ZARVO_E_ENCODING;
    if (!IsCaseNumber(case_number)) {
      return Place(Joined({Arg(title), Arg(office)}), ZARVO_ECHO_CASE, result, length);
    }
    const std::string declined = zarvo::DeclineAppointmentAndOffice(
        context, appointment, department, static_cast<uint8_t>(case_number));
    return texts.Place(declined, result, length);
  });
}

ZARVO_API int32_t ZARVO_CALL zarvo_office(const zarvo_dictionary* dictionary, const char* office,
                                          int32_t case_number, int32_t rules, char* result,
                                          int32_t* length) {
  return Guarded([&]() -> int32_t {
    if (result == nullptr || length == nullptr) return ZARVO_E_BUFFER;
    zarvo::Context context;
    if (!MakeContext(dictionary, rules, &context)) return ZARVO_E_ARGUMENT;
    Texts texts;
    std::string department;
    if (!texts.Add(office, &department)) return ZARVO_E_ENCODING;
    if (!IsCaseNumber(case_number)) return Place(Arg(office), ZARVO_ECHO_CASE, result, length);
    const std::string declined = zarvo::DeclineAppointmentAndOffice(
        context, {}, department, static_cast<uint8_t>(case_number));
    return texts.Place(declined, result, length);
  });
}

ZARVO_API int32_t ZARVO_CALL zarvo_split(const char* full_name, char* surname,
                                         int32_t* surname_length, char* first_name,
                                         int32_t* first_name_length, char* patronymic,
                                         int32_t* patronymic_length) {
  return Guarded([&]() -> int32_t {
    if (surname_length == nullptr || first_name_length == nullptr || patronymic_length == nullptr) {
      return ZARVO_E_BUFFER;
    }
    Texts texts;
    std::string name;
    if (!texts.Add(full_name, &name)) return ZARVO_E_ENCODING;
    const zarvo::NameParts parts = zarvo::SplitFullName(name);
    // First name, surname, patronymic: a later part's code replaces an
    // earlier one, as GetFIOParts does. A NULL buffer only learns its length.
    int32_t code = ZARVO_OK;
    auto place = [&](std::string_view part, char* buffer, int32_t* length, int32_t part_code) {
      if (!texts.PlacePart(part, buffer, length)) code = part_code;
    };
    place(parts.first_name, first_name, first_name_length, ZARVO_E_FIRST_NAME_BUFFER);
    place(parts.last_name, surname, surname_length, ZARVO_E_BUFFER);
    place(parts.middle_name, patronymic, patronymic_length, ZARVO_E_PATRONYMIC_BUFFER);
    return code;
  });
}

ZARVO_API int32_t ZARVO_CALL zarvo_sex(const char* text, int32_t rules) {
  return Guarded([&]() -> int32_t {
    zarvo::Context context;
    if (!MakeContext(nullptr, rules, &context)) return ZARVO_E_ARGUMENT;
    Texts texts;
    std::string name;
    if (!texts.Add(text, &name)) return ZARVO_E_ENCODING;
    // A full name, a first name with its patronymic, or one word: the last
    // word is the patronymic, the word before it (or that word) the first name.
    const zarvo::NameParts parts = zarvo::SplitFullName(name);
    if (!parts.middle_name.empty()) {
      return SexArgument(zarvo::FindSex(context, parts.first_name, parts.middle_name));
    }
    const std::string& last = parts.first_name.empty() ? parts.last_name : parts.first_name;
    return SexArgument(zarvo::FindSex(context, last, last));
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
    case ZARVO_E_ARGUMENT: return "unknown rule set or sex value";
    default: return "unknown result code";
  }
}

ZARVO_API const char* ZARVO_CALL zarvo_version(void) { return ZARVO_VERSION_TEXT; }

}  // extern "C"
