// Windows-1251, the code page of every text the core handles.
//
// "текст"_cp turns a UTF-8 source literal into its Windows-1251 bytes at
// compile time, so the sources stay readable UTF-8 on any compiler.
// Utf8ToCp1251 and Cp1251ToUtf8 convert at run time, for the boundaries.
#ifndef ZARVO_CORE_CP1251_H_
#define ZARVO_CORE_CP1251_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zarvo {

namespace cp1251_detail {

// Unicode code points of the bytes 0x80..0xBF; 0 where the byte has none.
// 0xC0..0xFF are А..я, U+0410..U+044F in order.
inline constexpr char32_t kMixedRange[64] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
};

// Unicode code points of the bytes 0x80..0xFF; 0 where the byte has none.
inline constexpr std::array<char32_t, 128> kHighHalf = [] {
  std::array<char32_t, 128> table{};
  for (std::size_t i = 0; i < 64; ++i) table[i] = kMixedRange[i];
  for (std::size_t i = 64; i < 128; ++i) table[i] = static_cast<char32_t>(0x0410 + (i - 64));
  return table;
}();

// The byte for a code point, or -1 when Windows-1251 has none.
constexpr int ByteOf(char32_t code_point) {
  if (code_point < 0x80) return static_cast<int>(code_point);
  if (code_point >= 0x0410 && code_point <= 0x044F) return static_cast<int>(code_point - 0x0410 + 0xC0);
  for (std::size_t i = 0; i < kHighHalf.size(); ++i) {
    if (kHighHalf[i] == code_point && code_point != 0) return static_cast<int>(0x80 + i);
  }
  return -1;
}

// Decodes one UTF-8 sequence at text[pos]; advances pos. Returns
// 0xFFFFFFFF for a malformed sequence.
constexpr char32_t DecodeUtf8(std::string_view text, std::size_t& pos) {
  const auto lead = static_cast<unsigned char>(text[pos++]);
  if (lead < 0x80) return lead;
  int extra = 0;
  char32_t cp = 0;
  if ((lead & 0xE0) == 0xC0) { extra = 1; cp = lead & 0x1F; }
  else if ((lead & 0xF0) == 0xE0) { extra = 2; cp = lead & 0x0F; }
  else if ((lead & 0xF8) == 0xF0) { extra = 3; cp = lead & 0x07; }
  else return 0xFFFFFFFF;
  for (int i = 0; i < extra; ++i) {
    if (pos >= text.size()) return 0xFFFFFFFF;
    const auto next = static_cast<unsigned char>(text[pos]);
    if ((next & 0xC0) != 0x80) return 0xFFFFFFFF;
    cp = (cp << 6) | (next & 0x3F);
    ++pos;
  }
  constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  if (cp < kSmallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0xFFFFFFFF;
  return cp;
}

template <std::size_t N>
struct Utf8Source {
  char chars[N];
  consteval Utf8Source(const char (&literal)[N]) {
    for (std::size_t i = 0; i < N; ++i) chars[i] = literal[i];
  }
};

template <std::size_t N>
struct Encoded {
  char bytes[N]{};
  std::size_t size = 0;
};

template <Utf8Source S>
struct Literal {
  static constexpr Encoded<sizeof(S.chars)> value = [] {
    Encoded<sizeof(S.chars)> out;
    const std::string_view text(S.chars, sizeof(S.chars) - 1);
    std::size_t pos = 0;
    while (pos < text.size()) {
      const int byte = ByteOf(DecodeUtf8(text, pos));
      if (byte < 0) throw "literal has no Windows-1251 form";  // compile-time error
      out.bytes[out.size++] = static_cast<char>(byte);
    }
    return out;
  }();
};

}  // namespace cp1251_detail

// "Іванович"_cp: the Windows-1251 bytes of a UTF-8 literal, as a view of
// static storage.
template <cp1251_detail::Utf8Source S>
constexpr std::string_view operator""_cp() {
  return {cp1251_detail::Literal<S>::value.bytes, cp1251_detail::Literal<S>::value.size};
}

// Converts UTF-8 to Windows-1251. Returns false, leaving *out unspecified,
// when the input is not UTF-8 or holds a character that Windows-1251 lacks.
bool Utf8ToCp1251(std::string_view utf8, std::string* out);

// Appends the UTF-8 form of Windows-1251 text to *out; the one byte
// without a character (0x98) becomes U+FFFD.
void AppendUtf8(std::string_view cp1251, std::string* out);

// Converts Windows-1251 to UTF-8, as AppendUtf8 does.
std::string Cp1251ToUtf8(std::string_view text);

}  // namespace zarvo

#endif  // ZARVO_CORE_CP1251_H_
