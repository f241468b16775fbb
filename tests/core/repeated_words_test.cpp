// Cutting from a job title the words its department repeats: the direct
// search and the linear cutter against the straightforward algorithm, on
// chosen and on random texts.
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <string>
#include <string_view>

#include "core/decline_word.h"
#include "core/repeated_words.h"
#include "core/text.h"
#include "test_text.h"

namespace zarvo_test {
namespace {

// The algorithm as first written: for each piece, a search of the whole
// department and a replacement over the whole title (quadratic).
std::string ReplaceEvery(const std::string& text, const std::string& old_part) {
  std::string out;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find(old_part, from)) != std::string::npos;) {
    out.append(text, from, at - from);
    from = at + old_part.size();
  }
  out.append(text, from, std::string::npos);
  return out;
}

std::string ReferenceWithoutRepeats(const std::string& title, std::string_view department) {
  constexpr std::string_view kSeparators = " -.,/()?[]";
  const std::string d = zarvo::LowerText(department);
  std::string result = title;
  auto consider = [&](const std::string& piece) {
    if (d.find(piece + " ") != std::string::npos || d.find(" " + piece) != std::string::npos) {
      result = ReplaceEvery(result, " " + piece);
    }
  };
  std::size_t start = 0;
  for (std::size_t i = 0; i < title.size(); ++i) {
    if (kSeparators.find(title[i]) != std::string_view::npos && i - start >= 3) {
      consider(title.substr(start, i - start));
      start = i + 1;
    }
  }
  if (title.size() - start >= 3) consider(title.substr(start));
  return result;
}

TEST(WithoutRepeatedWordsTest, ChosenTexts) {
  const struct {
    const char* title;
    const char* department;
    const char* expected;
  } cases[] = {
      {"", "", ""},
      {"начальнику відділу кадрів", "відділу кадрів", "начальнику"},
      {"начальнику відділу кадрів", "відділом кадрів", "начальнику відділу"},
      {"завідувачу відділом кадрів", "Відділом Кадрів", "завідувачу"},  // department lowered
      {"начальнику бюро бюрократів", "бюро перепусток", "начальникукратів"},
      {"заступнику з кадрів", "відділу кадрів", "заступнику з кадрів"},  // «з кадрів» is one piece
      {"заступнику з кадрів", "заступник з кадрів ", "заступнику"},
      // w + " " found at the very start of the department, " " + w at its end.
      {"інженеру зміни", "зміни цеху", "інженеру"},
      {"інженеру зміни", "цеху зміни", "інженеру"},
      {"інженеру зміни", "зміни", "інженеру зміни"},  // neither w + " " nor " " + w
      // The first «abc» cuts « abc» twice («abc ab abcc abc» gives «abc abc»,
      // the second cut joining a new « abc»); the last «abc» cuts that one.
      {"abc ab abcc abc", "q abc", "abc"},
      {"abc ab abcc", "q abc", "abc abc"},
      // A piece made of a short word and the next: « з бв» is cut whole.
      {"аааа з бв з бвг", "й з бв", "ааааг"},
  };
  for (const auto& c : cases) {
    const std::string title = U(c.title);
    const std::string department = U(c.department);
    EXPECT_EQ(Utf8(zarvo::WithoutRepeatedWords(title, department)), c.expected)
        << c.title << " / " << c.department;
    EXPECT_EQ(zarvo::WithoutRepeatedWordsLinear(title, department),
              ReferenceWithoutRepeats(title, department))
        << c.title << " / " << c.department;
  }
}

// Texts over a few letters, blanks and other separators, where pieces,
// overlaps and cuts that join new occurrences are frequent.
std::string RandomText(std::mt19937& random, std::size_t max_length, std::string_view alphabet) {
  std::uniform_int_distribution<std::size_t> length(0, max_length);
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::string text(length(random), ' ');
  for (char& c : text) c = alphabet[pick(random)];
  return text;
}

TEST(WithoutRepeatedWordsTest, SameAsTheStraightforwardAlgorithmOnRandomTexts) {
  std::mt19937 random(20261218);
  const std::string alphabets[] = {"ab  ", "ab -", "abc  .", "a b", U("аб АБ-"), "ab(c) [d]/?,."};
  int differences = 0;
  for (int round = 0; round < 300000 && differences < 10; ++round) {
    const std::string& alphabet = alphabets[round % std::size(alphabets)];
    const std::string title = RandomText(random, 8 + round % 40, alphabet);
    std::string department = RandomText(random, 4 + round % 30, alphabet);
    if (round % 3 == 0) department += " " + title.substr(round % (title.size() + 1)) + " ";
    const std::string expected = ReferenceWithoutRepeats(title, department);
    const std::string got = zarvo::WithoutRepeatedWordsLinear(title, department);
    if (got != expected || zarvo::WithoutRepeatedWords(title, department) != expected) {
      ++differences;
      ADD_FAILURE() << "title «" << title << "» department «" << department << "»: «" << got
                    << "», expected «" << expected << "»";
    }
  }
}

