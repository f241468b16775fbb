// The word declension driver: normalisation, compounds and phrases,
// punctuation, numerals, indeclinable words, the dictionary's exceptions and
// the choice between adjective and noun.
//
// Splitting works on views of one buffer. The part after a separator is
// declined by looping, not by recursing, and every search moves forward
// only, so long texts take linear time and bounded stack.
#include "core/decline_word.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

#include "core/adjective.h"
#include "core/dictionary.h"
#include "core/letters.h"
#include "core/look_alikes.h"
#include "core/noun.h"
#include "core/norm_words.h"
#include "core/text.h"
#include "core/word_form.h"

namespace zarvo {

namespace {

constexpr std::string_view kOrdinalStems =
    " перш друг трет четверт п'ят шост сьом восьм дев'ят  десят одинадцят дванадцят тринадцят "
    "чотирнадцят п'ятнадцят шістнадцят сімнадцят вісімнадцят дев'ятнадцят  двадцят тридцят "
    "сороков п'ятидисят шостидесят сьомидесят восьмидесят  сот двухсот трьохсот чотирьохсот "
    "п'ятисот шостисот сьомисот восьмисот дев'ятисот  тисячн "_cp;

constexpr EndingList kOrdinalStemList{kOrdinalStems, ' '};
static_assert(kOrdinalStemList.StartsWithMark(), "every stem stands between blanks");

static_assert(!kOrdinalStemList.TextHolds(','), "the ordinal stems are cut at blanks only");

// " stem " occurs in the list of ordinal stems. The stem of a simple word
// holds no blank and the list no comma, so the words of the list answer
// without a search.
bool IsOrdinalStem(std::string_view stem) { return kOrdinalStemList.HoldsPlainWord(stem); }

// Whether w occurs in "огли кизи " (the Turkic «son of», «daughter of»,
// and, as the text is searched, any piece of it). A word with a letter
// outside that text is turned away without searching.
bool IsInOgliKyzy(std::string_view w) {
  constexpr std::string_view kText = "огли кизи "_cp;
  static constexpr LetterSet kLetters{kText};
  if (w.empty() || w.size() > kText.size() || !kLetters.Has(w.front()) || !kLetters.Has(w.back())) {
    return false;
  }
  return kText.find(w) != std::string_view::npos;
}

// Nouns in -я after a doubled consonant that are not neuter.
constexpr EndingList kNotNeuterList{"ілля рілля стаття суддя "_cp, ' '};

// Decision point: under norm a neuter noun of a job title or department: «підприємство» and
// the other -ство, -цтво nouns, «управління» and the others in -я after a
// doubled consonant, or a listed one («училище», «місто»).
bool IsNormNeuterNoun(const Context& context, const WordForm& word) {
  if (Listed(context, Section::kNeuter, word)) return true;
  if (word.e == "о"_cp) return word.w.ends_with("ство"_cp) || word.w.ends_with("цтво"_cp);
  if (word.e == "я"_cp) {
    return !word.s_body.empty() && word.s_last == LastLetter(word.s_body) &&
           !kNotNeuterList.HoldsWord(word.w);
  }
  return false;
}

// Decision point: under norm the endings of an ordinal written in figures, cases 2..7: one
// letter after a vowel or й, two after a consonant («1-го», «1-му», «1-м»;
// «5-ї», «5-й», «5-у», «5-ю»). An empty ending: the nominative's.
constexpr CaseRow kNumberedMasculine = {"го"_cp, "му"_cp, "го"_cp, "м"_cp, "му"_cp, {}};
constexpr CaseRow kNumberedFeminineHard = {"ї"_cp, "й"_cp, "у"_cp, "ю"_cp, "й"_cp, {}};
constexpr CaseRow kNumberedFeminineSoft = {"ї"_cp, "й"_cp, "ю"_cp, "ю"_cp, "й"_cp, {}};
constexpr CaseRow kNumberedNeuter = {"го"_cp, "му"_cp, {}, "м"_cp, "му"_cp, {}};

// The row for the nominative's ending of «1-й», «5-а», «3-я», «2-е»; none
// for any other.
const CaseRow* NumberedOrdinalRow(std::string_view ending) {
  if (ending == "й"_cp) return &kNumberedMasculine;
  if (ending == "а"_cp) return &kNumberedFeminineHard;
  if (ending == "я"_cp) return &kNumberedFeminineSoft;
  if (ending == "е"_cp || ending == "є"_cp) return &kNumberedNeuter;
  return nullptr;
}

// Decision point: under norm the first part in -о of a compound adjective
// in a job title stays as it is
// («науково-технічного»).
bool IsNormCompoundFirstPart(std::string_view left) {
  return left.size() >= 2 && LowerChar(left.back()) == "о"_cp[0];
}

// Decision point: under norm an abbreviated head noun such as «в.о.» (виконувач обов'язків) or
// «зав.» (завідувач), in lower case: the words after it stay as they are.
bool IsNormAbbreviatedHead(const Context& context, std::string_view lower) {
  return lower.size() <= 16 && Listed(context, Section::kAbbreviatedHeads, lower);
}

// The separators a text holds, one bit each, found in one pass over it
// through a byte-class table.
enum SeparatorBit : uint8_t {
  kHyphenBit = 1, kBlankBit = 2, kDotBit = 4, kSlashBit = 8, kClosingBit = 16, kOpeningBit = 32,
};

constexpr auto kSeparatorClass = [] {
  std::array<uint8_t, 256> table{};
  table['-'] = kHyphenBit;
  table[' '] = kBlankBit;
  table['.'] = kDotBit;
  table['/'] = kSlashBit;
  table[')'] = kClosingBit;
  table['('] = kOpeningBit;
  return table;
}();

constexpr uint8_t kSeparatorBits = 63;


// What else the one pass over a word finds, beside its separators.
enum WordBit : uint16_t {
  kApostropheBit = 64,     // '
  kTypographicBit = 128,   // ’, which norm reads as '
  kLookAlikeBit = 256,     // a byte that stands for another letter
  kNotUpperBit = 512,      // a letter that differs from its capital
  kBlankClassBit = 1024,   // a blank or control character
  kQuoteBit = 2048,        // ", which legacy reads as '
  kOtherApostropheBit = 4096,  // ' or a mark other than " read as '
};
constexpr char kTypographic = '\x92';

// A part of a text as Driver::Decline reads it, in one pass: its separators,
// whether it holds a blank or control character, and whether a letter of it
// differs from its capital.
constexpr auto kPartClass = [] {
  std::array<uint16_t, 256> table{};
  for (int i = 0; i < 256; ++i) {
    const auto c = static_cast<char>(i);
    table[i] = kSeparatorClass[i] | (IsBlankChar(c) ? kBlankClassBit : 0) |
               (text_detail::kCase.upper[i] != i ? kNotUpperBit : 0);
  }
  return table;
}();

uint16_t PartBitsOf(std::string_view text) {
  uint16_t bits = 0;
  for (const char c : text) bits |= kPartClass[static_cast<unsigned char>(c)];
  return bits;
}

// What the one pass over a word takes from each byte: the letter it stands
// for (a Latin look-alike becomes its Cyrillic letter), that letter in lower
// case, and the separator and word bits of that letter.
struct ByteClass {
  char letter;
  char lower;
  uint16_t bits;
};

constexpr auto kByteClasses = [] {
  std::array<ByteClass, 256> table{};
  for (int i = 0; i < 256; ++i) {
    const char letter = kLookAlikes[i];
    const auto b = static_cast<unsigned char>(letter);
    uint16_t bits = kSeparatorClass[b];
    if (letter == '\'') bits |= kApostropheBit | (i == '"' ? kQuoteBit : kOtherApostropheBit);
    if (letter == kTypographic) bits |= kTypographicBit;
    if (b != i) bits |= kLookAlikeBit;
    if (text_detail::kCase.upper[b] != b) bits |= kNotUpperBit;
    if (IsBlankChar(letter)) bits |= kBlankClassBit;
    table[i] = {letter, static_cast<char>(text_detail::kCase.lower[b]), bits};
  }
  return table;
}();

// The lower case and the bits of each byte in one number, the lower case
// in the low byte, for the pass over a word.
constexpr auto kLowerAndBits = [] {
  std::array<uint32_t, 256> table{};
  for (int i = 0; i < 256; ++i) {
    table[i] = static_cast<unsigned char>(kByteClasses[i].lower) |
               static_cast<uint32_t>(kByteClasses[i].bits) << 16;
  }
  return table;
}();

// The marks the rounds of Driver::Decline look for in one text. Each is
// found by a search that only moves forward and is remembered for the later
// rounds; a separator the text does not hold is never searched for.
class Marks {
 public:
  // In the order of the separator bits; then the marks without a bit.
  enum Mark : uint8_t {
    kHyphen, kBlank, kDot, kSlash, kClosing, kOpening, kSecondHyphen, kNotUpper, kMarkCount
  };
  static_assert(kHyphenBit == 1 << kHyphen && kBlankBit == 1 << kBlank && kDotBit == 1 << kDot &&
                kSlashBit == 1 << kSlash && kClosingBit == 1 << kClosing &&
                kOpeningBit == 1 << kOpening);

