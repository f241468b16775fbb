// UTF-8 at the tool's edges, Windows-1251 inside.
#ifndef ZARVO_CLI_ENCODING_H_
#define ZARVO_CLI_ENCODING_H_

#include <string>
#include <string_view>

#include "utf8/caller_text.h"

namespace zarvo::cli {

enum class Conversion {
  kDone,
  kNotUtf8,        // the bytes are not UTF-8
  kNoCp1251Form,   // a character that Windows-1251 lacks
  kTooLong,        // longer than ZARVO_MAX_TEXT_BYTES, as the UTF-8 functions refuse
};

// Whether a text of this many bytes is longer than the tool takes: the
// limit of the UTF-8 functions, ZARVO_MAX_TEXT_BYTES. Sets *problem then.
bool TooLong(std::size_t bytes, std::string* problem);

// The conversions of one item: one command, or one batch line. The
// modifier letter apostrophe ʼ (U+02BC) has no Windows-1251 form: it is
// read as the apostrophe ’, and the results of the item that used it give
// it back. A new item starts with a new ItemEncoding.
class ItemEncoding {
 public:
  // Converts UTF-8 to Windows-1251 into *out (its capacity is reused),
  // noting the item's apostrophes. When it fails, *problem tells what is
  // wrong with the first offending character: «"中" (U+4E2D) at character 6
  // has no Windows-1251 form» or «byte 0xFF at character 6 is not valid UTF-8».
  Conversion ToCp1251(std::string_view utf8, std::string* out, std::string* problem);

  // Converts a command-line argument; when it cannot be converted, reports
  // it by its role ("the full name") on standard error and returns false.
  bool ArgumentToCp1251(std::string_view role, std::string_view utf8, std::string* out);

  // Appends the UTF-8 form of a result of this item.
  void AppendResult(std::string_view cp1251, std::string* out) const;

 private:
  utf8::TextsSeen apostrophes_;
};

// Number of characters of valid UTF-8 text (for aligning columns).
std::size_t Utf8Length(std::string_view utf8);

}  // namespace zarvo::cli

#endif  // ZARVO_CLI_ENCODING_H_
