// The exception dictionary: its built-in text, the rules that turn lines
// into sections, and loading it from a file.
#include "core/dictionary.h"
#include "core/dictionary_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/sha256.h"
#include "test_text.h"

namespace {

using namespace std::string_literals;
using zarvo::ExceptionDictionary;
using zarvo::Section;
using zarvo::СписокЗначений;
using zarvo::Текст;
using zarvo_test::U;
using zarvo_test::Utf8;

// ------------------------------------------------------------ SHA-256

using zarvo_test::Sha256Hex;

// The built-in text is pinned further on by its size and digest, so the hash helper itself is held
// to known values first. The third input is 56 bytes long: with the 0x80 byte and the 8-byte
// length it no longer fits one 64-byte block, so the padding has to spill into a second.
TEST(Sha256, KnownDigests) {
  EXPECT_EQ(Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(Sha256Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
            "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
}

// ------------------------------------------------- dictionary as values

// A section as UTF-8 texts: its name and its entries in order.
struct SectionDump {
  std::string name;
  std::vector<std::string> entries;
  // Equality follows the order of entries and counts duplicates, so a single EXPECT_EQ on two
  // dumps compares whole dictionaries.
  bool operator==(const SectionDump&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SectionDump. A failed comparison then reads like [A] "x" "y".
void PrintTo(const SectionDump& s, std::ostream* os) {
  *os << "[" << s.name << "]";
  for (const auto& e : s.entries) *os << " \"" << e << "\"";
}

using Dump = std::vector<SectionDump>;

// The order comes from Names(), while the entries come from FindSection(name). A dump therefore
// also checks that each listed name leads to a list.
Dump DumpOf(const ExceptionDictionary& dictionary) {
  Dump out;
  const СписокЗначений& names = dictionary.Names();
  // Positions in these lists start at 1 and include the count itself, for sections and entries
  // alike.
  for (int32_t i = 1; i <= names.КоличествоЗначений(); ++i) {
    const std::string& name = names.ПолучитьЗначениеСтроки(i);
    SectionDump section{Utf8(name), {}};
    const СписокЗначений* entries = dictionary.FindSection(name);
    // The ASSERT macros return without a value, so they cannot stand in a function that returns a
    // Dump. The check is an EXPECT, and the null guard after it lets the walk go on with the
    // section shown empty.
    EXPECT_NE(entries, nullptr) << "section without list: " << Utf8(name);
    if (entries != nullptr) {
      for (int32_t j = 1; j <= entries->КоличествоЗначений(); ++j) {
        section.entries.push_back(Utf8(entries->ПолучитьЗначениеСтроки(j)));
      }
    }
    out.push_back(std::move(section));
  }
  return out;
}

// The expected parse of the built-in text, built on first use and shared by the parsing and
// loading tests. Entries are in small letters because parsing lower-cases them, while section
// names keep the spelling of their headers. Order matters in both.
const Dump& BuiltinDump() {
  static const Dump dump = {
      {"МягкаяР", {"ігор", "лазар", "секретар"}},
      {"НетЧередованияИО", {"лаврін", "олефір", "леонід"}},
      {"КакСуществительные",
       {"гідзула", "дружина", "завалихата", "іволга", "іговіна", "капуста", "лопата", "притула",
        "прядка", "рева", "рябіна", "сарана", "щербина", "водій"}},
      {"КакПрилагательные", {"плоха"}},
      {"НеСклоняетсяПередДефисом", {"пресс", "санкт", "риск", "веб", "арт", "дн", "центрально"}},
      {"НижнийРегистрПервоеСловоОтдела", {"відділ", "підрозділ", "апарат"}},
      {"РодительныйПадеж2огоСклоненияОкончаниеУЮ", {"відділ", "підрозділ", "апарат"}},
      {"СреднийРод", {"управління"}},
      {"НеСклоняется",
       {"пані", "авто", "бюро", "депо", "кіно", "манто", "метро", "радіо", "арно", "буало", "гюго",
        "дідро", "лонгфелло", "тюссо", "глазго", "гойя", "золя", "аліс", "долорес", "зейнаб",
        "острово", "плевако", "гладких"}},
  };
  return dump;
}

// Cuts Windows-1251 bytes into lines as a file load does, and parses them.
std::unique_ptr<ExceptionDictionary> ParseBytes(std::string_view bytes) {
  // The lines live only until this function returns, yet callers go on using the dictionary, so
  // the dictionary may not refer back into them.
  Текст lines;
  lines.ДобавитьСтрокиТекста(bytes);
  return ExceptionDictionary::Parse(lines);
}

// ---------------------------------------------------- the built-in text

TEST(BuiltinDictionary, IsTheExactDefaultText) {
  const std::string_view text = zarvo::BuiltinDictionaryText();
  // The size follows from the line widths checked in the next test: 47 + 2 * 74 + 86 + 86 * 71 =
  // 6387 bytes of text, plus 90 CR LF pairs, gives 6567. A changed size points to a lost or added
  // byte, where the digest would tell only that something differs.
  EXPECT_EQ(text.size(), 6567u);
  EXPECT_EQ(Sha256Hex(text), "b49afb1c26cb176fdbff69abb6a17c7db835b6afbefbbae4c903a6bfb458b5e4");
}

TEST(BuiltinDictionary, LayoutOfItsNinetyLines) {
  const std::string_view text = zarvo::BuiltinDictionaryText();
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    // This has to end the test: npos + 2 wraps round to 1, so the loop would start again near the
    // beginning and never finish.
    ASSERT_NE(end, std::string_view::npos) << "last line without CR LF";
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  // Fatal, because the checks after the loop index lines up to 89.
  ASSERT_EQ(lines.size(), 90u);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Numbers count from 1 and indexes from 0, so number 50 in the width rules is lines[49]
    // further down.
    const int number = static_cast<int>(i + 1);
    SCOPED_TRACE("line " + std::to_string(number) + ": " + Utf8(lines[i]));
    std::size_t width = 71;
    if (number == 1) width = 47;
    if (number == 30 || number == 37) width = 74;
    if (number == 50) width = 86;
    EXPECT_EQ(lines[i].size(), width);
    // The NUL is appended to a std::string because a plain literal would be taken as ending there.
    // Each of the three bytes would change the parse: a lone CR or LF ends a line, and a NUL ends
    // the whole content.
    EXPECT_EQ(lines[i].find_first_of("\r\n"s + '\0'), std::string_view::npos);
  }
  // The entry takes 4 bytes, the blanks 16 and the part from the semicolon 6, so 26 in all, and 45
  // more blanks fill the line to 71. The parser drops what follows the semicolon, which is why the
  // section holds just "ігор".
  const std::string padded_entry = U("Ігор") + std::string(16, ' ') + U(";Ігоря");
  EXPECT_EQ(lines[3], padded_entry + std::string(71 - padded_entry.size(), ' '));
  EXPECT_EQ(lines[2], U("[МягкаяР]") + std::string(71 - 9, ' '));
  EXPECT_EQ(lines[89], std::string(71, ' '));
  EXPECT_EQ(lines[0], U("; Словарь исключений из правил при склонении   "));
  EXPECT_NE(lines[49].find(" For "), std::string_view::npos) << "Latin \"For\" in line 50";
  // The last entry of the last section stands in the line before the blank one, so cutting off the
  // tail of the text would show here.
  EXPECT_EQ(Utf8(zarvo::TrimText(lines[88])), "Гладких");
}

TEST(BuiltinDictionary, GivesNineSectionsWithFiftyEightEntries) {
  const auto dictionary = ParseBytes(zarvo::BuiltinDictionaryText());
  ASSERT_NE(dictionary, nullptr);
  EXPECT_EQ(DumpOf(*dictionary), BuiltinDump());
  // Counted apart from the expected dump: 3 + 3 + 14 + 1 + 7 + 3 + 3 + 1 + 23 = 58. If the text
  // and BuiltinDump() are edited together, this number still has to be changed on purpose.
  int entries = 0;
  for (const auto& s : DumpOf(*dictionary)) entries += static_cast<int>(s.entries.size());
  EXPECT_EQ(entries, 58);
}

TEST(BuiltinDictionary, EveryConsultedSectionIsPresent) {
  const auto dictionary = ParseBytes(zarvo::BuiltinDictionaryText());
  // Sections that the built-in text must contain, each with the exact spelling that SectionName
  // gives.
  const std::pair<Section, std::string_view> names[] = {
      {Section::kSoftR, "МягкаяР"},
      {Section::kNoIoAlternation, "НетЧередованияИО"},
      {Section::kAsNouns, "КакСуществительные"},
      {Section::kAsAdjectives, "КакПрилагательные"},
      {Section::kIndeclinableBeforeHyphen, "НеСклоняетсяПередДефисом"},
      {Section::kGenitiveInU, "РодительныйПадеж2огоСклоненияОкончаниеУЮ"},
      {Section::kNeuter, "СреднийРод"},
      {Section::kIndeclinable, "НеСклоняется"},
      {Section::kLowerCaseOfficeWord, "НижнийРегистрПервоеСловоОтдела"},
  };
  // Sections that only the norm rules consult: not in the built-in text,
  // which stays as it was, but read from a user's file like the others.
  const std::pair<Section, std::string_view> norm_names[] = {
      {Section::kAlternationIO, "ЧергуванняІО"},
      {Section::kAlternationIE, "ЧергуванняІЕ"},
      {Section::kFleetingVowel, "ВипаднийГолосний"},
      {Section::kKeepsVowel, "БезВипадання"},
      {Section::kMaleNames, "ЧоловічіІмена"},
      {Section::kFemaleNames, "ЖіночіІмена"},
      {Section::kGenitiveInA, "РодовийНаА"},
      {Section::kAbbreviatedHeads, "СкороченіПосади"},
  };
  // The tables hold 9 and 8 pairs, and kCount must be their sum, 17. A new enumerator thus stops
  // the build until its name is added to one of the tables.
  static_assert(std::size(names) + std::size(norm_names) ==
                static_cast<std::size_t>(Section::kCount));
  for (const auto& [section, name] : norm_names) {
    SCOPED_TRACE(std::string(name));
    EXPECT_EQ(Utf8(zarvo::SectionName(section)), name);
    // The section must be missing altogether; an empty list would not do.
    EXPECT_EQ(dictionary->Find(section), nullptr);
    // A small text with this very header shows that the section is found once a file has it. The
    // entry is in small letters and the question below has a capital, so the comparison without
    // letter case is covered too.
    const auto with_it = ParseBytes(U("[" + std::string(name) + "]\r\nслово\r\n"));
    ASSERT_NE(with_it->Find(section), nullptr);
    EXPECT_TRUE(with_it->Lists(section, U("Слово")));
  }
  for (const auto& [section, name] : names) {
    SCOPED_TRACE(std::string(name));
    EXPECT_EQ(Utf8(zarvo::SectionName(section)), name);
    const СписокЗначений* found = dictionary->Find(section);
    ASSERT_NE(found, nullptr);
    // These compare addresses: lookup by enumerator, by name, by name in small letters and through
    // the free function must reach the same list, and an equal copy would fail.
    EXPECT_EQ(found, dictionary->FindSection(U(name)));
    EXPECT_EQ(found, dictionary->FindSection(zarvo::LowerText(U(name))));
    EXPECT_EQ(found, zarvo::FindSection(dictionary.get(), section));
  }
}

TEST(BuiltinDictionary, LookupsIgnoreLetterCase) {
  const auto dictionary = ParseBytes(zarvo::BuiltinDictionaryText());
  struct Case {
    Section section;
    std::string_view word;
    bool listed;
  };
  // The false cases show that a word must match as a whole and that its forms are not derived:
  // "Ігоря" appears in the text just as a comment after "Ігор", and "Плохої" is no match for
  // "плоха".
  const Case cases[] = {
      {Section::kSoftR, "Ігор", true},
      {Section::kSoftR, "ІГОР", true},
      {Section::kSoftR, "ігор", true},
      {Section::kSoftR, "Ігоря", false},
      {Section::kAsNouns, "ВОДІЙ", true},
      {Section::kIndeclinable, "Гладких", true},
      {Section::kIndeclinable, "гюго", true},
      {Section::kIndeclinable, "Коваленко", false},
      {Section::kGenitiveInU, "Відділ", true},
      {Section::kLowerCaseOfficeWord, "АПАРАТ", true},
      {Section::kNeuter, "Управління", true},
      {Section::kAsAdjectives, "плоха", true},
      {Section::kAsAdjectives, "Плохої", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.word));
    EXPECT_EQ(dictionary->Lists(c.section, U(c.word)), c.listed);
    EXPECT_EQ(zarvo::Lists(dictionary.get(), c.section, U(c.word)), c.listed);
    // A found word has a position of 1 or more. Find is dereferenced without a check here, so a
    // new case must name a section that the built-in text contains.
    EXPECT_EQ(dictionary->Find(c.section)->ПозицияЗначения(U(c.word)) > 0, c.listed);
  }
}

// The free functions accept a null dictionary and answer as if no section existed, so callers need
// no check of their own. The loop casts 0 to kCount - 1 and relies on the enumerators running from
// 0 without gaps.
TEST(NoDictionary, EverySectionIsAbsent) {
  for (int k = 0; k < static_cast<int>(Section::kCount); ++k) {
    const auto section = static_cast<Section>(k);
    EXPECT_EQ(zarvo::FindSection(nullptr, section), nullptr);
    EXPECT_FALSE(zarvo::Lists(nullptr, section, U("ігор")));
  }
}

// ---------------------------------------------------- the parsing rules

struct ParseCase {
  const char* what;
  std::string bytes;  // Windows-1251 file content
  // Sections stand in the order in which their names first appeared. An empty entry list means
  // that the section exists without entries, which differs from its being absent.
  Dump expected;
};

// Together the cases fix the order of the steps on a line: cut at the first semicolon, trim blanks
// and controls, test for brackets at both ends, and lower-case what remains as an entry. With
// "[B;C]" the cut comes first and leaves "[B", which has no closing bracket, so it becomes the
// entry "[b" of the section already open. Names are neither trimmed nor lower-cased, but a name
// made of blanks closes the open section, and the lines after it are dropped until the next
// header.
std::vector<ParseCase> ParseCases() {
  // These three bytes stand before the first bracket, so that line is no header. It and the "ігор"
  // after it come before an accepted header and are ignored, which leaves just section B.
  const std::string bom = "\xEF\xBB\xBF";
  // Repeated names are compared without letter case. In "[A] a1 a2 [B] b [a] a3" the second header
  // empties the first section, which keeps its place and its spelling "A" and ends up with "a3"
  // alone. In the NUL case the literal needs its s suffix, or the test input itself would stop
  // after "b"; the parser keeps "b" and drops the rest, the header of B included.
  return {
      {"empty file", "", {}},
      {"only comments and blanks", U("; x\r\n\r\n   \r\n\t;[A]\r\n"), {}},
      {"comments removed",
       U("[A] ; header comment\r\nx;comment\r\n;whole line\r\n  y  ; c\r\nz;\r\nw ;;\r\n"),
       {{"A", {"x", "y", "z", "w"}}}},
      {"trimming of tabs and controls",
       U("\t[A]\t\r\n\tx  y\t\r\n\x01z\x1f\r\n"),
       {{"A", {"x  y", "z"}}}},
      {"no-break space is kept in an entry", U("[A]\r\n\u00A0x\r\n"), {{"A", {"\u00A0x"}}}},
      {"entries lower-cased", U("[A]\r\nІГОР Ґ\r\nЇЖАК-ЄВА\r\nFor\r\n"),
       {{"A", {"ігор ґ", "їжак-єва", "for"}}}},
      {"header name keeps its letter case", U("[мягкаяр]\r\nІгор\r\n"),
       {{"мягкаяр", {"ігор"}}}},
      {"blanks inside the brackets belong to the name", U("[ МягкаяР ]\r\nігор\r\n"),
       {{" МягкаяР ", {"ігор"}}}},
      {"header with inner blanks in the name", U("[Мягкая Р]\r\nігор\r\n"),
       {{"Мягкая Р", {"ігор"}}}},
      {"blank header closes the section",
       U("[A]\r\na\r\n[ ]\r\nb\r\nc\r\n[B]\r\nd\r\n"), {{"A", {"a"}}, {"B", {"d"}}}},
      {"empty header closes the section", U("[A]\r\na\r\n[]\r\nb\r\n[B]\r\nd\r\n"),
       {{"A", {"a"}}, {"B", {"d"}}}},
      {"header of a tab closes the section", "[A]\r\na\r\n[\t]\r\nb\r\n", {{"A", {"a"}}}},
      {"repeated name restarts the section in its first place",
       U("[A]\r\na1\r\na2\r\n[B]\r\nb\r\n[a]\r\na3\r\n"),
       {{"A", {"a3"}}, {"B", {"b"}}}},
      {"repeated name then more of another section",
       U("[A]\r\na1\r\n[B]\r\nb1\r\n[A]\r\n[B]\r\nb2\r\n"),
       {{"A", {}}, {"B", {"b2"}}}},
      {"section without entries", U("[A]\r\n[B]\r\nb\r\n"), {{"A", {}}, {"B", {"b"}}}},
      {"equal entries stay twice", U("[A]\r\nx\r\nX\r\nx\r\n"), {{"A", {"x", "x", "x"}}}},
      {"bracket without its partner is an entry",
       U("[A]\r\n[Відділ\r\nвідділ]\r\n[\r\n]\r\n[B]x\r\n"),
       {{"A", {"[відділ", "відділ]", "[", "]", "[b]x"}}}},
      {"semicolon inside a header cuts it into an entry", U("[A]\r\n[B;C]\r\ny\r\n"),
       {{"A", {"[b", "y"}}}},
      {"nested brackets belong to the name", U("[[A]]\r\nx\r\n"), {{"[A]", {"x"}}}},
      {"entries before any header are ignored", U("x\r\ny\r\n[A]\r\nz\r\n"), {{"A", {"z"}}}},
      {"byte-order mark loses the first header",
       bom + U("[МягкаяР]\r\nігор\r\n[B]\r\nb\r\n"), {{"B", {"b"}}}},
      {"NUL byte ends the content", U("[A]\r\na\r\n") + "b\0c\r\n[B]\r\nd\r\n"s, {{"A", {"a", "b"}}}},
      {"lone CR and lone LF end lines", U("[A]\ra\nb\r\n[B]\n\rc"),
       {{"A", {"a", "b"}}, {"B", {"c"}}}},
      {"entry with and without padding before the comment",
       U("[МягкаяР]\r\nІгор                ;Ігоря                                          \r\n"
         "Ігор;Ігоря\r\n"),
       {{"МягкаяР", {"ігор", "ігор"}}}},
  };
}

TEST(DictionaryParsing, LineRules) {
  for (const auto& c : ParseCases()) {
    SCOPED_TRACE(c.what);
    const auto dictionary = ParseBytes(c.bytes);
    // A null result ends the whole test, while a wrong dump is reported and the remaining cases
    // still run.
    ASSERT_NE(dictionary, nullptr);
    EXPECT_EQ(DumpOf(*dictionary), c.expected);
  }
}

// Lookup ignores letter case but not blanks, so a header with blanks inside its brackets makes a
// section of its own. The rules do not see it, and it can be reached just by the name with the
// same blanks.
TEST(DictionaryParsing, NameWithBlanksIsNotTheConsultedSection) {
  const auto dictionary = ParseBytes(U("[ МягкаяР ]\r\nігор\r\n"));
  EXPECT_EQ(dictionary->FindSection(U("МягкаяР")), nullptr);
  EXPECT_EQ(dictionary->Find(Section::kSoftR), nullptr);
  EXPECT_NE(dictionary->FindSection(U(" мягкаяр ")), nullptr);
}

// The header's spelling is kept for Names(), yet both lookups must still recognise it. The entry
// is stored in small letters and asked for in capitals.
TEST(DictionaryParsing, SmallLetterHeaderIsTheConsultedSection) {
  const auto dictionary = ParseBytes(U("[мягкаяр]\r\nІгор\r\n"));
  ASSERT_NE(dictionary->Find(Section::kSoftR), nullptr);
  EXPECT_EQ(dictionary->Find(Section::kSoftR), dictionary->FindSection(U("МягкаяР")));
  EXPECT_TRUE(dictionary->Lists(Section::kSoftR, U("ІГОР")));
}

// The third header differs from the first in letter case alone, so it restarts that section:
// "бюро" goes and "депо" takes its place. The section between them is there to show that the
// restart works when another one has been opened meanwhile.
TEST(DictionaryParsing, RepeatedConsultedSectionGivesOnlyTheLastEntries) {
  const auto dictionary =
      ParseBytes(U("[НеСклоняется]\r\nбюро\r\n[СреднийРод]\r\nмісто\r\n[несклоняется]\r\nдепо\r\n"));
  const СписокЗначений* section = dictionary->Find(Section::kIndeclinable);
  ASSERT_NE(section, nullptr);
  // Lookup by enumerator must follow the restart and give the same list as lookup by name, not one
  // filled before it.
  EXPECT_EQ(section, dictionary->FindSection(U("НеСклоняется")));
  EXPECT_TRUE(dictionary->Lists(Section::kIndeclinable, U("депо")));
  EXPECT_FALSE(dictionary->Lists(Section::kIndeclinable, U("бюро")));
  // The first place and the first spelling survive the repeat.
  EXPECT_EQ(Utf8(dictionary->Names().ПолучитьЗначениеСтроки(1)), "НеСклоняется");
}

// Find(Section) must agree with FindSection(name) for present, empty and
// absent sections alike, and an absent section is none, not empty.
TEST(DictionaryParsing, FindAgreesWithFindSection) {
  // The text has a filled section, an empty one, one spoiled by a leading blank and one that the
  // rules do not consult. The consulted sections it leaves out are covered by the loop as absent.
  const auto dictionary = ParseBytes(
      U("[МягкаяР]\r\nігор\r\n[СреднийРод]\r\n[ НеСклоняется]\r\nбюро\r\n[КакПрилагательные]\r\n"
        "плоха\r\n[Інше]\r\nх\r\n"));
  for (int k = 0; k < static_cast<int>(Section::kCount); ++k) {
    const auto section = static_cast<Section>(k);
    SCOPED_TRACE(Utf8(zarvo::SectionName(section)));
    // Two null pointers are equal as well, so this also checks that both lookups agree on absence.
    EXPECT_EQ(dictionary->Find(section), dictionary->FindSection(zarvo::SectionName(section)));
    EXPECT_EQ(dictionary->Find(section), zarvo::FindSection(dictionary.get(), section));
  }
  ASSERT_NE(dictionary->Find(Section::kNeuter), nullptr);
  EXPECT_EQ(dictionary->Find(Section::kNeuter)->КоличествоЗначений(), 0);
  // The text does hold "бюро" under this name, but the blank after the bracket makes it a
  // different section.
  EXPECT_EQ(dictionary->Find(Section::kIndeclinable), nullptr);
  EXPECT_EQ(dictionary->Find(Section::kAsNouns), nullptr);
  EXPECT_NE(dictionary->FindSection(U("інше")), nullptr);
  EXPECT_EQ(dictionary->FindSection(U("Немає")), nullptr);
}

// The one table of a dictionary's words answers every section question as
// the section itself does: a word in several sections, a section repeated
// (its first entries gone), letter case, a word only in a section the rules
// do not consult, and every word of the built-in text.
TEST(DictionaryParsing, SectionsOfAWordAgreeWithItsSections) {
  // Here "бюро" stands in three sections, the last being the restarted "мягкаяр", whose earlier
  // entry "ігор" is gone. "хата" belongs to a section without an enumerator and so has no bit to
  // set.
  const auto dictionary = ParseBytes(
      U("[НеСклоняется]\r\nбюро\r\nГюго\r\n[СреднийРод]\r\nбюро\r\n[Інше]\r\nхата\r\n"
        "[МягкаяР]\r\nігор\r\n[мягкаяр]\r\nбюро\r\n"));
  const struct {
    const char* word;
    // One bit for each consulted section that lists the word, joined with |, and 0 when there is
    // none.
    zarvo::SectionSet sections;
  } cases[] = {
      {"бюро", zarvo::SectionBit(Section::kIndeclinable) | zarvo::SectionBit(Section::kNeuter) |
                   zarvo::SectionBit(Section::kSoftR)},
      {"БЮРО", zarvo::SectionBit(Section::kIndeclinable) | zarvo::SectionBit(Section::kNeuter) |
                   zarvo::SectionBit(Section::kSoftR)},
      {"гюго", zarvo::SectionBit(Section::kIndeclinable)},
      {"ігор", 0},  // its section was repeated: only the last entries count
      {"хата", 0},  // a section the rules do not consult
      {"", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(dictionary->SectionsOf(U(c.word)), c.sections);
    for (int k = 0; k < static_cast<int>(Section::kCount); ++k) {
      const auto section = static_cast<Section>(k);
      const СписокЗначений* list = dictionary->Find(section);
      // The list's own search is the measure for the table. An absent section counts as not
      // listing the word.
      EXPECT_EQ(dictionary->Lists(section, U(c.word)), list != nullptr && list->Содержит(U(c.word)));
    }
  }
  const auto builtin = ExceptionDictionary::Builtin();
  for (int k = 0; k < static_cast<int>(Section::kCount); ++k) {
    const auto section = static_cast<Section>(k);
    const СписокЗначений* list = builtin->Find(section);
    // The sections of the norm rules are not in the built-in text, so there is nothing to compare
    // for them.
    if (list == nullptr) continue;
    for (int32_t i = 1; i <= list->КоличествоЗначений(); ++i) {
      // The entries are already in small letters, so this asks the table for each word exactly as
      // it is stored.
      EXPECT_TRUE(builtin->Lists(section, list->ПолучитьЗначениеСтроки(i)))
          << Utf8(list->ПолучитьЗначениеСтроки(i));
    }
  }
  EXPECT_EQ(zarvo::SectionsOf(nullptr, U("бюро")), 0u);
}

// Empty input still gives a dictionary, one without sections. Callers can thus tell it from a null
// result, which the loading tests use for a file that could not be read.
TEST(DictionaryParsing, EmptyTextHasNoSections) {
  const auto dictionary = ParseBytes("");
  ASSERT_NE(dictionary, nullptr);
  EXPECT_EQ(dictionary->Names().КоличествоЗначений(), 0);
  for (int k = 0; k < static_cast<int>(Section::kCount); ++k) {
    EXPECT_EQ(dictionary->Find(static_cast<Section>(k)), nullptr);
  }
  EXPECT_EQ(dictionary->FindSection(""), nullptr);
}

// ------------------------------------------------------------- loading

class DictionaryLoading : public testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test. Several tests use the same file name and some
  // expect it to be missing, so each needs a folder of its own.
  zarvo_test::ScratchDir dir_;
  const zarvo::FileSystem& fs_ = zarvo::StandardFileSystem();
};

TEST_F(DictionaryLoading, MissingFileIsCreatedFromTheBuiltinText) {
  const std::string path = dir_.File("zarvo_ua.dic");
  const zarvo::DictionaryLoad load = zarvo::LoadExceptionDictionary(path, fs_);
  EXPECT_TRUE(load.ok);
  ASSERT_NE(load.dictionary, nullptr);
  EXPECT_EQ(DumpOf(*load.dictionary), BuiltinDump());
  const std::string written = zarvo_test::ReadBytes(path);
  // The size also shows whether line ends were translated on writing: an extra CR for each of the
  // 90 lines would give 6657 bytes.
  EXPECT_EQ(written.size(), 6567u);
  EXPECT_EQ(written, zarvo::BuiltinDictionaryText());
}

TEST_F(DictionaryLoading, SecondLoadReadsTheFile) {
  const std::string path = dir_.File("zarvo_ua.dic");
  // Fatal, since the second load has a file to read only if the first one created it.
  ASSERT_TRUE(zarvo::LoadExceptionDictionary(path, fs_).ok);
  const zarvo::DictionaryLoad again = zarvo::LoadExceptionDictionary(path, fs_);
  EXPECT_TRUE(again.ok);
  ASSERT_NE(again.dictionary, nullptr);
  EXPECT_EQ(DumpOf(*again.dictionary), BuiltinDump());
  EXPECT_EQ(zarvo_test::ReadBytes(path), zarvo::BuiltinDictionaryText());
}

TEST_F(DictionaryLoading, ExistingFileIsReadAndNeverRewritten) {
  const std::string path = dir_.File("own.dic");
  // The content mixes a lone LF, CR LF and a lone CR and has no line end at its close. Writing it
  // back in a tidied form would change these bytes and fail the last check.
  const std::string content = U("[МягкаяР]\nКобзар\r\n[Інше]\rслово");
  zarvo_test::WriteBytes(path, content);
  const zarvo::DictionaryLoad load = zarvo::LoadExceptionDictionary(path, fs_);
  EXPECT_TRUE(load.ok);
  ASSERT_NE(load.dictionary, nullptr);
  EXPECT_EQ(DumpOf(*load.dictionary),
            (Dump{{"МягкаяР", {"кобзар"}}, {"Інше", {"слово"}}}));
  // A user's file replaces the built-in text as a whole. Sections it leaves out are not filled in
  // from there.
  EXPECT_EQ(load.dictionary->Find(Section::kIndeclinable), nullptr);
  EXPECT_EQ(zarvo_test::ReadBytes(path), content);
}

TEST_F(DictionaryLoading, CreateNewNeverTouchesAnExistingFile) {
  const std::string path = dir_.File("own.dic");
  zarvo_test::WriteBytes(path, "theirs");
  // The result tells who owns the file: false means that it was there already and was left alone,
  // true that this call created it. Other failures, such as the missing folder below, are thrown
  // as FileError.
  EXPECT_FALSE(fs_.CreateNew(path, "ours"));
  EXPECT_EQ(zarvo_test::ReadBytes(path), "theirs");
  const std::string fresh = dir_.File("fresh.dic");
  EXPECT_TRUE(fs_.CreateNew(fresh, "ours"));
  EXPECT_EQ(zarvo_test::ReadBytes(fresh), "ours");
  EXPECT_THROW(fs_.CreateNew(dir_.File("no_such_folder/x.dic"), "ours"), zarvo::FileError);
}

// An existing file with no content is not treated as missing: the load succeeds, nothing is filled
// in from the built-in text, and the file is not written.
TEST_F(DictionaryLoading, EmptyFileGivesNoSectionsAndStaysEmpty) {
  const std::string path = dir_.File("zarvo_ua.dic");
  zarvo_test::WriteBytes(path, "");
  const zarvo::DictionaryLoad load = zarvo::LoadExceptionDictionary(path, fs_);
  EXPECT_TRUE(load.ok);
  ASSERT_NE(load.dictionary, nullptr);
  EXPECT_EQ(load.dictionary->Names().КоличествоЗначений(), 0);
  for (int k = 0; k < static_cast<int>(Section::kCount); ++k) {
    EXPECT_EQ(load.dictionary->Find(static_cast<Section>(k)), nullptr);
  }
  EXPECT_EQ(zarvo_test::ReadBytes(path), "");
}

// When the file is missing and cannot be created, the load reports failure but still hands over a
// usable dictionary. The missing folder is not created on the way.
TEST_F(DictionaryLoading, MissingFolderGivesFalseWithTheBuiltinDictionary) {
  const std::string path = dir_.File("no_such_folder/zarvo_ua.dic");
  const zarvo::DictionaryLoad load = zarvo::LoadExceptionDictionary(path, fs_);
  EXPECT_FALSE(load.ok);
  ASSERT_NE(load.dictionary, nullptr);
  EXPECT_EQ(DumpOf(*load.dictionary), BuiltinDump());
  EXPECT_FALSE(std::filesystem::exists(dir_.path() / "no_such_folder"));
  // Each later load tries again, with the same outcome.
  const zarvo::DictionaryLoad again = zarvo::LoadExceptionDictionary(path, fs_);
  EXPECT_FALSE(again.ok);
  ASSERT_NE(again.dictionary, nullptr);
  EXPECT_EQ(DumpOf(*again.dictionary), BuiltinDump());
}

// A directory under the file's name gives the built-in dictionary, unlike the device further down,
// which gives none. The directory must not be replaced.
TEST_F(DictionaryLoading, DirectoryInPlaceOfTheFileGivesFalseWithTheBuiltinDictionary) {
  const std::string path = dir_.File("zarvo_ua.dic");
  std::filesystem::create_directory(path);
  const zarvo::DictionaryLoad load = zarvo::LoadExceptionDictionary(path, fs_);
  EXPECT_FALSE(load.ok);
  ASSERT_NE(load.dictionary, nullptr);
  EXPECT_EQ(DumpOf(*load.dictionary), BuiltinDump());
  EXPECT_TRUE(std::filesystem::is_directory(path));
}

TEST_F(DictionaryLoading, EmptyFileNameGivesFalseWithTheBuiltinDictionary) {
  const zarvo::DictionaryLoad load = zarvo::LoadExceptionDictionary("", fs_);
  EXPECT_FALSE(load.ok);
  ASSERT_NE(load.dictionary, nullptr);
  EXPECT_EQ(DumpOf(*load.dictionary), BuiltinDump());
}

TEST_F(DictionaryLoading, UnreadableFileGivesFalseAndNoDictionary) {
  const std::string path = dir_.File("zarvo_ua.dic");
  zarvo_test::WriteBytes(path, U("[МягкаяР]\r\nкобзар\r\n"));
  // Taking the rights away does not stop a privileged user from reading, so the file is opened
  // once as a probe, and the test is skipped where that succeeds.
  std::filesystem::permissions(path, std::filesystem::perms::none);
  if (std::ifstream(path, std::ios::binary).is_open()) {
    GTEST_SKIP() << "the file stays readable without permissions (running as root?); "
                    "FakeFileSystem.UnreadableFile covers this case";
  }
  const zarvo::DictionaryLoad load = zarvo::LoadExceptionDictionary(path, fs_);
  EXPECT_FALSE(load.ok);
  // Null tells this case from a missing file: a user's dictionary exists but could not be read, so
  // the built-in one must not quietly take its place.
  EXPECT_EQ(load.dictionary, nullptr);
  // The rights are given back so that the test itself can read the bytes and compare them.
  std::filesystem::permissions(path, std::filesystem::perms::owner_read |
                                         std::filesystem::perms::owner_write);
  EXPECT_EQ(zarvo_test::ReadBytes(path), U("[МягкаяР]\r\nкобзар\r\n"));
}

// Not a regular file, or over the 256 MB limit: refused unread, with the
// reason for the message callback; the dictionary in force stays.
TEST_F(DictionaryLoading, FifoAndFileOverTheLimitAreRefusedWithTheReason) {
  const std::string large = dir_.File("large.dic");
  zarvo_test::WriteBytes(large, "");
  // One byte over the limit is the smallest size that must be refused.
  std::filesystem::resize_file(large, zarvo::kMaxReadBytes + 1);  // sparse
  const zarvo::DictionaryLoad over = zarvo::LoadExceptionDictionary(large, fs_);
  EXPECT_FALSE(over.ok);
  EXPECT_EQ(over.dictionary, nullptr);
  EXPECT_NE(over.failure.find("larger than the limit of 256 MB"), std::string::npos) << over.failure;
  EXPECT_NE(over.failure.find(large), std::string::npos) << over.failure;
#ifndef _WIN32
  const zarvo::DictionaryLoad device = zarvo::LoadExceptionDictionary("/dev/zero", fs_);
  EXPECT_FALSE(device.ok);
  EXPECT_EQ(device.dictionary, nullptr);
  EXPECT_NE(device.failure.find("not a regular file"), std::string::npos) << device.failure;
#endif
  // The limit itself is still allowed. The size is passed in as an argument, so both sides of the
  // boundary are tried without reading a file that large.
  EXPECT_NO_THROW(zarvo::CheckReadSize(large, zarvo::kMaxReadBytes));
  EXPECT_THROW(zarvo::CheckReadSize(large, zarvo::kMaxReadBytes + 1), zarvo::FileError);
}

TEST_F(DictionaryLoading, LeaveNeverCreatesAMissingFile) {
  const std::string path = dir_.File("zarvo_ua.dic");
  const zarvo::DictionaryLoad load =
      zarvo::LoadExceptionDictionary(path, fs_, zarvo::MissingDictionary::kLeave);
  // With kLeave a missing file is neither an error nor a success: ok is false, the built-in
  // dictionary is supplied, and the failure text stays empty because there is nothing to report.
  EXPECT_FALSE(load.ok) << "nothing read nor created";
  ASSERT_NE(load.dictionary, nullptr);
  EXPECT_EQ(DumpOf(*load.dictionary), BuiltinDump());
  EXPECT_TRUE(load.failure.empty());
  EXPECT_FALSE(std::filesystem::exists(path));
}

// CreateNew writes beside the file and moves it into place: nothing but the
// file stays in the folder, whether it was created or found there.
TEST_F(DictionaryLoading, CreateNewLeavesNoTemporaryFile) {
  EXPECT_TRUE(fs_.CreateNew(dir_.File("a.dic"), "ours"));
  zarvo_test::WriteBytes(dir_.File("b.dic"), "theirs");
  // The losing call is the one that might leave its temporary file behind, so both outcomes are
  // run before the folder is listed.
  EXPECT_FALSE(fs_.CreateNew(dir_.File("b.dic"), "ours"));
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) {
    names.push_back(entry.path().filename().string());
  }
  // Directory iteration has no fixed order, so the names are sorted before the comparison.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"a.dic", "b.dic"}));
  // The number is written as 16 hexadecimal digits with leading zeros, so 0x1f ends in 1f after
  // fourteen zeros. The name keeps the folder of the target, since a rename cannot move a file
  // from one file system to another.
  EXPECT_EQ(zarvo::TemporaryNameBeside("x/a.dic", 0x1f), "x/a.dic.000000000000001f.tmp");
}

// A file system that records what the load does and fails on demand.
class FakeFileSystem final : public zarvo::FileSystem {
 public:
  mutable bool exists = false;
  bool read_fails = false;
  bool write_fails = false;
  // Another program creates the file (with content) between the load's
  // look and its creation.
  bool created_meanwhile = false;
  std::string content;
  mutable int reads = 0;
  // Path and bytes of each attempt to write, noted before a possible failure is thrown. A failed
  // creation therefore counts as one write.
  mutable std::vector<std::pair<std::string, std::string>> writes;
  mutable int overwrites = 0;  // WriteAll calls, which empty an existing file

  bool IsExistingFile(const std::string&) const override { return exists; }
  std::string ReadAll(const std::string& path) const override {
    // Counted before the throw, so failed reads show as well.
    ++reads;
    if (read_fails) throw zarvo::FileError("cannot open \"" + path + "\": Permission denied");
    return content;
  }
  void WriteAll(const std::string& path, std::string_view bytes) const override {
    ++overwrites;
    writes.emplace_back(path, std::string(bytes));
    if (write_fails) throw zarvo::FileError("cannot create \"" + path + "\": Read-only");
  }
  bool CreateNew(const std::string& path, std::string_view bytes) const override {
    // The file appears only now, after the load has found it missing. The call then returns false
    // and notes no write. A creation that succeeds leaves exists as it was, so a second load on
    // the same object would find the file missing again.
    if (created_meanwhile) exists = true;
    if (exists) return false;
    writes.emplace_back(path, std::string(bytes));
    if (write_fails) throw zarvo::FileError("cannot create \"" + path + "\": Read-only");
    return true;
  }
};

TEST(FakeFileSystem, FileCreatedMeanwhileIsReadNotOverwritten) {
  FakeFileSystem fs;
  fs.created_meanwhile = true;
  fs.content = U("[СреднийРод]\r\nМісто\r\n");
  const zarvo::DictionaryLoad load = zarvo::LoadExceptionDictionary("x.dic", fs);
  EXPECT_TRUE(load.ok);
  ASSERT_NE(load.dictionary, nullptr);
  EXPECT_EQ(DumpOf(*load.dictionary), (Dump{{"СреднийРод", {"місто"}}}));
  // One read and no write: once creation reports that the file is there, the load turns to reading
  // it, and the other program's content wins over the built-in text.
  EXPECT_EQ(fs.reads, 1);
  EXPECT_TRUE(fs.writes.empty());
  EXPECT_EQ(fs.overwrites, 0);
}

TEST(FakeFileSystem, FileCreatedMeanwhileButUnreadableKeepsThePreviousDictionary) {
  FakeFileSystem fs;
  fs.created_meanwhile = true;
  fs.read_fails = true;
  const zarvo::DictionaryLoad load = zarvo::LoadExceptionDictionary("x.dic", fs);
  EXPECT_FALSE(load.ok);
  // By now a user's file exists, so failing to read it counts as an unreadable file, not as a
  // missing one, and the built-in dictionary is not used.
  EXPECT_EQ(load.dictionary, nullptr);
  EXPECT_TRUE(fs.writes.empty());
}

TEST(FakeFileSystem, UnreadableFile) {
  FakeFileSystem fs;
  fs.exists = true;
  fs.read_fails = true;
  const zarvo::DictionaryLoad load = zarvo::LoadExceptionDictionary("x.dic", fs);
  EXPECT_FALSE(load.ok);
  EXPECT_EQ(load.dictionary, nullptr);
  // One attempt is enough; the load does not try again.
  EXPECT_EQ(fs.reads, 1);
  EXPECT_TRUE(fs.writes.empty()) << "an existing file is never written";
}

TEST(FakeFileSystem, MissingFileIsWrittenOnceWithTheBuiltinBytes) {
  FakeFileSystem fs;
  const zarvo::DictionaryLoad load = zarvo::LoadExceptionDictionary("dir/x.dic", fs);
  EXPECT_TRUE(load.ok);
  ASSERT_NE(load.dictionary, nullptr);
  EXPECT_EQ(DumpOf(*load.dictionary), BuiltinDump());
  // The dictionary comes from the built-in text directly, not from reading back what was just
  // written.
  EXPECT_EQ(fs.reads, 0);
  ASSERT_EQ(fs.writes.size(), 1u);
  EXPECT_EQ(fs.writes[0].first, "dir/x.dic");
  EXPECT_EQ(fs.writes[0].second, zarvo::BuiltinDictionaryText());
  EXPECT_EQ(fs.overwrites, 0) << "created exclusively";
}

TEST(FakeFileSystem, FailedCreationStillGivesTheBuiltinDictionary) {
  FakeFileSystem fs;
  fs.write_fails = true;
  const zarvo::DictionaryLoad load = zarvo::LoadExceptionDictionary("x.dic", fs);
  EXPECT_FALSE(load.ok);
  ASSERT_NE(load.dictionary, nullptr);
  EXPECT_EQ(DumpOf(*load.dictionary), BuiltinDump());
  // The fake notes the attempt before it throws, so 1 means that creation was tried and not
  // repeated.
  EXPECT_EQ(fs.writes.size(), 1u);
}

TEST(FakeFileSystem, ExistingFileIsParsed) {
  FakeFileSystem fs;
  fs.exists = true;
  fs.content = U("[СреднийРод]\r\nМісто\r\n");
  const zarvo::DictionaryLoad load = zarvo::LoadExceptionDictionary("x.dic", fs);
  EXPECT_TRUE(load.ok);
  ASSERT_NE(load.dictionary, nullptr);
  EXPECT_EQ(DumpOf(*load.dictionary), (Dump{{"СреднийРод", {"місто"}}}));
  EXPECT_TRUE(fs.writes.empty());
}

// ------------------------------------------- the rule set a file asks for

TEST(DictionaryParsing, OrthographySectionWith2019AsksForNorm) {
  using zarvo::Rules;
  // The norm rules need an entry that equals "2019" as a whole in the section "Правопис". The
  // usual line rules apply first: "   2019   ; 2019 orthography" is cut and trimmed to "2019" and
  // counts, while "2019 року" stays longer and does not. The entry under another header, or in a
  // section restarted later, has no effect.
  const struct {
    const char* what;
    std::string bytes;
    Rules expected;
  } cases[] = {
      {"no such section", U("[МягкаяР]\r\nігор\r\n"), Rules::kLegacy},
      {"the entry", U("[Правопис]\r\n2019\r\n"), Rules::kNorm},
      {"header in small letters", U("[правопис]\r\n2019\r\n"), Rules::kNorm},
      {"among other entries, padded, with a comment",
       U("[МягкаяР]\r\nігор\r\n[Правопис]\r\nпримітка\r\n   2019   ; 2019 orthography\r\n"),
       Rules::kNorm},
      {"another year", U("[Правопис]\r\n1993\r\n"), Rules::kLegacy},
      {"a longer entry", U("[Правопис]\r\n2019 року\r\n"), Rules::kLegacy},
      {"the section empty", U("[Правопис]\r\n[МягкаяР]\r\n2019\r\n"), Rules::kLegacy},
      {"commented out", U("[Правопис]\r\n;2019\r\n"), Rules::kLegacy},
      {"a repeated section starts afresh", U("[Правопис]\r\n2019\r\n[Правопис]\r\n1993\r\n"),
       Rules::kLegacy},
      {"a name with blanks is another section", U("[ Правопис ]\r\n2019\r\n"), Rules::kLegacy},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseBytes(c.bytes)->RequestedRules(), c.expected) << c.what;
  }
  // The default text asks for nothing, so a freshly created file leaves the legacy rules in force.
  EXPECT_EQ(ExceptionDictionary::Builtin()->RequestedRules(), Rules::kLegacy);
}

TEST(FakeFileSystem, ReadingNeverCreatesAFile) {
  FakeFileSystem fs;
  fs.exists = true;
  fs.content = U("[Правопис]\r\n2019\r\n[СреднийРод]\r\nМісто\r\n");
  const auto dictionary = zarvo::ReadExceptionDictionary("x.dic", fs);
  ASSERT_NE(dictionary, nullptr);
  EXPECT_EQ(dictionary->RequestedRules(), zarvo::Rules::kNorm);
  EXPECT_TRUE(dictionary->Lists(Section::kNeuter, U("місто")));
  // The same file now fails to open. Unlike the load, this function has no result with an ok flag
  // and lets the FileError through to its caller.
  fs.read_fails = true;
  EXPECT_THROW(zarvo::ReadExceptionDictionary("x.dic", fs), zarvo::FileError);
  EXPECT_TRUE(fs.writes.empty());
}

}  // namespace
