// Which words of a name norm leaves as written: a word (between blanks,
// hyphens and control characters) with a Latin letter and no Cyrillic one.
#include "core/look_alikes.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

#include "test_text.h"

namespace {

using zarvo::HoldsWordWithoutCyrillic;
using zarvo_test::U;

TEST(WordWithoutCyrillic, ByWord) {
  const struct {
    const char* text;
    bool holds;
  } cases[] = {
      {"Kovalenko", true},          {"Коваленко", false},       {"Kовaленко", false},
      {"Smith-Коваленко", true},    {"Коваленко-Smith", true},  {"Іван Petro", true},
      {"O'Brien", true},            {"123", false},             {"", false},
      {"\tJohn", true},             {"Петро-", false},          {"- -", false},
      {"5-а", false},               {"A.", true},               {"Петро\x01Ivan", true},
      {"ТОВ \"Zoria\"", true},      {"№5", false},              {"Ґ z", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HoldsWordWithoutCyrillic(U(c.text)), c.holds) << c.text;
  }
}

// The same answer as visiting the words one by one.
TEST(WordWithoutCyrillic, AsForEachWord) {
  const std::string alphabet = U("aZ 1-'.\tжЖіЇ") + '\x01';
  std::mt19937 random(7);
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    for (int i = 0; i < round % 17; ++i) text += alphabet[pick(random)];
    bool expected = false;
    zarvo::ForEachWord(text, [&expected](std::string_view word, std::size_t) {
      bool latin = false, cyrillic = false;
      for (const char c : word) {
        cyrillic = cyrillic || zarvo::IsCyrillicLetter(c);
        latin = latin || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
      }
      expected = expected || (latin && !cyrillic);
    });
    ASSERT_EQ(HoldsWordWithoutCyrillic(text), expected) << text;
  }
}

}  // namespace