  // held: the separators body holds (bits of absent ones may be set).
  Marks(std::string_view body, uint8_t held)
      : body_(body), absent_(static_cast<uint8_t>(~held & kSeparatorBits)) {
    if ((absent_ & kHyphenBit) != 0) absent_ |= 1 << kSecondHyphen;
  }

  // Whether a dot, slash or bracket may stand in the text.
  bool MayHoldPunctuation() const {
    constexpr uint8_t kPunctuation = kDotBit | kSlashBit | kClosingBit | kOpeningBit;
    return (~absent_ & kPunctuation) != 0;
  }

  // The first position at or after from where the mark stands, for a from
  // that never decreases between the calls for one mark; npos when none.
  std::size_t Next(Mark mark, std::size_t from) {
    constexpr auto npos = std::string_view::npos;
    const uint8_t bit = static_cast<uint8_t>(1u << mark);
    if ((absent_ & bit) != 0) return npos;
    std::size_t& found = found_[mark];
    if ((searched_ & bit) != 0 && (found == npos || found >= from)) return found;
    searched_ |= bit;
    found = npos;
    if (mark == kNotUpper) {
      for (std::size_t i = from; i < body_.size(); ++i) {
        if (UpperChar(body_[i]) != body_[i]) return found = i;
      }
      return found;
    }
    static constexpr char kChars[] = {'-', ' ', '.', '/', ')', '(', '-'};
    return found = body_.find(kChars[mark], from);  // memchr, not a loop a byte a step
  }

