/*
 * Converts between a sex and its one-byte Windows-1251 letter; text that names no sex is carried
 * as a view, so the caller's bytes must outlive the GivenSex.
 */
#include "core/sex.h"

#include "core/text.h"

namespace zarvo {

std::string_view SexLetter(Sex sex) {
  switch (sex) {
    case Sex::kMale: return "м"_cp;
    case Sex::kFemale: return "ж"_cp;
    case Sex::kNeuter: return "с"_cp;
    case Sex::kUnknown: break;
  }
  return "-";
}

GivenSex ReadSex(std::string_view text) {
  // Only a one-byte text can name a sex: "муж" stays kUnknown with its text.
  if (text.size() == 1) {
    switch (LowerChar(text[0])) {
      case "м"_cp[0]: return Sex::kMale;
      case "ж"_cp[0]: return Sex::kFemale;
      case "с"_cp[0]: return Sex::kNeuter;
      default: break;
    }
  }
  return {Sex::kUnknown, text};
}

void AppendSexSpelling(const GivenSex& sex, std::string& out) {
  if (sex.value != Sex::kUnknown) {
    out.append(SexLetter(sex.value));
    return;
  }
  for (const char c : sex.text) out += LowerChar(c);
}

}  // namespace zarvo
