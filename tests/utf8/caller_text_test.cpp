// The conversion at the UTF-8 edge, which takes runs of ASCII and of
// two-byte Cyrillic letters several at a time: it must give what a
// conversion one character at a time gives (the core's), for runs broken
// at every place by other characters and by malformed bytes.
#include "utf8/caller_text.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/cp1251.h"

namespace {

using zarvo::utf8::TextsSeen;
using zarvo::utf8::ConvertToCp1251;
using zarvo::utf8::kNoCp1251Form;
using zarvo::utf8::WriteUtf8;

// The Windows-1251 form of utf8 by the one-character-at-a-time conversion,
// or none.
bool Reference(std::string_view utf8, std::string* cp1251) {
  return zarvo::Utf8ToCp1251(utf8, cp1251);
}

// Pieces that texts are made of: ASCII, letters А..я, the letters outside
// that range (і ї є ґ Ё), a letter of D0/D1 without a Windows-1251 form
// (ѐ, ё's neighbours), three- and four-byte characters with and without
// one, and malformed bytes.
const std::vector<std::string> kPieces = {
    "a", " ", "-", "'", "Z", "0",           // ASCII
    "а", "я", "А", "Я", "п", "р", "ю",      // А..я
    "і", "І", "ї", "Ї", "є", "Є", "ґ", "Ґ", "ё", "Ё", "ў",
    "ѐ", "ѝ", "Ѐ", "ѣ",                      // two bytes, no Windows-1251 form
    "’", "№", "—", "€", "😀",               // three and four bytes
    "\xD0", "\xD1", "\xD0\x41", "\xD1\xD0", "\x80", "\xBF", "\xC3",  // malformed
};

std::string RandomText(std::mt19937& random, std::size_t pieces, std::size_t kinds) {
  std::uniform_int_distribution<std::size_t> pick(0, kinds - 1);
  std::string text;
  for (std::size_t i = 0; i < pieces; ++i) text += kPieces[pick(random)];
  return text;
}

std::string Converted(std::string_view utf8, bool* ok) {
  std::string out(utf8.size(), '\0');
  TextsSeen seen;
  const std::size_t size = ConvertToCp1251(utf8, out.data(), &seen);
  *ok = size != kNoCp1251Form;
  out.resize(*ok ? size : 0);
  return out;
}

// Texts of ASCII and letters А..я (long runs), with the other letters,
// and of every piece, of every length up to 40 pieces.
TEST(Utf8Edge, ConvertsAsOneCharacterAtATime) {
  std::mt19937 random(2019);
  for (const std::size_t kinds : {13u, 25u, static_cast<unsigned>(kPieces.size())}) {
    for (int round = 0; round < 400; ++round) {
      const std::string text = RandomText(random, static_cast<std::size_t>(round % 41), kinds);
      std::string expected;
      const bool expected_ok = Reference(text, &expected);
      bool ok = false;
      const std::string actual = Converted(text, &ok);
      ASSERT_EQ(ok, expected_ok) << text;
      if (ok) {
        ASSERT_EQ(actual, expected) << text;
      }
    }
  }
}

// A character without a form, or a malformed byte, at each place of a run
// of letters: the whole text has no form.
TEST(Utf8Edge, ABadCharacterAnywhereInARun) {
  for (const std::string bad : {"ѐ", "\xD0", "\xD0\x41", "\x80", "😀"}) {
    for (std::size_t at = 0; at <= 12; ++at) {
      std::string text;
      for (std::size_t i = 0; i < 12; ++i) text += i == at ? bad : "ж";
      if (at == 12) text += bad;
      bool ok = true;
      Converted(text, &ok);
      EXPECT_FALSE(ok) << "at " << at << ": " << text;
    }
  }
}

// U+02BC goes in as 0x92 and is noted; U+2019 is noted as itself.
TEST(Utf8Edge, Apostrophes) {
  const std::string text = "Дарʼя Дарʼя Дар’я";
  std::string out(text.size(), '\0');
  TextsSeen seen;
  const std::size_t size = ConvertToCp1251(text, out.data(), &seen);
  ASSERT_NE(size, kNoCp1251Form);
  out.resize(size);
  std::string expected;
  ASSERT_TRUE(zarvo::Utf8ToCp1251("Дар’я Дар’я Дар’я", &expected));
  EXPECT_EQ(out, expected);
  EXPECT_TRUE(seen.modifier);
  EXPECT_TRUE(seen.punctuation);
  EXPECT_FALSE(seen.GiveModifierBack());
}

// A text notes that it may hold a Latin letter when an ASCII byte of
// 0x40..0x7F occurs, wherever it stands in a run; blanks, hyphens, digits,
// apostrophes and Cyrillic letters alone leave the note unset.
TEST(Utf8Edge, NotesWhereALatinLetterMayBe) {
  struct Case {
    std::string text;
    bool maybe_latin;
  };
  const Case cases[] = {
      {"Шевченко Тарас Григорович", false},
      {"Сергєєв-Ценський Ігор 2-й ’'.", false},
      {"Kovalenko Петро", true},
      {"Коваленко Петро Іванович-Smith", true},
      {"Петро Cмирнов", true},    // a Latin C in a Cyrillic word
      {"12345678 Іван_", true},   // '_' is 0x5F
      {"        x", true},        // after a run of eight blanks
  };
  for (const Case& c : cases) {
    std::string out(c.text.size(), '\0');
    TextsSeen seen;
    ASSERT_NE(ConvertToCp1251(c.text, out.data(), &seen), kNoCp1251Form) << c.text;
    EXPECT_EQ(seen.maybe_latin, c.maybe_latin) << c.text;
  }
}

// Every byte value, alone and in runs, writes the UTF-8 of the core's
// conversion (0x98 as U+FFFD); with U+02BC given back for 0x92 when asked.
TEST(Utf8Edge, WritesAsOneByteAtATime) {
  std::mt19937 random(1251);
  std::uniform_int_distribution<int> any_byte(0, 255), letter(0xC0, 0xFF);
  for (int round = 0; round < 2000; ++round) {
    std::string text;
    const int size = round % 37;
    for (int i = 0; i < size; ++i) {
      text += static_cast<char>(round % 3 == 0 ? any_byte(random) : letter(random));
      if (round % 5 == 1 && i % 6 == 5) text += ' ';
    }
    for (const bool modifier : {false, true}) {
      TextsSeen seen;
      seen.modifier = modifier;
      std::string expected = zarvo::Cp1251ToUtf8(text);
      if (modifier) {
        for (std::size_t at; (at = expected.find("’")) != std::string::npos;) {
          expected.replace(at, std::string_view("’").size(), "ʼ");
        }
      }
      ASSERT_EQ(zarvo::utf8::Utf8Size(text, seen), expected.size());
      // Room of the form's size exactly, and the least room that lets
      // every form go out as four bytes: nothing is written past the room.
      for (const std::size_t room : {expected.size(), text.size() * zarvo::utf8::kMaxUtf8PerByte + 1}) {
        std::string out(room + 16, '#');
        const std::size_t size = WriteUtf8(text, seen, out.data(), room);
        ASSERT_EQ(out.substr(0, size), expected) << "room " << room;
        ASSERT_EQ(out.substr(room), std::string(16, '#')) << "room " << room;
      }
    }
  }
}

}  // namespace
