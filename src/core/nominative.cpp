// The nominative by analysis by synthesis: candidates from the endings of
// the word, kept when the forward engine declines them back into the word,
// ranked by how likely each is as a name, patronymic, surname or word.
#include "core/nominative.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/appointment.h"
#include "core/cp1251.h"
#include "core/decline_word.h"
#include "core/full_name.h"
#include "core/letter_classes.h"
#include "core/lexicon.h"
#include "core/look_alikes.h"
#include "core/name_order.h"
#include "core/name_parts.h"
#include "core/name_variants.h"
#include "core/norm_words.h"
#include "core/text.h"

namespace zarvo {
namespace {

constexpr uint8_t CaseBit(int case_number) { return static_cast<uint8_t>(1u << (case_number - 1)); }
constexpr uint8_t kGen = CaseBit(2), kDat = CaseBit(3), kAcc = CaseBit(4), kIns = CaseBit(5),
                  kLoc = CaseBit(6), kVoc = CaseBit(7);
constexpr uint8_t kAllCases = 0x7F;

// How the stem left by an ending is changed back before the nominative
// ending goes on.
enum class Undo : uint8_t {
  kNothing,
  kStem,      // a masculine stem: the dropped е/о put back (Кравц-: Кравець; Орл-: Орел)
              // and і for о/е of the last syllable (Вовкогон-: Вовкогін; Федор-: Федір)
  kVocative,  // kStem, and ч ж ш back to к г х (Козаче: Козак; Олеже: Олег), ч to ц (Кравче)
  kVelar,     // з ц с back to г к х before -і of the first declension (Ользі: Ольга)
};

// An ending of an inflected form, the nominative ending that may stand in
// its place and the cases in which the form has it.
struct EndingRule {
  std::string_view inflected;
  std::string_view nominative;
  uint8_t cases;
  Undo undo;
};

// The endings of the seven cases of nouns (both declensions and the third),
// adjectives and possessives, masculine and feminine, patronymics included.
// Earlier rules are preferred where candidates are equally likely.
constexpr EndingRule kEndingRules[] = {
    // Masculine, hard and in -о: Петра, Петру, Петром, Петрові, Петре;
    // soft: Коваля, Ковалю, Ковалем, Ковалеві; in -й: Андрія, Андрієві.
    {"а"_cp, ""_cp, kGen | kAcc, Undo::kStem},
    {"а"_cp, "о"_cp, kGen | kAcc, Undo::kNothing},
    {"у"_cp, ""_cp, kGen | kDat | kLoc | kVoc, Undo::kStem},
    {"у"_cp, "о"_cp, kDat | kLoc | kVoc, Undo::kNothing},
    {"ові"_cp, ""_cp, kDat | kLoc, Undo::kStem},
    {"ові"_cp, "о"_cp, kDat | kLoc, Undo::kNothing},
    {"ом"_cp, ""_cp, kIns, Undo::kStem},
    {"ом"_cp, "о"_cp, kIns, Undo::kNothing},
    {"і"_cp, ""_cp, kGen | kDat | kLoc, Undo::kStem},  // на Петрі; Любові
    {"е"_cp, ""_cp, kVoc, Undo::kVocative},
    {"е"_cp, "о"_cp, kVoc, Undo::kNothing},
    {"я"_cp, "ь"_cp, kGen | kAcc, Undo::kStem},
    {"я"_cp, "й"_cp, kGen | kAcc, Undo::kNothing},
    {"я"_cp, ""_cp, kGen | kAcc, Undo::kNothing},  // Ігоря
    {"ю"_cp, "ь"_cp, kDat | kLoc | kVoc, Undo::kStem},
    {"ю"_cp, "й"_cp, kDat | kLoc | kVoc, Undo::kNothing},
    {"ю"_cp, ""_cp, kDat | kLoc | kVoc, Undo::kNothing},
    {"еві"_cp, "ь"_cp, kDat | kLoc, Undo::kStem},
    {"еві"_cp, ""_cp, kDat | kLoc, Undo::kStem},
    {"єві"_cp, "й"_cp, kDat | kLoc, Undo::kNothing},
    {"ем"_cp, "ь"_cp, kIns, Undo::kStem},
    {"ем"_cp, ""_cp, kIns, Undo::kStem},
    {"єм"_cp, "й"_cp, kIns, Undo::kNothing},
    {"і"_cp, "ь"_cp, kLoc, Undo::kStem},
    {"ї"_cp, "й"_cp, kLoc, Undo::kNothing},
    {"'ю"_cp, ""_cp, kIns, Undo::kNothing},  // Любов'ю
    // First declension: Ольги, Ользі, Ольгу, Ольгою, Ольго; Олесі, Олесю,
    // Олесею, Олесе; Марії, Марією, Маріє; Саші, Сашею.
    {"и"_cp, "а"_cp, kGen, Undo::kNothing},
    {"і"_cp, "а"_cp, kGen | kDat | kLoc, Undo::kVelar},
    {"у"_cp, "а"_cp, kAcc, Undo::kNothing},
    {"ою"_cp, "а"_cp, kIns, Undo::kNothing},
    {"о"_cp, "а"_cp, kVoc, Undo::kNothing},
    {"і"_cp, "я"_cp, kGen | kDat | kLoc, Undo::kNothing},
    {"ю"_cp, "я"_cp, kAcc | kVoc, Undo::kNothing},
    {"ею"_cp, "я"_cp, kIns, Undo::kNothing},
    {"ею"_cp, "а"_cp, kIns, Undo::kNothing},
    {"е"_cp, "я"_cp, kVoc, Undo::kNothing},
    {"ї"_cp, "я"_cp, kGen | kDat | kLoc, Undo::kNothing},
    {"єю"_cp, "я"_cp, kIns, Undo::kNothing},
    {"є"_cp, "я"_cp, kVoc, Undo::kNothing},
    // Adjectives and possessives, masculine: Грушевського, Товстого,
    // Бабенкового; Грушевським, Павловим; feminine: Павлової, Павловій.
    {"ого"_cp, "ий"_cp, kGen | kAcc, Undo::kNothing},
    {"ого"_cp, "ой"_cp, kGen | kAcc, Undo::kNothing},
    {"ього"_cp, "ій"_cp, kGen | kAcc, Undo::kNothing},
    {"ому"_cp, "ий"_cp, kDat | kLoc, Undo::kNothing},
    {"ому"_cp, "ой"_cp, kDat | kLoc, Undo::kNothing},
    {"ьому"_cp, "ій"_cp, kDat | kLoc, Undo::kNothing},
    {"им"_cp, ""_cp, kIns, Undo::kNothing},  // Павловим: the -ов of the stem
    {"им"_cp, "ий"_cp, kIns, Undo::kNothing},
    {"ім"_cp, "ій"_cp, kIns | kLoc, Undo::kNothing},
    {"ім"_cp, ""_cp, kIns, Undo::kNothing},  // Пушкіним: the -ін of the stem
    {"ої"_cp, "а"_cp, kGen, Undo::kNothing},
    {"ьої"_cp, "я"_cp, kGen, Undo::kNothing},
    {"ій"_cp, "а"_cp, kDat | kLoc, Undo::kNothing},
    {"ій"_cp, "я"_cp, kDat | kLoc, Undo::kNothing},
    {"ьою"_cp, "я"_cp, kIns, Undo::kNothing},
};

bool IsConsonant(char lower) {
  return IsCyrillicLetter(lower) && !kVowels.Has(lower) && lower != "ь"_cp[0] && lower != '\'';
}

// The text's letter c in the letter case of like.
char InCaseOf(char c, char like) { return LowerChar(like) == like ? c : UpperChar(c); }

// Compounds combine their parts' candidates up to this many.
constexpr std::size_t kMaxCompoundCandidates = 256;

// A nominative candidate of one word and the cases whose form it may be.
struct Candidate {
  std::string text;
  uint8_t cases;
  int order;  // the rule that made it: earlier is preferred
  bool i_restored = false;  // і put back for о/е of the stem
};

// Adds stem + ending unless the word already has that candidate; then its
// cases grow.
void AddCandidate(std::vector<Candidate>& out, std::string text, uint8_t cases, int order,
                  bool i_restored = false) {
  if (text.empty()) return;
  for (Candidate& known : out) {
    if (known.text == text) {
      known.cases |= cases;
      return;
    }
  }
  out.push_back({std::move(text), cases, order, i_restored});
}

// A stem that a declined stem may come from.
struct Stem {
  std::string text;
  bool i_restored = false;  // і put back for о/е
};

void AddStem(std::vector<Stem>& stems, std::string text, bool i_restored = false) {
  stems.push_back({std::move(text), i_restored});
}

// The changes of a masculine stem undone: a dropped е/о put back, й and the
// soft sign before it, і for о/е of the last syllable.
void UndoMasculineStem(std::string_view stem, std::vector<Stem>& stems) {
  const std::size_t n = stem.size();
  if (n < 3) return;
  const char last = LowerChar(stem[n - 1]), before = LowerChar(stem[n - 2]);
  const auto like = [&](char c) { return InCaseOf(c, stem[n - 1]); };
  if (IsConsonant(last) && IsConsonant(before)) {
    // A fleeting vowel: Кравц-, Кравець; Орл-, Орел; Вовчк-, Вовчок.
    for (const char vowel : "ео"_cp) {
      std::string changed(stem.substr(0, n - 1));
      changed += like(vowel);
      changed += stem[n - 1];
      if (last == "ц"_cp[0]) AddStem(stems, changed + like("ь"_cp[0]));
      AddStem(stems, std::move(changed));
    }
  }
  if (n >= 4 && EqualIgnoringCase(stem.substr(n - 3), "ійц"_cp)) {
    // Бійц-: Боєць (і for о, й for є).
    std::string changed(stem.substr(0, n - 3));
    for (const char c : "оєць"_cp) changed += like(c);
    AddStem(stems, std::move(changed));
  }
  if (last == "ц"_cp[0] && (before == "ь"_cp[0] || before == "й"_cp[0])) {
    // Стрільц-: Стрілець; Коломійц-, Зайц-: Коломієць, Заєць (й and е written є).
    std::string changed(stem.substr(0, n - 2));
    changed += like(before == "й"_cp[0] ? "є"_cp[0] : "е"_cp[0]);
    changed += stem[n - 1];
    changed += like("ь"_cp[0]);
    AddStem(stems, std::move(changed));
  }
  // і for the о/е of the last syllable, before one or two consonants:
  // Вовкогон-, Вовкогін; Хвост-, Хвіст; Попел-, Попіл.
  std::size_t vowel = n - 1;
  while (vowel > 0 && IsConsonant(LowerChar(stem[vowel]))) --vowel;
  const char v = LowerChar(stem[vowel]);
  if (vowel > 0 && n - 1 - vowel >= 1 && n - 1 - vowel <= 2 && (v == "о"_cp[0] || v == "е"_cp[0])) {
    std::string changed(stem);
    changed[vowel] = InCaseOf("і"_cp[0], stem[vowel]);
    AddStem(stems, std::move(changed), true);
  }
}

// The stems that a declined stem may come from under the rule's undo, the
// stem as it is first.
void UndoneStems(std::string_view stem, Undo undo, std::vector<Stem>& stems) {
  stems.clear();
  AddStem(stems, std::string(stem));
  const std::size_t n = stem.size();
  if (undo == Undo::kNothing || n < 2) return;
  const char last = LowerChar(stem[n - 1]);
  const auto replaced_last = [&](char c) {
    std::string changed(stem);
    changed.back() = InCaseOf(c, stem[n - 1]);
    return changed;
  };
  if (undo == Undo::kVelar) {
    const std::string_view from = "зцс"_cp, to = "гкх"_cp;
    if (const std::size_t at = from.find(last); at != std::string_view::npos) {
      AddStem(stems, replaced_last(to[at]));
    }
    return;
  }
  if (undo == Undo::kVocative) {
    const std::string_view from = "чжш"_cp, to = "кгх"_cp;
    if (const std::size_t at = from.find(last); at != std::string_view::npos) {
      AddStem(stems, replaced_last(to[at]));
    }
    // Кравче, Коломійче, Стрільче: the stem in ц, as the other cases have it.
    if (last == "ч"_cp[0]) UndoMasculineStem(replaced_last("ц"_cp[0]), stems);
  }
  UndoMasculineStem(stem, stems);
}

// The nominative candidates of a word: itself in any case, and each rule's
// replacement of an ending the word has.
std::vector<Candidate> SimpleCandidatesOf(std::string_view word, uint8_t cases) {
  std::vector<Candidate> out;
  AddCandidate(out, std::string(word), kAllCases & cases, -1);
  if (!HasCyrillicLetter(word)) return out;
  const bool capitals = word.size() > 1 && IsUpperForm(word);
  std::vector<Stem> stems;
  int order = 0;
  for (const EndingRule& rule : kEndingRules) {
    ++order;
    if ((rule.cases & cases) == 0 || word.size() < rule.inflected.size() + 2) continue;
    const std::string_view tail = word.substr(word.size() - rule.inflected.size());
    if (!EqualIgnoringCase(tail, rule.inflected)) continue;
    UndoneStems(word.substr(0, word.size() - rule.inflected.size()), rule.undo, stems);
    int undone = 0;  // a changed stem is preferred less than the stem as it is
    for (const Stem& stem : stems) {
      std::string text = stem.text;
      // A soft sign already written by the undo (Кравець) takes no second one.
      if (rule.nominative != "ь"_cp || text.empty() || LowerChar(text.back()) != "ь"_cp[0]) {
        for (const char c : rule.nominative) text += capitals ? UpperChar(c) : c;
      }
      AddCandidate(out, std::move(text), rule.cases & cases, order + 100 * undone++,
                   stem.i_restored);
    }
  }
  return out;
}

// The candidates of a word; a compound (Петренка-Коваля) combines those of
// its parts, each of which declines, in the cases they share. Parts after
// the fourth are read as one.
std::vector<Candidate> CandidatesOf(std::string_view word, uint8_t cases, int parts = 4) {
  const std::size_t hyphen = word.find('-');
  if (parts == 1 || hyphen == std::string_view::npos || hyphen == 0 || hyphen + 1 >= word.size()) {
    return SimpleCandidatesOf(word, cases);
  }
  const std::vector<Candidate> first = SimpleCandidatesOf(word.substr(0, hyphen), cases);
  const std::vector<Candidate> rest = CandidatesOf(word.substr(hyphen + 1), cases, parts - 1);
  std::vector<Candidate> out;
  for (const Candidate& a : first) {
    for (const Candidate& b : rest) {
      const uint8_t shared = a.cases & b.cases;
      if (shared == 0 || out.size() >= kMaxCompoundCandidates) continue;
      // As written only when both parts are.
      const int order =
          a.order < 0 && b.order < 0 ? -1 : std::max(a.order, 0) + std::max(b.order, 0);
      AddCandidate(out, a.text + '-' + b.text, shared, order, b.i_restored);
    }
  }
  return out;
}

// --- How likely a candidate is --------------------------------------------

constexpr int kRejected = -1000;

bool EndsWithAny(std::string_view lower, std::initializer_list<std::string_view> endings) {
  for (const std::string_view ending : endings) {
    if (lower.ends_with(ending)) return true;
  }
  return false;
}

std::string LowerLetters(std::string_view text) {
  std::string lower = LowerText(text);
  for (char& c : lower) {
    if (c == '\x92' || c == '`') c = '\'';
  }
  return lower;
}

bool KnownWord(std::string_view lower) { return lexicon::FindWord(lower).found(); }

// Endings that a Ukrainian nominative seldom has and oblique cases have
// (Гладкої, Коваленкові, Петром, Ользі, Шевченку).
bool UnlikelyNominative(std::string_view lower) {
  return EndsWithAny(lower, {"ої"_cp, "ою"_cp, "ею"_cp, "єю"_cp, "ові"_cp, "еві"_cp, "єві"_cp,
                             "ом"_cp, "ем"_cp, "єм"_cp, "ого"_cp, "ому"_cp, "у"_cp, "ю"_cp,
                             "и"_cp, "і"_cp, "ї"_cp});
}

// A compound whose end is a noun of the lexicon after a linking vowel, as
// norm reads it (Вовкогін: гін).
bool EndsInCompoundNoun(std::string_view lower) {
  const lexicon::LexiconMatch match = lexicon::FindLongestEnding(lower);
  if (!match.found() || match.length >= lower.size() || !match.facts.masculine_noun) return false;
  const char linking = lower[lower.size() - match.length - 1];
  return linking == "о"_cp[0] || linking == "е"_cp[0] || linking == "є"_cp[0];
}

// A word whose stem norm's lists describe.
bool ListedStem(const Context& lists, std::string_view lower) {
  for (const Section section : {Section::kKeepsVowel, Section::kFleetingVowel,
                                Section::kAlternationIO, Section::kAlternationIE}) {
    if (Listed(lists, section, lower)) return true;
  }
  return false;
}

// Whether the і put back is the word's own: norm's lists of і for о/е
// (Федір, Нестір, Кіт), or the lexicon's word that ends it (Вовкогін: гін,
// гона).
bool IRestoredAsKnown(const Context& lists, std::string_view lower) {
  if (Listed(lists, Section::kAlternationIO, lower) ||
      Listed(lists, Section::kAlternationIE, lower)) {
    return true;
  }
  const lexicon::StemEdit edit = lexicon::FindLongestEnding(lower).facts.stem_edit;
  return edit == lexicon::StemEdit::kIToO || edit == lexicon::StemEdit::kIToE;
}

// The surname suffixes common in Ukraine (the most telling count more), or
// a noun the lexicon knows (Коваль, Кравець, Мельник, Мороз; not a given
// name: Іванові is Іванов's rather than Іван's); a suffix and a noun together
// count a little more. An і put back where the lexicon's word that ends the
// surname has it (Вовкогона: гін, гона) counts one more.
int SurnameScore(const Context& lists, std::string_view lower, Sex sex, bool i_restored) {
  if (UnlikelyNominative(lower)) return -1;
  // A given name of the sex is a name word at least (Ользі: Ольга, not Ольза).
  const Sex given_name = FindSex(lists, lower, {});
  const int name_word = given_name == sex ? 1 : 0;
  const lexicon::LexiconFacts facts = lexicon::FindWord(lower).facts;
  // Adjectives count (Гладка, Білий), possessives through their suffix only;
  // so does, for an і put back, a compound that ends in a noun after a
  // linking vowel (Криворіг: ріг; Чорнокінь: кінь); and a word of norm's
  // lists of stems (Чорнобок), one more.
  const lexicon::AdjectiveKind adjective =
      sex == Sex::kFemale ? facts.feminine_adjective : facts.adjective;
  const bool noun = (facts.masculine_noun || facts.first_declension_noun ||
                     adjective == lexicon::AdjectiveKind::kHard ||
                     adjective == lexicon::AdjectiveKind::kSoft ||
                     (i_restored && EndsInCompoundNoun(lower)) || ListedStem(lists, lower)) &&
                    given_name == Sex::kUnknown;
  int suffix = 0;
  if (EndsWithAny(lower, {"енко"_cp, "ук"_cp, "юк"_cp, "ич"_cp}) ||
      (lower.ends_with("ко"_cp) && !EndsWithAny(lower, {"ико"_cp, "око"_cp}))) {
    suffix = 3;
  } else if (EndsWithAny(lower, {"ак"_cp, "як"_cp, "ик"_cp, "ець"_cp, "єць"_cp, "ар"_cp,
                                 "яр"_cp, "ач"_cp, "ль"_cp})) {
    suffix = 2;
  } else if (sex == Sex::kMale) {
    if (EndsWithAny(lower, {"ський"_cp, "цький"_cp, "зький"_cp})) {
      suffix = 3;
    } else if (EndsWithAny(lower, {"ов"_cp, "ев"_cp, "єв"_cp, "ів"_cp, "їв"_cp, "ин"_cp, "ін"_cp,
                                   "їн"_cp})) {
      suffix = 2;
    } else if (EndsWithAny(lower, {"ий"_cp, "ій"_cp, "ой"_cp})) {
      // An adjective the lexicon knows (Білий); else less likely than a
      // possessive (Петрівим: Петрів rather than Петрівий).
      suffix = facts.adjective != lexicon::AdjectiveKind::kNone ? 2 : 1;
    }
  } else if (EndsWithAny(lower, {"ська"_cp, "цька"_cp, "зька"_cp})) {
    suffix = 3;
  } else if (EndsWithAny(lower, {"ова"_cp, "ева"_cp, "єва"_cp, "іна"_cp, "їна"_cp, "ина"_cp})) {
    suffix = 2;
  }
  int score = std::max({suffix, noun ? 2 : 0, name_word}) + (noun && suffix > 0 ? 1 : 0);
  if (i_restored && IRestoredAsKnown(lists, lower)) ++score;
  if (ListedStem(lists, lower)) ++score;
  return score;
}

// A given name of the other sex rules the reading out; one of its own
// counts much. An unknown one with an ending of the oblique cases counts
// less.
constexpr int kGivenNameScore = 4;  // a given name of the sex read

int FirstNameScore(const Context& lists, std::string_view word, Sex sex, bool i_restored) {
  const std::string lower = LowerLetters(word);
  const Sex listed = FindSex(lists, word, {});
  if (listed == Sex::kUnknown) {
    // A name of the list of і for о (Нестір, beside the listed Нестор).
    if (i_restored && Listed(lists, Section::kAlternationIO, lower)) return kGivenNameScore;
    return UnlikelyNominative(lower) ? -1 : 0;
  }
  return listed == sex ? kGivenNameScore : kRejected;
}

// A patronymic has the suffix of its sex (a word without a Cyrillic letter
// is left as written).
int PatronymicScore(std::string_view word, Sex sex) {
  const Sex told = SexFromPatronymic(word);
  if (told == Sex::kUnknown) return HasCyrillicLetter(word) ? kRejected : 0;
  return told == sex ? 4 : kRejected;
}

// --- Readings ------------------------------------------------------------

// The next blank-separated word of rest, taken off it.
std::string_view TakeWord(std::string_view& rest) {
  rest = TrimLeftText(rest);
  std::size_t end = 0;
  while (end < rest.size() && !IsBlankChar(rest[end])) ++end;
  const std::string_view word = rest.substr(0, end);
  rest.remove_prefix(end);
  return word;
}

// Whether each word of given is that word of one of the variants of a name
// declined forward (kVariantSeparator between them): a text may mix the
// accepted forms (Шевченкові Тарасу, Тарасові Григоровичу Шевченку).
bool GivenInVariants(std::string_view variants, std::string_view given) {
  std::string_view variant[2];
  std::size_t count = 0;
  for (std::string_view rest = variants; count < 2;) {
    const std::size_t bar = rest.find(kVariantSeparator);
    variant[count++] = rest.substr(0, bar);
    if (bar == std::string_view::npos) break;
    rest.remove_prefix(bar + 1);
  }
  for (std::string_view word = TakeWord(given); !word.empty(); word = TakeWord(given)) {
    bool accepted = false;
    for (std::size_t k = 0; k < count; ++k) {
      accepted = EqualIgnoringCase(TakeWord(variant[k]), word) || accepted;
    }
    if (!accepted) return false;
  }
  for (std::size_t k = 0; k < count; ++k) {
    if (!TakeWord(variant[k]).empty()) return false;
  }
  return true;
}

// A word's candidate that declines back into the word, with its score.
struct Match {
  const Candidate* candidate;
  int score;
};

// One nominative of the whole text: the case and sex it was read in.
struct Reading {
  std::string text;
  int score;
  int order;
  uint8_t case_number;
  Sex sex;
  std::size_t layout = 0;  // a full name's: the index of the roles of its words
};

bool Better(const Reading& a, const Reading& b) {
  if (a.score != b.score) return a.score > b.score;
  return a.order < b.order;
}

struct Word {
  std::string_view text;
  PartKind kind;
  std::vector<Candidate> candidates;
};

void JoinWords(const std::vector<const Candidate*>& chosen, std::string& out) {
  out.clear();
  for (const Candidate* c : chosen) {
    if (!out.empty()) out += ' ';
    out += c->text;
  }
}

// Adds the reading that takes each word's best match, and those that take
// one word's second best, so that a close rival is seen.
void AddReadings(const std::vector<std::vector<Match>>& matches, uint8_t case_number, Sex sex,
                 std::size_t layout, std::vector<Reading>& readings) {
  std::vector<const Candidate*> chosen;
  // A layout after the first is preferred less where the scores are equal
  // («Олег Степан» stays surname first).
  int score = 0, order = static_cast<int>(layout) * 1000;
  for (const auto& word : matches) {
    chosen.push_back(word[0].candidate);
    score += word[0].score;
    order += word[0].candidate->order;
  }
  Reading reading{{}, score, order, case_number, sex, layout};
  JoinWords(chosen, reading.text);
  readings.push_back(reading);
  for (std::size_t i = 0; i < matches.size(); ++i) {
    if (matches[i].size() < 2) continue;
    const Match& second = matches[i][1];
    std::vector<const Candidate*> other = chosen;
    other[i] = second.candidate;
    Reading rival{{}, score - matches[i][0].score + second.score,
                  order - matches[i][0].candidate->order + second.candidate->order, case_number,
                  sex, layout};
    JoinWords(other, rival.text);
    readings.push_back(std::move(rival));
  }
}

class Finder {
 public:
  // The roles of a full name's words, in the caller's order.
  using Layout = std::array<NameRole, 3>;