 private:
  std::string_view body_;
  uint8_t absent_;
  uint8_t searched_ = 0;
  std::size_t found_[kMarkCount] = {};
};

// A case and the text it is declined into.
struct CaseOutput {
  uint8_t case_number;
  DeclinedText& out;
};

// Where a round cuts its word at a hyphen or a blank.
struct Cut {
  int32_t at = 0;          // 1-based within the word; 0: no cut
  bool at_hyphen = false;  // the cut is a hyphen
  bool numeric_prefix = false;  // the word starts with a number and a hyphen («5-го»)
};

class Driver {
 public:
  // text is the word as the rules read it and lower the same in lower case,
  // byte for byte. A second output, when given, receives the word in its
  // case as well: the rules decide once, and only the endings differ
  // (both cases 2..7, where the rounds take the same course).
  Driver(const Context& context, std::string_view text, const char* lower, const GivenSex& sex,
         bool& head_declined, PartKind kind, SpeechPart hint, CaseOutput first,
         const CaseOutput* second)
      : context_(context),
        text_(text.data()),
        lower_(lower),
        sex_(sex),
        head_(head_declined),
        case_number_(first.case_number),
        kind_(kind),
        hint_(hint),
        out_(first.out),
        second_(second) {}

  // Appends the declension of text, as DeclineWord would give it for text.
  //
  // Each round takes the text from `start` on: a word that keeps its form
  // ends it; a cut at a hyphen or blank declines the left part (recursing
  // into it) and goes on after the cut; a dot or slash passes its part
  // unchanged, a bracket declines its part; what is left is a simple word.
  void Decline(std::string_view text);
  // The same, told which separators text holds (or may hold).
  void Decline(std::string_view text, uint8_t held);
  // Decline for a word without separators and blanks, which takes a single
  // round; has_lower: a letter of it differs from its capital.
  void DeclinePlainWord(std::string_view w, bool has_lower);

 private:
  // The lower case of part, a view of the text.
  std::string_view LowerOf(std::string_view part) const {
    return {lower_ + (part.data() - text_), part.size()};
  }
  // Appends w unchanged when it needs no declension; says whether it did.
  bool KeepsItsForm(Marks& marks, std::size_t start, std::string_view w);
  Cut FindCut(Marks& marks, std::size_t from, std::string_view w) const;
  std::size_t PassPunctuation(Marks& marks, std::string_view text, std::size_t from,
                              bool& head_after_rest);
  void DeclineBeforeCut(const Cut& cut, std::string_view w);

  void SimpleWord(std::string_view trimmed, std::string_view as_received, bool numeric_prefix);
  bool IsIndeclinable(const WordForm& word) const;
  bool IsNormIndeclinableName(const WordForm& word) const;
  SpeechPart ChooseSpeechPart(const WordForm& word, bool numeric_prefix) const;
  AdjectiveChoice ChooseAdjective(const WordForm& word, SpeechPart hint, bool neuter_noun) const;
  bool IsNormAdverb(const WordForm& word, SpeechPart hint, bool indeclinable) const;
  bool IsNormInanimateAccusative(const AdjectiveChoice& choice, uint8_t case_number) const;
  bool NormNumberedOrdinal(std::string_view lower);
  static void MatchFirstLetter(std::string_view as_received, DeclinedText& out, std::size_t at);
  // Appends text (a char) to every output.
  void Emit(std::string_view text) {
    out_.append(text);
    if (second_ != nullptr) second_->out.append(text);
  }
  void Emit(char c) {
    out_ += c;
    if (second_ != nullptr) second_->out += c;
  }
  // Calls emit(case_number, out) for each output.
  template <typename PerCase>
  void ForEachCase(PerCase&& emit) {
    emit(case_number_, out_);
    if (second_ != nullptr) emit(second_->case_number, second_->out);
  }
  bool Lists(Section section, std::string_view word) const {
    return Listed(context_, section, word);
  }
  bool Lists(Section section, const WordForm& word) const {
    return Listed(context_, section, word);
  }
  // Under norm, a word of a job title or department.
  bool norm_appointment() const { return IsNorm(context_) && appointment(); }
  bool appointment() const { return IsAppointmentKind(kind_); }

