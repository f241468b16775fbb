// Noun declension by group and type, with the stem changes of Ukrainian.
// Every choice of an ending and every stem change is a function or a table
// of its own, named after the rule it applies.
#include "core/noun.h"

#include "core/dictionary.h"
#include "core/group_and_type.h"
#include "core/letters.h"
#include "core/norm_words.h"
#include "core/text.h"
#include "core/word_lexicon.h"

namespace zarvo {
namespace {

// A stem as the noun rules change it; an ordinary one stays in place.
using StemText = SmallText<64>;

bool IsCase(uint8_t n, int a, int b) { return n == a || n == b; }

// ---- First group: -а, -я ------------------------------------------------

constexpr CaseRow kFirstGroupHard = {"и"_cp, "і"_cp, "у"_cp, "ою"_cp, "і"_cp, "о"_cp};
constexpr CaseRow kFirstGroupMixed = {"і"_cp, "і"_cp, "у"_cp, "ею"_cp, "і"_cp, "е"_cp};

// Decision point: г, к, х become з, ц, с before the -і of the dative and
// locative («Ользі»). Legacy: in women's names and in the words of job
// titles. Norm: for either sex (Шульга, Шульзі; Лука, Луці).
void FirstGroupVelarChange(const Context& context, const WordForm& word, const GivenSex& sex,
                           PartKind kind, uint8_t case_number, StemText& stem) {
  const bool alternates = sex == Sex::kFemale || IsAppointmentKind(kind) || IsNorm(context);
  if (!alternates || !IsCase(case_number, 3, 6)) return;
  std::string_view replacement;
  if (word.s_last == "г"_cp) replacement = "з"_cp;
  else if (word.s_last == "к"_cp) replacement = "ц"_cp;
  else if (word.s_last == "х"_cp) replacement = "с"_cp;
  if (!replacement.empty()) stem.assign(word.s_body).append(replacement);
}

// Soft -я: ї, єю after a vowel or й («Марії»), і, ею after a consonant;
// the vocative -є for men and after a vowel, else -ю.
std::string_view FirstGroupSoftEnding(const WordForm& word, const GivenSex& sex,
                                      uint8_t case_number) {
  const bool soft_before = IsVowel(word.e_pen) || word.s_last == "й"_cp;
  switch (case_number) {
    case 2: case 3: case 6: return soft_before ? "ї"_cp : "і"_cp;
    case 4: return "ю"_cp;
    case 5: return soft_before ? "єю"_cp : "ею"_cp;
    case 7: return (sex == Sex::kMale || IsVowel(word.e_pen)) ? "є"_cp : "ю"_cp;
    default: return {};
  }
}

// Decision point: norm's vocative of soft -я: -є after a vowel or й («комісіє», Маріє,
// Майє); after a consonant -е for men, surnames and the nouns of job titles
// (Ілле, Зозуле, «судде», «працівнице»), and for women's first names the
// familiar -ю that the orthography gives them (Олесю, Наталю).
std::string_view NormFirstGroupSoftVocative(const WordForm& word, const GivenSex& sex,
                                            PartKind kind) {
  if (IsVowel(word.e_pen) || word.s_last == "й"_cp) return "є"_cp;
  if (sex == Sex::kMale || kind == PartKind::kSurname || IsAppointmentKind(kind)) return "е"_cp;
  return "ю"_cp;
}

Ending GroupOne(const Context& context, const WordForm& word, DeclensionType type,
                const GivenSex& sex, PartKind kind, uint8_t case_number, StemText& stem,
                DeclinedText& out) {
  std::string_view ending;
  switch (type) {
    case DeclensionType::kHard:
      FirstGroupVelarChange(context, word, sex, kind, case_number, stem);
      ending = EndingOf(kFirstGroupHard, case_number);
      break;
    case DeclensionType::kSoft:
      if (case_number == 7 && IsNorm(context)) {  // decision point, see above
        ending = NormFirstGroupSoftVocative(word, sex, kind);
      } else {
        ending = FirstGroupSoftEnding(word, sex, case_number);
      }
      break;
    default:  // mixed
      ending = EndingOf(kFirstGroupMixed, case_number);
      break;
  }
  if (ending.empty()) return Ending::kNoCase;
  out.append(stem).append(ending);
  return Ending::kDone;
}

// ---- Second group: a man's word without an ending or in -о; neuters ------

// What the stem changes of the oblique cases leave for choosing the ending.
struct SecondGroupStem {
  std::string_view s_last;  // the stem's last letter as the endings see it
  bool soft_sign_dropped = false;
  bool j_dropped = false;
};

// і becomes о in the closed syllable of a first name («Яків», «Якова»),
// unless the dictionary lists the name. «Яків» and its endings take б in
// the dative and locative.
void FirstNameIoAlternation(const Context& context, const WordForm& word, uint8_t case_number,
                            SecondGroupStem& changed, StemText& stem) {
  const СписокЗначений* keep_i = FindSection(context.dictionary, Section::kNoIoAlternation);
  if (keep_i == nullptr || InDictionary(context, Section::kNoIoAlternation, word)) return;
  // W followed by a blank occurs in "яків ": W is «яків» or its ending.
  if (IsCase(case_number, 3, 6) && "яків"_cp.ends_with(word.w)) changed.s_last = "б"_cp;
  stem.assign(LeftStr(word.s_body, TextLength(word.s_body) - 1)).append("о"_cp).append(changed.s_last);
}

// -ець loses its е: ц, and ч in the vocative («Кравець», «Кравця»,
// «Кравче»); «швець» becomes «шевц-». Decision point: norm keeps the sounds
// around the lost vowel: є leaves its й (Коломієць, Коломійця; Заєць, Зайця), and л before
// it is soft («стрілець», «стрільця»).
void EtsAlternation(const Context& context, const WordForm& word, uint8_t case_number,
                    StemText& stem) {
  const std::string_view change = case_number == 7 ? "ч"_cp : "ц"_cp;
  if (word.w.ends_with("швець"_cp)) {
    stem.assign(LeftStr(word.w, TextLength(word.w) - 5)).append("шев"_cp).append(change);
  } else {
    stem.assign(LeftStr(word.s_body, TextLength(word.s_body) - 2));
    if (IsNorm(context)) {
      if (word.s_body[word.s_body.size() - 2] == "є"_cp[0]) stem.append("й"_cp);
      else if (stem.ends_with("л"_cp)) stem.append("ь"_cp);
    }
    stem.append(change);
  }
}

// Norm: -ець and -єць.
bool NormEndsInEts(std::string_view w) { return w.ends_with("ець"_cp) || w.ends_with("єць"_cp); }

// Replaces the last «і» of the stem, the closed last syllable's, by vowel;
// a stem without «і» stays as it is.
void AlternateLastI(StemText& stem, std::string_view vowel) {
  const std::size_t at = stem.rfind("і"_cp[0]);
  if (at != std::string::npos) stem[at] = vowel[0];
}

// Norm: the fleeting о of the suffix -ок after a consonant, in a word with
// a vowel before it: Козачок, Козачка; Циганок, Циганка. Listed words keep
// it (Чорнобок, Чорнобока).
bool NormFleetingOk(const Context& context, std::string_view w) {
  if (w.size() < 4 || !w.ends_with("ок"_cp) || IsVowel(w.substr(w.size() - 3, 1))) return false;
  bool vowel_before = false;
  for (std::size_t i = 0; i + 3 < w.size(); ++i) vowel_before = vowel_before || IsVowel(w.substr(i, 1));
  return vowel_before && !Listed(context, Section::kKeepsVowel, w);
}

// Norm: a listed noun drops the last vowel of its stem, the fleeting о or
// е before the final consonant («учень», «учня»; «посол», «посла»).
void NormFleetingVowel(StemText& stem) {
  for (std::size_t i = stem.size(); i-- > 0;) {
    if (IsVowel(std::string_view(&stem[i], 1))) {
      stem.erase(i, 1);
      return;
    }
  }
}

// Whether a lexicon fact may change the stem of a word in a consonant: its
// last vowel is one that alternates or drops (і, ї, о, е, є). Spares the
// look-up for most names (Мельник, Ткачук, Іван).
bool MayChangeInLexicon(std::string_view w) {
  constexpr LetterSet kChanging{"іїоеє"_cp};
  for (std::size_t i = w.size(); i-- > 0;) {
    if (IsVowel(w.substr(i, 1))) return kChanging.Has(w[i]);
  }
  return false;
}

// Decision point: under norm a masculine noun in a consonant that the
// lexicon knows takes the genitive stem of its word, also as the last word
// of a compound (Вовкогін, Вовкогона; Хвіст, Хвоста; Бобер, Бобра; Боєць,
// Бійця; Дід, Діда). -ець keeps its own rule (the vocative's ч: Кравче)
// where its е drops; a word that keeps its е stays soft (мудрецю), and one
// that changes more takes ч after a hard consonant only (шевче; бійцю). Returns false when the lexicon does not know
// the word, so that the endings decide.
bool LexiconStemChange(const Context& context, const WordForm& word, uint8_t case_number,
                       StemText& stem) {
  if (!word.e.empty() || !MayChangeInLexicon(word.w)) return false;
  const lexicon::LexiconMatch& found = LexiconOf(context, word);
  if (!found.facts.masculine_noun) return false;
  using lexicon::StemEdit;
  const StemEdit edit = found.facts.stem_edit;
  if (edit == StemEdit::kNone || edit == StemEdit::kSoftSignOrYotDropped) return true;
  const bool ets = NormEndsInEts(word.w);
  if (ets && edit != StemEdit::kOther) {
    EtsAlternation(context, word, case_number, stem);
    return true;
  }
  const lexicon::GenitiveStem genitive = lexicon::GenitiveStemOf(word.w, found.facts);
  if (genitive.empty()) return false;
  stem.assign(genitive.head).append(genitive.tail);
  // The vocative's ч after a hard consonant, as -ець has it (швець, шевче);
  // after й, ь the stem stays soft (боєць, бійцю).
  if (ets && case_number == 7 && stem.size() >= 2 && stem.ends_with("ц"_cp)) {
    const std::string_view before = std::string_view(stem).substr(stem.size() - 2, 1);
    if (!IsVowel(before) && !IsOneOf(before, "йь"_cp)) stem[stem.size() - 1] = "ч"_cp[0];
  }
  return true;
}

// Decision point: norm's stem changes in place of legacy's first-name і/о
// and -ець (SecondGroupStemChange). The dictionary's and norm's lists come
// first: the alternations of і in the closed last syllable (Федір, Федора;
// Кіт, Кота; Лебідь, Лебедя; but Гліб, Гліба; Веніамін, Веніаміна) and the
// fleeting vowels (Журавель, Журавля; Орел, Орла; «учень», «учня»). Then
// the lexicon (LexiconStemChange), then the endings -ець, -єць and -ок.
void NormStemChange(const Context& context, const WordForm& word, uint8_t case_number,
                    StemText& stem) {
  LookUpSections(context, word);
  const SectionSet listed = word.sections | word.supplement_sections;
  const auto in = [listed](Section section) { return (listed & SectionBit(section)) != 0; };
  const bool alternates_o = in(Section::kAlternationIO) && !in(Section::kNoIoAlternation);
  const bool alternates_e = !alternates_o && in(Section::kAlternationIE);
  const bool listed_fleeting = in(Section::kFleetingVowel);
  constexpr SectionSet kStemLists =
      SectionBit(Section::kAlternationIO) | SectionBit(Section::kAlternationIE) |
      SectionBit(Section::kFleetingVowel) | SectionBit(Section::kNoIoAlternation) |
      SectionBit(Section::kKeepsVowel);
  if ((listed & kStemLists) == 0 && LexiconStemChange(context, word, case_number, stem)) return;
  if (alternates_o) {
    AlternateLastI(stem, "о"_cp);
  } else if (alternates_e) {
    AlternateLastI(stem, "е"_cp);
  }
  if (NormEndsInEts(word.w)) {
    EtsAlternation(context, word, case_number, stem);
  } else if (NormFleetingOk(context, word.w)) {
    stem.erase(stem.size() - 2, 1);
  } else if (stem.size() >= 3 && IsOneOf(std::string_view(stem).substr(stem.size() - 2, 1), "ое"_cp) &&
             listed_fleeting) {
    NormFleetingVowel(stem);
  }
}

SecondGroupStem SecondGroupStemChange(const Context& context, const WordForm& word,
                                      DeclensionType type, PartKind kind, uint8_t case_number,
                                      StemText& stem) {
  SecondGroupStem changed{word.s_last};
  if (changed.s_last == "ь"_cp) {
    stem.pop_back();
    changed.soft_sign_dropped = true;
  }
  if (changed.s_last == "й"_cp && type == DeclensionType::kSoft) {
    stem.pop_back();
    changed.j_dropped = true;
  } else if (IsNorm(context)) {
    NormStemChange(context, word, case_number, stem);
  } else if (word.s_prev == "і"_cp && kind == PartKind::kFirstName) {
    FirstNameIoAlternation(context, word, case_number, changed, stem);
  } else if (word.w.ends_with("ець"_cp)) {
    EtsAlternation(context, word, case_number, stem);
  }
  return changed;
}

// What the second group's endings depend on, besides the case: facts of
// the word and the request. The rule set is one of them, read only by the
// decision points.
struct SecondGroupFacts {
  const WordForm& word;
  const SecondGroupStem& stem;
  bool hard;          // hard type
  bool soft;          // soft type
  bool hard_r;        // -р that the soft-р list leaves hard
  bool listed_for_u;  // genitive in -у/-ю
  bool sibilant;
  bool neuter;        // a neuter noun
  bool office;        // a word of a department
  bool patronymic;
  bool stem_in_ch;    // the stem ends in ч: the vocative of -ець (Кравче)
  bool norm;
};

// Decision point: norm declines the nouns of a department and neuter nouns
// as inanimate (accusative, locative, the neuter vocative).
bool NormInanimate(const SecondGroupFacts& f) { return f.norm && (f.neuter || f.office); }

constexpr std::string_view kVocativeInE = "ів їв ов ев єв ин ін їн "_cp;
constexpr EndingList kVocativeInEList{kVocativeInE, ' '};

// The vocative: -е after hard stems whose last two letters stand in the
// list («Іване», «Петрове»), after sibilants and in soft -ець; -ю after a
// dropped й or ь («Андрію»); else -у («Олегу»).
std::string_view SecondGroupVocative(const SecondGroupFacts& f) {
  if (f.hard) return kVocativeInEList.HoldsEnding(RightStr(f.word.w, 2)) ? "е"_cp : "у"_cp;
  if (f.sibilant) return "е"_cp;
  if (f.soft && f.word.w.ends_with("ець"_cp)) return "е"_cp;
  if (f.stem.j_dropped || f.stem.soft_sign_dropped) return "ю"_cp;
  return "у"_cp;
}

// Decision point: norm's vocative: -е for hard stems (Тарасе, Петре, Морозе,
// «директоре»), -у for those in г, к, х (Шевченку, Мельнику, Олегу,
// «начальнику»), -ю for soft ones (Ігорю, «лікарю», «водію»), -е after a
// sibilant and in -ець that changes ц to ч («ткаче», Кравче; but «мудрецю»,
// which keeps its е); patronymics and other -ич words take -у (Івановичу,
// Поповичу).
std::string_view NormSecondGroupVocative(const SecondGroupFacts& f) {
  if (f.patronymic || f.word.w.ends_with("ич"_cp)) return "у"_cp;
  if (f.hard) return IsOneOf(f.stem.s_last, "гкх"_cp) ? "у"_cp : "е"_cp;
  if (f.sibilant || f.stem_in_ch) return "е"_cp;
  return "ю"_cp;
}

// The locative of an inanimate noun under norm: -і («у відділі», «на комбінаті»,
// «в управлінні»), -ї after a dropped й («у музеї»), -у after г, к, х
// («у цеху», «у банку»).
std::string_view NormInanimateLocative(const SecondGroupFacts& f) {
  if (IsOneOf(f.stem.s_last, "гкх"_cp)) return "у"_cp;
  return f.stem.j_dropped ? "ї"_cp : "і"_cp;
}

// Norm: an inanimate noun's accusative is its nominative, and so is a
// neuter noun's vocative.
bool NormKeepsNominative(const SecondGroupFacts& f, uint8_t case_number) {
  return NormInanimate(f) && (case_number == 4 || (f.neuter && case_number == 7));
}

// Cases 2..7.
std::string_view SecondGroupEnding(const SecondGroupFacts& f, uint8_t case_number) {
  const bool hard_genitive = f.hard || f.hard_r || f.sibilant;
  switch (case_number) {
    case 2:
      if (hard_genitive) return f.listed_for_u ? "у"_cp : "а"_cp;
      return f.listed_for_u ? "ю"_cp : "я"_cp;
    case 3:
      if (f.hard) return "у"_cp;
      return (f.stem.j_dropped || f.stem.soft_sign_dropped || f.soft) ? "ю"_cp : "у"_cp;
    case 4: return hard_genitive ? "а"_cp : "я"_cp;
    case 5:
      // Decision point: norm declines neuter nouns in -я («управлінням»).
      if (f.norm && f.neuter && f.word.e == "я"_cp) return "ям"_cp;
      return f.hard ? "ом"_cp : (f.stem.j_dropped ? "єм"_cp : "ем"_cp);
    case 6:
      if (NormInanimate(f)) return NormInanimateLocative(f);
      // Decision point: under norm a patronymic takes -у, as the last word
      // of a full name does (на Тарасові Григоровичу).
      if (f.norm && f.patronymic) return "у"_cp;
      return f.hard ? "ові"_cp : (f.stem.j_dropped ? "єві"_cp : "еві"_cp);
    default:
      return f.norm ? NormSecondGroupVocative(f) : SecondGroupVocative(f);
  }
}

// Under norm: a noun in a consonant whose genitive the lexicon writes with
// -а, -я only (the dictionary gives -у, -ю beside -а for most inanimate
// nouns, and the rule decides those).
bool GenitiveOnlyInA(const Context& context, const WordForm& word) {
  if (!word.e.empty()) return false;
  const lexicon::LexiconFacts& facts = LexiconOf(context, word).facts;
  return facts.masculine_noun && facts.genitive_a && !facts.genitive_u;
}

// Decision point: under norm the masculine nouns of a department
// (institutions, organisations and their parts) take the genitive in -у,
// -ю («відділу», «інституту», «музею», «клубу»), except those listed for
// -а («вузла») and those the lexicon gives -а alone («гаража»).
bool NormOfficeGenitiveInU(const Context& context, const WordForm& word, const GivenSex& sex,
                           PartKind kind) {
  return IsNorm(context) && kind == PartKind::kOffice && sex != Sex::kNeuter &&
         !Listed(context, Section::kGenitiveInA, word) && !GenitiveOnlyInA(context, word);
}

Ending GroupTwo(const Context& context, const WordForm& word, DeclensionType type,
                const GivenSex& sex, PartKind kind, uint8_t case_number, StemText& stem,
                DeclinedText& out) {
  if (case_number < 2 || case_number > 7) return Ending::kNoCase;
  const SecondGroupStem changed = SecondGroupStemChange(context, word, type, kind, case_number, stem);
  const SecondGroupFacts facts{
      word,
      changed,
      type == DeclensionType::kHard,
      type == DeclensionType::kSoft,
      changed.s_last == "р"_cp && SectionPresent(context, Section::kSoftR) &&
          !IsSoftR(context, word),
      InDictionary(context, Section::kGenitiveInU, word) ||
          NormOfficeGenitiveInU(context, word, sex, kind),
      IsSibilant(changed.s_last),
      sex == Sex::kNeuter,
      kind == PartKind::kOffice,
      kind == PartKind::kPatronymic,
      stem.ends_with("ч"_cp),
      IsNorm(context),
  };
  if (NormKeepsNominative(facts, case_number)) {
    out.append(word.w);
  } else {
    out.append(stem).append(SecondGroupEnding(facts, case_number));
  }
  return Ending::kDone;
}

// ---- Third group: a woman's word without an ending ----------------------

// The instrumental doubles a last consonant after a vowel («сіллю»), except
// labials and р; a hard stem that does not double takes an apostrophe.
void ThirdGroupInstrumentalStem(const WordForm& word, DeclensionType type, StemText& stem) {
  if (!IsOneOf(word.s_last, "мвбпфр"_cp) && IsVowel(word.s_prev)) {
    const char doubled = word.s_last[0];  // s_last views stem itself
    stem += doubled;
  } else if (type == DeclensionType::kHard) {
    stem += '\'';
  }
}

Ending GroupThree(const WordForm& original, DeclensionType type, uint8_t case_number,
                  StemText& stem, DeclinedText& out) {
  WordForm word = original;
  std::string_view ending_e = word.e;
  if (word.s_last == "ь"_cp) {
    stem.pop_back();
    ending_e = "ь"_cp;
    word.s = std::string_view(stem);
    word.DeriveStemLetters();
  }
  switch (case_number) {
    case 2: case 3: case 6: out.append(stem).append("і"_cp); return Ending::kDone;
    case 4: out.append(stem).append(ending_e); return Ending::kDone;
    case 7: out.append(stem).append("е"_cp); return Ending::kDone;
    case 5:
      ThirdGroupInstrumentalStem(word, type, stem);
      out.append(stem).append("ю"_cp);
      return Ending::kDone;
    default:
      return Ending::kNoCase;
  }
}

}  // namespace

Ending DeclineNoun(const Context& context, const WordForm& word, const GivenSex& sex,
                   PartKind kind, uint8_t case_number, DeclinedText& out) {
  return DeclineNounOfGroup(context, word, DetermineGroupAndType(context, word, sex), sex, kind,
                            case_number, out);
}

Ending DeclineNounOfGroup(const Context& context, const WordForm& word, const GroupAndType& found,
                          const GivenSex& sex, PartKind kind, uint8_t case_number,
                          DeclinedText& out) {
  if (!found.ok) {
    out.append(word.w);
    return Ending::kDone;
  }
  StemText stem(word.s);
  if (word.e.size() > 1) stem.append(word.e.substr(0, word.e.size() - 1));
  switch (found.group) {
    case 1: return GroupOne(context, word, found.type, sex, kind, case_number, stem, out);
    case 2: return GroupTwo(context, word, found.type, sex, kind, case_number, stem, out);
    default: return GroupThree(word, found.type, case_number, stem, out);
  }
}

}  // namespace zarvo
