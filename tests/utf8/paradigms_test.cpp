// The shared table of paradigms (tests/paradigms/names.tsv) through the
// UTF-8 functions: zarvo_name, zarvo_name_parts, zarvo_title and
// zarvo_office with the built-in dictionary. Each result must come with
// ZARVO_OK and its length in bytes. One test per row, named after its line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/paradigm_table.h"
#include "zarvo_ua.h"

namespace zarvo_test {
namespace {

TEST(Utf8ParadigmTable, TheTableReads) { EXPECT_NO_THROW(Paradigms()); }

int32_t SexArgument(const std::string& sex) {
  if (sex == "m") return ZARVO_SEX_MALE;
  if (sex == "f") return ZARVO_SEX_FEMALE;
  return ZARVO_SEX_AUTO;
}

class Utf8Paradigms : public ::testing::TestWithParam<ParadigmRow> {
 protected:
  // One call for one case into a buffer with ample room.
  int32_t Call(int32_t case_number, std::string* text, int32_t* length) const {
    const ParadigmRow& row = GetParam();
    const int32_t rules = row.rules == "norm" ? ZARVO_RULES_NORM : ZARVO_RULES_LEGACY;
    const int32_t sex = SexArgument(row.sex);
    std::vector<char> buffer(4096);
    *length = static_cast<int32_t>(buffer.size());
    char* out = buffer.data();
    int32_t code = ZARVO_E_ARGUMENT;
    const std::vector<std::string>& p = row.parts;
    if (row.kind == "name") {
      code = zarvo_name(nullptr, row.input.c_str(), case_number, sex, rules, out, length);
    } else if (row.kind == "parts") {
      code = zarvo_name_parts(nullptr, p[0].c_str(), p[1].c_str(), p[2].c_str(), case_number, sex,
                              rules, out, length);
    } else if (row.kind == "title") {
      code = zarvo_title(nullptr, row.input.c_str(), nullptr, case_number, rules, out, length);
    } else if (row.kind == "office") {
      code = zarvo_office(nullptr, row.input.c_str(), case_number, rules, out, length);
    } else {
      code = zarvo_title(nullptr, p[0].c_str(), p[1].c_str(), case_number, rules, out, length);
    }
    text->assign(out);
    return code;
  }
};

TEST_P(Utf8Paradigms, EveryGivenCase) {
  const ParadigmRow& row = GetParam();
  for (int c = 1; c <= 7; ++c) {
    const std::optional<std::string>& expected = row.forms[static_cast<std::size_t>(c - 1)];
    if (!expected) continue;
    std::string text;
    int32_t length = 0;
    EXPECT_EQ(Call(c, &text, &length), ZARVO_OK) << row.Where(c);
    EXPECT_EQ(text, *expected) << row.Where(c);
    EXPECT_EQ(length, static_cast<int32_t>(expected->size())) << row.Where(c) << ": UTF-8 bytes";
  }
}

INSTANTIATE_TEST_SUITE_P(Table, Utf8Paradigms, ::testing::ValuesIn(ParadigmsOrNone()),
                         ParadigmTestName());

}  // namespace
}  // namespace zarvo_test