  Finder(const Context& context, const NominativeRequest& request)
      : context_(context), request_(request) {
    lists_ = context;
    lists_.rules = Rules::kNorm;  // the given-name lists are read whatever the rules
  }

  void Find(Nominative& out) {
    out = Nominative();
    if (request_.from_case > 7) return;
    cases_ = request_.from_case == 0 ? kAllCases : CaseBit(request_.from_case);
    SplitWords();
    if (words_.empty()) return;
    if (request_.what == NominativeOf::kFullName) {
      for (std::size_t i = 0; i < layouts_.size(); ++i) ReadName(layouts_[i], i);
    } else {
      ReadPhrase();
    }
    Choose(out);
  }

 private:
  // The words and their candidates. With the case given, every ending's
  // candidates are tried in it: the endings' cases are those of names, and
  // a job title's word may have an ending in more (the accusative of
  // things is their nominative).
  std::vector<Candidate> Candidates(std::string_view word) const {
    std::vector<Candidate> candidates = CandidatesOf(word, kAllCases);
    if (cases_ != kAllCases) {
      for (Candidate& candidate : candidates) candidate.cases = cases_;
    }
    return candidates;
  }

  void SplitWords() {
    if (request_.what == NominativeOf::kFullName) {
      // Blanks around the name are not read (zarvo_name would take a
      // leading blank for an empty surname).
      const NameViews parts = SplitFullNameViews(TrimText(request_.text));
      const std::pair<std::string_view, PartKind> named[] = {
          {parts.last_name, PartKind::kSurname},
          {parts.first_name, PartKind::kFirstName},
          {parts.middle_name, PartKind::kPatronymic}};
      std::size_t initials = 0;
      for (const auto& [text, kind] : named) {
        if (text.empty()) continue;
        if (context_.rules == Rules::kNorm && InitialsIn(text) > 0) {
          // Initials stay as written in every case.
          ++initials;
          words_.push_back({text, kind, {Candidate{std::string(text), kAllCases, 0}}});
        } else {
          words_.push_back({text, kind, Candidates(text)});
        }
      }
      ChooseLayouts(initials);
    } else {
      const PartKind kind =
          request_.what == NominativeOf::kOffice ? PartKind::kOffice : PartKind::kAppointment;
      std::string_view rest = TrimText(request_.text);
      while (!rest.empty()) {
        std::size_t blank = 0;
        while (blank < rest.size() && !IsBlankChar(rest[blank])) ++blank;
        words_.push_back({rest.substr(0, blank), kind, Candidates(rest.substr(0, blank))});
        rest = TrimLeftText(rest.substr(blank));
      }
    }
    for (const Word& word : words_) {
      if (!given_.empty()) given_ += ' ';
      given_.append(word.text);
    }
  }

