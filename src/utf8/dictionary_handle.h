// The handle of zarvo_dictionary_open, and how it is made from the bytes of
// a dictionary file (Windows-1251 text), for the boundaries that read the
// file themselves or are handed its text.
#ifndef ZARVO_UTF8_DICTIONARY_HANDLE_H_
#define ZARVO_UTF8_DICTIONARY_HANDLE_H_

#include <memory>
#include <string_view>

#include "core/dictionary.h"
#include "core/line_list.h"

struct zarvo_dictionary {
  std::unique_ptr<zarvo::ExceptionDictionary> dictionary;
};

namespace zarvo::utf8 {

// A new handle for the dictionary these bytes hold (may throw bad_alloc).
inline std::unique_ptr<zarvo_dictionary> DictionaryFromBytes(std::string_view bytes) {
  zarvo::Текст lines;
  lines.ДобавитьСтрокиТекста(bytes);
  auto handle = std::make_unique<zarvo_dictionary>();
  handle->dictionary = zarvo::ExceptionDictionary::Parse(lines);
  return handle;
}

}  // namespace zarvo::utf8

#endif  // ZARVO_UTF8_DICTIONARY_HANDLE_H_
