/*
 * Compares, cuts, re-cases and converts text of one byte per letter, so positions and lengths are
 * plain byte counts. LeftStr, RightStr and MidStr only work out a start and a count and leave the
 * clamping to Cut, whose result points into the caller's text and lives no longer than it. Case
 * changes go byte by byte through LowerChar and UpperChar, so they keep the length. No state is
 * kept between calls.
 */
#include "core/text.h"

#include <cstring>

namespace zarvo {

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i] && LowerChar(a[i]) != LowerChar(b[i])) return false;
  }
  return true;
}

int32_t PosIn(std::string_view text, std::string_view part) {
  // Without this test find would report an empty part at offset 0, which would come out as
  // position 1.
  if (part.empty() || part.size() > text.size()) return 0;
  const std::size_t at = text.find(part);
  return at == std::string_view::npos ? 0 : static_cast<int32_t>(at + 1);
}

namespace {
// The one rule of cutting shared by LeftStr, RightStr and MidStr.
std::string_view Cut(std::string_view text, int64_t start, int64_t count) {
  const auto length = static_cast<int64_t>(text.size());
  if (length == 0) return {};
  // Moving the start up does not shorten the count: start -1 with count 2 on "abc" gives "ab".
  if (start < 1) start = 1;
  if (start > length || count < 0) return {};
  if (count > length - start + 1) count = length - start + 1;
  return text.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(count));
}
}  // namespace

std::string_view LeftStr(std::string_view text, int32_t count) { return Cut(text, 1, count); }
std::string_view RightStr(std::string_view text, int32_t count) {
  // For 5 letters and count 3 the start is 3. A count above the size gives a start below 1, which
  // Cut raises to 1, so the whole text comes back.
  return Cut(text, static_cast<int64_t>(text.size()) - count + 1, count);
}
std::string_view MidStr(std::string_view text, int32_t start, int32_t count) {
  return Cut(text, start, count);
}

std::string UpperText(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = UpperChar(c);
  return out;
}

std::string LowerText(std::string_view text) {
  std::string out(text);
  LowerInPlace(out);
  return out;
}

void LowerInPlace(std::string& text) {
  for (char& c : text) c = LowerChar(c);
}

bool IsUpperForm(std::string_view text) {
  for (const char c : text) {
    if (UpperChar(c) != c) return false;
  }
  return true;
}

std::string IntToText(int32_t value) { return std::to_string(value); }

int32_t TextToIntOrZero(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  bool hex = false;
  if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
    hex = true;
    ++i;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    hex = true;
    i += 2;
  }
  if (i >= text.size()) return 0;
  uint64_t value = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    int digit;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (hex && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    else if (hex && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    else return 0;
    value = value * (hex ? 16 : 10) + static_cast<uint64_t>(digit);
    // Tested after each digit, so value cannot overflow 64 bits however long the text is.
    // 2147483648 passes here because with a minus sign it is the lowest int32_t; without one it is
    // turned into 0 below.
    if (hex ? value > 0xFFFFFFFFull : value > 2147483648ull) return 0;
  }
  if (hex) {
    const auto pattern = static_cast<uint32_t>(value);
    // Unsigned subtraction wraps, so $FFFFFFFF gives -1 and -$FFFFFFFF gives 1.
    const uint32_t result = negative ? 0u - pattern : pattern;
    return static_cast<int32_t>(result);
  }
  if (!negative && value > 2147483647ull) return 0;
  return negative ? static_cast<int32_t>(-static_cast<int64_t>(value)) : static_cast<int32_t>(value);
}

bool IsCanonicalNumber(std::string_view text) {
  // The longest number IntToText writes, -2147483648, has 11 characters.
  if (text.empty() || text.size() > 11) return false;
  return IntToText(TextToIntOrZero(text)) == text;
}

}  // namespace zarvo
