// The stop check of a request: never asked about a short text, asked now
// and then during a long one without changing its result, and, once it
// says stop, the word engine and the repeated-word search end early.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "core/appointment.h"
#include "core/repeated_words.h"
#include "engine_fixture.h"

namespace zarvo_test {
namespace {

// Counts the questions; says stop from question stop_at on (0: never).
struct CountingCheck {
  int asked = 0;
  int stop_at = 0;

  static bool Stop(void* user) {
    auto* check = static_cast<CountingCheck*>(user);
    ++check->asked;
    return check->stop_at > 0 && check->asked >= check->stop_at;
  }
  zarvo::ProgressCheck progress() { return {&CountingCheck::Stop, this}; }
};

std::string Repeat(std::string_view unit, std::size_t times) {
  std::string text;
  text.reserve(unit.size() * times);
  for (std::size_t i = 0; i < times; ++i) text.append(unit);
  return text;
}

struct TitleInput {
  const char* name;
  std::string title;  // Windows-1251
  std::string office;
};

class ProgressTest : public EngineTest, public ::testing::WithParamInterface<zarvo::Rules> {
 protected:
  void SetUp() override { UseRules(GetParam()); }

  std::string Declined(const TitleInput& input, CountingCheck* check) const {
    zarvo::Context checked = context();
    if (check != nullptr) checked.progress = check->progress();
    zarvo::DeclinedText out;
    zarvo::DeclineAppointmentAndOfficeInto(checked, input.title, input.office, 2, out);
    return out.str();
  }

  // Many words, a department repeating the title's words, one long word
  // without separators in both.
  static std::vector<TitleInput> LongInputs() {
    return {
        {"words", Repeat(U("головний спеціаліст "), 8000), Repeat(U("відділу кадрів "), 8000)},
        {"repeated", Repeat(U("начальник відділу "), 8000), Repeat(U("відділ начальник "), 8000)},
        {"one word", Repeat("ab", 100000), Repeat("cd", 100000)},
    };
  }
};

TEST_P(ProgressTest, ShortTextsAreNeverAsked) {
  const TitleInput inputs[] = {
      {"usual", U("головний спеціаліст"), U("відділ кадрів")},
      {"repeated", U("начальник відділу"), U("відділ освіти")},
      {"no department", U("директор"), ""},
  };
  for (const TitleInput& input : inputs) {
    CountingCheck check;
    EXPECT_EQ(Declined(input, &check), Declined(input, nullptr)) << input.name;
    EXPECT_EQ(check.asked, 0) << input.name;
  }
}

TEST_P(ProgressTest, ACheckThatGoesOnKeepsTheResult) {
  for (const TitleInput& input : LongInputs()) {
    CountingCheck check;
    EXPECT_EQ(Declined(input, &check), Declined(input, nullptr)) << input.name;
    EXPECT_GT(check.asked, 0) << input.name;
  }
}

// Told to stop at the first question, each of the request's passes (the
// title, the department in two cases, two repeated-word searches) stops at
// its first question, where a check that goes on is asked hundreds of times.
TEST_P(ProgressTest, AStopEndsEveryPassAtItsFirstQuestion) {
  for (const TitleInput& input : LongInputs()) {
    CountingCheck going_on;
    Declined(input, &going_on);
    CountingCheck stopping{0, 1};
    Declined(input, &stopping);
    EXPECT_LE(stopping.asked, 5) << input.name;
    EXPECT_GT(going_on.asked, 50) << input.name;
  }
}

// A department alone goes through the word engine only. Hyphenated Latin
// words take it a round each part (most texts take one round past their
// head word): stopped at the first question of each of its two passes (the
// case asked for, the instrumental), it has written a small part.
TEST_P(ProgressTest, TheWordEngineStopsAfterAStep) {
  const TitleInput department{"department", "", Repeat("a-b ", 20000)};
  CountingCheck going_on;
  const std::string full = Declined(department, &going_on);
  EXPECT_EQ(full, Declined(department, nullptr));
  EXPECT_GT(going_on.asked, 2);

  CountingCheck stopping{0, 1};
  const std::string stopped = Declined(department, &stopping);
  EXPECT_EQ(stopping.asked, 2);
  EXPECT_LT(stopped.size(), full.size() / 4);
  EXPECT_GT(stopped.size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Rules, ProgressTest,
                         ::testing::Values(zarvo::Rules::kLegacy, zarvo::Rules::kNorm));

// The repeated-word search alone, on one piece of a megabyte that the
// department repeats: stopped while the piece is added, it asks once and
// gives the title back uncut. (Long texts are compared as booleans.)
TEST(RepeatedWordsProgress, StopsInsideALongPiece) {
  const std::string piece(1 << 20, 'a');
  const std::string title = "xyz " + piece;
  const std::string department = piece + " y";
  zarvo::DeclinedText plain;
  zarvo::WithoutRepeatedWordsLinearInto(title, department, plain);
  ASSERT_TRUE(plain.view() == "xyz");

  CountingCheck going_on;
  zarvo::DeclinedText same;
  zarvo::WithoutRepeatedWordsLinearInto(title, department, same, going_on.progress());
  EXPECT_TRUE(same.view() == "xyz");
  EXPECT_GT(going_on.asked, 200);

  CountingCheck stopping{0, 1};
  zarvo::DeclinedText out;
  zarvo::WithoutRepeatedWordsLinearInto(title, department, out, stopping.progress());
  EXPECT_EQ(stopping.asked, 1);
  EXPECT_TRUE(out.view() == title);
}

}  // namespace
}  // namespace zarvo_test