  void DeclineWord(std::string_view candidate, Sex sex, uint8_t case_number, PartKind kind,
                   DeclinedText& out) const {
    out.clear();
    bool head = false;
    DeclineWordInto(context_, candidate, sex, head, case_number, kind, SpeechPart::kUndecided, out);
  }

  // Whether the candidate declines into the word: in its form of the case,
  // or, a name's word, in the second accepted one (Шевченкові, Олю's Оле).
  bool DeclinesBack(std::string_view candidate, std::string_view word, Sex sex,
                    uint8_t case_number, PartKind kind) {
    DeclineWord(candidate, sex, case_number, kind, scratch_);
    if (EqualIgnoringCase(scratch_.view(), word)) return true;
    if (request_.what != NominativeOf::kFullName) return false;
    const uint8_t twin_case = TwinCase(case_number);
    if (twin_case != 0) DeclineWord(candidate, sex, twin_case, kind, twin_);
    second_.clear();
    return AppendSecondForm(context_, case_number, candidate, scratch_.view(), twin_.view(),
                            second_) &&
           EqualIgnoringCase(second_.view(), word);
  }

  // The roles the words of a full name may have, in the caller's order,
  // the surname-first one first. Norm also reads a name first name first
  // (Тарасові Шевченку, Тарасу Григоровичу Шевченку), a first name with its
  // patronymic (Миколі Петровичу) and a surname with initials (Павловій
  // О. Є., О. Є. Павловій), as its forward declension reads them; legacy
  // reads surname first only.
  void ChooseLayouts(std::size_t initials) {
    using R = NameRole;
    constexpr R S = R::kSurname, F = R::kFirstName, P = R::kPatronymic;
    const std::size_t n = words_.size();
    // A patronymic of two words (Алі огли) is read surname first only.
    const bool single_words = std::none_of(words_.begin(), words_.end(), [](const Word& word) {
      return std::any_of(word.text.begin(), word.text.end(), IsBlankChar);
    });
    if (initials > 0 && initials + 1 == n && single_words) {
      Layout layout{};
      for (std::size_t i = 0; i < n; ++i) {
        layout[i] = InitialsIn(words_[i].text) > 0 ? R::kInitials : S;
      }
      layouts_.push_back(layout);
      return;
    }
    layouts_.push_back({S, F, P});
    if (context_.rules != Rules::kNorm || initials > 0 || !single_words) return;
    if (n == 3) layouts_.push_back({F, P, S});
    if (n == 2) {
      layouts_.push_back({F, S, S});
      layouts_.push_back({F, P, S});
    }
  }

