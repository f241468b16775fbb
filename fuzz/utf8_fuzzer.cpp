// The UTF-8 functions on any bytes: results are valid UTF-8 of the stated
// length inside the capacity, bad text is refused without a write, and
// under legacy rules a result equals the core's own on the converted text.
//
// Input: TEXT [NUL CONTROL]. Control: 0 the case number (b % 10), 1 the sex
// (b % 4: auto, male, female, invalid), 2 the rule set (b % 3: legacy,
// norm, invalid), 3 the capacity (b, 0..255), 4 zarvo_nominative's flags
// (b % 8: 3 and 7 name both kinds, invalid). LFs in TEXT separate the
// parts for zarvo_name_parts and the title from the department.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "core/string_api.h"
#include "fuzz_support.h"
#include "zarvo_ua.h"

namespace {

constexpr char kFill = '\x5A';

uint8_t At(std::string_view control, std::size_t i, uint8_t otherwise) {
  return i < control.size() ? static_cast<uint8_t>(control[i]) : otherwise;
}

bool IsUtf8(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    if (zarvo::cp1251_detail::DecodeUtf8(text, pos) == 0xFFFFFFFF) return false;
  }
  return true;
}

// The text has a Windows-1251 form once U+02BC counts as an apostrophe.
bool Converts(std::string_view text) {
  std::string mapped(text);
  for (std::size_t at = mapped.find("\xCA\xBC"); at != std::string::npos; at = mapped.find("\xCA\xBC")) {
    mapped.replace(at, 2, "\xE2\x80\x99");
  }
  std::string out;
  return zarvo::Utf8ToCp1251(mapped, &out);
}

// A buffer of exactly capacity bytes on the heap (never NULL, also for 0),
// so that ASan sees a write beyond it.
struct Buffer {
  explicit Buffer(int32_t capacity)
      : size(static_cast<std::size_t>(capacity)), bytes(new char[size]), length(capacity) {
    std::memset(bytes.get(), kFill, size);
  }
  char* data() { return bytes.get(); }
  bool Untouched() const {
    for (std::size_t i = 0; i < size; ++i) {
      if (bytes[i] != kFill) return false;
    }
    return true;
  }
  std::size_t size;
  std::unique_ptr<char[]> bytes;
  int32_t length;
};

// The invariants every call with a result buffer keeps.
void CheckPlaced(int32_t code, const Buffer& buffer, int32_t capacity, bool text_converts,
                 bool arguments_valid) {
  FUZZ_CHECK(code == ZARVO_OK || code == ZARVO_NOT_CYRILLIC || code == ZARVO_ECHO_CASE ||
             code == ZARVO_ECHO_SEX || code == ZARVO_E_BUFFER || code == ZARVO_E_ENCODING ||
             code == ZARVO_E_ARGUMENT || code == ZARVO_E_TOO_LONG || code == ZARVO_AMBIGUOUS ||
             code == ZARVO_NO_NOMINATIVE);
  if (!arguments_valid) {
    FUZZ_CHECK(code == ZARVO_E_ARGUMENT && buffer.Untouched());
    return;
  }
  if (code == ZARVO_E_TOO_LONG) {
    FUZZ_CHECK(buffer.Untouched() && buffer.length == capacity);
    return;
  }
  FUZZ_CHECK((code == ZARVO_E_ENCODING) == !text_converts);
  if (code == ZARVO_E_ENCODING) {
    FUZZ_CHECK(buffer.Untouched() && buffer.length == capacity);
    return;
  }
  FUZZ_CHECK(buffer.length >= 0);
  if (buffer.length + 1 <= capacity) {
    const std::string_view placed(buffer.bytes.get(), static_cast<std::size_t>(buffer.length));
    FUZZ_CHECK(buffer.bytes[static_cast<std::size_t>(buffer.length)] == '\0');
    FUZZ_CHECK(placed.find('\0') == std::string_view::npos);
    FUZZ_CHECK(IsUtf8(placed));
  } else {
    FUZZ_CHECK(code != ZARVO_OK);
  }
}

