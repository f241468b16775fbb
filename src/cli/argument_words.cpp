#include "cli/argument_words.h"

#include <array>

#include "core/cp1251.h"
#include "core/text.h"

namespace zarvo::cli {

namespace {

constexpr std::array<std::string_view, 8> kUkrainianCases = {
    "", "називний", "родовий", "давальний", "знахідний", "орудний", "місцевий", "кличний"};
constexpr std::array<std::string_view, 8> kEnglishCases = {
    "", "nominative", "genitive", "dative", "accusative", "instrumental", "locative", "vocative"};
constexpr std::array<std::string_view, 8> kEnglishAbbreviations = {
    "", "nom", "gen", "dat", "acc", "ins", "loc", "voc"};

}  // namespace

std::string FoldedArgument(std::string_view utf8) {
  std::string cp;
  if (!Utf8ToCp1251(utf8, &cp)) return {};
  return LowerText(cp);
}

int ParseCaseName(std::string_view text) {
  if (!text.empty() && text.size() <= 2 &&
      text.find_first_not_of("0123456789") == std::string_view::npos) {
    const int n = text.size() == 1 ? text[0] - '0' : (text[0] - '0') * 10 + (text[1] - '0');
    return n >= 1 && n <= 7 ? n : 0;
  }
  const std::string folded = FoldedArgument(text);
  if (folded.empty()) return 0;
  for (int i = 1; i <= 7; ++i) {
    std::string ukrainian;
    Utf8ToCp1251(kUkrainianCases[i], &ukrainian);
    if (folded == kEnglishCases[i] || folded == kEnglishAbbreviations[i] || folded == ukrainian) return i;
  }
  return 0;
}

std::string_view UkrainianCaseName(int case_number) { return kUkrainianCases.at(case_number); }
std::string_view EnglishCaseName(int case_number) { return kEnglishCases.at(case_number); }

std::optional<SexChoice> ParseSexName(std::string_view text) {
  const std::string folded = FoldedArgument(text);
  if (folded == "m" || folded == "male" || folded == "м"_cp || folded == "чоловіча"_cp) {
    return SexChoice::kMale;
  }
  if (folded == "f" || folded == "female" || folded == "ж"_cp || folded == "жіноча"_cp) {
    return SexChoice::kFemale;
  }
  if (folded == "auto") return SexChoice::kFromPatronymic;
  return std::nullopt;
}

std::optional<Rules> ParseRulesName(std::string_view text) {
  const std::string folded = FoldedArgument(text);
  if (folded == "norm") return Rules::kNorm;
  if (folded == "legacy") return Rules::kLegacy;
  return std::nullopt;
}

}  // namespace zarvo::cli