  static bool SurnameFirst(const Layout& layout) {
    return layout == Layout{NameRole::kSurname, NameRole::kFirstName, NameRole::kPatronymic};
  }

  static PartKind KindOf(NameRole role) {
    switch (role) {
      case NameRole::kFirstName: return PartKind::kFirstName;
      case NameRole::kPatronymic: return PartKind::kPatronymic;
      default: return PartKind::kSurname;
    }
  }

  int NameScore(PartKind kind, const Candidate& candidate, Sex sex) const {
    switch (kind) {
      case PartKind::kFirstName:
        return FirstNameScore(lists_, candidate.text, sex, candidate.i_restored);
      case PartKind::kPatronymic: return PatronymicScore(candidate.text, sex);
      default: {
        // A double surname scores each of its parts.
        const std::string lower = LowerLetters(candidate.text);
        std::string_view rest = lower;
        int score = 0;
        for (std::size_t hyphen; (hyphen = rest.find('-')) != std::string_view::npos;) {
          score += SurnameScore(lists_, rest.substr(0, hyphen), sex, false);
          rest.remove_prefix(hyphen + 1);
        }
        return score + SurnameScore(lists_, rest, sex, candidate.i_restored);
      }
    }
  }

  // The readings of the words in the roles of a layout.
  void ReadName(const Layout& layout, std::size_t layout_index) {
    const bool surname_first = SurnameFirst(layout);
    Sex sexes[2] = {Sex::kMale, Sex::kFemale};
    const int sex_count = request_.sex == Sex::kUnknown ? 2 : 1;
    if (sex_count == 1) sexes[0] = request_.sex;
    std::vector<std::vector<Match>> matches(words_.size());
    for (int s = 0; s < sex_count; ++s) {
      for (uint8_t c = 1; c <= 7; ++c) {
        bool every_word = true;
        for (std::size_t i = 0; i < words_.size() && every_word; ++i) {
          matches[i].clear();
          if (layout[i] == NameRole::kInitials) {
            matches[i].push_back({&words_[i].candidates.front(), 0});
            continue;
          }
          const PartKind kind = KindOf(layout[i]);
          for (const Candidate& candidate : words_[i].candidates) {
            if ((candidate.cases & CaseBit(c)) == 0) continue;
            const int score = NameScore(kind, candidate, sexes[s]);
            if (score <= kRejected / 2) continue;
            // In another order the first name is one the lists know, as
            // the forward reading of the order asks.
            if (!surname_first && kind == PartKind::kFirstName && score < kGivenNameScore) continue;
            if (!DeclinesBack(candidate.text, words_[i].text, sexes[s], c, kind)) continue;
            matches[i].push_back({&candidate, score});
          }
          SortMatches(matches[i]);
          every_word = !matches[i].empty();
        }
        if (every_word) {
          AddReadings(matches, c, sexes[s], layout_index, readings_);
        }
      }
    }
  }