TEST(WithoutRepeatedWordsTest, SameOnLongTextsOfWords) {
  // Long texts the straightforward algorithm still finishes quickly.
  std::mt19937 random(7);
  const std::string words[] = {"abc", "abcd", "ab", "a", "abcab", "bca", "abc-d", "x.y"};
  std::uniform_int_distribution<std::size_t> pick(0, std::size(words) - 1);
  for (int round = 0; round < 40; ++round) {
    std::string title;
    std::string department;
    for (int k = 0; k < 400; ++k) {
      title += words[pick(random)];
      title += k % 7 == 0 ? "  " : " ";
      if (k % 3 == 0) (department += words[pick(random)]) += ' ';
    }
    const std::string expected = ReferenceWithoutRepeats(title, department);
    EXPECT_EQ(zarvo::WithoutRepeatedWordsLinear(title, department), expected) << round;
    EXPECT_EQ(zarvo::WithoutRepeatedWords(title, department), expected) << round;
  }
}

TEST(WithoutRepeatedWordsTest, DirectSearchBeyondTheInPlaceBytes) {
  // Titles, results and search keys longer than their in-place bytes, yet
  // searched directly, written into a text that already holds something.
  const std::string b(200, 'b');
  const struct {
    std::string title;
    std::string department;
  } cases[] = {
      {"aaa " + b.substr(0, 190) + " ccc ccc", "x ccc"},  // a long result, cut twice
      {b + " aaa aaa", "Q AAA Q"},                        // the department lowered
      {"aaa " + b, "x y"},                                // a long key, nothing cut
      {"aaa " + b.substr(0, 60) + " " + b.substr(0, 60), "x " + b.substr(0, 60)},
  };
  const std::string held_texts[] = {"", "held", std::string(300, 'h')};  // in place, on the heap
  for (const auto& c : cases) {
    ASSERT_TRUE(zarvo::SearchesDirectly(c.title.size(), c.department.size())) << c.title;
    for (const std::string& held : held_texts) {
      zarvo::DeclinedText out(held);
      zarvo::WithoutRepeatedWordsInto(c.title, c.department, out);
      EXPECT_EQ(out.view(), ReferenceWithoutRepeats(c.title, c.department))
          << c.title << " / " << c.department << " held " << held.size();
    }
  }
}

std::size_t ReferenceCount(const std::string& text) {
  constexpr std::string_view kSeparators = " -.,/()?[]";
  std::size_t pieces = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (kSeparators.find(text[i]) != std::string_view::npos && i - start >= 3) {
      ++pieces;
      start = i + 1;
    }
  }
  return pieces + (text.size() - start >= 3 ? 1 : 0);
}

// The title before its department: cut for the genitive, or for the
// instrumental when that leaves fewer pieces. Short texts are searched
// directly, long ones (a title beyond 256 bytes) by the linear cutter,
// which counts each cut on the title's own bytes.
TEST(CutForDepartmentTest, SameAsCuttingForBothAndCountingPieces) {
  std::mt19937 random(20270105);
  const std::string alphabets[] = {"ab  ", "ab -", "abc  .", U("аб АБ-"), "ab(c) [d]/?,."};
  int differences = 0;
  for (int round = 0; round < 40000 && differences < 10; ++round) {
    const std::string& alphabet = alphabets[round % std::size(alphabets)];
    const bool long_title = round % 10 == 0;
    const std::string title = RandomText(random, long_title ? 900 : 8 + round % 40, alphabet);
    std::string genitive = RandomText(random, 4 + round % 30, alphabet);
    std::string instrumental = RandomText(random, 4 + round % 30, alphabet);
    if (round % 3 == 0) genitive += " " + title.substr(round % (title.size() + 1), 12) + " ";
    if (round % 4 == 0) instrumental += " " + title.substr(round % (title.size() + 1), 12) + " ";
    const std::string by_genitive = ReferenceWithoutRepeats(title, genitive);
    const std::string by_instrumental = ReferenceWithoutRepeats(title, instrumental);
    const bool want_instrumental = ReferenceCount(by_genitive) > ReferenceCount(by_instrumental);
    zarvo::DeclinedText cut(title);
    const bool instrumental_chosen = zarvo::CutForDepartment(cut, genitive, instrumental);
    if (instrumental_chosen != want_instrumental ||
        cut.view() != (want_instrumental ? by_instrumental : by_genitive)) {
      ++differences;
      ADD_FAILURE() << "title «" << title << "» genitive «" << genitive << "» instrumental «"
                    << instrumental << "»: «" << cut.view() << "» " << instrumental_chosen;
    }
  }
}

TEST(WithoutRepeatedWordsTest, LongTextsGoToTheLinearCutter) {
  const struct {
    std::size_t title;
    std::size_t department;
    bool direct;
  } cases[] = {
      {0, 0, true},
      {16, 1000, true},
      {256, 0, true},  // 256 * 256 steps, the most searched directly
      {255, 2, true},
      {257, 0, false},
      {3, 1 << 20, false},
      // Products that wrap around in 32 bits.
      {1 << 16, 1 << 16, false},
      {1 << 20, 1 << 20, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(zarvo::SearchesDirectly(c.title, c.department), c.direct)
        << c.title << " / " << c.department;
  }
}

}  // namespace
}  // namespace zarvo_test
