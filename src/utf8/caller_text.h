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

namespace zarvo::utf8 {

// What the caller's texts of one call held.
struct Apostrophes {
  bool modifier = false;     // U+02BC
  bool punctuation = false;  // U+2019
  // The apostrophe 0x92 of a result goes back out as U+02BC.
  bool GiveModifierBack() const { return modifier && !punctuation; }
};

// Appends the Windows-1251 form of utf8 to *out. False when it is not UTF-8
// or holds a character that Windows-1251 lacks (other than U+02BC).
bool AppendCp1251(std::string_view utf8, std::string* out, Apostrophes* seen);

// The number of bytes of the UTF-8 form of a core result.
std::size_t Utf8Size(std::string_view cp1251, const Apostrophes& seen);
// Writes that form (Utf8Size bytes, no NUL) to out.
void WriteUtf8(std::string_view cp1251, const Apostrophes& seen, char* out);

}  // namespace zarvo::utf8

#endif  // ZARVO_UTF8_CALLER_TEXT_H_
