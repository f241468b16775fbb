// СписокЗначений (list of values and of named lists) and Текст (the lines of
// a text file).
#include "core/line_list.h"
#include "core/value_list.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "test_text.h"

namespace {

using namespace std::string_literals;
using zarvo::СписокЗначений;
using zarvo::Текст;
using zarvo_test::U;
using zarvo_test::Utf8;

// Checks the value list and the text-line list through their public calls, comparing whole
// contents instead of single entries where order matters. Values and Lines read an object back
// through its getters, which count from 1, and the tests compare the result with an expected
// vector. The value list tests build their lists through the ValueListTest fixture, so the same
// expectations hold for a scanned and an indexed list. The text tests share one table of byte
// strings for appending and for loading from a file, then cover saving and file errors.
std::vector<std::string> Values(const СписокЗначений& list) {
  std::vector<std::string> out;
  for (int32_t i = 1; i <= list.КоличествоЗначений(); ++i) {
    out.push_back(Utf8(list.ПолучитьЗначениеСтроки(i)));
  }
  return out;
}

// Unlike Values, this leaves the bytes unconverted, so expected lines with Cyrillic letters must
// go through U() before they are compared.
std::vector<std::string> Lines(const Текст& text) {
  std::vector<std::string> out;
  for (int32_t i = 1; i <= text.КоличествоСтрок(); ++i) out.push_back(text.ПолучитьСтроку(i));
  return out;
}

// Every list test runs on a plain list and on one indexed by
// Индексировать(), which must not change any result. "early" indexes before
// the values are added, "late" after.
enum class Indexing { kNone, kEarly, kLate };

// GetParam() holds the indexing mode of the current run; each TEST_P below is run once for each of
// the three modes.
class ValueListTest : public testing::TestWithParam<Indexing> {
 protected:
  // A list holding the given UTF-8 values, indexed as the parameter says.
  СписокЗначений Make(std::initializer_list<std::string_view> values) {
    СписокЗначений list;
    // With the index made on an empty list, each later ДобавитьЗначение must keep it up to date.
    if (GetParam() == Indexing::kEarly) list.Индексировать();
    for (const auto v : values) list.ДобавитьЗначение(U(v));
    // Here the index has to take in values that are already there, and the first of equal values
    // must still win.
    if (GetParam() == Indexing::kLate) list.Индексировать();
    return list;
  }
  // Indexes a list built by hand, when the parameter asks for it.
  void Finish(СписокЗначений& list) {
    // Early and late do the same here, because the caller has already filled the list.
    if (GetParam() != Indexing::kNone) list.Индексировать();
  }
};

INSTANTIATE_TEST_SUITE_P(Indexing, ValueListTest,
                         testing::Values(Indexing::kNone, Indexing::kEarly, Indexing::kLate),
                         [](const auto& info) {
                           // The returned text becomes part of the test's name, so it must be
                           // unique and may hold only letters and digits or underscores.
                           switch (info.param) {
                             case Indexing::kNone: return std::string("Scan");
                             case Indexing::kEarly: return std::string("IndexedEmpty");
                             case Indexing::kLate: return std::string("IndexedFull");
                           }
                           return std::string();
                         });

TEST_P(ValueListTest, PositionOfFirstEqualValueIgnoringCase) {
  // Entries 3 and 4 repeat 1 and 2 in another letter case. "ІГОР" must therefore give 1 though it
  // stands exactly so at 3; an index that kept the last equal entry would give 3.
  const СписокЗначений list = Make({"Ігор", "лазар", "ІГОР", "Лазар", "", "Ґанок", "µ"});
  struct Case {
    std::string_view value;
    int32_t position;
  };
  // Position 0 means not found. The empty text is an ordinary value here and is found at 5. Blanks
  // count, a part of a value does not match, and a Latin letter that looks the same is a different
  // letter.
  const Case cases[] = {
      {"Ігор", 1},   {"ігор", 1},   {"ІГОР", 1},  {"іГоР", 1}, {"лазар", 2},
      {"ЛАЗАР", 2},  {"", 5},       {"ґАНОК", 6}, {"µ", 7},    {"секретар", 0},
      {"ігор ", 0},  {" ігор", 0},  {"іго", 0},   {"ігорр", 0},
      {"iгор", 0},  // Latin i
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("\"" + std::string(c.value) + "\"");
    EXPECT_EQ(list.ПозицияЗначения(U(c.value)), c.position);
    EXPECT_EQ(list.Содержит(U(c.value)), c.position > 0);
  }
}

TEST_P(ValueListTest, EmptyListFindsNothing) {
  const СписокЗначений list = Make({});
  EXPECT_EQ(list.КоличествоЗначений(), 0);
  // The empty text gets no special treatment: it is found only where it was added, so an empty
  // list gives 0.
  EXPECT_EQ(list.ПозицияЗначения(""), 0);
  EXPECT_EQ(list.ПозицияЗначения("a"), 0);
  EXPECT_EQ(list.НайтиСписок("a"), nullptr);
}

TEST_P(ValueListTest, KeepsOrderDuplicatesAndTextAsWritten) {
  const СписокЗначений list = Make({"Бюро", "авто", "БЮРО", "бюро", "Авто"});
  EXPECT_EQ(list.КоличествоЗначений(), 5);
  EXPECT_EQ(Values(list), (std::vector<std::string>{"Бюро", "авто", "БЮРО", "бюро", "Авто"}));
  EXPECT_EQ(list.ПозицияЗначения(U("бюро")), 1);
  EXPECT_EQ(list.ПозицияЗначения(U("АВТО")), 2);
}

TEST_P(ValueListTest, ValuesAddedAfterIndexingAreFound) {
  // In both indexed modes the index exists before the three values below are added. "Б" becomes
  // entry 2 and "б" entry 3, so the lookup of "б" gives 2, and "А" at 4 must not displace "а" at
  // 1.
  СписокЗначений list = Make({"а"});
  list.ДобавитьЗначение(U("Б"));
  list.ДобавитьЗначение(U("б"));
  list.ДобавитьЗначение(U("А"));
  EXPECT_EQ(list.КоличествоЗначений(), 4);
  EXPECT_EQ(list.ПозицияЗначения(U("б")), 2);
  EXPECT_EQ(list.ПозицияЗначения(U("а")), 1);
  EXPECT_EQ(Values(list), (std::vector<std::string>{"а", "Б", "б", "А"}));
}

TEST_P(ValueListTest, NamedListsFirstEqualEntryWins) {
  // The three lists stay empty because only their addresses are compared. They are declared before
  // names, so they outlive the list that points to them.
  СписокЗначений a, b, c;
  СписокЗначений names;
  if (GetParam() == Indexing::kEarly) names.Индексировать();
  names.ДобавитьСписок(U("МягкаяР"), &a);
  names.ДобавитьСписок(U("НеСклоняется"), &b);
  if (GetParam() == Indexing::kLate) names.Индексировать();

  EXPECT_EQ(names.НайтиСписок(U("МягкаяР")), &a);
  EXPECT_EQ(names.НайтиСписок(U("мягкаяр")), &a);
  EXPECT_EQ(names.НайтиСписок(U("НЕСКЛОНЯЕТСЯ")), &b);
  EXPECT_EQ(names.НайтиСписок(U("СреднийРод")), nullptr);
  EXPECT_EQ(names.НайтиСписок(U("МягкаяР ")), nullptr);

  // A name that differs only in letter case replaces the list of the entry,
  // which keeps its place and its text as first written.
  names.ДобавитьСписок(U("МЯГКАЯР"), &c);
  EXPECT_EQ(names.КоличествоЗначений(), 2);
  EXPECT_EQ(names.НайтиСписок(U("мягкаяр")), &c);
  EXPECT_EQ(names.НайтиСписок(U("НеСклоняется")), &b);
  EXPECT_EQ(Values(names), (std::vector<std::string>{"МягкаяР", "НеСклоняется"}));
  EXPECT_EQ(names.ПозицияЗначения(U("мягкаяр")), 1);

  // A new name is appended.
  names.ДобавитьСписок(U("СреднийРод"), &a);
  EXPECT_EQ(names.КоличествоЗначений(), 3);
  EXPECT_EQ(names.ПозицияЗначения(U("среднийрод")), 3);
  EXPECT_EQ(names.НайтиСписок(U("среднийрод")), &a);
}

TEST_P(ValueListTest, EntryWithNothingAttachedGivesNoList) {
  СписокЗначений attached;
  СписокЗначений list;
  list.ДобавитьЗначение(U("відділ"));
  list.ДобавитьЗначение(U("Відділ"));
  Finish(list);
  // The entry exists, yet the result is nullptr, the same as for an unknown name; ПозицияЗначения
  // tells the two apart.
  EXPECT_EQ(list.НайтиСписок(U("відділ")), nullptr);

  // Attaching by name goes to the first equal entry, not a new one.
  list.ДобавитьСписок(U("ВІДДІЛ"), &attached);
  EXPECT_EQ(list.КоличествоЗначений(), 2);
  EXPECT_EQ(list.НайтиСписок(U("відділ")), &attached);
  EXPECT_EQ(Values(list), (std::vector<std::string>{"відділ", "Відділ"}));
}

TEST_P(ValueListTest, AttachedListsAreNotOwned) {
  // The attached lists live on the stack; the list must neither copy nor
  // free them (a double free here would crash under the sanitizers).
  СписокЗначений first, second;
  // This value is the mark that shows, after the inner scope has ended, that the attached list is
  // intact.
  first.ДобавитьЗначение(U("ігор"));
  {
    // The inner scope destroys names while both attached lists are still alive, and first is read
    // again afterwards.
    СписокЗначений names;
    names.ДобавитьСписок(U("МягкаяР"), &first);
    names.ДобавитьСписок(U("МягкаяР"), &second);
    Finish(names);
    EXPECT_EQ(names.НайтиСписок(U("МягкаяР")), &second);
  }
  EXPECT_EQ(first.ПозицияЗначения(U("ІГОР")), 1);
}

// Builds the expected message in the list's own encoding, so it can be compared with what() byte
// for byte. Position 4 in a list of 3 ends with "Позиция: 4. Элементов в списке: 3".
std::string RangeMessage(int32_t position, int32_t count) {
  return U("Выход за пределы списка значений. ПолучитьЗначениеСтроки(). Позиция: ") +
         std::to_string(position) + U(". Элементов в списке: ") + std::to_string(count);
}

TEST_P(ValueListTest, ValueByPositionOutsideTheListRaisesExactMessage) {
  const СписокЗначений list = Make({"перший", "другий", "третій"});
  // 0 and 4 lie just outside the valid range 1 to 3. The extreme values catch a bounds check that
  // first computes position - 1, which overflows for INT32_MIN.
  const int32_t positions[] = {0, -1, 4, 5, INT32_MIN, INT32_MAX};
  for (const int32_t position : positions) {
    SCOPED_TRACE(position);
    try {
      (void)list.ПолучитьЗначениеСтроки(position);
      // ADD_FAILURE does not leave the test, so the remaining positions are still tried.
      ADD_FAILURE() << "no error raised";
    } catch (const zarvo::ListRangeError& e) {
      const std::string message = e.what();
      EXPECT_EQ(message, RangeMessage(position, 3)) << "message: " << Utf8(message);
    }
  }
  // No entry changes.
  EXPECT_EQ(Values(list), (std::vector<std::string>{"перший", "другий", "третій"}));
}

TEST_P(ValueListTest, PositionZeroOnThreeEntriesGivesTheDocumentedText) {
  const СписокЗначений list = Make({"a", "b", "c"});
  try {
    (void)list.ПолучитьЗначениеСтроки(0);
    FAIL() << "no error raised";
  } catch (const std::out_of_range& e) {
    // The text is spelled out here instead of taken from RangeMessage, so a slip in that helper
    // cannot hide a changed message. The catch clause also requires the error to be catchable as
    // std::out_of_range.
    EXPECT_EQ(Utf8(e.what()),
              "Выход за пределы списка значений. ПолучитьЗначениеСтроки(). Позиция: 0. "
              "Элементов в списке: 3");
  }
}

TEST_P(ValueListTest, ValueByPositionOnEmptyList) {
  const СписокЗначений list = Make({});
  try {
    (void)list.ПолучитьЗначениеСтроки(1);
    FAIL() << "no error raised";
  } catch (const zarvo::ListRangeError& e) {
    EXPECT_EQ(std::string(e.what()), RangeMessage(1, 0)) << Utf8(e.what());
  }
}

TEST_P(ValueListTest, ValueByPositionInsideTheList) {
  const СписокЗначений list = Make({"перший", "", "третій"});
  EXPECT_EQ(Utf8(list.ПолучитьЗначениеСтроки(1)), "перший");
  // An empty value inside the range is returned as it is and raises no error.
  EXPECT_EQ(list.ПолучитьЗначениеСтроки(2), "");
  EXPECT_EQ(Utf8(list.ПолучитьЗначениеСтроки(3)), "третій");
}

// --------------------------------------------------------------- Текст

TEST(TextLines, AddAndReadBack) {
  Текст text;
  EXPECT_EQ(text.КоличествоСтрок(), 0);
  text.ДобавитьСтроку("a");
  text.ДобавитьСтроку("");
  text.ДобавитьСтроку(U("Іван"));
  EXPECT_EQ(text.КоличествоСтрок(), 3);
  EXPECT_EQ(text.ПолучитьСтроку(1), "a");
  EXPECT_EQ(text.ПолучитьСтроку(2), "");
  EXPECT_EQ(Utf8(text.ПолучитьСтроку(3)), "Іван");
  // Each line is followed by CR LF, the last one included, so the empty second line shows up as a
  // bare CR LF.
  EXPECT_EQ(text.КакТекстФайла(), "a\r\n\r\n" + U("Іван") + "\r\n");
}

// The input is a std::string because some cases hold a NUL byte, which would cut a plain C string
// short.
struct CutCase {
  std::string bytes;
  std::vector<std::string> lines;
};

// CR LF is one break, while a lone CR or a lone LF is a break of its own. So "a\n\rb" has two
// breaks and gives "a", "", "b", and "a\r\r\nb" is CR followed by CR LF with the same result. A
// break at the very end opens no further line: "a\r\n" gives one line, "\r\n" one empty line, and
// no bytes give no lines.
std::vector<CutCase> CutCases() {
  // The byte order mark is not stripped; it stays at the start of the first line.
  const std::string bom = "\xEF\xBB\xBF";
  return {
      {"", {}},
      {"a", {"a"}},
      {"a\r\nb", {"a", "b"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\nb\n", {"a", "b"}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"a\n\nb", {"a", "", "b"}},
      {"a\r\rb", {"a", "", "b"}},
      {"a\n\rb", {"a", "", "b"}},
      {"a\r\r\nb", {"a", "", "b"}},
      {"a\r\n\r\n", {"a", ""}},
      {"\r\n", {""}},
      {"\n", {""}},
      {"\r", {""}},
      {"\r\n\r\n", {"", ""}},
      {"\n\n\n", {"", "", ""}},
      {"x\r\ny\nz\rw", {"x", "y", "z", "w"}},
      {" a \t\x01", {" a \t\x01"}},
      {bom + "[x]\r\n", {bom + "[x]"}},
      // A NUL byte ends the text.
      {"a\0b\r\nc"s, {"a"}},
      {"a\r\nb\0\r\nc"s, {"a", "b"}},
      {"a\r\n\0b"s, {"a"}},
      {"\0abc"s, {}},
      {"a\r\n\r\n\0b"s, {"a", ""}},
  };
}

// PrintToString escapes control characters, so CR, LF and NUL can be seen in a failure trace.
std::string Shown(const std::string& bytes) { return testing::PrintToString(bytes); }

TEST(TextLines, CutsAppendedBytesIntoLines) {
  for (const auto& c : CutCases()) {
    SCOPED_TRACE(Shown(c.bytes));
    Текст text;
    // Appending must leave earlier lines in place, so "kept" stays first, even when the bytes give
    // no lines.
    text.ДобавитьСтроку("kept");
    text.ДобавитьСтрокиТекста(c.bytes);
    std::vector<std::string> expected{"kept"};
    expected.insert(expected.end(), c.lines.begin(), c.lines.end());
    EXPECT_EQ(Lines(text), expected);
  }
}

TEST(TextLines, LoadsFileCuttingItIntoLines) {
  zarvo_test::ScratchDir dir;
  const std::string path = dir.File("lines.txt");
  for (const auto& c : CutCases()) {
    SCOPED_TRACE(Shown(c.bytes));
    zarvo_test::WriteBytes(path, c.bytes);
    Текст text;
    // Loading replaces the contents, unlike appending, so this line must be gone afterwards, even
    // after loading an empty file.
    text.ДобавитьСтроку("replaced");
    text.ЗагрузитьИзФайла(path, zarvo::StandardFileSystem());
    EXPECT_EQ(Lines(text), c.lines);
  }
}

TEST(TextLines, LoadsEveryByteValueUnconverted) {
  zarvo_test::ScratchDir dir;
  const std::string path = dir.File("bytes.txt");
  std::string line;
  // NUL is left out because it ends the text, and CR and LF because they would cut the line; the
  // other 253 byte values form one line. The counter is an int because a char could not reach 256.
  for (int b = 1; b < 256; ++b) {
    if (b != '\r' && b != '\n') line.push_back(static_cast<char>(b));
  }
  zarvo_test::WriteBytes(path, line);
  Текст text;
  text.ЗагрузитьИзФайла(path, zarvo::StandardFileSystem());
  EXPECT_EQ(Lines(text), std::vector<std::string>{line});
}

TEST(TextLines, SavesEveryLineWithCrLf) {
  zarvo_test::ScratchDir dir;
  const std::string path = dir.File("saved.txt");
  Текст text;
  text.ДобавитьСтроку("a");
  text.ДобавитьСтроку("");
  text.ДобавитьСтроку(U(" Іван  Петрович "));
  text.ДобавитьСтроку("");
  text.СохранитьВФайл(path, zarvo::StandardFileSystem());
  // Blanks at the ends and inside the name are kept. The final empty line adds a second CR LF, so
  // it is not lost in the file.
  EXPECT_EQ(zarvo_test::ReadBytes(path), "a\r\n\r\n" + U(" Іван  Петрович ") + "\r\n\r\n");
}

TEST(TextLines, SavingEmptyListEmptiesTheFile) {
  zarvo_test::ScratchDir dir;
  const std::string path = dir.File("old.txt");
  zarvo_test::WriteBytes(path, "an older and much longer content\r\n");
  // A list without lines writes no bytes at all, not even a line break, and the old content must
  // still go.
  Текст().СохранитьВФайл(path, zarvo::StandardFileSystem());
  EXPECT_EQ(zarvo_test::ReadBytes(path), "");

  // A shorter content replaces a longer one completely.
  zarvo_test::WriteBytes(path, "0123456789\r\n0123456789\r\n");
  Текст short_text;
  short_text.ДобавитьСтроку("x");
  short_text.СохранитьВФайл(path, zarvo::StandardFileSystem());
  EXPECT_EQ(zarvo_test::ReadBytes(path), "x\r\n");
}

TEST(TextLines, SaveThenLoadGivesTheSameLines) {
  zarvo_test::ScratchDir dir;
  const std::string path = dir.File("round.txt");
  // The last line is empty on purpose: it survives because saving ends it with its own CR LF. No
  // line holds CR, LF or NUL, since loading would cut there and the round trip would not give the
  // same lines.
  const std::vector<std::string> lines = {
      U("; Словарь"), "", U("[МягкаяР]"), U("Ігор                ;Ігоря"), "", "",
      "\t\x01\x7F\xA0\xFF", U("For ЇЄҐ"), "",
  };
  Текст text;
  for (const auto& line : lines) text.ДобавитьСтроку(line);
  text.СохранитьВФайл(path, zarvo::StandardFileSystem());
  Текст loaded;
  loaded.ЗагрузитьИзФайла(path, zarvo::StandardFileSystem());
  EXPECT_EQ(Lines(loaded), lines);
}

TEST(TextLines, LoadingMissingFileRaisesFileErrorAndKeepsTheLines) {
  zarvo_test::ScratchDir dir;
  const std::string path = dir.File("missing.txt");
  Текст text;
  text.ДобавитьСтроку("one");
  text.ДобавитьСтроку("two");
  try {
    text.ЗагрузитьИзФайла(path, zarvo::StandardFileSystem());
    ADD_FAILURE() << "no error raised";
  } catch (const zarvo::FileError& e) {
    EXPECT_NE(std::string(e.what()).find(path), std::string::npos)
        << "the message names the file: " << e.what();
  }
  // The old lines may be given up only once the file has been read, so a failed load leaves the
  // text as it was.
  EXPECT_EQ(Lines(text), (std::vector<std::string>{"one", "two"}));
}

TEST(TextLines, LoadingDirectoryRaisesFileErrorAndKeepsTheLines) {
  zarvo_test::ScratchDir dir;
  Текст text;
  text.ДобавитьСтроку("one");
  // On POSIX systems a directory can be opened for reading and fails only at the read itself, so
  // an error at that later step must be reported too.
  EXPECT_THROW(text.ЗагрузитьИзФайла(dir.path().string(), zarvo::StandardFileSystem()),
               zarvo::FileError);
  EXPECT_EQ(Lines(text), std::vector<std::string>{"one"});
}

TEST(TextLines, SavingIntoMissingFolderRaisesFileError) {
  zarvo_test::ScratchDir dir;
  const std::string path = dir.File("no_such_folder/saved.txt");
  Текст text;
  text.ДобавитьСтроку("x");
  try {
    text.СохранитьВФайл(path, zarvo::StandardFileSystem());
    ADD_FAILURE() << "no error raised";
  } catch (const zarvo::FileError& e) {
    EXPECT_NE(std::string(e.what()).find(path), std::string::npos)
        << "the message names the file: " << e.what();
  }
  // A failed save must not create the missing folder as a side effect.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "no_such_folder"));
}

TEST(StandardFileSystem, TellsFilesFromDirectoriesAndMissingNames) {
  zarvo_test::ScratchDir dir;
  const std::string file = dir.File("a.txt");
  // The file is left empty to show that existence does not depend on its size.
  zarvo_test::WriteBytes(file, "");
  const auto& fs = zarvo::StandardFileSystem();
  EXPECT_TRUE(fs.IsExistingFile(file));
  EXPECT_FALSE(fs.IsExistingFile(dir.path().string()));
  EXPECT_FALSE(fs.IsExistingFile(dir.File("b.txt")));
  // A missing parent folder and an empty path are plain "no" answers, not errors.
  EXPECT_FALSE(fs.IsExistingFile(dir.File("nowhere/a.txt")));
  EXPECT_FALSE(fs.IsExistingFile(""));
}

}  // namespace
