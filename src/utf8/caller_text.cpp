#include "utf8/caller_text.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "core/cp1251.h"

namespace zarvo::utf8 {
namespace {

constexpr char32_t kModifierApostrophe = 0x02BC;
constexpr char32_t kPunctuationApostrophe = 0x2019;
constexpr unsigned char kApostropheByte = 0x92;

// Tables so that a letter costs one look-up each way (the core's ByteOf
// searches the upper half for every character outside А..я).
struct Utf8Char {
  char bytes[3];
  unsigned char size;
};

// Covers one to three bytes, so cp must be below 0x10000. For example U+0410 gives 0xC0 | 0x10 =
// 0xD0, then 0x80 | 0x10 = 0x90.
constexpr Utf8Char Encode(char32_t cp) {
  if (cp < 0x80) return {{static_cast<char>(cp), 0, 0}, 1};
  if (cp < 0x800) {
    return {{static_cast<char>(0xC0 | (cp >> 6)), static_cast<char>(0x80 | (cp & 0x3F)), 0}, 2};
  }
  return {{static_cast<char>(0xE0 | (cp >> 12)), static_cast<char>(0x80 | ((cp >> 6) & 0x3F)),
           static_cast<char>(0x80 | (cp & 0x3F))},
          3};
}

struct Tables {
  std::array<Utf8Char, 256> utf8{};             // byte → UTF-8 (0x98: U+FFFD)
  std::array<Utf8Char, 256> utf8_modifier{};    // the same with 0x92 → U+02BC
  std::array<unsigned char, 256> cyrillic{};    // U+0400..U+04FF → byte, 0: none
  std::array<unsigned char, 256> punctuation{}; // U+2000..U+20FF → byte, 0: none
};

constexpr Tables MakeTables() {
  Tables t;
  for (int byte = 0; byte < 256; ++byte) {
    char32_t cp = byte < 0x80 ? static_cast<char32_t>(byte) : cp1251_detail::kHighHalf[byte - 0x80];
    // A zero in the upper half marks a byte with no character; U+FFFD keeps the output valid UTF-8
    // and, lying outside both ranges below, gets no way back to a byte. Byte 0 itself stays
    // U+0000.
    if (cp == 0 && byte >= 0x80) cp = 0xFFFD;
    t.utf8[byte] = Encode(cp);
    // Bytes below 0x80 cannot reach these two ranges, which leaves 0 free to mean "none" in the
    // reverse tables.
    if (cp >= 0x0400 && cp <= 0x04FF) t.cyrillic[cp - 0x0400] = static_cast<unsigned char>(byte);
    if (cp >= 0x2000 && cp <= 0x20FF) t.punctuation[cp - 0x2000] = static_cast<unsigned char>(byte);
  }
  t.utf8_modifier = t.utf8;
  t.utf8_modifier[kApostropheByte] = Encode(kModifierApostrophe);
  return t;
}

constexpr Tables kTables = MakeTables();

// The byte of a code point, or -1.
int ByteOf(char32_t cp) {
  if (cp >= 0x0400 && cp <= 0x04FF) {
    const unsigned char byte = kTables.cyrillic[cp - 0x0400];
    return byte != 0 ? byte : -1;
  }
  if (cp >= 0x2000 && cp <= 0x20FF) {
    const unsigned char byte = kTables.punctuation[cp - 0x2000];
    return byte != 0 ? byte : -1;
  }
  return cp1251_detail::ByteOf(cp);  // Latin-1 signs, №, ™, or none
}

// The UTF-8 forms of the bytes of a call's results.
const std::array<Utf8Char, 256>& Utf8Table(const TextsSeen& seen) {
  return seen.GiveModifierBack() ? kTables.utf8_modifier : kTables.utf8;
}

// A byte's UTF-8 form as one number: its bytes from the lowest on, and its
// size in the top byte.
constexpr std::array<uint32_t, 256> PackedForms(const std::array<Utf8Char, 256>& table) {
  std::array<uint32_t, 256> forms{};
  for (std::size_t i = 0; i < 256; ++i) {
    const Utf8Char& u = table[i];
    forms[i] = static_cast<uint32_t>(static_cast<unsigned char>(u.bytes[0])) |
               static_cast<uint32_t>(static_cast<unsigned char>(u.bytes[1])) << 8 |
               static_cast<uint32_t>(static_cast<unsigned char>(u.bytes[2])) << 16 |
               static_cast<uint32_t>(u.size) << 24;
  }
  return forms;
}
constexpr std::array<uint32_t, 256> kForms = PackedForms(kTables.utf8);
constexpr std::array<uint32_t, 256> kFormsModifier = PackedForms(kTables.utf8_modifier);

const std::array<uint32_t, 256>& Utf8Forms(const TextsSeen& seen) {
  return seen.GiveModifierBack() ? kFormsModifier : kForms;
}

// The byte of one character from pos on, which moves past it; -1 when it
// has none. Notes the apostrophes in seen.
int NextByte(std::string_view utf8, std::size_t& pos, TextsSeen* seen) {
  const auto lead = static_cast<unsigned char>(utf8[pos]);
  if (lead < 0x80) {
    ++pos;
    return lead;
  }
  char32_t cp = 0;
  if ((lead == 0xD0 || lead == 0xD1) && pos + 1 < utf8.size() &&
      (static_cast<unsigned char>(utf8[pos + 1]) & 0xC0) == 0x80) {
    cp = (static_cast<char32_t>(lead & 0x1F) << 6) | (static_cast<unsigned char>(utf8[pos + 1]) & 0x3F);
    pos += 2;
  } else {
    cp = cp1251_detail::DecodeUtf8(utf8, pos);
    if (cp == kModifierApostrophe) {
      seen->modifier = true;
      cp = kPunctuationApostrophe;
    } else if (cp == kPunctuationApostrophe) {
      seen->punctuation = true;
    }
  }
  return ByteOf(cp);  // a malformed sequence has none either
}

// Eight bytes from p on as one number, the first byte lowest, whatever
// the machine's order; and eight or four bytes back the same way.
uint64_t LoadEight(const unsigned char* p) {
  uint64_t x = 0;
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(&x, p, 8);
  } else {
    for (int i = 7; i >= 0; --i) x = x << 8 | p[i];
  }
  return x;
}
void StoreEight(uint64_t x, char* out) {
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(out, &x, 8);
  } else {
    for (int i = 0; i < 8; ++i) out[i] = static_cast<char>(x >> (8 * i));
  }
}
void StoreFour(uint32_t x, char* out) {
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(out, &x, 4);
  } else {
    for (int i = 0; i < 4; ++i) out[i] = static_cast<char>(x >> (8 * i));
  }
}

