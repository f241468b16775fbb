// What the WebAssembly module adds to the UTF-8 functions of zarvo_ua.h for
// the JavaScript package: a dictionary made from its text, since a browser
// has no file for zarvo_dictionary_open to read. Every zarvo_* function is
// exported as it is (see ZARVO_JS_EXPORTS in CMakeLists.txt).
#include <cstdint>
#include <string>
#include <string_view>

#include "boundary/c_call.h"
#include "core/file_system.h"
#include "utf8/caller_text.h"
#include "utf8/dictionary_handle.h"
#include "zarvo_ua.h"

extern "C" {

// A dictionary from the size bytes at text: the bytes of a dictionary file
// (Windows-1251) when utf8 is 0, else UTF-8 text converted to Windows-1251.
// At most the 256 MB of a dictionary file. Closed with
// zarvo_dictionary_close.
// Returns: the handle, or NULL with *code ZARVO_E_TOO_LONG (over the
// limit), ZARVO_E_ENCODING (the UTF-8 text has no Windows-1251 form) or
// ZARVO_E_FAILED (memory exhausted).
ZARVO_API zarvo_dictionary* zarvo_js_dictionary(const char* text, int32_t size, int32_t utf8,
                                                int32_t* code) {
  *code = ZARVO_E_FAILED;
  if (text == nullptr || size < 0) return nullptr;
  if (static_cast<std::uint64_t>(size) > zarvo::kMaxReadBytes) {
    *code = ZARVO_E_TOO_LONG;
    return nullptr;
  }
  return zarvo::boundary::Guarded<zarvo_dictionary*>(nullptr, [&]() -> zarvo_dictionary* {
    const std::string_view given(text, static_cast<std::size_t>(size));
    std::string bytes;
    if (utf8 != 0) {
      zarvo::utf8::TextsSeen seen;
      if (!zarvo::utf8::AppendCp1251(given, &bytes, &seen)) {
        *code = ZARVO_E_ENCODING;
        return nullptr;
      }
    }
    zarvo_dictionary* made = zarvo::utf8::DictionaryFromBytes(utf8 != 0 ? bytes : given).release();
    *code = ZARVO_OK;
    return made;
  });
}

}  // extern "C"