  // A word the lexicon knows; a noun of job titles that norm lists (голова,
  // not гол, for голові) counts more; an ending of the oblique cases less.
  int PhraseWordScore(std::string_view lower) const {
    if (Listed(lists_, Section::kAsNouns, lower)) return 3;
    if (KnownWord(lower)) return 2;
    return UnlikelyNominative(lower) ? -1 : 0;
  }

  void ReadPhrase() {
    // Each word is either as written (a word after the head: its
    // department, a complement) or a candidate that declines back alone;
    // the phrase is verified whole.
    std::vector<std::vector<Match>> matches(words_.size());
    for (uint8_t c = 1; c <= 7; ++c) {
      if ((cases_ & CaseBit(c)) == 0) continue;
      for (std::size_t i = 0; i < words_.size(); ++i) {
        matches[i].clear();
        for (const Candidate& candidate : words_[i].candidates) {
          const bool as_written = candidate.order < 0;
          if (!as_written && (i >= kMaxDeclinedWords || (candidate.cases & CaseBit(c)) == 0)) {
            continue;
          }
          if (!as_written &&
              !DeclinesBack(candidate.text, words_[i].text, Sex::kMale, c, words_[i].kind)) {
            continue;
          }
          matches[i].push_back({&candidate, PhraseWordScore(LowerLetters(candidate.text))});
        }
        SortMatches(matches[i]);
      }
      // As written too: abbreviations and numbers stay so in every case.
      AddPhraseReadings(matches, c);
    }
  }