// The byte of a two-byte form D0 xx or D1 xx (U+0400..U+047F) by its lead's
// low bit and its second byte's six bits; 0: none.
constexpr auto kTwoByteLetters = [] {
  std::array<unsigned char, 128> table{};
  for (int i = 0; i < 128; ++i) table[i] = kTables.cyrillic[i];
  return table;
}();

// Eight bytes as LoadEight reads them: plain ASCII; four two-byte forms
// D0 xx or D1 xx.
constexpr uint64_t kHighBits = 0x8080808080808080ull;
constexpr uint64_t kFourTwoByteMask = 0xC0FEC0FEC0FEC0FEull;
constexpr uint64_t kFourTwoByte = 0x80D080D080D080D0ull;

// The Windows-1251 bytes of four two-byte forms (kFourTwoByte), the first
// lowest, with a zero byte for a form that has none.
uint32_t FourTwoByteLetters(uint64_t eight) {
  uint32_t four = 0;
  for (int i = 3; i >= 0; --i) {
    const uint64_t form = eight >> (16 * i);
    four = four << 8 | kTwoByteLetters[(form & 1) << 6 | (form >> 8 & 0x3F)];
  }
  return four;
}

// Whether one of the four bytes is zero.
bool HasZeroByte(uint32_t four) { return ((four - 0x01010101u) & ~four & 0x80808080u) != 0; }

// Letters А..я take the two-byte forms D0 90..D0 BF and D1 80..D1 8F and
// the bytes C0..FF in the same order, so that they convert by arithmetic on
// 16-bit lanes of a number, one letter a lane, four at a time: a run of
// them costs a few instructions a letter, and no look-up.
constexpr uint64_t kLaneLowBytes = 0x00FF00FF00FF00FFull;
constexpr uint64_t kLaneOnes = 0x0001000100010001ull;
constexpr uint64_t kLaneLetters = 0x00C000C000C000C0ull;  // each lane C0..FF
constexpr uint64_t kLaneLetterMask = 0xFFC0FFC0FFC0FFC0ull;

// How many of the four forms that eight bytes begin with are letters А..я
// (from the first on), and their bytes in *four, the first lowest (bytes
// past those are of no use). A letter's byte is its second byte plus 0x30,
// plus 0x40 more after D1.
std::size_t LettersOfAToYa(uint64_t eight, uint32_t* four) {
  const uint64_t lanes = (eight >> 8 & kLaneLowBytes) + 0x30 * kLaneOnes + ((eight & kLaneOnes) << 6);
  const uint64_t wrong =
      ((eight & kFourTwoByteMask) ^ kFourTwoByte) | ((lanes & kLaneLetterMask) ^ kLaneLetters);
  const uint64_t pairs = lanes | lanes >> 8;  // bytes 0 1 in lane 0, bytes 2 3 in lane 2
  *four = static_cast<uint32_t>((pairs & 0xFFFF) | (pairs >> 16 & 0xFFFF0000));
  return static_cast<std::size_t>(std::countr_zero(wrong)) / 16;  // 4 when none is wrong
}

// How many of the eight bytes are ASCII from the first on.
std::size_t LeadingAscii(uint64_t eight) {
  return static_cast<std::size_t>(std::countr_zero(eight & kHighBits)) / 8;
}

