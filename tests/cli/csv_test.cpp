// The CSV reader and writer of zarvo-ua on their own, record by record.
#include "cli/csv.h"

#include <stdio.h>

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zarvo::cli {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Holds one record as copies of what the reader reports, so a test can inspect it after the
// reader, which is local to ReadAll, is gone.
struct Record {
  std::vector<std::string> fields;
  unsigned long long line;
  CsvProblem problem = CsvProblem::kNone;
  std::string raw;
};

struct Read {
  std::vector<Record> records;
  std::string line_end;
};

// Runs a reader over the bytes until Next() returns false and collects each record in order. Tests
// that need something Record does not hold, such as stray_field(), drive a CsvReader themselves.
Read ReadAll(const std::string& bytes, char separator = ',', bool skip_mark = true) {
  std::string copy = bytes;  // fmemopen wants a writable buffer
  FILE* stream = fmemopen(copy.data(), copy.size(), "rb");
  // fmemopen need not accept a zero-size buffer, so empty input comes from /dev/null, which is at
  // end of file at once.
  if (copy.empty()) stream = fopen("/dev/null", "rb");
  Read read;
  CsvReader reader(stream, separator, skip_mark);
  while (reader.Next()) {
    // The accessors describe the current record, so they are copied before Next() moves on.
    Record r{{reader.fields().begin(), reader.fields().end()}, reader.line(), reader.problem(),
             std::string(reader.raw())};
    read.records.push_back(std::move(r));
  }
  read.line_end = std::string(reader.line_end());
  EXPECT_FALSE(reader.Failed());
  fclose(stream);
  return read;
}

// In `records` an empty inner list is a record without fields, as an empty line gives, while an
// empty outer list means no record at all.
struct FieldsCase {
  const char* what;
  std::string input;
  std::vector<std::vector<std::string>> records;
};

TEST(CsvReader, ReadsFieldsAsSpreadsheetsWriteThem) {
  const FieldsCase cases[] = {
      {"plain fields", "a,b,c\n", {{"a", "b", "c"}}},
      {"no line end at the end", "a,b", {{"a", "b"}}},
      {"empty fields", ",a,,\n", {{"", "a", "", ""}}},
      {"a quoted field with a comma", "\"Коваленко, Петро\",x\n", {{"Коваленко, Петро", "x"}}},
      {"doubled quotes", "\"ТОВ \"\"Зоря\"\"\",1\n", {{"ТОВ \"Зоря\"", "1"}}},
      {"a quoted empty field", "\"\",\"\"\n", {{"", ""}}},
      {"a quote inside an unquoted field is a character", "ТОВ \"Зоря\",1\n", {{"ТОВ \"Зоря\"", "1"}}},
      {"a line break in a quoted field", "\"a\nb\",c\nd,e\n", {{"a\nb", "c"}, {"d", "e"}}},
      {"CR LF in a quoted field", "\"a\r\nb\",c\r\n", {{"a\r\nb", "c"}}},
      {"CR LF line ends", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
      {"lone CR line ends", "a\rb\r", {{"a"}, {"b"}}},
      {"blanks are part of the field", " a , b \n", {{" a ", " b "}}},
      {"a byte-order mark is skipped", "\xEF\xBB\xBF" "ПІБ,x\n", {{"ПІБ", "x"}}},
      {"an empty line has no field", "a\n\nb\n", {{"a"}, {}, {"b"}}},
      {"nothing", "", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Read read = ReadAll(c.input);
    // Guards the indexing below. A mismatch ends the whole test, so later cases do not run.
    ASSERT_EQ(read.records.size(), c.records.size());
    for (std::size_t i = 0; i < c.records.size(); ++i) {
      EXPECT_THAT(read.records[i].fields, ElementsAreArray(c.records[i]));
      EXPECT_EQ(read.records[i].problem, CsvProblem::kNone);
    }
  }
}

TEST(CsvReader, TakesAnotherSeparator) {
  // With ';' as separator the comma is ordinary text, so "d,e" stays one field, and only the
  // quotes keep "b;c" together.
  EXPECT_THAT(ReadAll("a;\"b;c\";d,e\n", ';').records[0].fields, ElementsAre("a", "b;c", "d,e"));
  EXPECT_THAT(ReadAll("a\tb,c\n", '\t').records[0].fields, ElementsAre("a", "b,c"));
}

// The literal is split after \xBF because the following "a" is a hex digit and would otherwise
// join the escape.
TEST(CsvReader, KeepsAByteOrderMarkWhenAskedTo) {
  // In Windows-1251 these bytes are letters («п»ї»), not a mark.
  EXPECT_THAT(ReadAll("\xEF\xBB\xBF" "a\n", ',', false).records[0].fields, ElementsAre("\xEF\xBB\xBF" "a"));
}

// Each record knows the line it starts on, counting the line breaks inside
// quoted fields, and keeps its bytes as they came.
TEST(CsvReader, NumbersLinesAndKeepsTheRawRecord) {
  const Read read = ReadAll("h1,h2\r\n\"a\r\nb\",c\r\n\"x\ny\nz\",w\r\nlast,1");
  ASSERT_EQ(read.records.size(), 4u);
  EXPECT_EQ(read.records[0].line, 1u);
  EXPECT_EQ(read.records[1].line, 2u);
  EXPECT_EQ(read.records[2].line, 4u);
  EXPECT_EQ(read.records[3].line, 7u);
  // The raw text keeps the quotes and the inner CR LF but not the line end that closes the record.
  EXPECT_EQ(read.records[1].raw, "\"a\r\nb\",c");
  EXPECT_EQ(read.line_end, "\r\n");
  EXPECT_EQ(ReadAll("a\nb\r\n").line_end, "\n");  // the first record's decides
}

// The open quote takes in the following line as well, so "d,e" does not become a third record.
TEST(CsvReader, ReportsAQuoteThatIsNotClosed) {
  const Read read = ReadAll("a,b\n\"open,c\nd,e\n");
  ASSERT_EQ(read.records.size(), 2u);
  EXPECT_EQ(read.records[1].problem, CsvProblem::kUnclosedQuote);
  EXPECT_EQ(read.records[1].line, 2u);
  EXPECT_EQ(read.records[1].raw, "\"open,c\nd,e\n");  // the rest of the input
}

TEST(CsvReader, ReportsTextAfterAClosingQuoteAndGoesOn) {
  // The first record has a letter after a closing quote, the second only a blank, and both count
  // as stray text. The third is well formed and shows that the problem does not carry over.
  std::string copy = "\"a\"b,c\nd,\"e\" \nf,g\n";
  FILE* stream = fmemopen(copy.data(), copy.size(), "rb");
  CsvReader reader(stream, ',', true);
  ASSERT_TRUE(reader.Next());
  EXPECT_EQ(reader.problem(), CsvProblem::kAfterQuote);
  // Fields are counted from 1 here.
  EXPECT_EQ(reader.stray_field(), 1u);
  // The stray text is joined to the quoted part, giving "ab", and the fields after it are split as
  // usual.
  EXPECT_THAT(std::vector<std::string>(reader.fields().begin(), reader.fields().end()),
              ElementsAre("ab", "c"));
  ASSERT_TRUE(reader.Next());
  EXPECT_EQ(reader.problem(), CsvProblem::kAfterQuote);
  EXPECT_EQ(reader.stray_field(), 2u);
  ASSERT_TRUE(reader.Next());
  EXPECT_EQ(reader.problem(), CsvProblem::kNone);
  EXPECT_EQ(reader.line(), 3u);
  EXPECT_FALSE(reader.Next());
  fclose(stream);
}

TEST(CsvReader, ReadsRecordsLongerThanTheReadBlock) {
  // The doubled quote and the closing one come after 200000 plain bytes, so quote handling must
  // still hold far into a record. The short record "z" then checks that reading resumes at the
  // right byte.
  std::string long_field(200000, 'x');
  const Read read = ReadAll("\"" + long_field + ",\"\"\",1\nz\n");
  ASSERT_EQ(read.records.size(), 2u);
  EXPECT_EQ(read.records[0].fields[0], long_field + ",\"");
  EXPECT_THAT(read.records[1].fields, ElementsAre("z"));
}

TEST(CsvWriter, QuotesOnlyWhatNeedsIt) {
  // A lone CR needs quotes because the reader takes it as a line end. An empty field is written as
  // nothing, without quotes.
  const std::pair<std::string, std::string> cases[] = {
      {"Коваленко Петро", "Коваленко Петро"},
      {"", ""},
      {"Коваленко, Петро", "\"Коваленко, Петро\""},
      {"ТОВ \"Зоря\"", "\"ТОВ \"\"Зоря\"\"\""},
      {"a\nb", "\"a\nb\""},
      {"a\rb", "\"a\rb\""},
      {"a;b", "a;b"},
  };
  for (const auto& [field, written] : cases) {
    std::string out;
    AppendCsvField(field, ',', &out);
    EXPECT_EQ(out, written);
  }
  // The same text that stayed bare with ',' is quoted once ';' is the separator.
  std::string out;
  AppendCsvField("a;b", ';', &out);
  EXPECT_EQ(out, "\"a;b\"");
}

// What the writer writes, the reader reads back as it was.
TEST(CsvWriter, RoundTrips) {
  // Each value tests a different risk: a lone quote, for example, is written as four quote
  // characters, and the blanks around "s" must survive without quotes.
  const std::vector<std::string> fields = {"ТОВ \"Зоря\"", "a,b", "", "x\r\ny", "\"", " s "};
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    // AppendCsvField adds only the field to the text already there, so the caller places the
    // separators. One before the first field would read back as an extra empty field.
    if (i > 0) line.push_back(',');
    AppendCsvField(fields[i], ',', &line);
  }
  const Read read = ReadAll(line + "\r\n");
  // One record shows that the CR LF inside the fourth field was not taken for a line end.
  ASSERT_EQ(read.records.size(), 1u);
  EXPECT_EQ(read.records[0].fields, fields);
}

}  // namespace
}  // namespace zarvo::cli