  const Context& context_;
  const char* const text_;
  const char* const lower_;
  const GivenSex sex_;
  bool& head_;
  const uint8_t case_number_;
  const PartKind kind_;
  const SpeechPart hint_;
  DeclinedText& out_;
  const CaseOutput* const second_;
  ProgressCounter progress_{context_.progress};  // by the rounds of Decline
};

bool Driver::KeepsItsForm(Marks& marks, std::size_t start, std::string_view w) {
  if (w.size() == 1 || marks.Next(Marks::kNotUpper, start) == std::string_view::npos) {
    head_ = true;  // one character, or an abbreviation or number
    Emit(w);
    return true;
  }
  if (case_number_ == 1) {
    Emit(w);
    return true;
  }
  return false;
}

Cut Driver::FindCut(Marks& marks, std::size_t from, std::string_view w) const {
  constexpr auto npos = std::string_view::npos;
  const auto position = [from](std::size_t at) {
    return at == npos ? 0 : static_cast<int32_t>(at - from + 1);
  };
  Cut cut;
  const std::size_t first_hyphen = marks.Next(Marks::kHyphen, from);
  int32_t hyphen = position(first_hyphen);
  int32_t blank = position(marks.Next(Marks::kBlank, from));
  if (hyphen > 0) {
    const std::string_view before = TrimText(LeftStr(w, hyphen - 1));
    if (!before.empty() && IsCanonicalNumber(before)) {
      cut.numeric_prefix = true;
      hyphen = position(marks.Next(Marks::kSecondHyphen, first_hyphen + 1));
    }
  }
  // Once a job title's head word is declined, only hyphens cut.
  if ((appointment() && head_) || blank == 0) {
    cut.at = hyphen;
  } else {
    cut.at = hyphen > 0 ? std::min(hyphen, blank) : blank;
  }
  cut.at_hyphen = cut.at > 0 && cut.at == hyphen;
  return cut;
}

void Driver::DeclineBeforeCut(const Cut& cut, std::string_view w) {
  const std::string_view left = LeftStr(w, cut.at - 1);
  if (cut.at_hyphen && (Lists(Section::kIndeclinableBeforeHyphen, LowerOf(left)) ||
                        (norm_appointment() && IsNormCompoundFirstPart(left)))) {
    Emit(left);
  } else {
    Decline(left);
  }
  Emit(cut.at_hyphen ? '-' : ' ');
  if (cut.at_hyphen && appointment()) head_ = false;
}

// A part of text from `from` up to a dot or slash comes back unchanged
// (declined after the rest, which matters for the head flag only); a part
// up to a bracket is declined. Returns where the next round starts, or npos
// when there is no such mark.
std::size_t Driver::PassPunctuation(Marks& marks, std::string_view text, std::size_t from,
                                    bool& head_after_rest) {
  constexpr auto npos = std::string_view::npos;
  std::size_t mark = marks.Next(Marks::kDot, from);
  if (mark == npos) mark = marks.Next(Marks::kSlash, from);
  if (mark != npos) {
    const std::string_view left = text.substr(from, mark - from + 1);
    if (left.size() == 1 || marks.Next(Marks::kNotUpper, from) > mark) head_after_rest = true;
    if (norm_appointment() && IsNormAbbreviatedHead(context_, LowerOf(left))) head_ = true;
    Emit(left);
    return mark + 1;
  }
  mark = marks.Next(Marks::kClosing, from);
  if (mark == npos) mark = marks.Next(Marks::kOpening, from);
  if (mark != npos) {
    Decline(text.substr(from, mark - from));
    Emit(text[mark]);
    return mark + 1;
  }
  return npos;
}

void Driver::DeclinePlainWord(std::string_view w, bool has_lower) {
  if (w.empty()) return;
  if (w.size() == 1 || !has_lower) {
    head_ = true;  // one character, or an abbreviation or number
    Emit(w);
  } else if (case_number_ == 1 || (appointment() && head_)) {
    Emit(w);
  } else {
    SimpleWord(w, w, false);
  }
}

// A part without separators or blanks is a plain word: it takes the one
// round DeclinePlainWord makes, without the marks of the rounds.
void Driver::Decline(std::string_view text) {
  const uint16_t bits = PartBitsOf(text);
  if (!text.empty() && (bits & (kSeparatorBits | kBlankClassBit)) == 0) {
    if (!progress_.Stopping(1)) DeclinePlainWord(text, (bits & kNotUpperBit) != 0);
    return;
  }
  Decline(text, static_cast<uint8_t>(bits & kSeparatorBits));
}

void Driver::Decline(std::string_view text, uint8_t held) {
  constexpr auto npos = std::string_view::npos;
  std::size_t end = text.size();
  while (end > 0 && IsBlankChar(text[end - 1])) --end;
  Marks marks(text.substr(0, end), held);

  bool head_after_rest = false;  // set by a part before "." or "/", after the rest
  std::size_t start = 0;         // this round declines text[start..]
  for (;;) {
    std::size_t from = start;
    while (from < end && IsBlankChar(text[from])) ++from;
    if (from >= end || progress_.Stopping(1)) break;
    const std::string_view w = text.substr(from, end - from);
    if (KeepsItsForm(marks, start, w)) break;

    const Cut cut = FindCut(marks, from, w);
    if (cut.at > 0) {
      DeclineBeforeCut(cut, w);
      start = from + static_cast<std::size_t>(cut.at);
      continue;
    }
    if ((appointment() && head_) || w.back() == '.' || w.back() == '/') {
      if (norm_appointment() && w.back() == '.' && IsNormAbbreviatedHead(context_, LowerOf(w))) {
        head_ = true;
      }
      Emit(w);
      break;
    }
    if (marks.MayHoldPunctuation()) {
      if (const std::size_t end_of_part = PassPunctuation(marks, text, from, head_after_rest);
          end_of_part != npos) {
        start = end_of_part;
        continue;
      }
    }
    SimpleWord(w, text.substr(start), cut.numeric_prefix);
    break;
  }
  if (head_after_rest) head_ = true;
}

// Words that stay as they are: a woman's surname without an ending or in
// -о («Коваль», «Шевченко»), -а after another vowel («Гарсіа»), -і, -ї, -у,
// -ю, «огли» and «кизи» in names, and the dictionary's indeclinables.
bool Driver::IsIndeclinable(const WordForm& word) const {
  if (kind_ == PartKind::kSurname && sex_ == Sex::kFemale && (word.e.empty() || word.e == "о"_cp)) {
    return true;
  }
  if (word.e_last == "а"_cp && word.e.size() > 1) return true;
  if (IsOneOf(word.e_last, "іїую"_cp)) return true;
  if (!appointment() && IsInOgliKyzy(word.w)) return true;
  if (IsNorm(context_) && IsNormIndeclinableName(word)) return true;
  return Lists(Section::kIndeclinable, word);
}

// Decision point: under norm surnames in -их, -ово, -аго, -яго do not
// decline (Сухих, Хитрово, Живаго), nor do women's first names in a hard
// consonant, which are borrowed (Кармен, Ірен; but Любов, Любові, and the
// biblical Юдиф, Есфір).
bool Driver::IsNormIndeclinableName(const WordForm& word) const {
  static constexpr EndingList kDecliningWomensNames{" любов юдиф есфір "_cp, ' '};
  const std::string_view w = word.w;
  if (kind_ == PartKind::kSurname) {
    return w.size() > 3 && (w.ends_with("их"_cp) || w.ends_with("ово"_cp) ||
                            w.ends_with("аго"_cp) || w.ends_with("яго"_cp));
  }
  return kind_ == PartKind::kFirstName && sex_ == Sex::kFemale && word.e.empty() &&
         word.s_last != "ь"_cp && !kDecliningWomensNames.HoldsWord(w);
}

// Ordinals («п'ятий», «5-го») are adjectives; otherwise the caller's hint,
// and where it leaves the choice open, the dictionary's lists.
SpeechPart Driver::ChooseSpeechPart(const WordForm& word, bool numeric_prefix) const {
  if (numeric_prefix || IsOrdinalStem(word.s)) return SpeechPart::kAdjective;
  if (hint_ != SpeechPart::kUndecided) return hint_;
  if (Lists(Section::kAsNouns, word)) return SpeechPart::kNoun;
  if (Lists(Section::kAsAdjectives, word)) return SpeechPart::kAdjective;
  return SpeechPart::kUndecided;
}

// Whether the word declines as an adjective, by which pattern and sex.
// Surnames and the words of job titles may be adjectives by their form;
// other words only when the speech part says so.
// The dictionary's neuter nouns, and under norm a job title's or
// department's neuter noun (the norm list of neuters is theirs only).
AdjectiveChoice Driver::ChooseAdjective(const WordForm& word, SpeechPart hint,
                                        bool neuter_noun) const {
  AdjectiveChoice choice;
  choice.sex = neuter_noun || InDictionary(context_, Section::kNeuter, word)
                   ? GivenSex(Sex::kNeuter)
                   : sex_;
  choice.stem = word.s;
  choice.adjectival = hint == SpeechPart::kAdjective;
  if ((kind_ == PartKind::kSurname || appointment() || hint == SpeechPart::kAdjective) &&
      hint != SpeechPart::kNoun) {
    RecogniseAdjective(context_, word, kind_, hint, choice);
  }
  return choice;
}

// Decision point: under norm a word in -о of a job title or department
// that is no neuter noun is an adverb («тимчасово виконуючий обов'язки»):
// it stays as it is and is no head.
bool Driver::IsNormAdverb(const WordForm& word, SpeechPart hint, bool indeclinable) const {
  return norm_appointment() && word.e == "о"_cp && hint == SpeechPart::kUndecided && !indeclinable;
}

// Decision point: under norm a department's masculine adjective takes the
// inanimate accusative, the nominative («науково-технічний відділ»).
bool Driver::IsNormInanimateAccusative(const AdjectiveChoice& choice, uint8_t case_number) const {
  return IsNorm(context_) && kind_ == PartKind::kOffice && case_number == 4 &&
         choice.sex == Sex::kMale;
}

// Decision point: under norm an ordinal in figures with its ending («1-й
// заступник», «2-а категорія») takes the case's ending; a department's
// masculine one the inanimate accusative («2-й відділ»). Appends it and
// says whether it did.
bool Driver::NormNumberedOrdinal(std::string_view lower) {
  const std::size_t hyphen = lower.find('-');
  if (hyphen == std::string_view::npos || case_number_ < 2 || case_number_ > 7) return false;
  const std::string_view ending = lower.substr(hyphen + 1);
  const CaseRow* row = NumberedOrdinalRow(ending);
  if (row == nullptr) return false;
  ForEachCase([&](uint8_t case_number, DeclinedText& out) {
    std::string_view declined = EndingOf(*row, case_number);
    if (row == &kNumberedMasculine && case_number == 4 && kind_ == PartKind::kOffice) declined = {};
    out.append(lower.substr(0, hyphen + 1)).append(declined.empty() ? ending : declined);
  });
  return true;
}

void Driver::SimpleWord(std::string_view trimmed, std::string_view as_received,
                        bool numeric_prefix) {
  // Decision point: under norm a word without a Cyrillic letter stays as it
  // is written («Kovalenko»); the boundaries report it.
  if (IsNorm(context_) && !HasCyrillicLetter(trimmed)) {
    Emit(trimmed);
    return;
  }
  const std::string_view lower = LowerOf(trimmed);
  if (numeric_prefix && norm_appointment() && NormNumberedOrdinal(lower)) return;
  const WordForm word = WordForm::Of(lower, SplitVowelEnding(lower).stem.size());
  bool indeclinable = IsIndeclinable(word);
  SpeechPart hint = ChooseSpeechPart(word, numeric_prefix);
  const bool norm_neuter =
      norm_appointment() && hint != SpeechPart::kAdjective && IsNormNeuterNoun(context_, word);
  if (norm_neuter) {
    hint = SpeechPart::kNoun;
  } else if (IsNormAdverb(word, hint, indeclinable)) {
    ForEachCase([&](uint8_t, DeclinedText& out) {
      const std::size_t at = out.size();
      out.append(word.w);
      MatchFirstLetter(as_received, out, at);
    });
    return;
  }
  const AdjectiveChoice choice = ChooseAdjective(word, hint, norm_neuter);
  if (!choice.adjectival) {
    head_ = true;
    // A man's «Дюпре»; under norm a neuter noun in -е declines.
    if (IsOneOf(word.e_last, "еє"_cp) && !norm_neuter) indeclinable = true;
  }

  // Two cases of a noun share its group and type, found once. With a sink
  // each case finds them, so that each reports its own failure.
  const bool shared_group =
      !indeclinable && !choice.adjectival && second_ != nullptr && !HasSink(context_);
  const GroupAndType group =
      shared_group ? DetermineGroupAndType(context_, word, choice.sex) : GroupAndType{};
  ForEachCase([&](uint8_t case_number, DeclinedText& out) {
    const std::size_t at = out.size();
    if (indeclinable) {
      out.append(word.w);
    } else if (choice.adjectival) {
      if (IsNormInanimateAccusative(choice, case_number)) {
        out.append(word.w);
      } else if (DeclineAdjective(choice, case_number, word.w, out) == Ending::kNoRow) {
        // Without an ending table the word stays as it is, as a noun does
        // whose group cannot be found.
        out.append(word.w);
      }
    } else if (shared_group) {
      DeclineNounOfGroup(context_, word, group, choice.sex, kind_, case_number, out);
    } else {
      DeclineNoun(context_, word, choice.sex, kind_, case_number, out);
    }
    MatchFirstLetter(as_received, out, at);
  });
}

// Letter case of the word as received (never all capitals here).
void Driver::MatchFirstLetter(std::string_view as_received, DeclinedText& out, std::size_t at) {
  if (out.size() > at && UpperChar(as_received.front()) == as_received.front()) {
    out[at] = UpperChar(out[at]);
  }
}

// What norm changed to decline the word, given back in its result from
// start on: the typographic apostrophe, the double quote, the capitals.
void GiveBackWhatWasWritten(bool typographic, bool quotes, bool capitals, DeclinedText& out,
                            std::size_t start) {
  if (typographic) std::replace(out.begin() + start, out.end(), '\'', kTypographic);
  if (quotes) std::replace(out.begin() + start, out.end(), '\'', '"');
  if (capitals) {
    for (auto at = out.begin() + start; at != out.end(); ++at) *at = UpperChar(*at);
  }
}

// The Cyrillic letters of text, counted up to two.
int CyrillicLetters(std::string_view text) {
  int n = 0;
  for (const char c : text) {
    if (IsCyrillicLetter(c) && ++n == 2) break;
  }
  return n;
}

// A text in capitals as it is written with small letters (lower, byte for
// byte): a capital begins it and each word after a blank or hyphen.
void AsTitle(std::string_view text, const char* lower, char* title) {
  bool start = true;
  for (std::size_t i = 0; i < text.size(); ++i) {
    title[i] = start ? text[i] : lower[i];
    start = text[i] == ' ' || text[i] == '-';
  }
}

// Copies back into copy the bytes of each word of text (between blanks and
// hyphens) that has no Cyrillic letter.
void KeepWordsWithoutCyrillic(std::string_view text, char* copy) {
  ForEachWord(text, [copy](std::string_view word, std::size_t start) {
    if (!HasCyrillicLetter(word)) std::copy(word.begin(), word.end(), copy + start);
  });
}

// A plain first name or patronymic that the dictionary's forms of names
// hold (name_forms.h): appends the engine's form from there, its first
// letter matched to the word's as SimpleWord matches it, and says whether
// it did. A plain word: no separator, blank, look-alike or typographic
// apostrophe, a small letter, more than one character; case 1 keeps it.
bool DeclinedByFormsOfNames(const Context& context, std::string_view word, std::string_view lower,
                            uint16_t held, const GivenSex& sex, bool& head_declined,
                            uint8_t case_number, PartKind kind, SpeechPart hint,
                            DeclinedText& out) {
  constexpr uint16_t kNotPlain = kSeparatorBits | kBlankClassBit | kLookAlikeBit | kTypographicBit;
  if ((kind != PartKind::kFirstName && kind != PartKind::kPatronymic) ||
      hint != SpeechPart::kUndecided || case_number < 2 || case_number > 7 || word.size() < 2 ||
      (held & (kNotPlain | kNotUpperBit)) != kNotUpperBit || context.dictionary == nullptr) {
    return false;
  }
  const NameForms* forms = context.dictionary->FormsOfNames(context.rules);
  if (forms == nullptr) return false;
  const NameForms::Entry* entry = forms->Find(lower, kind, sex.value);
  if (entry == nullptr) return false;
  const std::size_t at = out.size();
  out.append(forms->Form(*entry, case_number));
  if (out.size() > at && UpperChar(word.front()) == word.front()) out[at] = UpperChar(out[at]);
  if (entry->sets_head) head_declined = true;
  return true;
}

// DeclineWordInto into one output, or into two cases at once.
void DeclineInto(const Context& context, std::string_view word, const GivenSex& sex,
                 bool& head_declined, PartKind kind, SpeechPart hint, CaseOutput first,
                 const CaseOutput* second) {
  // One pass makes the lower case of the word as the rules read it (on the
  // stack for an ordinary word) and finds its separators. The word itself is
  // that text unless it has Latin look-alikes or apostrophes to change:
  // then a copy is made.
  char in_place[128];
  std::unique_ptr<char[]> on_heap;
  char* lower = in_place;
  if (word.size() > sizeof in_place / 2) {
    // The second half (the changed copy) becomes resident only when written.
    on_heap.reset(new char[2 * word.size()]);  // not zero-filled
    lower = on_heap.get();
  }
  uint32_t lower_and_bits = 0;
  const auto* const bytes = reinterpret_cast<const unsigned char*>(word.data());
  const std::size_t size = word.size();
  std::size_t i = 0;
  for (; i + 4 <= size; i += 4) {  // four bytes a step
    const uint32_t a = kLowerAndBits[bytes[i]], b = kLowerAndBits[bytes[i + 1]],
                   c = kLowerAndBits[bytes[i + 2]], d = kLowerAndBits[bytes[i + 3]];
    lower[i] = static_cast<char>(a);
    lower[i + 1] = static_cast<char>(b);
    lower[i + 2] = static_cast<char>(c);
    lower[i + 3] = static_cast<char>(d);
    lower_and_bits |= a | b | c | d;
  }
  for (; i < size; ++i) {
    const uint32_t byte = kLowerAndBits[bytes[i]];
    lower[i] = static_cast<char>(byte);
    lower_and_bits |= byte;
  }
  const auto held = static_cast<uint16_t>(lower_and_bits >> 16);
  if (second == nullptr &&
      DeclinedByFormsOfNames(context, word, std::string_view(lower, word.size()), held, sex,
                             head_declined, first.case_number, kind, hint, first.out)) {
    return;
  }
  // Decision point: norm reads the typographic apostrophe ’ as the plain
  // one and gives the caller's character back (Дар’я, Дар’ї).
  const bool typographic =
      IsNorm(context) && (held & (kTypographicBit | kApostropheBit)) == kTypographicBit;
  // Decision point: under norm a double quote that is no apostrophe of the
  // text stays a double quote («ТОВ "Зоря"»).
  const bool quotes = (held & (kQuoteBit | kOtherApostropheBit | kTypographicBit)) == kQuoteBit &&
                      IsNorm(context);
  // Decision point: under norm a part of a name written in capitals, as in
  // registers (КОВАЛЕНКО ПЕТРО ІВАНОВИЧ), is declined as written with small
  // letters and given back in capitals (КОВАЛЕНКА ПЕТРА ІВАНОВИЧА); legacy
  // takes it for an abbreviation and keeps it, as norm keeps initials (П.)
  // and the abbreviations of titles.
  const bool capitals = (held & kNotUpperBit) == 0 && IsNorm(context) &&
                        !IsAppointmentKind(kind) && CyrillicLetters(word) >= 2;
  std::string_view text = word;
  if (capitals) {
    char* const title = lower + word.size();
    AsTitle(word, lower, title);
    text = std::string_view(title, word.size());
  } else if ((held & kLookAlikeBit) != 0 || typographic) {
    char* const copy = lower + word.size();
    for (std::size_t i = 0; i < word.size(); ++i) {
      copy[i] = kByteClasses[static_cast<unsigned char>(word[i])].letter;
    }
    if (typographic) std::replace(lower, copy + word.size(), kTypographic, '\'');
    // Decision point: under norm look-alikes are read inside Cyrillic words
    // only; a word without a Cyrillic letter keeps its letters (Kovalenko).
    if (IsNorm(context)) KeepWordsWithoutCyrillic(word, copy);
    text = std::string_view(copy, word.size());
  }
  const std::size_t start = first.out.size();
  const std::size_t second_start = second != nullptr ? second->out.size() : 0;
  Driver driver(context, text, lower, sex, head_declined, kind, hint, first, second);
  if ((held & (kSeparatorBits | kBlankClassBit)) == 0) {
    driver.DeclinePlainWord(text, capitals || (held & kNotUpperBit) != 0);
  } else {
    driver.Decline(text, static_cast<uint8_t>(held & kSeparatorBits));
  }
  if (typographic || quotes || capitals) {
    GiveBackWhatWasWritten(typographic, quotes, capitals, first.out, start);
    if (second != nullptr) {
      GiveBackWhatWasWritten(typographic, quotes, capitals, second->out, second_start);
    }
  }
}

}  // namespace

void DeclineWordInto(const Context& context, std::string_view word, const GivenSex& sex,
                     bool& head_declined, uint8_t case_number, PartKind kind, SpeechPart hint,
                     DeclinedText& out) {
  DeclineInto(context, word, sex, head_declined, kind, hint, {case_number, out}, nullptr);
}

void DeclineWordIntoTwoCases(const Context& context, std::string_view word, const GivenSex& sex,
                             PartKind kind, SpeechPart hint, uint8_t case_number,
                             DeclinedText& out, uint8_t second_case, DeclinedText& second_out) {
  bool head_declined = false;
  const auto declines = [](uint8_t n) { return n >= 2 && n <= 7; };
  if (declines(case_number) && declines(second_case)) {
    const CaseOutput second{second_case, second_out};
    DeclineInto(context, word, sex, head_declined, kind, hint, {case_number, out}, &second);
    return;
  }
  DeclineInto(context, word, sex, head_declined, kind, hint, {case_number, out}, nullptr);
  head_declined = false;
  DeclineInto(context, word, sex, head_declined, kind, hint, {second_case, second_out}, nullptr);
}

}  // namespace zarvo
