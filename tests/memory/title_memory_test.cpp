// The peak heap of one long job title with its department: at most four
// times the input, under both rule sets, whether the title is as long as
// the department or much longer, and whether the department repeats its
// words or not. Counted by the program's operator new (peak_allocator.cpp),
// so the figure is exact and the same on every run.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/appointment.h"
#include "core/context.h"
#include "peak_allocator.h"
#include "test_text.h"

namespace zarvo_test {
namespace {

std::string Repeat(std::string_view unit, std::size_t size) {
  std::string text;
  text.reserve(size + unit.size());
  while (text.size() < size) text += unit;
  return text;
}

struct LongInput {
  const char* name;
  const char* title_unit;
  std::size_t title_size;
  const char* office_unit;
  std::size_t office_size;
};

class TitleMemoryTest : public ::testing::TestWithParam<zarvo::Rules> {};

TEST_P(TitleMemoryTest, PeakIsAtMostFourTimesTheInput) {
  constexpr std::size_t kMegabyte = 1 << 20;
  const LongInput inputs[] = {
      // Every word of the title's unit but two is in the department's.
      {"title as long as the department", "заступник начальника відділу кадрів ", 4 * kMegabyte,
       "відділ кадрів та звітності ", 4 * kMegabyte},
      {"title much longer", "заступник начальника відділу кадрів ", 4 * kMegabyte,
       "відділ кадрів та звітності ", 64 << 10},
      // Nothing repeated: nothing to cut.
      {"no word repeated", "старший інженер ", 4 * kMegabyte, "бюро перепусток ", 1 * kMegabyte},
      // Short words and hyphens: many pieces, many blanks.
      {"short words", "а б-в гд ", 4 * kMegabyte, "гд б-в ", 1 * kMegabyte},
  };
  zarvo::Context context;
  context.rules = GetParam();
  for (const LongInput& input : inputs) {
    const std::string title = Repeat(U(input.title_unit), input.title_size);
    const std::string office = Repeat(U(input.office_unit), input.office_size);
    const std::size_t before = HeapInUse();
    ResetHeapPeak();
    {
      zarvo::DeclinedText out;
      zarvo::DeclineAppointmentAndOfficeInto(context, title, office, 2, out);
      EXPECT_GT(out.size(), title.size() / 4) << input.name;
    }
    const std::size_t added = HeapPeak() - before;
    const double times = static_cast<double>(added) / static_cast<double>(title.size() + office.size());
    EXPECT_LE(times, 4.0) << input.name << ": " << added << " bytes at the peak";
    RecordProperty(std::string("peak_times_input_") + std::to_string(static_cast<int>(GetParam())) +
                       "_" + std::to_string(&input - inputs),
                   std::to_string(times));
  }
}

INSTANTIATE_TEST_SUITE_P(Rules, TitleMemoryTest,
                         ::testing::Values(zarvo::Rules::kLegacy, zarvo::Rules::kNorm),
                         [](const auto& info) {
                           return info.param == zarvo::Rules::kLegacy ? "Legacy" : "Norm";
                         });

}  // namespace
}  // namespace zarvo_test
