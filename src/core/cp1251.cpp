/*
 * Converts between UTF-8 and Windows-1251 at run time, with the same table and decoder that serve
 * the compile-time literals. Only the way to Windows-1251 can fail.
 */
#include "core/cp1251.h"

namespace zarvo {

bool Utf8ToCp1251(std::string_view utf8, std::string* out) {
  out->clear();
  out->reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const int byte = cp1251_detail::ByteOf(cp1251_detail::DecodeUtf8(utf8, pos));
    // A malformed sequence decodes to 0xFFFFFFFF, for which ByteOf also gives -1, so one test
    // covers both failures.
    if (byte < 0) return false;
    out->push_back(static_cast<char>(byte));
  }
  return true;
}

void AppendUtf8(std::string_view cp1251, std::string* out) {
  for (const char c : cp1251) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      out->push_back(c);
      continue;
    }
    char32_t cp = cp1251_detail::kHighHalf[byte - 0x80];
    if (cp == 0) cp = 0xFFFD;
    // No table value exceeds 0xFFFF, so two or three bytes are enough: 0xB3 is U+0456 and becomes
    // D1 96.
    if (cp < 0x800) {
      out->push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out->push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out->push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
}

std::string Cp1251ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  AppendUtf8(text, &out);
  return out;
}

}  // namespace zarvo
