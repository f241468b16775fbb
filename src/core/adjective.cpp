// Adjectival declension: surnames such as «Грушевський», «Іванов», «Іванова»,
// the adjectives of job titles and the ordinal numerals.
#include "core/adjective.h"

#include <array>

#include "core/letter_classes.h"
#include "core/letters.h"
#include "core/norm_words.h"
#include "core/text.h"
#include "core/word_lexicon.h"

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

// The ending rows by gender (male, female, neuter) and pattern (in the order of
// AdjectivePattern); none where the sex has no row for the pattern. An empty
// ending gives the word itself (the vocative is the nominative).
constexpr const CaseRow* kRows[3][6] = {
    {nullptr, &kMasculineHard, &kMasculineSoft, &kMasculineVowelJ, &kMasculineLytsyi,
     &kMasculinePossessive},
    {nullptr, &kFeminineHard, &kFeminineSoft, &kFeminineVowelJ, &kFeminineSoft, nullptr},
    {nullptr, &kNeuterHard, &kNeuterSoft, &kNeuterVowelJ, &kNeuterLytsyi, nullptr},
};

static_assert(static_cast<int>(Sex::kFemale) == static_cast<int>(Sex::kMale) + 1 &&
                  static_cast<int>(Sex::kNeuter) == static_cast<int>(Sex::kMale) + 2,
              "kRows is indexed by the gender");

const CaseRow* RowOf(Sex sex, AdjectivePattern pattern) {
  if (sex == Sex::kUnknown) return nullptr;
  return kRows[static_cast<int>(sex) - static_cast<int>(Sex::kMale)][static_cast<int>(pattern)];
}

// Norm: the tails of feminine adjectives in job titles and departments.
// Unlike the list above, they leave out the tails of common nouns (-ава
// держава, -ата палата, -ика клініка, -ина частина, -іна ціна, -їна країна,
// -ька вчителька: only -ська, -цька, -зька) and add those of adjectives it
// lacks (-вна головна, -ена, -мна, -шня внутрішня, -ша старша, молодша,
// -ща вища, -ча виконавча, робоча, дитяча).
constexpr EndingList kNormFeminineList{
    "лая ная рая тая ева єва іва ова вга лга бка гка дка цка ала ила іла сла ула ана бна вна дна "
    "ена жна зна йна мна нна пна рна сна тна чна шна ьна яна дня жня тня шня ста дча вча оча яча "
    "жча рша дша ища "_cp,
    ' '};
constexpr EndingList kNormFeminineList4{"ська цька зька лика "_cp, ' '};

bool IsNormFeminineAdjective(std::string_view w) {
  return (w.size() >= 4 && kNormFeminineList4.HoldsWord(w.substr(w.size() - 4))) ||
         (w.size() >= 3 && kNormFeminineList.HoldsWord(w.substr(w.size() - 3))) ||
         w.ends_with("ая"_cp);
}

bool EndsWith3(std::string_view text, std::string_view tail) {
  return text.size() >= 3 && text.ends_with(tail);
}

// Decision point: a man's word in -ій is a soft adjective. Legacy: always
// («Бабій», «Бабього»). Norm: only in -ній, the ending of the soft adjectives
// (Крайній, Задорожній), unless the lexicon knows the word as a noun (Гній,
// Гною); Бабій, Колодій, Гордій, водій are nouns (Бабія).
bool SoftAdjectiveInIi(const Context& context, const WordForm& word) {
  if (!IsNorm(context)) return true;
  if (!word.w.ends_with("ній"_cp)) return false;
  // A noun in -ній that the lexicon knows is none (Гній, Гною).
  const lexicon::LexiconMatch& found = LexiconOf(context, word);
  return found.length != word.w.size() || !found.facts.masculine_noun ||
         found.facts.adjective != lexicon::AdjectiveKind::kNone;
}

// Decision point: norm reads men's surnames in -ишин as the possessives
// they are (of Шевчиха: Шевчишин, Шевчишиним), as -ов and -ін are.
bool PossessiveInIshyn(const Context& context, std::string_view w) {
  return IsNorm(context) && w.size() > 5 && w.ends_with("ишин"_cp);
}

