// The sex of a person, which is also the gender of a word as the rules read
// it. Boundaries convert their own forms (a flag, a code, a letter) into it
// once; the core compares values, never letters.
#ifndef ZARVO_CORE_SEX_H_
#define ZARVO_CORE_SEX_H_

#include <cstdint>
#include <string>
#include <string_view>

namespace zarvo {

// kNeuter is a word's gender only: the dictionary and the adjective rules
// give it, and a caller's text "с" names it.
enum class Sex : unsigned char { kUnknown, kMale, kFemale, kNeuter };

// A sex as a request gives it. A caller's text that names no sex (the
// automation object passes on any text, "-" and the empty text included)
// declines as kUnknown and keeps its text, which the legacy messages quote.
struct GivenSex {
  Sex value = Sex::kUnknown;
  std::string_view text;  // read only when value is kUnknown

  constexpr GivenSex() = default;
  constexpr GivenSex(Sex sex) : value(sex) {}  // NOLINT: a plain sex has no text
  constexpr GivenSex(Sex sex, std::string_view given) : value(sex), text(given) {}
  constexpr bool operator==(Sex sex) const { return value == sex; }
};

// The Windows-1251 letter of a sex: "м", "ж", "с", or "-" for kUnknown.
std::string_view SexLetter(Sex sex);

// A caller's sex text in any letter case: "м", "ж" and "с" name a sex;
// any other text is kUnknown and kept as given.
GivenSex ReadSex(std::string_view text);

// Appends the sex as the messages name it: its letter, or for kUnknown the
// caller's text in lower case.
void AppendSexSpelling(const GivenSex& sex, std::string& out);

// The sex of a flat function's bMale argument: kMale when its low byte is
// non-zero, else kFemale.
constexpr Sex SexOfMaleFlag(int32_t male) { return (male & 0xFF) != 0 ? Sex::kMale : Sex::kFemale; }

}  // namespace zarvo

#endif  // ZARVO_CORE_SEX_H_
