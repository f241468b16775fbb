// The word declension driver: normalisation, compounds and phrases,
// punctuation, numerals, indeclinable words, the dictionary's exceptions and
// the choice between adjective and noun.
//
// Splitting works on views of one buffer. The part after a separator is
// declined by looping, not by recursing, and every search moves forward
// only, so long texts take linear time and bounded stack.
#include <array>

#include "core/dictionary.h"
#include "core/letters.h"
#include "core/text.h"
#include "core/word_form.h"

namespace zarvo {

WordForm WordForm::Of(std::string_view word, std::size_t stem_length) {
  WordForm form;
  form.w = word;
  form.s = word.substr(0, stem_length);
  form.e = word.substr(stem_length);
  const int n = static_cast<int>(form.e.size());
  form.e_last = LetterAt(form.e, n);
  form.e_pen = n >= 2 ? LetterAt(form.e, n - 1) : std::string_view();
  form.DeriveStemLetters();
  return form;
}

void WordForm::DeriveStemLetters() {
  const std::size_t n = s.size();
  s_last = LastLetter(s);
  s_body = n >= 2 ? s.substr(0, n - 1) : std::string_view();
  s_prev = s_body.size() >= 2 ? LastLetter(s_body) : std::string_view();
}

namespace {

constexpr auto kLookAlikes = [] {
  std::array<char, 256> map{};
  for (int i = 0; i < 256; ++i) map[i] = static_cast<char>(i);
  constexpr std::string_view kLatin = "iIoOpPmnBMCcXaAHKeETy*`\"";
  constexpr std::string_view kCyrillic = "іІоОрРтпВМСсХаАНКеЕТу'''"_cp;
  static_assert(kLatin.size() == kCyrillic.size());
  for (std::size_t i = 0; i < kLatin.size(); ++i) {
    map[static_cast<unsigned char>(kLatin[i])] = kCyrillic[i];
  }
  return map;
}();

constexpr std::string_view kOrdinalStems =
    " перш друг трет четверт п'ят шост сьом восьм дев'ят  десят одинадцят дванадцят тринадцят "
    "чотирнадцят п'ятнадцят шістнадцят сімнадцят вісімнадцят дев'ятнадцят  двадцят тридцят "
    "сороков п'ятидисят шостидесят сьомидесят восьмидесят  сот двухсот трьохсот чотирьохсот "
    "п'ятисот шостисот сьомисот восьмисот дев'ятисот  тисячн "_cp;

constexpr auto kOrdinalStemList = SplitList<CountListWords(kOrdinalStems)>(kOrdinalStems);

// " stem " occurs in the list. Without marks of its own, the stem must then
// be one of the list's words.
bool IsOrdinalStem(std::string_view stem) {
  if (stem.empty()) return false;
  if (!HasListMark(stem)) return kOrdinalStemList.Has(stem);
  return Contains(kOrdinalStems, " " + std::string(stem) + " ");
}

// The first position at or after a growing start where a byte matches.
template <typename Match>
class Cursor {
 public:
  Cursor(std::string_view text, Match match) : text_(text), match_(match) {}
  std::size_t Next(std::size_t from) {
    if (!searched_ || (found_ != std::string_view::npos && found_ < from)) {
      searched_ = true;
      found_ = std::string_view::npos;
      for (std::size_t i = from; i < text_.size(); ++i) {
        if (match_(text_[i])) {
          found_ = i;
          break;
        }
      }
    }
    return found_;
  }

 private:
  std::string_view text_;
  Match match_;
  bool searched_ = false;
  std::size_t found_ = std::string_view::npos;
};

template <char C>
struct Is {
  bool operator()(char c) const { return c == C; }
};
struct IsNotUpperForm {
  bool operator()(char c) const { return UpperChar(c) != c; }
};

class Driver {
 public:
  Driver(const Context& context, std::string_view sex, bool& head_declined, uint8_t case_number,
         PartKind kind, SpeechPart hint, std::string& out)
      : context_(context),
        sex_(LowerText(sex)),
        head_(head_declined),
        case_number_(case_number),
        kind_(kind),
        hint_(hint),
        out_(out) {}

  // Appends the declension of text, as DeclineWord would give it for text.
  void Decline(std::string_view text);

 private:
  void SimpleWord(std::string_view trimmed, std::string_view as_received, bool numeric_prefix);
  bool Lists(Section section, std::string_view word) const {
    return zarvo::Lists(context_.dictionary, section, word);
  }