// Decision point: under norm a word in -ів, -ін that the lexicon knows as a
// noun whose і alternates, alone or as the end of a compound, is that noun,
// not a possessive (Вовкогін: гін, Вовкогона).
bool AlternatingNounInLexicon(const Context& context, const WordForm& word) {
  if (!IsNorm(context) || !IsOneOf(word.s_prev, "ії"_cp)) return false;
  const lexicon::LexiconFacts& facts = LexiconOf(context, word).facts;
  return facts.masculine_noun && (facts.stem_edit == lexicon::StemEdit::kIToO ||
                                  facts.stem_edit == lexicon::StemEdit::kIToE);
}

// Decision point: whether a woman's name in -а/-я is adjectival. Legacy
// reads its tail. Norm asks the lexicon first: a noun declines as a noun
// (Ягода, Ягоди; Ворона, Ворони; Калина, Калини), an adjective's or a
// possessive's feminine as an adjective (Весела, Веселої; Марусина,
// Марусиної); the possessives in -ишина as those in -ишин (Шевчишина,
// Шевчишиної). Of the tails norm leaves out «-ина» (Дубина, Чуприна are
// nouns) and adds «-йня», the feminine of the soft adjectives in -йній
// (Крайня, Крайньої).
bool FeminineAdjective(const Context& context, const WordForm& word) {
  const std::string_view w = word.w;
  const bool by_tail = kFeminineList.HoldsEnding(RightStr(w, 3)) || RightStr(w, 2) == "ая"_cp;
  if (!IsNorm(context)) return by_tail;
  if (w.size() > 6 && w.ends_with("ишина"_cp)) return true;
  const bool norm_by_tail = !w.ends_with("ина"_cp) && (w.ends_with("йня"_cp) || by_tail);
  // Where the tail makes the word adjectival, only a noun the lexicon knows
  // undoes it: the word's own walk tells, without walking the adjectives it
  // may be a form of (Грушевська: грушевський). The lexicon's nouns in -ська
  // are pet names with a vowel before it (Маруська, Ониська) and place
  // names; after a consonant -ська is the adjective's (Лосинівська,
  // Лосинівської).
  if (norm_by_tail) {
    if (w.size() > 5 && w.ends_with("ська"_cp) && !IsVowel(w.substr(w.size() - 5, 1))) return true;
    return !FirstDeclensionNounInLexicon(context, word);
  }
  // The word itself only: the end of a compound is no guide here
  // (Кривошеєва is no compound of Єва).
  const lexicon::LexiconMatch& found = LexiconOf(context, word);
  return found.length == w.size() && !found.facts.first_declension_noun &&
         found.facts.feminine_adjective != lexicon::AdjectiveKind::kNone;
}

// Decision point: under norm a man's surname in -ой after a consonant is a
// hard adjective (Толстой, Толстого; Товстой, Товстого; Трубецькой,
// Трубецького); the Russian -ской, -цкой, -зкой take the Ukrainian -ськ-,
// -цьк-, -зьк- (Донской, Донського).
bool AdjectiveInOi(const Context& context, const WordForm& word, AdjectiveChoice& choice) {
  if (!IsNorm(context) || word.w.size() < 5) return false;
  const std::string_view base = word.w.substr(0, word.w.size() - 2);
  if (IsVowel(LastLetter(base))) return false;
  if (base.ends_with("ск"_cp) || base.ends_with("цк"_cp) || base.ends_with("зк"_cp)) {
    choice.stem_tail = "ьк"_cp;  // the stem loses its к below and gets ьк back
  }
  return true;
}

// A man's word: -ий (hard; -лиций its own row), -ій (soft), -їй, which lose
// the two letters; or a possessive -ов, -ін ... («Іванов»).
// Decision point: under norm a job title or department has no possessive
// adjectives («архів», «магазин» are nouns).
void RecogniseMasculine(const Context& context, const WordForm& word, bool norm_appointment,
                        AdjectiveChoice& choice) {
  using P = AdjectivePattern;
  if (word.s_last == "й"_cp) {
    if (word.s_prev == "и"_cp) {
      choice.adjectival = true;
      choice.pattern =
          choice.stem.size() >= 5 && choice.stem.ends_with("лиций"_cp) ? P::kLytsyi : P::kHard;
    } else if (word.s_prev == "і"_cp && SoftAdjectiveInIi(context, word)) {
      choice.adjectival = true;
      choice.pattern = P::kSoft;
    } else if (word.s_prev == "ї"_cp) {
      choice.adjectival = true;
      choice.pattern = P::kVowelJ;
    } else if (word.s_prev == "о"_cp && !norm_appointment && AdjectiveInOi(context, word, choice)) {
      choice.adjectival = true;
      choice.pattern = P::kHard;
    }
    if (choice.adjectival) {
      const int32_t dropped = choice.stem_tail.empty() ? 2 : 3;  // -ой, and the к of -ськой
      choice.stem = LeftStr(choice.stem, TextLength(choice.stem) - dropped);
    }
  } else if (word.w.size() > 2 && !norm_appointment &&
             (kPossessiveList.HoldsEnding(RightStr(word.w, 2)) ||
              PossessiveInIshyn(context, word.w)) &&
             !AlternatingNounInLexicon(context, word)) {
    choice.adjectival = true;
    choice.pattern = P::kPossessive;
  }
}