  // Every combination, best first, up to a bound.
  void AddPhraseReadings(const std::vector<std::vector<Match>>& matches, uint8_t case_number) {
    std::vector<std::size_t> pick(matches.size(), 0);
    std::vector<const Candidate*> chosen(matches.size());
    for (int n = 0; n < kMaxCombinations; ++n) {
      int score = 0, order = 0;
      for (std::size_t i = 0; i < matches.size(); ++i) {
        chosen[i] = matches[i][pick[i]].candidate;
        score += matches[i][pick[i]].score;
        order += chosen[i]->order;
      }
      Reading reading{{}, score, order, case_number, Sex::kUnknown};
      JoinWords(chosen, reading.text);
      readings_.push_back(std::move(reading));
      std::size_t i = 0;
      while (i < matches.size() && ++pick[i] == matches[i].size()) pick[i++] = 0;
      if (i == matches.size()) break;
    }
  }

  static void SortMatches(std::vector<Match>& matches) {
    std::stable_sort(matches.begin(), matches.end(), [](const Match& a, const Match& b) {
      if (a.score != b.score) return a.score > b.score;
      return a.candidate->order < b.candidate->order;
    });
  }

  // Whether the whole text declines forward from the reading into the text,
  // a name's words in any of their accepted forms.
  bool Verified(const Reading& reading) {
    DeclinedText declined;
    if (request_.what == NominativeOf::kFullName && !SurnameFirst(layouts_[reading.layout])) {
      return VerifiedInLayout(reading, layouts_[reading.layout]);
    } else if (request_.what == NominativeOf::kFullName) {
      const NameViews parts = SplitFullNameViews(reading.text);
      DeclineFullNamePartsVariantsInto(context_, parts.last_name, parts.first_name,
                                       parts.middle_name, reading.sex, reading.case_number,
                                       declined);
      return GivenInVariants(declined.view(), given_);
    } else if (request_.what == NominativeOf::kOffice) {
      DeclineAppointmentAndOfficeInto(context_, {}, reading.text, reading.case_number, declined);
    } else {
      DeclineAppointmentAndOfficeInto(context_, reading.text, {}, reading.case_number, declined);
    }
    return EqualIgnoringCase(declined.view(), given_);
  }