  const Context& context_;
  const std::string sex_;
  bool& head_;
  const uint8_t case_number_;
  const PartKind kind_;
  const SpeechPart hint_;
  std::string& out_;
};

void Driver::Decline(std::string_view text) {
  constexpr auto npos = std::string_view::npos;
  std::size_t end = text.size();
  while (end > 0 && IsBlankChar(text[end - 1])) --end;
  const std::string_view body = text.substr(0, end);
  Cursor hyphens(body, Is<'-'>{});
  Cursor second_hyphens(body, Is<'-'>{});
  Cursor blanks(body, Is<' '>{});
  Cursor dots(body, Is<'.'>{});
  Cursor slashes(body, Is<'/'>{});
  Cursor closing(body, Is<')'>{});
  Cursor opening(body, Is<'('>{});
  Cursor not_upper(body, IsNotUpperForm{});

  const bool appointment = kind_ == PartKind::kAppointment;
  bool head_after_rest = false;  // set by a part before "." or "/", after the rest
  std::size_t start = 0;         // this round declines text[start..]
  for (;;) {
    std::size_t from = start;
    while (from < end && IsBlankChar(text[from])) ++from;
    if (from >= end) break;
    const std::string_view w = text.substr(from, end - from);

    if (w.size() == 1 || not_upper.Next(start) == npos) {
      head_ = true;  // one character, or an abbreviation or number
      out_.append(w);
      break;
    }
    if (case_number_ == 1) {
      out_.append(w);
      break;
    }

    // Separators (1-based within w) and the numeric prefix «5-го».
    const std::size_t first_hyphen = hyphens.Next(from);
    int32_t c = first_hyphen == npos ? 0 : static_cast<int32_t>(first_hyphen - from + 1);
    const std::size_t first_blank = blanks.Next(from);
    int32_t d = first_blank == npos ? 0 : static_cast<int32_t>(first_blank - from + 1);
    bool numeric_prefix = false;
    if (c > 0) {
      const std::string_view t = TrimText(LeftStr(w, c - 1));
      if (!t.empty() && IsCanonicalNumber(t)) {
        numeric_prefix = true;
        const std::size_t second = second_hyphens.Next(first_hyphen + 1);
        c = second == npos ? 0 : static_cast<int32_t>(second - from + 1);
      }
    }

    if ((appointment && head_) || d == 0) {
      d = c;
    } else if (c > 0) {
      d = MinInt(c, d);
    }
    if (d > 0) {
      const std::string_view left = LeftStr(w, d - 1);
      const bool at_hyphen = c == d;
      if (at_hyphen && Lists(Section::kIndeclinableBeforeHyphen, left)) {
        out_.append(left);
      } else {
        Decline(left);
      }
      out_ += at_hyphen ? '-' : ' ';
      if (at_hyphen && appointment) head_ = false;
      start = from + static_cast<std::size_t>(d);
      continue;
    }
    if (appointment && head_) {
      out_.append(w);
      break;
    }

    // Punctuation.
    if (w.back() == '.' || w.back() == '/') {
      out_.append(w);
      break;
    }
    std::size_t mark = dots.Next(from);
    if (mark == npos) mark = slashes.Next(from);
    if (mark != npos) {
      // The part up to the mark ends with it and so comes back unchanged;
      // it is declined after the rest, which matters for the head flag only.
      const std::string_view left = text.substr(from, mark - from + 1);
      if (left.size() == 1 || not_upper.Next(from) > mark) head_after_rest = true;
      out_.append(left);
      start = mark + 1;
      continue;
    }
    mark = closing.Next(from);
    if (mark == npos) mark = opening.Next(from);
    if (mark != npos) {
      Decline(text.substr(from, mark - from));
      out_ += text[mark];
      start = mark + 1;
      continue;
    }

    SimpleWord(w, text.substr(start), numeric_prefix);
    break;
  }
  if (head_after_rest) head_ = true;
}

void Driver::SimpleWord(std::string_view trimmed, std::string_view as_received,
                        bool numeric_prefix) {
  const std::string lower = LowerText(trimmed);
  const StemAndEnding split = SplitVowelEnding(lower);
  const WordForm word = WordForm::Of(lower, split.stem.size());
  const bool name = kind_ != PartKind::kAppointment;

  SpeechPart hint = hint_;
  if (numeric_prefix || IsOrdinalStem(word.s)) hint = SpeechPart::kAdjective;

  bool indeclinable = false;
  if (kind_ == PartKind::kSurname && sex_ == "ж"_cp && (word.e.empty() || word.e == "о"_cp)) {
    indeclinable = true;  // a woman's «Коваль», «Шевченко»
  } else if (word.e_last == "а"_cp && word.e.size() > 1) {
    indeclinable = true;  // «Гарсіа»
  } else if (IsOneOf(word.e_last, "іїую"_cp)) {
    indeclinable = true;
  } else if (name && Contains("огли кизи "_cp, word.w)) {
    indeclinable = true;
  } else if (Lists(Section::kIndeclinable, word.w)) {
    indeclinable = true;
  }

  if (hint == SpeechPart::kUndecided) {
    if (Lists(Section::kAsNouns, word.w)) hint = SpeechPart::kNoun;
    else if (Lists(Section::kAsAdjectives, word.w)) hint = SpeechPart::kAdjective;
  }
  AdjectiveChoice choice;
  choice.sex = Lists(Section::kNeuter, word.w) ? "с"_cp : std::string_view(sex_);
  choice.stem = word.s;
  choice.adjectival = hint == SpeechPart::kAdjective;
  if ((kind_ == PartKind::kSurname || kind_ == PartKind::kAppointment ||
       hint == SpeechPart::kAdjective) &&
      hint != SpeechPart::kNoun) {
    RecogniseAdjective(word, kind_, hint, choice);
  }
  if (!choice.adjectival) {
    head_ = true;
    if (IsOneOf(word.e_last, "еє"_cp)) indeclinable = true;  // a man's «Дюпре»
  }

  const std::size_t at = out_.size();
  if (indeclinable) {
    out_.append(word.w);
  } else if (choice.adjectival) {
    // Without an ending table the word stays as it is, as a noun does
    // whose group cannot be found.
    if (DeclineAdjective(choice, case_number_, word.w, out_) == Ending::kNoRow) out_.append(word.w);
  } else {
    DeclineNoun(context_, word, choice.sex, kind_, case_number_, out_);
  }
  // Letter case of the word as received (never all capitals here).
  if (out_.size() > at && UpperChar(as_received.front()) == as_received.front()) {
    out_[at] = UpperChar(out_[at]);
  }
}

}  // namespace

std::string DeclineWord(const Context& context, std::string_view word, std::string_view sex,
                        bool& head_declined, uint8_t case_number, PartKind kind, SpeechPart hint) {
  std::string text(word);
  for (char& c : text) c = kLookAlikes[static_cast<unsigned char>(c)];
  std::string out;
  out.reserve(text.size() + 8);
  Driver(context, sex, head_declined, case_number, kind, hint, out).Decline(text);
  return out;
}

}  // namespace zarvo
