// The word engine splits compounds, phrases and punctuation in one forward
// pass. This test holds it against a plain recursive reading of the same
// rules on many random texts built from the characters that matter.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>

#include "core/decline_word.h"
#include "core/dictionary.h"
#include "core/string_api.h"
#include "core/text.h"
#include "engine_fixture.h"
#include "test_text.h"

namespace {

using zarvo::Context;
using zarvo::PartKind;

// The splitting rules read literally, one recursive call per part; a text
// without split points or punctuation goes to the engine itself.
std::string Reference(const Context& context, std::string_view word, const zarvo::GivenSex& sex,
                      bool& head, uint8_t case_number, PartKind kind) {
  using namespace zarvo;
  // The rules work on the trimmed copy, but IsUpperForm and the final call to the engine get the
  // text as it was passed in.
  const std::string w(TrimText(word));
  if (w.empty()) return {};
  if (w.size() == 1 || IsUpperForm(word)) {
    // This comes before the check for case 1 because the flag has to be set even when the case
    // leaves the text unchanged.
    head = true;
    return w;
  }
  if (case_number == 1) return w;
  int32_t c = PosIn(w, "-");
  int32_t d = PosIn(w, " ");
  // A whole number before the first hyphen stays joined to what follows, and the split moves to
  // the next hyphen. In "5-ко-а" c is 2 and next is 3, so c becomes 5; with no second hyphen it
  // becomes 0. "05" reads back as "5", differs, and is split as usual.
  if (c > 0) {
    const std::string_view t = TrimText(LeftStr(w, c - 1));
    if (!t.empty() && IntToText(TextToIntOrZero(t)) == t) {
      const int32_t next = PosIn(MidStr(w, c + 1, kToEnd), "-");
      c = next > 0 ? c + next : 0;
    }
  }
  const bool appointment = kind == PartKind::kAppointment;
  // Once an appointment has its head word, blanks no longer split it and only a hyphen does.
  // Otherwise the earlier of the two separators is taken.
  if ((appointment && head) || d == 0) {
    d = c;
  } else if (c > 0) {
    d = std::min(c, d);
  }
  if (d > 0) {
    const std::string left(LeftStr(w, d - 1));
    std::string result;
    if (c == d && Lists(context.dictionary, Section::kIndeclinableBeforeHyphen, LowerText(left))) {
      // A listed first part is copied as it stands and never reaches the recursion, so it cannot
      // change the head flag.
      result = left;
    } else {
      result = Reference(context, left, sex, head, case_number, kind);
    }
    // One separator is put back. Further blanks vanish because the recursion trims the right part,
    // so two blanks between words come out as one.
    result += c == d ? "-" : " ";
    // This must stand between the two calls: the part after a hyphen looks for a head word of its
    // own.
    if (c == d && appointment) head = false;
    result += Reference(context, MidStr(w, d + 1, kToEnd), sex, head, case_number, kind);
    return result;
  }
  if (appointment && head) return w;
  // This also ends the recursion below: the left part of "а.ко" is "а.", which comes back
  // unchanged.
  if (w.back() == '.' || w.back() == '/') return w;
  for (const char mark : {'.', '/'}) {
    if (const int32_t f = PosIn(w, std::string(1, mark)); f > 0) {
      // The right part is computed first although it is joined second. Both calls share the head
      // flag, so swapping them could change the result.
      const std::string right = Reference(context, MidStr(w, f + 1, kToEnd), sex, head, case_number, kind);
      return Reference(context, LeftStr(w, f), sex, head, case_number, kind) + right;
    }
  }
  // The closing bracket is tried first, so "а(о)" splits into "а(о" and nothing, and the left part
  // then splits at "(". Here the flag runs from left to right.
  for (const char mark : {')', '('}) {
    if (const int32_t h = PosIn(w, std::string(1, mark)); h > 0) {
      std::string result = Reference(context, LeftStr(w, h - 1), sex, head, case_number, kind);
      result += mark;
      return result + Reference(context, MidStr(w, h + 1, kToEnd), sex, head, case_number, kind);
    }
  }
  return DeclineWord(context, word, sex, head, case_number, kind);
}

TEST(DriverDifferential, SplitsLikeTheRecursiveRules) {
  const Context context{&zarvo_test::BuiltinDictionary(), zarvo::Rules::kLegacy, {}, {}};
  // Separators, numbers with and without a leading zero, capitals and words the dictionary lists,
  // so that random joins reach the branches of Reference.
  const char* const pieces[] = {"а",  "і",  "о",  "н",      "к",      "ов",    "ий",  "ська",
                                "ТОВ", "Т",  "5",  "05",     "-",      " ",     "  ",  ".",
                                "/",  "(",  ")",  "\t",     "ь",      "й",     "я",   "є",
                                "пресс", "відділ", "Іван", "ко", "директор", "старший", "ая", "е"};
  std::vector<std::string> alphabet;
  for (const char* p : pieces) alphabet.push_back(zarvo_test::U(p));
  const zarvo::GivenSex sexes[] = {zarvo::Sex::kMale, zarvo::Sex::kFemale, zarvo::ReadSex("-")};
  const PartKind kinds[] = {PartKind::kSurname, PartKind::kFirstName, PartKind::kPatronymic,
                            PartKind::kAppointment};

  // The seed is fixed and the generator's output is set by the C++ standard, so a failure comes
  // back on the next run. Taking remainders keeps this true, whereas the library's distributions
  // may differ between implementations.
  std::mt19937 random(20261218);
  for (int round = 0; round < 20000; ++round) {
    std::string text;
    const int length = 1 + static_cast<int>(random() % 9);
    for (int i = 0; i < length; ++i) text += alphabet[random() % alphabet.size()];
    const zarvo::GivenSex& sex = sexes[random() % 3];
    const PartKind kind = kinds[random() % 4];
    const auto case_number = static_cast<uint8_t>(random() % 9);
    const bool head_before = random() % 4 == 0;

    // Both calls change the flag, so each gets its own copy of the same starting value.
    bool head = head_before;
    bool reference_head = head_before;
    const std::string got = zarvo::DeclineWord(context, text, sex, head, case_number, kind);
    const std::string want = Reference(context, text, sex, reference_head, case_number, kind);
    ASSERT_EQ(zarvo_test::Utf8(got), zarvo_test::Utf8(want))
        << "text «" << zarvo_test::Utf8(text) << "» kind " << static_cast<int>(kind) << " case "
        << int{case_number} << " head " << head_before;
    // The flag carries over to the next part of a text, so an equal result with a different flag
    // is still a failure.
    ASSERT_EQ(head, reference_head) << "text «" << zarvo_test::Utf8(text) << "»";
  }
}

// A word without separators or blanks takes a shortcut through the engine;
// with a blank after it, the same word goes the general way, which trims
// the blank. Both must give the same text and head flag, under both rule
// sets, for words with look-alikes, apostrophes, capitals and digits.
TEST(DriverDifferential, PlainWordsDeclineAsWithATrailingBlank) {
  // No piece may hold a blank, hyphen, dot, slash or bracket, or the word would leave the shortcut
  // under test. The Latin "o", "p" and "i" are the look-alikes.
  const char* const pieces[] = {"Ко", "ва", "лен", "ко", "ІВА", "н", "ов", "ич", "на", "ій",
                                "ь",  "я",  "'",   "’",  "`",   "o", "p",  "i",  "5", "ая",
                                "ець", "ок", "Ф",  "їв", "є",   "Є", "ка", "ша", "с", "ЖЕНЯ"};
  std::vector<std::string> alphabet;
  for (const char* p : pieces) alphabet.push_back(zarvo_test::U(p));
  const zarvo::GivenSex sexes[] = {zarvo::Sex::kMale, zarvo::Sex::kFemale, zarvo::ReadSex("-")};
  const PartKind kinds[] = {PartKind::kSurname, PartKind::kFirstName, PartKind::kPatronymic,
                            PartKind::kAppointment, PartKind::kOffice};
  std::mt19937 random(20261219);
  // The generator is not seeded again between the rule sets, so the second one gets other words
  // than the first.
  for (const zarvo::Rules rules : {zarvo::Rules::kLegacy, zarvo::Rules::kNorm}) {
    const Context context{&zarvo_test::BuiltinDictionary(), rules, {}, {}};
    for (int round = 0; round < 20000; ++round) {
      std::string word;
      const int length = 1 + static_cast<int>(random() % 5);
      for (int i = 0; i < length; ++i) word += alphabet[random() % alphabet.size()];
      const zarvo::GivenSex& sex = sexes[random() % 3];
      const PartKind kind = kinds[random() % 5];
      const auto case_number = static_cast<uint8_t>(random() % 9);
      const bool head_before = random() % 4 == 0;

      bool plain_head = head_before, blank_head = head_before;
      const std::string plain = zarvo::DeclineWord(context, word, sex, plain_head, case_number, kind);
      const std::string with_blank =
          zarvo::DeclineWord(context, word + " ", sex, blank_head, case_number, kind);
      ASSERT_EQ(zarvo_test::Utf8(plain), zarvo_test::Utf8(with_blank))
          << "word «" << zarvo_test::Utf8(word) << "» kind " << static_cast<int>(kind) << " case "
          << int{case_number} << " rules " << static_cast<int>(rules);
      ASSERT_EQ(plain_head, blank_head) << "word «" << zarvo_test::Utf8(word) << "»";
    }
  }
}

}  // namespace