  // A full name in another order: its parts declined as the surname-first
  // name they make, each put back in its place, initials as written.
  bool VerifiedInLayout(const Reading& reading, const Layout& layout) {
    std::string_view words[3];
    std::size_t count = 0;
    for (std::string_view rest = reading.text; !rest.empty() && count < 3; ++count) {
      const std::size_t blank = rest.find(' ');
      words[count] = rest.substr(0, blank);
      rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
    }
    if (count != words_.size()) return false;
    std::string_view part[3];  // surname, first name, patronymic
    for (std::size_t i = 0; i < count; ++i) {
      if (layout[i] != NameRole::kInitials) part[static_cast<std::size_t>(layout[i])] = words[i];
    }
    DeclinedText declined;
    DeclineFullNamePartsVariantsInto(context_, part[0], part[1], part[2], reading.sex,
                                     reading.case_number, declined);
    // Each variant with its parts put back in the caller's order.
    std::string backs;
    for (std::string_view variants = declined.view(); !variants.empty();) {
      const std::size_t bar = variants.find(kVariantSeparator);
      std::string_view rest = variants.substr(0, bar);
      variants = bar == std::string_view::npos ? std::string_view() : variants.substr(bar + 1);
      std::string_view declined_part[3];
      for (std::size_t p = 0; p < 3; ++p) {
        if (!part[p].empty()) declined_part[p] = TakeWord(rest);
      }
      if (!TrimText(rest).empty()) return false;
      if (!backs.empty()) backs += kVariantSeparator;
      for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) backs += ' ';
        backs.append(layout[i] == NameRole::kInitials
                         ? words[i]
                         : declined_part[static_cast<std::size_t>(layout[i])]);
      }
    }
    return GivenInVariants(backs, given_);
  }