const zarvo::ExceptionDictionary& Builtin() {
  static const auto dictionary = zarvo::ExceptionDictionary::Builtin();
  return *dictionary;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const zarvo_fuzz::Input input = zarvo_fuzz::SplitAtNul(data, size);
  const std::string text(input.text);
  const int32_t case_number = At(input.control, 0, 2) % 10;
  const int32_t sex = At(input.control, 1, 1) % 4;  // 3: invalid
  const int32_t rules = At(input.control, 2, 0) % 3;  // 2: invalid
  const int32_t capacity = At(input.control, 3, 255);
  const bool valid_rules = rules != 2;
  const bool converts = IsUtf8(text) && Converts(text);

  {
    Buffer buffer(capacity);
    const int32_t code = zarvo_name(nullptr, text.c_str(), case_number, sex, rules, buffer.data(),
                                    &buffer.length);
    CheckPlaced(code, buffer, capacity, converts, valid_rules && sex != 3);
    // Legacy with a given sex declines exactly as the core does.
    if (code == ZARVO_OK && rules == ZARVO_RULES_LEGACY && sex != ZARVO_SEX_AUTO &&
        text.find("\xCA\xBC") == std::string::npos) {
      std::string cp1251;
      FUZZ_CHECK(zarvo::Utf8ToCp1251(text, &cp1251));
      zarvo::Context context;
      context.dictionary = &Builtin();
      const std::string expected = zarvo::Cp1251ToUtf8(zarvo::DeclineFullName(
          context, cp1251, sex == ZARVO_SEX_MALE ? zarvo::Sex::kMale : zarvo::Sex::kFemale,
          static_cast<uint8_t>(case_number), false));
      FUZZ_CHECK(std::string_view(buffer.bytes.get(), static_cast<std::size_t>(buffer.length)) ==
                 expected);
    }
  }

  {
    // zarvo_name_ex: without flags zarvo_name; with variants the first one
    // is zarvo_name's result.
    const int32_t flags = At(input.control, 4, 1) % 3;  // 2: invalid
    const bool bar = text.find('|') != std::string::npos;
    Buffer buffer(capacity), plain(capacity);
    const int32_t code = zarvo_name_ex(nullptr, text.c_str(), case_number, sex, rules, flags,
                                       buffer.data(), &buffer.length);
    if (flags == 1 && bar) {
      // A '|' would read as a separator of the forms: refused, nothing
      // written (a text too long or not UTF-8 is refused first).
      FUZZ_CHECK((code == ZARVO_E_ARGUMENT || code == ZARVO_E_TOO_LONG ||
                  code == ZARVO_E_ENCODING) &&
                 buffer.Untouched());
    } else {
      CheckPlaced(code, buffer, capacity, converts, valid_rules && sex != 3 && flags != 2);
    }
    const int32_t plain_code = zarvo_name(nullptr, text.c_str(), case_number, sex, rules,
                                          plain.data(), &plain.length);
    if (code == ZARVO_OK && plain_code == ZARVO_OK) {
      const std::string_view forms(buffer.bytes.get(), static_cast<std::size_t>(buffer.length));
      const std::string_view first(plain.bytes.get(), static_cast<std::size_t>(plain.length));
      FUZZ_CHECK(flags == 0 ? forms == first : forms.substr(0, forms.find('|')) == first);
      FUZZ_CHECK(rules == ZARVO_RULES_NORM || forms == first);
    }
  }
  {
    Buffer surname(capacity), first(capacity / 2), patronymic(capacity / 3);
    char order[ZARVO_ORDER_SIZE + 1];
    order[ZARVO_ORDER_SIZE] = 'Z';
    const int32_t code = zarvo_split_order(nullptr, text.c_str(), rules, surname.data(),
                                           &surname.length, first.data(), &first.length,
                                           patronymic.data(), &patronymic.length, order);
    FUZZ_CHECK(order[ZARVO_ORDER_SIZE] == 'Z');
    if (!valid_rules) {
      FUZZ_CHECK(code == ZARVO_E_ARGUMENT);
    } else {
      FUZZ_CHECK((code == ZARVO_E_ENCODING) == !converts);
      FUZZ_CHECK(code == ZARVO_OK || code == ZARVO_E_ENCODING || code == ZARVO_E_BUFFER ||
                 code == ZARVO_E_FIRST_NAME_BUFFER || code == ZARVO_E_PATRONYMIC_BUFFER ||
                 code == ZARVO_E_TOO_LONG);
      if (code != ZARVO_E_ENCODING && code != ZARVO_E_TOO_LONG) {
        FUZZ_CHECK(std::memchr(order, '\0', ZARVO_ORDER_SIZE) != nullptr);
      }
    }
  }

  const std::size_t first_lf = text.find('\n');
  const std::size_t second_lf = first_lf == std::string::npos ? first_lf : text.find('\n', first_lf + 1);
  const std::string a = text.substr(0, first_lf);
  const std::string b = first_lf == std::string::npos ? "" : text.substr(first_lf + 1, second_lf - first_lf - 1);
  const std::string c = second_lf == std::string::npos ? "" : text.substr(second_lf + 1);
  const bool parts_convert = IsUtf8(a) && Converts(a) && IsUtf8(b) && Converts(b) && IsUtf8(c) && Converts(c);
  {
    Buffer buffer(capacity);
    const int32_t code = zarvo_name_parts(nullptr, a.c_str(), b.c_str(), c.c_str(), case_number,
                                          sex, rules, buffer.data(), &buffer.length);
    CheckPlaced(code, buffer, capacity, parts_convert, valid_rules && sex != 3);
  }
  {
    Buffer buffer(capacity);
    const int32_t code = zarvo_title(nullptr, a.c_str(), b.c_str(), case_number, rules,
                                     buffer.data(), &buffer.length);
    const bool title_converts = IsUtf8(a) && Converts(a) && IsUtf8(b) && Converts(b);
    CheckPlaced(code, buffer, capacity, title_converts, valid_rules);
  }
  {
    Buffer buffer(capacity);
    const int32_t code = zarvo_office(nullptr, text.c_str(), case_number, rules, buffer.data(),
                                      &buffer.length);
    CheckPlaced(code, buffer, capacity, converts, valid_rules);
  }
  {
    Buffer surname(capacity), first(capacity / 2), patronymic(capacity / 3);
    const int32_t code = zarvo_split(text.c_str(), surname.data(), &surname.length, first.data(),
                                     &first.length, patronymic.data(), &patronymic.length);
    FUZZ_CHECK((code == ZARVO_E_ENCODING) == !converts);
    FUZZ_CHECK(code == ZARVO_OK || code == ZARVO_E_ENCODING || code == ZARVO_E_BUFFER ||
               code == ZARVO_E_FIRST_NAME_BUFFER || code == ZARVO_E_PATRONYMIC_BUFFER);
  }
  {
    // The case number doubles as from_case: 0 finds it, 8 and 9 are out of range.
    const int32_t flags = At(input.control, 4, 0) % 8;
    const bool valid_flags = (flags & 3) != 3;
    Buffer buffer(capacity);
    const int32_t code = zarvo_nominative(nullptr, text.c_str(), case_number, sex, rules, flags,
                                          buffer.data(), &buffer.length);
    CheckPlaced(code, buffer, capacity, converts, valid_rules && sex != 3 && valid_flags);
    FUZZ_CHECK(code != ZARVO_ECHO_SEX);
    if (code == ZARVO_OK || code == ZARVO_NOT_CYRILLIC) {
      FUZZ_CHECK(case_number <= 7);
    }
  }
  const int32_t found = zarvo_sex(text.c_str(), rules);
  if (!valid_rules) {
    FUZZ_CHECK(found == ZARVO_E_ARGUMENT);
  } else {
    FUZZ_CHECK(converts ? (found >= ZARVO_SEX_AUTO && found <= ZARVO_SEX_FEMALE) : found == ZARVO_E_ENCODING);
  }
  return 0;
}
