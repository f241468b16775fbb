// Adjectival declension: surnames such as «Грушевський», «Іванов», «Іванова»,
// the adjectives of job titles and the ordinal numerals.
#include <array>

#include "core/letters.h"
#include "core/text.h"
#include "core/word_form.h"

namespace zarvo {
namespace {

// The tails that make a woman's -а/-я word adjectival («Біла», «Іванова»),
// and the possessive endings of men's surnames («Іванов»).
constexpr EndingList kFeminineList{
    "лая, ная, рая, тая,ава, ева, єва, іва, ова,вга, лга,бка, гка, дка, ика, цка, ька,"
    "ала, ила, іла, сла, ула,ана, бна, дна, жна, зна, їна, йна, нна, пна, рна, сна, тна, "
    "чна, шна, ьна, яна, іна, ина,дня, жня, тня,ата, ста,дча,"_cp,
    ','};
constexpr EndingList kPossessiveList{"ов ев єв ів їв ий ін їн "_cp, ' '};

constexpr CaseRow kMasculineHard = {"ого"_cp, "ому"_cp, "ого"_cp, "им"_cp, "ому"_cp, {}};
constexpr CaseRow kMasculineSoft = {"ього"_cp, "ьому"_cp, "ього"_cp, "ім"_cp, "ьому"_cp, {}};
constexpr CaseRow kMasculineVowelJ = {"його"_cp, "йому"_cp, "його"_cp, "їм"_cp, "йому"_cp, {}};
constexpr CaseRow kMasculineLytsyi = {"ього"_cp, "ьому"_cp, "ього"_cp, "им"_cp, "ьому"_cp, {}};
constexpr CaseRow kMasculinePossessive = {"а"_cp, "у"_cp, "а"_cp, "им"_cp, "і"_cp, "е"_cp};
constexpr CaseRow kFeminineSoft = {"ьої"_cp, "ій"_cp, "ю"_cp, "ьою"_cp, "ій"_cp, {}};
constexpr CaseRow kFeminineHard = {"ої"_cp, "ій"_cp, "у"_cp, "ою"_cp, "ій"_cp, {}};
constexpr CaseRow kFeminineVowelJ = {"йої"_cp, "їй"_cp, "ю"_cp, "йою"_cp, "їй"_cp, {}};
constexpr CaseRow kNeuterSoft = {"ього"_cp, "ьому"_cp, "є"_cp, "ім"_cp, "ьому"_cp, {}};
constexpr CaseRow kNeuterHard = {"ого"_cp, "ому"_cp, "е"_cp, "им"_cp, "ому"_cp, {}};
constexpr CaseRow kNeuterVowelJ = {"його"_cp, "йому"_cp, "є"_cp, "їм"_cp, "йому"_cp, {}};
constexpr CaseRow kNeuterLytsyi = {"ього"_cp, "ьому"_cp, "е"_cp, "им"_cp, "ьому"_cp, {}};

// The ending rows by sex (м, ж, с) and pattern (in the order of
// AdjectivePattern); none where the sex has no row for the pattern. An empty
// ending gives the word itself (the vocative is the nominative).
constexpr const CaseRow* kRows[3][6] = {
    {nullptr, &kMasculineHard, &kMasculineSoft, &kMasculineVowelJ, &kMasculineLytsyi,
     &kMasculinePossessive},
    {nullptr, &kFeminineHard, &kFeminineSoft, &kFeminineVowelJ, &kFeminineSoft, nullptr},
    {nullptr, &kNeuterHard, &kNeuterSoft, &kNeuterVowelJ, &kNeuterLytsyi, nullptr},
};

const CaseRow* RowOf(std::string_view sex, AdjectivePattern pattern) {
  int by_sex;
  if (sex == "м"_cp) by_sex = 0;
  else if (sex == "ж"_cp) by_sex = 1;
  else if (sex == "с"_cp) by_sex = 2;
  else return nullptr;
  return kRows[by_sex][static_cast<int>(pattern)];
}

bool EndsWith3(std::string_view text, std::string_view tail) {
  return text.size() >= 3 && text.ends_with(tail);
}

// A man's word: -ий (hard; -лиций its own row), -ій (soft), -їй, which lose
// the two letters; or a possessive -ов, -ін ... («Іванов»).
void RecogniseMasculine(const WordForm& word, AdjectiveChoice& choice) {
  using P = AdjectivePattern;
  if (word.s_last == "й"_cp) {
    if (word.s_prev == "и"_cp) {
      choice.adjectival = true;
      choice.pattern =
          choice.stem.size() >= 5 && choice.stem.ends_with("лиций"_cp) ? P::kLytsyi : P::kHard;
    } else if (word.s_prev == "і"_cp) {
      choice.adjectival = true;
      choice.pattern = P::kSoft;
    } else if (word.s_prev == "ї"_cp) {
      choice.adjectival = true;
      choice.pattern = P::kVowelJ;
    }
    if (choice.adjectival) choice.stem = LeftStr(choice.stem, TextLength(choice.stem) - 2);
  } else if (word.w.size() > 2 && kPossessiveList.HoldsEnding(RightStr(word.w, 2))) {
    choice.adjectival = true;
    choice.pattern = P::kPossessive;
  }
}

// A woman's word or a word of a job title in -а/-я: adjectival by its tail
// («Біла», «Толстая»), then hard -а, hard -ая after a consonant, -я after a
// vowel, or soft -я (-лиця its own row).
void RecogniseFeminine(const WordForm& word, SpeechPart hint, AdjectiveChoice& choice) {
  using P = AdjectivePattern;
  if (IsOneOf(word.e_last, "ая"_cp) && hint == SpeechPart::kUndecided) {
    if (kFeminineList.HoldsEnding(RightStr(word.w, 3)) || RightStr(word.w, 2) == "ая"_cp) {
      choice.adjectival = true;
    }
  }
  if (!choice.adjectival) return;
  if (word.e_last == "а"_cp) {
    choice.sex = "ж"_cp;
    choice.pattern = P::kHard;
  } else if (word.e_last == "я"_cp && word.e == "ая"_cp && !word.s.empty()) {
    // «Толстая»: «ая» after a consonant declines on the hard stem.
    choice.sex = "ж"_cp;
    choice.pattern = P::kHard;
  } else if (word.e_last == "я"_cp && IsVowel(word.e_pen)) {
    choice.sex = "ж"_cp;
    choice.pattern = P::kVowelJ;
  } else if (word.e_last == "я"_cp) {
    choice.sex = "ж"_cp;
    choice.pattern = EndsWith3(choice.stem, "лиц"_cp) ? P::kLytsyi : P::kSoft;
  }
}

// A neuter word or a word of a job title in -е (hard; -лице its own row)
// or -є (soft, or after a vowel).
void RecogniseNeuter(const WordForm& word, AdjectiveChoice& choice) {
  using P = AdjectivePattern;
  if (word.e_last == "е"_cp) {
    choice.sex = "с"_cp;
    choice.adjectival = true;
    choice.pattern = EndsWith3(choice.stem, "лиц"_cp) ? P::kLytsyi : P::kHard;
  } else if (word.e_last == "є"_cp) {
    choice.sex = "с"_cp;
    choice.adjectival = true;
    choice.pattern = IsVowel(word.e_pen) ? P::kVowelJ : P::kSoft;
  }
}

}  // namespace

void RecogniseAdjective(const WordForm& word, PartKind kind, SpeechPart hint,
                        AdjectiveChoice& choice) {
  const bool appointment = kind == PartKind::kAppointment;
  if (choice.sex == "м"_cp) RecogniseMasculine(word, choice);
  if (choice.sex == "ж"_cp || appointment) RecogniseFeminine(word, hint, choice);
  if (choice.sex == "с"_cp || appointment) RecogniseNeuter(word, choice);
}

Ending DeclineAdjective(const AdjectiveChoice& choice, uint8_t case_number, std::string_view w,
                        std::string& out) {
  const CaseRow* row = RowOf(choice.sex, choice.pattern);
  if (row == nullptr) return Ending::kNoRow;
  if (case_number < 2 || case_number > 7) return Ending::kNoCase;
  const std::string_view ending = (*row)[case_number - 2];
  if (ending.empty()) {
    out.append(w);  // the vocative of an adjective is its nominative
  } else {
    out.append(choice.stem).append(ending);
  }
  return Ending::kDone;
}

}  // namespace zarvo
