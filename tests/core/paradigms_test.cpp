// The shared table of paradigms (tests/paradigms/names.tsv) through the
// core: the texts converted to Windows-1251 by the core's own conversion,
// and the sex of an "auto" row found as the UTF-8 functions find it. One
// test per row, named after its line.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/name_order.h"
#include "engine_fixture.h"
#include "support/paradigm_table.h"

namespace zarvo_test {
namespace {

TEST(ParadigmTable, TheTableReads) { EXPECT_NO_THROW(Paradigms()); }

// Windows-1251 of a text by the core's conversion, or nullopt when it has
// none (ʼ, for instance: only the UTF-8 functions read it).
std::optional<std::string> Cp1251(const std::string& utf8) {
  try {
    return U(utf8);
  } catch (const std::invalid_argument&) {
    return std::nullopt;
  }
}

class CoreParadigms : public EngineTest, public ::testing::WithParamInterface<ParadigmRow> {
 protected:
  // The row's declined text for one case, UTF-8.
  std::string Declined(const std::vector<std::string>& texts, zarvo::Sex sex,
                       int case_number) const {
    const ParadigmRow& row = GetParam();
    const auto number = static_cast<uint8_t>(case_number);
    if (row.kind == "name") {
      return Utf8(zarvo::DeclineFullName(context(), texts[0], sex, number, false));
    }
    if (row.kind == "parts") {
      return Utf8(
          zarvo::DeclineFullNameParts(context(), texts[0], texts[1], texts[2], sex, number, false));
    }
    if (row.kind == "title") return Utf8(zarvo::DeclineAppointmentAndOffice(context(), texts[0], {}, number));
    if (row.kind == "office") return Utf8(zarvo::DeclineAppointmentAndOffice(context(), {}, texts[0], number));
    return Utf8(zarvo::DeclineAppointmentAndOffice(context(), texts[0], texts[1], number));
  }

  // The sex the row names; for "auto" the one the parts tell (FindSexOfParts),
  // read in any order under norm.
  zarvo::Sex SexOf(const std::vector<std::string>& texts) const {
    const ParadigmRow& row = GetParam();
    if (row.sex == "m") return zarvo::Sex::kMale;
    if (row.sex == "f") return zarvo::Sex::kFemale;
    if (row.sex != "auto") return zarvo::Sex::kUnknown;
    if (row.kind == "parts") return zarvo::FindSexOfParts(context(), {texts[0], texts[1], texts[2]});
    return zarvo::FindSexOfParts(context(), zarvo::ReadNameLayout(context(), texts[0]).parts);
  }
};

TEST_P(CoreParadigms, EveryGivenCase) {
  const ParadigmRow& row = GetParam();
  std::vector<std::string> texts;
  for (const std::string& text : row.parts.empty() ? std::vector<std::string>{row.input} : row.parts) {
    const std::optional<std::string> converted = Cp1251(text);
    if (!converted) GTEST_SKIP() << row.Where(1) << ": no Windows-1251 form";
    texts.push_back(*converted);
  }
  UseRules(row.rules == "norm" ? zarvo::Rules::kNorm : zarvo::Rules::kLegacy);
  const zarvo::Sex sex = SexOf(texts);
  if (!row.sex.empty()) {
    ASSERT_NE(sex, zarvo::Sex::kUnknown) << row.Where(1) << ": no sex found";
  }
  for (int c = 1; c <= 7; ++c) {
    const std::optional<std::string>& expected = row.forms[static_cast<std::size_t>(c - 1)];
    if (expected) {
      EXPECT_EQ(Declined(texts, sex, c), *expected) << row.Where(c);
    }
  }
  // The names decline without a word the engine cannot place.
  if (!row.sex.empty()) {
    EXPECT_EQ(messages(), std::vector<std::string>{}) << row.Where(1) << ": messages";
  }
}

INSTANTIATE_TEST_SUITE_P(Table, CoreParadigms, ::testing::ValuesIn(ParadigmsOrNone()),
                         ParadigmTestName());

}  // namespace
}  // namespace zarvo_test