  void Choose(Nominative& out) {
    std::stable_sort(readings_.begin(), readings_.end(), Better);
    const Reading* best = nullptr;
    for (const Reading& reading : readings_) {
      if (best != nullptr && (reading.score < best->score)) break;
      if (best != nullptr && reading.text == best->text) continue;
      if (!Verified(reading)) continue;
      if (best == nullptr) {
        best = &reading;
        out.found = true;
        out.text.assign(reading.text);
        out.case_number = reading.case_number;
        out.sex = reading.sex;
        continue;
      }
      out.alternative.assign(reading.text);
      return;
    }
  }

  static constexpr std::size_t kMaxDeclinedWords = 4;
  static constexpr int kMaxCombinations = 64;

  const Context& context_;
  const NominativeRequest& request_;
  Context lists_;
  uint8_t cases_ = 0;  // the cases the text may be in
  std::vector<Word> words_;
  std::vector<Layout> layouts_;  // full names: the roles of the words to try
  std::string given_;
  std::vector<Reading> readings_;
  DeclinedText scratch_, twin_, second_;  // a candidate's forms in DeclinesBack
};

}  // namespace

void FindNominativeInto(const Context& context, const NominativeRequest& request,
                        Nominative& out) {
  Finder(context, request).Find(out);
}

}  // namespace zarvo
