// Cutting a one-text full name into its parts, and the sex from the
// patronymic.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/name_parts.h"
#include "core/string_api.h"
#include "core/text.h"
#include "test_text.h"

namespace {

using zarvo_test::U;
using zarvo_test::Utf8;

struct SplitCase {
  std::string_view full_name;  // UTF-8
  std::string_view last_name;
  std::string_view first_name;
  std::string_view middle_name;
};

const SplitCase kSplitCases[] = {
    {"Коваленко Петро Іванович", "Коваленко", "Петро", "Іванович"},
    {"", "", "", ""},
    {"Коваленко", "Коваленко", "", ""},
    {"Коваленко Петро", "Коваленко", "Петро", ""},
    // Runs of blanks separate like one.
    {"Коваленко   Петро    Іванович", "Коваленко", "Петро", "Іванович"},
    // Everything after the second separating blank is the patronymic.
    {"Коваленко Петро Іванович молодший", "Коваленко", "Петро", "Іванович молодший"},
    {"Коваленко Петро Іванович   молодший  ", "Коваленко", "Петро", "Іванович   молодший"},
    {"Коваленко Петро Іванович молодший третій", "Коваленко", "Петро",
     "Іванович молодший третій"},
    // A leading blank leaves the surname empty.
    {" Коваленко Петро Іванович", "", "Коваленко", "Петро Іванович"},
    {"   Коваленко", "", "Коваленко", ""},
    {"  Коваленко Петро", "", "Коваленко", "Петро"},
    // Trailing blanks.
    {"Коваленко ", "Коваленко", "", ""},
    {"Коваленко   ", "Коваленко", "", ""},
    {"Коваленко Петро ", "Коваленко", "Петро", ""},
    {"Коваленко Петро Іванович ", "Коваленко", "Петро", "Іванович"},
    // Blanks only.
    {" ", "", "", ""},
    {"     ", "", "", ""},
    // Only the blank separates; a tab stays inside its part.
    {"Коваленко\tПетро", "Коваленко\tПетро", "", ""},
    {"Коваленко\tПетро Іванович", "Коваленко\tПетро", "Іванович", ""},
    {"Коваленко Петро\tІванович", "Коваленко", "Петро\tІванович", ""},
    {"\t", "", "", ""},
    // ...but trimming removes control characters at the ends of each part.
    {"\tКоваленко\t Петро\t \tІванович\t", "Коваленко", "Петро", "Іванович"},
    {"Коваленко \t Петро", "Коваленко", "Петро", ""},
    {"Коваленко\r\nПетро Іванович", "Коваленко\r\nПетро", "Іванович", ""},
    // The no-break space is no blank.
    {"Коваленко\u00A0Петро", "Коваленко\u00A0Петро", "", ""},
    // Letters, hyphens and apostrophes are kept as they are.
    {"Квітка-Основ'яненко ГРИГОРІЙ федорович", "Квітка-Основ'яненко", "ГРИГОРІЙ", "федорович"},
    {"Мамедов Алі Мамед огли", "Мамедов", "Алі", "Мамед огли"},
};

TEST(SplitFullName, CutsAtTheFirstTwoBlanks) {
  for (const auto& c : kSplitCases) {
    SCOPED_TRACE("\"" + std::string(c.full_name) + "\"");
    const zarvo::NameParts parts = zarvo::SplitFullName(U(c.full_name));
    EXPECT_EQ(Utf8(parts.last_name), c.last_name);
    EXPECT_EQ(Utf8(parts.first_name), c.first_name);
    EXPECT_EQ(Utf8(parts.middle_name), c.middle_name);
  }
}

TEST(SplitFullName, KeepsEveryByteOfTheParts) {
  // Bytes without a letter meaning, NUL included, pass through unchanged.
  const std::string full = std::string("a\x98\0b", 4) + " \xFF\xB5 " + std::string("c\0", 2);
  const zarvo::NameParts parts = zarvo::SplitFullName(full);
  EXPECT_EQ(parts.last_name, std::string("a\x98\0b", 4));
  EXPECT_EQ(parts.first_name, "\xFF\xB5");
  EXPECT_EQ(parts.middle_name, "c");  // the trailing NUL is a blank character
}

struct SexCase {
  std::string_view text;  // UTF-8
  std::string_view sex;   // "м", "ж" or "-"
};

const SexCase kSexCases[] = {
    {"Іванович", "м"},
    {"ІВАНОВИЧ", "м"},
    {"іванович", "м"},
    {"Лукич", "м"},
    {"Ілліч", "м"},
    {"ІЛЛІЧ", "м"},
    {"Петрівна", "ж"},
    {"ПЕТРІВНА", "ж"},
    {"Олексіївна", "ж"},
    {"Мамед огли", "м"},
    {"МАМЕД ОГЛИ", "м"},
    {"Мамед-огли", "м"},
    {"Мамедогли", "м"},
    {"огли", "м"},
    {"Алі кизи", "ж"},
    {"Алі КИЗИ", "ж"},
    {"кизи", "ж"},
    // Whole full names ending with the patronymic.
    {"Коваленко Петро Іванович", "м"},
    {"Коваленко Олена Петрівна", "ж"},
    {"Алієв Гейдар Алі огли", "м"},
    // Shorter than four characters.
    {"ич", "м"},
    {"ИЧ", "м"},
    {"іч", "м"},
    {"ІЧ", "м"},
    {"вна", "ж"},
    {"ВНА", "ж"},
    {"ч", "-"},
    {"на", "-"},
    {"и", "-"},
    // No patronymic ending.
    {"", "-"},
    {"Іванович ", "-"},
    {"Петрівна ", "-"},
    {"Іванович\t", "-"},
    {"Кузьминична", "-"},
    {"Петро", "-"},
    {"Коваленко", "-"},
    {"огли ", "-"},
    {"ивна", "ж"},
    {"Ivanovich", "-"},
    {"Іллiч", "-"},  // Latin i before ч
    {"оглиа", "-"},
    {"кизиа", "-"},
    {"окизи", "ж"},  // the tail is the last four characters
    {"вич", "м"},
};

TEST(SexFromPatronymic, LooksAtTheLastFourCharacters) {
  for (const auto& c : kSexCases) {
    SCOPED_TRACE("\"" + std::string(c.text) + "\"");
    EXPECT_EQ(Utf8(zarvo::SexLetter(zarvo::SexFromPatronymic(U(c.text)))), c.sex);
  }
}

TEST(SexFromPatronymic, SexLettersAreTheDocumentedBytes) {
  EXPECT_EQ(zarvo::SexLetter(zarvo::SexFromPatronymic(U("Іванович"))), "\xEC");
  EXPECT_EQ(zarvo::SexLetter(zarvo::SexFromPatronymic(U("Петрівна"))), "\xE6");
  EXPECT_EQ(zarvo::SexLetter(zarvo::SexFromPatronymic(U("Петро"))), "-");
  EXPECT_EQ(zarvo::SexLetter(zarvo::Sex::kNeuter), "\xF1");
}

TEST(SexFromPatronymic, WholeNameAgreesWithItsPatronymic) {
  for (const auto& c : kSplitCases) {
    const std::string full = U(c.full_name);
    const zarvo::NameParts parts = zarvo::SplitFullName(full);
    if (parts.middle_name.empty() || full != zarvo::TrimText(full)) continue;
    SCOPED_TRACE("\"" + std::string(c.full_name) + "\"");
    EXPECT_EQ(zarvo::SexFromPatronymic(full), zarvo::SexFromPatronymic(parts.middle_name));
  }
}

}  // namespace
