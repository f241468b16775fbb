// Adjectival declension: surnames such as «Грушевський», «Іванов», «Іванова»,
// the adjectives of job titles and the ordinal numerals.
#include <array>

#include "core/letters.h"
#include "core/text.h"
#include "core/word_form.h"

namespace zarvo {
namespace {

constexpr std::string_view kFeminineEndings =
    "лая, ная, рая, тая,ава, ева, єва, іва, ова,вга, лга,бка, гка, дка, ика, цка, ька,"
    "ала, ила, іла, сла, ула,ана, бна, дна, жна, зна, їна, йна, нна, пна, рна, сна, тна, "
    "чна, шна, ьна, яна, іна, ина,дня, жня, тня,ата, ста,дча,"_cp;
constexpr std::string_view kPossessiveEndings = "ов ев єв ів їв ий ін їн "_cp;
constexpr auto kFeminineList = SplitList<CountListWords(kFeminineEndings)>(kFeminineEndings);
constexpr auto kPossessiveList = SplitList<CountListWords(kPossessiveEndings)>(kPossessiveEndings);

// Whether the last `count` letters of w (all of w when shorter), followed by
// `mark`, occur in the list text. Without a mark in it, such a tail occurs
// exactly when it ends one of the list's words.
template <std::size_t N>
bool TailListed(std::string_view w, int32_t count, char mark, std::string_view list,
                const EndingList<N>& words) {
  const std::string_view tail = RightStr(w, count);
  if (!HasListMark(tail)) return words.HasEnding(tail);
  char key[4];
  tail.copy(key, tail.size());
  key[tail.size()] = mark;
  return Contains(list, std::string_view(key, tail.size() + 1));
}

using Row = std::array<std::string_view, 6>;  // cases 2..7; empty: the word itself

constexpr Row kMasculineHard = {"ого"_cp, "ому"_cp, "ого"_cp, "им"_cp, "ому"_cp, {}};
constexpr Row kMasculineSoft = {"ього"_cp, "ьому"_cp, "ього"_cp, "ім"_cp, "ьому"_cp, {}};
constexpr Row kMasculineVowelJ = {"його"_cp, "йому"_cp, "його"_cp, "їм"_cp, "йому"_cp, {}};
constexpr Row kMasculineLytsyi = {"ього"_cp, "ьому"_cp, "ього"_cp, "им"_cp, "ьому"_cp, {}};
constexpr Row kMasculinePossessive = {"а"_cp, "у"_cp, "а"_cp, "им"_cp, "і"_cp, "е"_cp};
constexpr Row kFeminineSoft = {"ьої"_cp, "ій"_cp, "ю"_cp, "ьою"_cp, "ій"_cp, {}};
constexpr Row kFeminineHard = {"ої"_cp, "ій"_cp, "у"_cp, "ою"_cp, "ій"_cp, {}};
constexpr Row kFeminineVowelJ = {"йої"_cp, "їй"_cp, "ю"_cp, "йою"_cp, "їй"_cp, {}};
constexpr Row kNeuterSoft = {"ього"_cp, "ьому"_cp, "є"_cp, "ім"_cp, "ьому"_cp, {}};
constexpr Row kNeuterHard = {"ого"_cp, "ому"_cp, "е"_cp, "им"_cp, "ому"_cp, {}};
constexpr Row kNeuterVowelJ = {"його"_cp, "йому"_cp, "є"_cp, "їм"_cp, "йому"_cp, {}};
constexpr Row kNeuterLytsyi = {"ього"_cp, "ьому"_cp, "е"_cp, "им"_cp, "ьому"_cp, {}};

const Row* RowOf(std::string_view sex, AdjectivePattern pattern) {
  using P = AdjectivePattern;
  if (sex == "м"_cp) {
    switch (pattern) {
      case P::kHard: return &kMasculineHard;
      case P::kSoft: return &kMasculineSoft;
      case P::kVowelJ: return &kMasculineVowelJ;
      case P::kLytsyi: return &kMasculineLytsyi;
      case P::kPossessive: return &kMasculinePossessive;
      default: return nullptr;
    }
  }
  if (sex == "ж"_cp) {
    switch (pattern) {
      case P::kSoft:
      case P::kLytsyi: return &kFeminineSoft;
      case P::kHard: return &kFeminineHard;
      case P::kVowelJ: return &kFeminineVowelJ;
      default: return nullptr;
    }
  }
  if (sex == "с"_cp) {
    switch (pattern) {
      case P::kSoft: return &kNeuterSoft;
      case P::kHard: return &kNeuterHard;
      case P::kVowelJ: return &kNeuterVowelJ;
      case P::kLytsyi: return &kNeuterLytsyi;
      default: return nullptr;
    }
  }
  return nullptr;
}

bool EndsWith3(std::string_view text, std::string_view tail) {
  return text.size() >= 3 && text.ends_with(tail);
}

}  // namespace

void RecogniseAdjective(const WordForm& word, PartKind kind, SpeechPart hint,
                        AdjectiveChoice& choice) {
  using P = AdjectivePattern;
  const bool appointment = kind == PartKind::kAppointment;

  if (choice.sex == "м"_cp) {
    if (word.s_last == "й"_cp) {
      if (word.s_prev == "и"_cp) {
        choice.adjectival = true;
        choice.pattern = choice.stem.size() >= 5 && choice.stem.ends_with("лиций"_cp) ? P::kLytsyi
                                                                                      : P::kHard;
      } else if (word.s_prev == "і"_cp) {
        choice.adjectival = true;
        choice.pattern = P::kSoft;
      } else if (word.s_prev == "ї"_cp) {
        choice.adjectival = true;
        choice.pattern = P::kVowelJ;
      }
      if (choice.adjectival) choice.stem = LeftStr(choice.stem, TextLength(choice.stem) - 2);
    } else if (word.w.size() > 2 && TailListed(word.w, 2, ' ', kPossessiveEndings, kPossessiveList)) {
      choice.adjectival = true;
      choice.pattern = P::kPossessive;
    }
  }

  if (choice.sex == "ж"_cp || appointment) {
    if (IsOneOf(word.e_last, "ая"_cp) && hint == SpeechPart::kUndecided) {
      if (TailListed(word.w, 3, ',', kFeminineEndings, kFeminineList) ||
          RightStr(word.w, 2) == "ая"_cp) {
        choice.adjectival = true;
      }
    }
    if (choice.adjectival) {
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
  }

  if (choice.sex == "с"_cp || appointment) {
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
}

Ending DeclineAdjective(const AdjectiveChoice& choice, uint8_t case_number, std::string_view w,
                        std::string& out) {
  const Row* row = RowOf(choice.sex, choice.pattern);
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
