// The caller's UTF-8 texts as the core reads them (Windows-1251), and the
// core's results back in UTF-8.
//
// The modifier letter apostrophe U+02BC has no Windows-1251 form: it goes
// in as the apostrophe 0x92 (U+2019), and a call whose texts used it gets it
// back in the result.
#ifndef ZARVO_UTF8_CALLER_TEXT_H_
#define ZARVO_UTF8_CALLER_TEXT_H_

#include <cstddef>
#include <string>
#include <string_view>

#include "core/small_text.h"

namespace zarvo::utf8 {

// What the caller's texts of one call held, noted while they are converted
// so that no later pass rescans them.
struct TextsSeen {
  bool modifier = false;     // U+02BC
  bool punctuation = false;  // U+2019
  // An ASCII byte of 0x40..0x7F, which every Latin letter is: without one,
  // no word of the texts lacks a Cyrillic letter for being Latin.
  bool maybe_latin = false;
  // The apostrophe 0x92 of a result goes back out as U+02BC.
  bool GiveModifierBack() const { return modifier && !punctuation; }
};

// ConvertToCp1251's answer for a text that is not UTF-8 or holds a character
// that Windows-1251 lacks (other than U+02BC).
inline constexpr std::size_t kNoCp1251Form = std::string_view::npos;

// Writes the Windows-1251 form of utf8 to out, which has room for
// utf8.size() bytes (no character takes more) and lies apart from utf8,
// and returns its size, or kNoCp1251Form (out's bytes are then of no use).
std::size_t ConvertToCp1251(std::string_view utf8, char* out, TextsSeen* seen);

// Appends the Windows-1251 form of utf8 to *out. False when it has none
// (*out is left as it was).
bool AppendCp1251(std::string_view utf8, std::string* out, TextsSeen* seen);

// The Windows-1251 forms of the texts of one call, one after another in a
// buffer that holds ordinary names and titles in place.
class CallerTexts {
 public:
  static constexpr std::size_t kMaxTexts = 3;

  // Adds the Windows-1251 form of utf8 as the next text (at most kMaxTexts).
  // False when it has none.
  bool Add(std::string_view utf8);
  // The index-th text added; valid until the next Add.
  std::string_view operator[](std::size_t index) const {
    const std::size_t start = index == 0 ? 0 : ends_[index - 1];
    return bytes_.view().substr(start, ends_[index] - start);
  }
  const TextsSeen& seen() const { return seen_; }

 private:
  SmallText<256> bytes_;
  std::size_t ends_[kMaxTexts] = {};
  std::size_t count_ = 0;
  TextsSeen seen_;
};

// No byte takes more than this many bytes in UTF-8.
inline constexpr std::size_t kMaxUtf8PerByte = 3;

// The number of bytes of the UTF-8 form of a core result.
std::size_t Utf8Size(std::string_view cp1251, const TextsSeen& seen);
// Writes that form (Utf8Size bytes, no NUL) to out, which has room for
// room bytes (at least those), and returns its size. With room for
// kMaxUtf8PerByte bytes a byte and one more, each form goes out as one
// four-byte store; the bytes past the form (within the room) are then left
// changed.
std::size_t WriteUtf8(std::string_view cp1251, const TextsSeen& seen, char* out, std::size_t room);

}  // namespace zarvo::utf8

#endif  // ZARVO_UTF8_CALLER_TEXT_H_
