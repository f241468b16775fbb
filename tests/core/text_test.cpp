// The text primitives on Windows-1251 bytes and the code-page conversions.
#include "core/text.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>
#include <string_view>

#include "core/cp1251.h"
#include "test_text.h"

namespace {

using namespace std::string_literals;
using zarvo::operator""_cp;
using zarvo_test::Bytes;
using zarvo_test::U;
using zarvo_test::Utf8;

// ---------------------------------------------------------------- PosIn

TEST(PosIn, FindsFirstOccurrenceByteForByte) {
  // The texts are owned strings, not views, because U() returns a temporary that would be gone
  // before the loop reads the row. The expected value is a 1-based byte position, and 0 stands
  // both for "not found" and for an empty part.
  struct Case {
    std::string text;
    std::string part;
    int32_t expected;
  };
  // Positions count bytes from 1: in «Коваленко» the small «к» is the eighth letter and so gives
  // 8, while the capital one gives 1. The s suffix on the last two rows keeps the NUL inside the
  // text; a plain literal would end at it, and "b" could not be found at 3.
  const Case cases[] = {
      {"abc", "", 0},
      {"", "a", 0},
      {"", "", 0},
      {"abc", "a", 1},
      {"abc", "c", 3},
      {"abc", "abc", 1},
      {"abc", "abcd", 0},
      {"abcabc", "bc", 2},
      {"abc", "d", 0},
      {"abc", "A", 0},
      {U("Коваленко"), U("к"), 8},
      {U("Коваленко"), U("К"), 1},
      {U("Абв"), U("а"), 0},
      {U("Іванович"), U("і"), 0},
      {" -.,/()?[]", "?", 8},
      {" -.,/()?[]", "]", 10},
      {" -.,/()?[]", " ", 1},
      {" -.,/()?[]", "x", 0},
      {"a\0b"s, "b", 3},
      {"a\0b"s, "\0"s, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("text \"" + Utf8(c.text) + "\", part \"" + Utf8(c.part) + "\"");
    EXPECT_EQ(zarvo::PosIn(c.text, c.part), c.expected);
  }
}

// ------------------------------------------------- LeftStr, RightStr, MidStr

TEST(Cutting, FollowsOneRuleAtEveryEdge) {
  // The values double as indexes into the names array below, so both must keep the same order.
  enum Op { kLeft, kRight, kMid };
  // Views are enough here, since the rows hold string literals, which live as long as the program.
  struct Case {
    Op op;
    std::string_view text;
    int32_t a;  // count for LeftStr/RightStr, start for MidStr
    int32_t b;  // count for MidStr
    std::string_view expected;
  };
  // A count of zero or less gives an empty text, and a count beyond the end gives what there is.
  // MidStr starts at 1; a smaller start is taken as 1 without shortening the count, so (0, 2) and
  // (-5, 2) both give "ab" from "abcde". A start past the end gives an empty text. The INT32_MIN
  // and INT32_MAX rows catch arithmetic that leaves 32 bits, such as adding start and count.
  const Case cases[] = {
      {kLeft, "abcde", 2, 0, "ab"},
      {kLeft, "abcde", 0, 0, ""},
      {kLeft, "abcde", -1, 0, ""},
      {kLeft, "abcde", INT32_MIN, 0, ""},
      {kLeft, "abcde", 5, 0, "abcde"},
      {kLeft, "abcde", 6, 0, "abcde"},
      {kLeft, "abcde", INT32_MAX, 0, "abcde"},
      {kLeft, "", 3, 0, ""},
      {kRight, "abcde", 2, 0, "de"},
      {kRight, "abcde", 1, 0, "e"},
      {kRight, "abcde", 0, 0, ""},
      {kRight, "abcde", -3, 0, ""},
      {kRight, "abcde", INT32_MIN, 0, ""},
      {kRight, "abcde", 5, 0, "abcde"},
      {kRight, "abcde", 100, 0, "abcde"},
      {kRight, "abcde", INT32_MAX, 0, "abcde"},
      {kRight, "", 1, 0, ""},
      {kMid, "abcde", 2, 3, "bcd"},
      {kMid, "abcde", 1, 1, "a"},
      {kMid, "abcde", 5, 1, "e"},
      {kMid, "abcde", 0, 2, "ab"},
      {kMid, "abcde", -5, 2, "ab"},
      {kMid, "abcde", INT32_MIN, 2, "ab"},
      {kMid, "abcde", 6, 1, ""},
      {kMid, "abcde", INT32_MAX, INT32_MAX, ""},
      {kMid, "abcde", 2, 0, ""},
      {kMid, "abcde", 2, -1, ""},
      {kMid, "abcde", 2, INT32_MIN, ""},
      {kMid, "abcde", 4, 10, "de"},
      {kMid, "abcde", 2, zarvo::kToEnd, "bcde"},
      {kMid, "abcde", 0, zarvo::kToEnd, "abcde"},
      {kMid, "", 1, 1, ""},
      {kMid, "", 0, zarvo::kToEnd, ""},
  };
  const char* const names[] = {"LeftStr", "RightStr", "MidStr"};
  for (const auto& c : cases) {
    // The second number is shown for MidStr alone, as the other two functions do not take it.
    SCOPED_TRACE(std::string(names[c.op]) + "(\"" + std::string(c.text) + "\", " +
                 std::to_string(c.a) + (c.op == kMid ? ", " + std::to_string(c.b) : "") + ")");
    // The result is compared after the switch, so the functions must return a part of the row's
    // text; a view of a temporary string would dangle by then.
    std::string_view got;
    switch (c.op) {
      case kLeft: got = zarvo::LeftStr(c.text, c.a); break;
      case kRight: got = zarvo::RightStr(c.text, c.a); break;
      case kMid: got = zarvo::MidStr(c.text, c.a, c.b); break;
    }
    EXPECT_EQ(got, c.expected);
  }
}

// Each Cyrillic letter is one byte in Windows-1251, so the eight letters have length 8, where
// UTF-8 would need 16 bytes. MidStr(name, 3, 3) takes bytes 3 to 5, «ано».
TEST(Cutting, CountsBytesOfCyrillicText) {
  const std::string name = U("Іванович");
  EXPECT_EQ(zarvo::TextLength(name), 8);
  EXPECT_EQ(Utf8(zarvo::LeftStr(name, 1)), "І");
  EXPECT_EQ(Utf8(zarvo::RightStr(name, 2)), "ич");
  EXPECT_EQ(Utf8(zarvo::MidStr(name, 3, 3)), "ано");
}

// ------------------------------------------------------------- trimming

TEST(Trimming, RemovesCodesZeroToThirtyTwoOnly) {
  // Built in a loop because the set begins with NUL, which would end an ordinary literal at once.
  // It holds 33 bytes, codes 0 to 32.
  std::string all_controls;
  for (int c = 0; c <= 32; ++c) all_controls.push_back(static_cast<char>(c));
  // A text is expected to be blank exactly when trimming leaves nothing of it; left_trimmed keeps
  // the blanks at the end.
  struct Case {
    std::string text;
    std::string trimmed;
    std::string left_trimmed;
    bool blank;
  };
  // 0xA0 is negative where char is signed, so a comparison with 32 made without a cast to unsigned
  // would wrongly trim it. "!" is code 33, the first one past the trimmed range.
  const Case cases[] = {
      {"", "", "", true},
      {" ", "", "", true},
      {"\t\r\n", "", "", true},
      {all_controls, "", "", true},
      {"  a b  ", "a b", "a b  ", false},
      {"\t\x01x\x1f\n", "x", "x\x1f\n", false},
      {"\0a\0"s, "a", "a\0"s, false},
      {all_controls + "x" + all_controls, "x", "x" + all_controls, false},
      // The no-break space is no blank.
      {"\xA0", "\xA0", "\xA0", false},
      {"\xA0x\xA0", "\xA0x\xA0", "\xA0x\xA0", false},
      {" \xA0 ", "\xA0", "\xA0 ", false},
      {"\x7F", "\x7F", "\x7F", false},
      {"!", "!", "!", false},
      {U(" Коваленко\t"), U("Коваленко"), U("Коваленко\t"), false},
  };
  for (const auto& c : cases) {
    // The byte count is part of the trace because NUL and other control codes are hard to see in a
    // printed text.
    SCOPED_TRACE("text \"" + Utf8(c.text) + "\" (" + std::to_string(c.text.size()) + " bytes)");
    EXPECT_EQ(zarvo::TrimText(c.text), c.trimmed);
    EXPECT_EQ(zarvo::TrimLeftText(c.text), c.left_trimmed);
    EXPECT_EQ(zarvo::IsBlank(c.text), c.blank);
  }
}

// ---------------------------------------------------------- letter case

// The 73 letter pairs of Windows-1251 (capital, small), written out here
// independently of the library's own table.
std::vector<std::pair<int, int>> LetterPairs() {
  std::vector<std::pair<int, int>> pairs;
  // Latin letters and the main Cyrillic alphabet lie in two regular runs, each small letter 0x20
  // above its capital: 26 and 32 pairs.
  for (int i = 0; i < 26; ++i) pairs.emplace_back(0x41 + i, 0x61 + i);
  for (int i = 0; i < 32; ++i) pairs.emplace_back(0xC0 + i, 0xE0 + i);
  // These 15 pairs have no common distance (0xA8 to 0xB8 is 16, 0xB2 to 0xB3 is 1, 0xA5 to 0xB4 is
  // 15), so they are listed one by one. With the runs above they make 26 + 32 + 15 = 73.
  const std::pair<int, int> others[] = {
      {0xA8, 0xB8}, {0xAA, 0xBA}, {0xB2, 0xB3}, {0xAF, 0xBF}, {0xA5, 0xB4},
      {0xA1, 0xA2}, {0xA3, 0xBC}, {0xBD, 0xBE}, {0x80, 0x90}, {0x81, 0x83},
      {0x8A, 0x9A}, {0x8C, 0x9C}, {0x8D, 0x9D}, {0x8E, 0x9E}, {0x8F, 0x9F},
  };
  pairs.insert(pairs.end(), std::begin(others), std::end(others));
  return pairs;
}

TEST(LetterCase, MapsExactlyTheSeventyThreePairs) {
  const auto pairs = LetterPairs();
  // A wrong count means the expected table itself is wrong, so the test ends here instead of
  // comparing against it.
  ASSERT_EQ(pairs.size(), 73u);
  int upper_of[256];
  int lower_of[256];
  // Both maps start as the identity, so a byte outside the pairs is expected to stay as it is. The
  // pairs then change one entry in each map: for 0xC0 and 0xE0, lower_of[0xC0] becomes 0xE0 and
  // upper_of[0xE0] becomes 0xC0, while a capital raised or a small letter lowered still gives
  // itself.
  for (int b = 0; b < 256; ++b) upper_of[b] = lower_of[b] = b;
  for (const auto& [capital, small] : pairs) {
    lower_of[capital] = small;
    upper_of[small] = capital;
  }
  for (int b = 0; b < 256; ++b) {
    SCOPED_TRACE("byte " + std::to_string(b));
    const std::string one(1, static_cast<char>(b));
    EXPECT_EQ(zarvo::LowerText(one), std::string(1, static_cast<char>(lower_of[b])));
    EXPECT_EQ(zarvo::UpperText(one), std::string(1, static_cast<char>(upper_of[b])));
  }
}

TEST(LetterCase, WholeTextsKeepTheirLength) {
  // All 256 values, including NUL and 0x98, which has no character: changing case replaces bytes
  // one for one and must drop none.
  std::string every_byte;
  for (int b = 0; b < 256; ++b) every_byte.push_back(static_cast<char>(b));
  EXPECT_EQ(zarvo::LowerText(every_byte).size(), 256u);
  EXPECT_EQ(zarvo::UpperText(every_byte).size(), 256u);
  EXPECT_EQ(zarvo::LowerText(""), "");
  EXPECT_EQ(zarvo::UpperText(""), "");
  // Embedded NUL bytes are characters like any others.
  EXPECT_EQ(zarvo::LowerText("A\0B"s), "a\0b"s);
}

TEST(LetterCase, UkrainianAndOtherLetters) {
  // All three texts are UTF-8; the loop converts the input to Windows-1251 and the results back,
  // so a mismatch prints as readable letters.
  struct Case {
    std::string_view text;
    std::string_view lower;
    std::string_view upper;
  };
  const Case cases[] = {
      {"ІЇЄҐ", "іїєґ", "ІЇЄҐ"},
      {"іїєґ", "іїєґ", "ІЇЄҐ"},
      {"Ёё", "ёё", "ЁЁ"},
      {"ЎўЈјЅѕ", "ўўјјѕѕ", "ЎЎЈЈЅЅ"},
      {"ЂђЃѓЉљЊњЌќЋћЏџ", "ђђѓѓљљњњќќћћџџ", "ЂЂЃЃЉЉЊЊЌЌЋЋЏЏ"},
      {"Коваленко Петро", "коваленко петро", "КОВАЛЕНКО ПЕТРО"},
      {"АЯая", "аяая", "АЯАЯ"},
      {"MixED Latin", "mixed latin", "MIXED LATIN"},
      // Digits, punctuation and letters without a partner stay as they are.
      {"0123456789 -.,;:!?()[]'\"", "0123456789 -.,;:!?()[]'\"", "0123456789 -.,;:!?()[]'\""},
      {"µ№§©®«»", "µ№§©®«»", "µ№§©®«»"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text));
    EXPECT_EQ(Utf8(zarvo::LowerText(U(c.text))), c.lower);
    EXPECT_EQ(Utf8(zarvo::UpperText(U(c.text))), c.upper);
  }
}

// Raw bytes on both sides keep this check independent of U() and Utf8(), on which the test above
// relies.
TEST(LetterCase, BytesOfTheUkrainianCapitals) {
  EXPECT_EQ(zarvo::LowerText(Bytes({0xB2, 0xAF, 0xAA, 0xA5})), Bytes({0xB3, 0xBF, 0xBA, 0xB4}));
  EXPECT_EQ(zarvo::UpperText(Bytes({0xB3, 0xBF, 0xBA, 0xB4})), Bytes({0xB2, 0xAF, 0xAA, 0xA5}));
  // The micro sign and the no-break space have no partner.
  EXPECT_EQ(zarvo::LowerText(Bytes({0xB5, 0xA0})), Bytes({0xB5, 0xA0}));
  EXPECT_EQ(zarvo::UpperText(Bytes({0xB5, 0xA0})), Bytes({0xB5, 0xA0}));
}

TEST(LetterCase, EqualityIgnoresOnlyLetterCase) {
  struct Case {
    std::string a;
    std::string b;
    bool equal;
  };
  // Nothing but case is forgiven: a blank at the end, an extra letter or a NUL at the end makes
  // the texts differ, so lengths must match as well.
  const Case cases[] = {
      {U("МягкаяР"), U("мягкаяр"), true},
      {U("ІГОР"), U("ігор"), true},
      {U("Ґанок"), U("ґАНОК"), true},
      {"", "", true},
      {U("ігор"), U("ігор "), false},
      {U("ігор"), U("ігорь"), false},
      // Latin i is not the Cyrillic і.
      {U("ігор"), U("iгор"), false},
      {"\xB5", "\xB5", true},
      {"\xB5", "\xA0", false},
      {"a\0"s, "A\0"s, true},
      {"a\0"s, "a"s, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("\"" + Utf8(c.a) + "\" vs \"" + Utf8(c.b) + "\"");
    EXPECT_EQ(zarvo::EqualIgnoringCase(c.a, c.b), c.equal);
    // The same pair with its sides swapped, so a comparison that looks at the length of one side
    // only is caught.
    EXPECT_EQ(zarvo::EqualIgnoringCase(c.b, c.a), c.equal);
  }
}

// ------------------------------------------------------------- numbers

TEST(IntToText, WritesPlainDecimal) {
  // INT32_MIN is the edge case: its magnitude, 2147483648, does not fit in int32_t, so code that
  // negates the value first and then writes the digits would overflow.
  const std::pair<int32_t, std::string_view> cases[] = {
      {0, "0"},           {1, "1"},
      {-1, "-1"},         {42, "42"},
      {-100, "-100"},     {1000000, "1000000"},
      {INT32_MAX, "2147483647"}, {INT32_MIN, "-2147483648"},
  };
  for (const auto& [value, text] : cases) {
    SCOPED_TRACE(value);
    EXPECT_EQ(zarvo::IntToText(value), text);
  }
}

TEST(TextToIntOrZero, ReadsDecimalAndHexadecimalForms) {
  // An expected 0 is ambiguous by design: it is the value of "0" and also the answer for any text
  // that is refused.
  struct Case {
    std::string_view text;
    int32_t expected;
  };
  // The accepted order is blanks, one sign, a hexadecimal prefix, digits, and nothing after them.
  // The decimal limit depends on the sign: 2147483648 is refused, but with a minus it is
  // INT32_MIN. "18446744073709551617" is 2^64 + 1 and would come out as 1 if a 64-bit sum wrapped
  // unnoticed. In hexadecimal the sign is applied after the 32-bit pattern is read: "$FFFFFFFF" is
  // -1, so "-$FFFFFFFF" is 1, and INT32_MIN negated in 32 bits stays INT32_MIN. Leading zeros do
  // not count towards the 32 bits.
  const Case cases[] = {
      {"", 0},
      {"0", 0},
      {"7", 7},
      {"123", 123},
      {"+123", 123},
      {"-123", -123},
      {"-0", 0},
      {"000000000000000000042", 42},
      // Leading blanks (code 32 only) are skipped; nothing else is.
      {"  42", 42},
      {" -42", -42},
      {"   +7", 7},
      {"\t42", 0},
      {"\n42", 0},
      {"42 ", 0},
      {"4 2", 0},
      {"- 1", 0},
      {"+-1", 0},
      {"--1", 0},
      {" ", 0},
      {"-", 0},
      {"+", 0},
      {"12a", 0},
      {"a12", 0},
      {"1.5", 0},
      {"1e3", 0},
      {"1,000", 0},
      // The 32-bit signed range.
      {"2147483647", INT32_MAX},
      {"2147483648", 0},
      {"-2147483648", INT32_MIN},
      {"-2147483649", 0},
      {"4294967296", 0},
      {"99999999999999999999", 0},
      {"18446744073709551617", 0},
      // Hexadecimal behind "$", "x", "X", "0x", "0X", digits in either case.
      {"$FF", 255},
      {"$ff", 255},
      {"xFF", 255},
      {"XfF", 255},
      {"0x1A", 26},
      {"0X1a", 26},
      {"$0", 0},
      {"$abcdef", 0xABCDEF},
      {"+$10", 16},
      {"-$10", -16},
      {"-0x1", -1},
      {"  $10", 16},
      {"$", 0},
      {"x", 0},
      {"X", 0},
      {"0x", 0},
      {"-$", 0},
      {"$G", 0},
      {"0xFG", 0},
      {"$ 1", 0},
      {"$-1", 0},
      {"0x-1", 0},
      {"$$1", 0},
      {"0x0x1", 0},
      {"00x1", 0},
      {"1F", 0},
      {"h10", 0},
      // Exactly 32 bits are a two's-complement pattern; more are refused.
      {"$7FFFFFFF", INT32_MAX},
      {"$80000000", INT32_MIN},
      {"$FFFFFFFF", -1},
      {"0xfffffffe", -2},
      {"$00000000FFFFFFFF", -1},
      {"$100000000", 0},
      {"$FFFFFFFFF", 0},
      {"0x10000000000000000", 0},
      {"-$80000000", INT32_MIN},
      {"-$FFFFFFFF", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("\"" + std::string(c.text) + "\"");
    EXPECT_EQ(zarvo::TextToIntOrZero(c.text), c.expected);
  }
}

TEST(TextToIntOrZero, NonAsciiDigitsAreNotDigits) {
  EXPECT_EQ(zarvo::TextToIntOrZero(U("1О")), 0);  // Cyrillic О
  // The Cyrillic «А» and «а» look like hexadecimal digits but are other bytes.
  EXPECT_EQ(zarvo::TextToIntOrZero(U("$Аа")), 0);
  // The literal is split because "\xA01" would be read as one hexadecimal escape.
  EXPECT_EQ(zarvo::TextToIntOrZero("\xA0" "1"), 0);
  // The text is two bytes long; a reader that stops at NUL would see "1" and return 1.
  EXPECT_EQ(zarvo::TextToIntOrZero("1\0"s), 0);
}

TEST(IsCanonicalNumber, IsTheRoundTripOfTheTwoConversions) {
  // Canonical means the one spelling IntToText writes. "042" reads as 42 and is written back as
  // "42", so it fails; "2147483648" and the empty text read as 0 and come back as "0", which
  // differs from them. "0" passes although 0 also marks a refusal, because the text is compared
  // and not the number.
  const std::pair<std::string_view, bool> cases[] = {
      {"0", true},          {"42", true},           {"-42", true},
      {"2147483647", true}, {"-2147483648", true},  {"", false},
      {" 42", false},       {"042", false},         {"+42", false},
      {"-0", false},        {"$10", false},         {"0x10", false},
      {"2147483648", false}, {"42a", false},        {"00", false},
  };
  for (const auto& [text, canonical] : cases) {
    SCOPED_TRACE("\"" + std::string(text) + "\"");
    EXPECT_EQ(zarvo::IsCanonicalNumber(text), canonical);
    // The definition itself, worked out through both conversions, so IsCanonicalNumber cannot
    // drift away from them.
    EXPECT_EQ(zarvo::IntToText(zarvo::TextToIntOrZero(text)) == text, canonical);
  }
}

// -------------------------------------------------------- Windows-1251

TEST(Cp1251, EveryDefinedByteRoundTrips) {
  // Collects the UTF-8 forms to show that they are all different; 256 bytes less the skipped 0x98
  // leave 255.
  std::set<std::string> utf8_forms;
  std::string all;
  for (int b = 0; b < 256; ++b) {
    if (b == 0x98) continue;  // the one byte without a character
    SCOPED_TRACE("byte " + std::to_string(b));
    const std::string one(1, static_cast<char>(b));
    const std::string utf8 = zarvo::Cp1251ToUtf8(one);
    utf8_forms.insert(utf8);
    std::string back;
    ASSERT_TRUE(zarvo::Utf8ToCp1251(utf8, &back));
    EXPECT_EQ(back, one);
    all += one;
  }
  EXPECT_EQ(utf8_forms.size(), 255u) << "two bytes share a character";
  // The same bytes again as one text, where sequences of one, two and three UTF-8 bytes follow
  // each other and the decoder must find each boundary.
  std::string back;
  ASSERT_TRUE(zarvo::Utf8ToCp1251(zarvo::Cp1251ToUtf8(all), &back));
  EXPECT_EQ(back, all);
}

TEST(Cp1251, KnownCharacters) {
  // A round trip would also succeed with two characters swapped in both directions, so these rows
  // pin bytes to their actual characters. The NUL row gives its length explicitly, since a view
  // made from the bare literal would be empty.
  const std::pair<int, std::string_view> cases[] = {
      {0x41, "A"},       {0xC0, "А"}, {0xFF, "я"}, {0xB2, "І"}, {0xB3, "і"},
      {0xAF, "Ї"},       {0xBF, "ї"}, {0xAA, "Є"}, {0xBA, "є"}, {0xA5, "Ґ"},
      {0xB4, "ґ"},       {0xA8, "Ё"}, {0xB8, "ё"}, {0x88, "€"}, {0xB9, "№"},
      {0xB5, "µ"},       {0x96, "–"}, {0x97, "—"}, {0xAB, "«"}, {0xBB, "»"},
      {0xA0, "\u00A0"},  {0x00, std::string_view("\0", 1)},
  };
  for (const auto& [byte, utf8] : cases) {
    SCOPED_TRACE("byte " + std::to_string(byte));
    EXPECT_EQ(zarvo::Cp1251ToUtf8(std::string(1, static_cast<char>(byte))), utf8);
  }
}

TEST(Cp1251, ByteWithoutCharacterBecomesReplacementCharacter) {
  EXPECT_EQ(zarvo::Cp1251ToUtf8("\x98"), "\uFFFD");
  std::string out;
  // The replacement is one-way: U+FFFD is not turned back into 0x98, which is why the round-trip
  // test leaves that byte out.
  EXPECT_FALSE(zarvo::Utf8ToCp1251("\uFFFD", &out));
}

TEST(Cp1251, LiteralMatchesRunTimeConversion) {
  EXPECT_EQ("Іванович"_cp, U("Іванович"));
  // Compared with spelled-out bytes too, because the literal and U() could agree on the same wrong
  // result.
  EXPECT_EQ("Іванович"_cp, Bytes({0xB2, 0xE2, 0xE0, 0xED, 0xEE, 0xE2, 0xE8, 0xF7}));
  EXPECT_EQ(""_cp, "");
  EXPECT_EQ("For Ґ"_cp, Bytes({'F', 'o', 'r', ' ', 0xA5}));
}

TEST(Cp1251, RefusesCharactersWithoutWindows1251Form) {
  // These are valid UTF-8, refused for want of a Windows-1251 character. One such character
  // refuses the whole text, as «Коваленко ł» shows. What is left in out after a refusal is not
  // checked.
  const std::string_view cases[] = {
      "ł", "ß", "é", "中", "😀", "\u2028", "Коваленко ł", "\uFFFD", "\U0010FFFF",
  };
  for (const auto text : cases) {
    SCOPED_TRACE(std::string(text));
    std::string out;
    EXPECT_FALSE(zarvo::Utf8ToCp1251(text, &out));
  }
}

TEST(Cp1251, RefusesMalformedUtf8) {
  // "\xD0" and "A" are separate literals because A is a hexadecimal digit and would otherwise
  // become part of the escape.
  const std::string_view cases[] = {
      "\x80",                  // continuation byte without lead
      "a\xBF",                 // the same after a letter
      "\xD0",                  // sequence cut at the end
      "\xD0" "A",              // lead followed by a non-continuation
      "\xE2\x82",              // three-byte sequence cut short
      "\xF0\x9F\x98",          // four-byte sequence cut short
      "\xFF",                  // never a UTF-8 byte
      "\xFE",
      "\xF8\x88\x80\x80\x80",  // five-byte form
      "\xED\xA0\x80",          // a surrogate
      "\xF4\x90\x80\x80",      // beyond U+10FFFF
  };
  for (const auto text : cases) {
    // These texts are not valid UTF-8, so PrintToString is used to show their bytes as escapes in
    // the trace.
    SCOPED_TRACE(testing::PrintToString(std::string(text)));
    std::string out;
    EXPECT_FALSE(zarvo::Utf8ToCp1251(text, &out));
  }
}

// An overlong form spells a character with more bytes than needed; it is
// not UTF-8 and must not sneak in a byte such as NUL or "/".
TEST(Cp1251, RefusesOverlongForms) {
  // A decoder that merely joins the payload bits would accept these: "\xC0\xAF" gives 0 * 64 +
  // 0x2F, which is "/", and "\xE0\x90\x90" gives 0x10 * 64 + 0x10 = 0x410, whose proper form is
  // the two bytes D0 90. The decoder therefore has to compare the value with the smallest one its
  // length may carry.
  const std::string_view cases[] = {
      "\xC0\x80",          // NUL in two bytes
      "\xC0\xAF",          // "/" in two bytes
      "\xC1\xBF",          // DEL in two bytes
      "\xE0\x80\x80",      // NUL in three bytes
      "\xE0\x90\x90",      // "А" (U+0410) in three bytes
      "\xF0\x80\x80\x80",  // NUL in four bytes
      "\xF0\x80\x90\x90",  // "А" in four bytes
  };
  for (const auto text : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(text)));
    std::string out;
    EXPECT_FALSE(zarvo::Utf8ToCp1251(text, &out));
  }
}

TEST(Cp1251, EmptyAndAsciiTexts) {
  // Starts with old content to show that the conversion replaces what out holds, even when the
  // input is empty, and does not append to it.
  std::string out = "stale";
  ASSERT_TRUE(zarvo::Utf8ToCp1251("", &out));
  EXPECT_EQ(out, "");
  // The s suffix carries the text past its NUL, so the "end" behind it must be converted as well.
  ASSERT_TRUE(zarvo::Utf8ToCp1251("plain ASCII\r\n\t\0end"s, &out));
  EXPECT_EQ(out, "plain ASCII\r\n\t\0end"s);
  EXPECT_EQ(zarvo::Cp1251ToUtf8(""), "");
}

}  // namespace
