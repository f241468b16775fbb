#include "utf8/caller_text.h"

#include "core/cp1251.h"

namespace zarvo::utf8 {
namespace {

constexpr std::string_view kModifierApostrophe = "\xCA\xBC";       // U+02BC
constexpr std::string_view kPunctuationApostrophe = "\xE2\x80\x99";  // U+2019, 0x92

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

bool ToCp1251(std::string_view utf8, std::string* out, Apostrophes* seen) {
  if (utf8.find(kPunctuationApostrophe) != std::string_view::npos) seen->punctuation = true;
  if (utf8.find(kModifierApostrophe) == std::string_view::npos) return Utf8ToCp1251(utf8, out);
  seen->modifier = true;
  std::string mapped(utf8);
  ReplaceAll(mapped, kModifierApostrophe, kPunctuationApostrophe);
  return Utf8ToCp1251(mapped, out);
}

std::string ToUtf8(std::string_view cp1251, const Apostrophes& seen) {
  std::string out = Cp1251ToUtf8(cp1251);
  if (seen.GiveModifierBack() && cp1251.find('\x92') != std::string_view::npos) {
    ReplaceAll(out, kPunctuationApostrophe, kModifierApostrophe);
  }
  return out;
}

}  // namespace zarvo::utf8