// Whether one of the first n ASCII bytes of eight has bit 0x40 (TextsSeen).
bool MaybeLatin(uint64_t eight, std::size_t n) {
  const uint64_t first = n == 8 ? eight : eight & ((uint64_t{1} << (8 * n)) - 1);
  return (first & 0x4040404040404040ull) != 0;
}

}  // namespace

std::size_t ConvertToCp1251(std::string_view utf8, char* out, TextsSeen* seen) {
  const auto* const text = reinterpret_cast<const unsigned char*>(utf8.data());
  const std::size_t size = utf8.size();
  char* next = out;
  std::size_t pos = 0;
  while (pos < size) {
    // Eight bytes at a time: the ASCII or the letters А..я they begin with,
    // or four other two-byte letters; anything else one character. A step
    // stores all eight (or four) bytes it computed: the output never runs
    // ahead of the input, so they stay within out's room.
    if (size - pos >= 8) {
      const uint64_t eight = LoadEight(text + pos);
      if ((eight & 0x80) == 0) {  // the first byte is ASCII
        const std::size_t ascii = LeadingAscii(eight);
        seen->maybe_latin = seen->maybe_latin || MaybeLatin(eight, ascii);
        StoreEight(eight, next);
        next += ascii;
        pos += ascii;
        continue;
      }
      uint32_t four = 0;
      if (const std::size_t letters = LettersOfAToYa(eight, &four); letters > 0) {
        StoreFour(four, next);
        next += letters;
        pos += 2 * letters;
        // A run that ends inside the window at an ASCII byte (the blank
        // between two words): that byte in the same step.
        if (letters < 4) {
          if (const auto after = static_cast<unsigned char>(eight >> (16 * letters)); after < 0x80) {
            seen->maybe_latin = seen->maybe_latin || (after & 0x40) != 0;
            *next++ = static_cast<char>(after);
            ++pos;
          }
        }
        continue;
      }
      if ((eight & kFourTwoByteMask) == kFourTwoByte) {
        if (four = FourTwoByteLetters(eight); !HasZeroByte(four)) {
          StoreFour(four, next);
          next += 4;
          pos += 8;
          continue;
        }
      }
    }
    if (text[pos] < 0x80) seen->maybe_latin = seen->maybe_latin || (text[pos] & 0x40) != 0;
    const int byte = NextByte(utf8, pos, seen);
    if (byte < 0) return kNoCp1251Form;
    *next++ = static_cast<char>(byte);
  }
  return static_cast<std::size_t>(next - out);
}

bool AppendCp1251(std::string_view utf8, std::string* out, TextsSeen* seen) {
  const std::size_t start = out->size();
  out->resize(start + utf8.size());
  const std::size_t size = ConvertToCp1251(utf8, out->data() + start, seen);
  out->resize(size == kNoCp1251Form ? start : start + size);
  return size != kNoCp1251Form;
}

bool CallerTexts::Add(std::string_view utf8) {
  const std::size_t start = bytes_.size();
  char* const at = bytes_.extend_for_overwrite(utf8.size());  // no character grows
  const std::size_t size = ConvertToCp1251(utf8, at, &seen_);
  if (size == kNoCp1251Form) {
    bytes_.truncate(start);
    return false;
  }
  bytes_.truncate(start + size);
  ends_[count_++] = bytes_.size();
  return true;
}

std::size_t Utf8Size(std::string_view cp1251, const TextsSeen& seen) {
  const std::array<Utf8Char, 256>& table = Utf8Table(seen);
  std::size_t size = 0;
  for (const char c : cp1251) size += table[static_cast<unsigned char>(c)].size;
  return size;
}

std::size_t WriteUtf8(std::string_view cp1251, const TextsSeen& seen, char* out, std::size_t room) {
  const auto* const text = reinterpret_cast<const unsigned char*>(cp1251.data());
  const std::size_t size = cp1251.size();
  char* const start = out;
  if (room > size * kMaxUtf8PerByte) {
    // Room for three bytes past the longest form: every byte's form goes
    // out as one four-byte store, and the next form overwrites the bytes
    // past it (no branch on a form's size).
    const std::array<uint32_t, 256>& forms = Utf8Forms(seen);
    auto put = [&forms, &out](unsigned char byte) {
      const uint32_t form = forms[byte];
      StoreFour(form, out);
      out += form >> 24;
    };
    std::size_t i = 0;
    for (; size - i >= 4; i += 4) {  // four a step: less loop control per byte
      put(text[i]);
      put(text[i + 1]);
      put(text[i + 2]);
      put(text[i + 3]);
    }
    for (; i < size; ++i) put(text[i]);
    return static_cast<std::size_t>(out - start);
  }
  const std::array<Utf8Char, 256>& table = Utf8Table(seen);
  for (std::size_t i = 0; i < size; ++i) {
    const Utf8Char& u = table[text[i]];
    out[0] = u.bytes[0];
    if (u.size > 1) {
      out[1] = u.bytes[1];
      if (u.size > 2) out[2] = u.bytes[2];
    }
    out += u.size;
  }
  return static_cast<std::size_t>(out - start);
}

}  // namespace zarvo::utf8
