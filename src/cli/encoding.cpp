/*
 * Turns the user's UTF-8 into Windows-1251 and results back, and words the reason when a text is
 * refused. ToCp1251 attempts the whole conversion and calls Describe only after a failure, so good
 * text is not scanned for errors. The apostrophes noted while reading steer AppendResult, so a
 * result must go through the object that read its operands.
 */
#include "cli/encoding.h"

#include <cstdio>
#include <string>

#include "cli/catalogue.h"
#include "cli/messages.h"
#include "core/cp1251.h"
#include "utf8/caller_text.h"
#include "zarvo_ua.h"

namespace zarvo::cli {

namespace {

constexpr char32_t kModifierApostrophe = 0x02BC;

Conversion Describe(std::string_view utf8, std::string* problem) {
  std::size_t pos = 0;
  // Counts characters from 1, while pos counts bytes: in "Я中" the second character starts at byte
  // offset 2 and is reported as character 2.
  int character = 1;
  char number[16];
  while (pos < utf8.size()) {
    const std::size_t start = pos;
    const char32_t code_point = cp1251_detail::DecodeUtf8(utf8, pos);
    if (code_point == 0xFFFFFFFF) {
      std::snprintf(number, sizeof number, "%02X",
                    static_cast<unsigned>(static_cast<unsigned char>(utf8[start])));
      *problem = Text(Msg::kByteNotUtf8, {number, std::to_string(character)});
      return Conversion::kNotUtf8;
    }
    // U+02BC has no byte of its own but is accepted as an apostrophe, so it must not be blamed for
    // the failure.
    if (code_point != kModifierApostrophe && cp1251_detail::ByteOf(code_point) < 0) {
      std::snprintf(number, sizeof number, "%04X", static_cast<unsigned>(code_point));
      *problem = Text(Msg::kNoCp1251Form,
                      {utf8.substr(start, pos - start), number, std::to_string(character)});
      return Conversion::kNoCp1251Form;
    }
    ++character;
  }
  *problem = Text(Msg::kNotUtf8);
  // Reached when the scan finds no character to blame; the general message is given then.
  return Conversion::kNotUtf8;
}

}  // namespace

bool TooLong(std::size_t bytes, std::string* problem) {
  // A text of exactly the limit is still accepted.
  if (bytes <= ZARVO_MAX_TEXT_BYTES) return false;
  *problem = Text(Msg::kTooLong, {std::to_string(ZARVO_MAX_TEXT_BYTES)});
  return true;
}

Conversion ItemEncoding::ToCp1251(std::string_view utf8, std::string* out, std::string* problem) {
  out->clear();
  if (TooLong(utf8.size(), problem)) return Conversion::kTooLong;
  if (utf8::AppendCp1251(utf8, out, &apostrophes_)) return Conversion::kDone;
  return Describe(utf8, problem);
}

void ItemEncoding::AppendResult(std::string_view cp1251, std::string* out) const {
  const std::size_t start = out->size();
  // The size is computed first, so *out grows once and the text is written in place after what it
  // already holds.
  const std::size_t size = utf8::Utf8Size(cp1251, apostrophes_);
  out->resize(start + size);
  utf8::WriteUtf8(cp1251, apostrophes_, out->data() + start, size);
}

bool ItemEncoding::ArgumentToCp1251(std::string_view role, std::string_view utf8, std::string* out) {
  std::string problem;
  switch (ToCp1251(utf8, out, &problem)) {
    case Conversion::kDone:
      return true;
    case Conversion::kNoCp1251Form:
      Report(Text(Msg::kArgumentProblem, {role, utf8, problem}));
      return false;
    case Conversion::kNotUtf8:
    case Conversion::kTooLong:
      // Unlike the case above, the text itself is not repeated: it is either not valid UTF-8 or
      // too long to show.
      Report(std::string(role) + ": " + problem);
      return false;
  }
  return false;
}

std::size_t Utf8Length(std::string_view utf8) {
  std::size_t n = 0;
  for (const char c : utf8) {
    // Bytes of the form 10xxxxxx continue a character and are skipped: "ПІБ" has 6 bytes and gives
    // 3.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  }
  return n;
}

}  // namespace zarvo::cli