// A woman's word or a word of a job title in -а/-я: adjectival by its tail
// («Біла», «Толстая»), then hard -а, hard -ая after a consonant, -я after a
// vowel, or soft -я (-лиця its own row). Decision point: under norm the
// words of job titles and departments take their own list of tails.
void RecogniseFeminine(const Context& context, const WordForm& word, bool norm_appointment,
                       SpeechPart hint, AdjectiveChoice& choice) {
  using P = AdjectivePattern;
  if (IsOneOf(word.e_last, "ая"_cp) && hint == SpeechPart::kUndecided) {
    if (norm_appointment ? IsNormFeminineAdjective(word.w)
                         : FeminineAdjective(context, word)) {
      choice.adjectival = true;
    }
  }
  if (!choice.adjectival) return;
  if (word.e_last == "а"_cp) {
    choice.sex = Sex::kFemale;
    choice.pattern = P::kHard;
  } else if (word.e_last == "я"_cp && word.e == "ая"_cp && !word.s.empty()) {
    // «Толстая»: «ая» after a consonant declines on the hard stem.
    choice.sex = Sex::kFemale;
    choice.pattern = P::kHard;
  } else if (word.e_last == "я"_cp && IsVowel(word.e_pen)) {
    choice.sex = Sex::kFemale;
    choice.pattern = P::kVowelJ;
  } else if (word.e_last == "я"_cp) {
    choice.sex = Sex::kFemale;
    choice.pattern = EndsWith3(choice.stem, "лиц"_cp) ? P::kLytsyi : P::kSoft;
  }
}

// A neuter word or a word of a job title in -е (hard; -лице its own row)
// or -є (soft, or after a vowel).
void RecogniseNeuter(const WordForm& word, AdjectiveChoice& choice) {
  using P = AdjectivePattern;
  if (word.e_last == "е"_cp) {
    choice.sex = Sex::kNeuter;
    choice.adjectival = true;
    choice.pattern = EndsWith3(choice.stem, "лиц"_cp) ? P::kLytsyi : P::kHard;
  } else if (word.e_last == "є"_cp) {
    choice.sex = Sex::kNeuter;
    choice.adjectival = true;
    choice.pattern = IsVowel(word.e_pen) ? P::kVowelJ : P::kSoft;
  }
}

}  // namespace

void RecogniseAdjective(const Context& context, const WordForm& word, PartKind kind,
                        SpeechPart hint, AdjectiveChoice& choice) {
  const bool appointment = IsAppointmentKind(kind);
  const bool norm_appointment = appointment && IsNorm(context);
  if (choice.sex == Sex::kMale) RecogniseMasculine(context, word, norm_appointment, choice);
  if (choice.sex == Sex::kFemale || appointment) {
    RecogniseFeminine(context, word, norm_appointment, hint, choice);
  }
  if (choice.sex == Sex::kNeuter || appointment) RecogniseNeuter(word, choice);
}

Ending DeclineAdjective(const AdjectiveChoice& choice, uint8_t case_number, std::string_view w,
                        DeclinedText& out) {
  const CaseRow* row = RowOf(choice.sex.value, choice.pattern);
  if (row == nullptr) return Ending::kNoRow;
  if (case_number < 2 || case_number > 7) return Ending::kNoCase;
  const std::string_view ending = (*row)[case_number - 2];
  if (ending.empty()) {
    out.append(w);  // the vocative of an adjective is its nominative
  } else {
    out.append(choice.stem).append(choice.stem_tail).append(ending);
  }
  return Ending::kDone;
}

}  // namespace zarvo
