// The edge of the C functions of zarvo_ua.h, shared by the flat
// (Windows-1251) and the UTF-8 ones: no exception crosses into the caller, a
// NULL text is the empty text, and a text goes into the caller's buffer by
// the buffer-and-length protocol: *length gives the buffer's capacity and
// gets the text's length in bytes; the text is copied with its NUL only
// when both fit.
#ifndef ZARVO_BOUNDARY_C_CALL_H_
#define ZARVO_BOUNDARY_C_CALL_H_

#include <cstdint>
#include <cstring>
#include <string_view>

#include "core/sex.h"
#include "zarvo_ua.h"

namespace zarvo::boundary {

// No C++ exception may unwind into the caller's frames: a failure the
// declension cannot foresee (exhausted memory) becomes on_failure.
template <typename Result, typename Body>
Result Guarded(Result on_failure, Body&& body) noexcept {
  try {
    return body();
  } catch (...) {
    return on_failure;
  }
}

// A nil text is the empty text (a view with a valid pointer, so that it may
// be copied like any other).
inline std::string_view Arg(const char* text) {
  return text == nullptr ? std::string_view("") : std::string_view(text);
}

inline bool IsCaseNumber(int32_t n) { return n >= 1 && n <= 7; }

// A sex as GetSex (and the automation object's GetSex) reports it.
inline int32_t GetSexCode(Sex sex) {
  if (sex == Sex::kMale) return ZARVO_GETSEX_MALE;
  if (sex == Sex::kFemale) return ZARVO_GETSEX_FEMALE;
  return ZARVO_GETSEX_UNKNOWN;
}

// The core takes the case number as one byte; callers check it first.
inline uint8_t CaseByte(int32_t n) { return static_cast<uint8_t>(n); }

// Copies text and its NUL when they fit into capacity bytes; a NULL buffer
// is only measured. Returns whether they fit.
inline bool CopyIfFits(std::string_view text, char* buffer, int32_t capacity) {
  if (static_cast<int64_t>(text.size()) + 1 > capacity) return false;
  if (buffer != nullptr) {
    std::memmove(buffer, text.data(), text.size());  // the text may be the caller's own buffer
    buffer[text.size()] = '\0';
  }
  return true;
}

// One buffer of the protocol: *length is the capacity, then the length.
// Returns whether the text fitted.
inline bool PlaceIfFits(std::string_view text, char* buffer, int32_t* length) {
  const int32_t capacity = *length;
  *length = static_cast<int32_t>(text.size());
  return CopyIfFits(text, buffer, capacity);
}

// Places a result (ZARVO_OK) or an echo of the input (ZARVO_ECHO_CASE,
// ZARVO_ECHO_SEX). A result that does not fit is ZARVO_E_BUFFER; an echo
// keeps its code.
inline int32_t PlaceText(std::string_view text, int32_t code, char* result, int32_t* length) {
  if (!PlaceIfFits(text, result, length) && code == ZARVO_OK) return ZARVO_E_BUFFER;
  return code;
}

// The frame of every function that declines into a result buffer: guarded,
// and ZARVO_E_BUFFER for a NULL result or length before anything else is
// read. body may then use both.
template <typename Body>
int32_t DeclineCall(const char* result, const int32_t* length, Body&& body) noexcept {
  return Guarded(ZARVO_E_FAILED, [&]() -> int32_t {
    if (result == nullptr || length == nullptr) return ZARVO_E_BUFFER;
    return body();
  });
}

// A caller's buffer for one part of a split name.
struct PartBuffer {
  char* text;
  int32_t* length;
};

// Places the parts of a split name (last_name, first_name, middle_name) with
// place(part, text, length) -> whether it fitted, as PlaceIfFits does, in
// the order first name, surname, patronymic: the code of a later part that
// does not fit replaces an earlier one.
template <typename Parts, typename Place>
int32_t PlaceNameParts(const Parts& parts, PartBuffer surname, PartBuffer first_name,
                       PartBuffer patronymic, Place&& place) {
  int32_t code = ZARVO_OK;
  if (!place(parts.first_name, first_name.text, first_name.length)) {
    code = ZARVO_E_FIRST_NAME_BUFFER;
  }
  if (!place(parts.last_name, surname.text, surname.length)) code = ZARVO_E_BUFFER;
  if (!place(parts.middle_name, patronymic.text, patronymic.length)) {
    code = ZARVO_E_PATRONYMIC_BUFFER;
  }
  return code;
}

}  // namespace zarvo::boundary

#endif  // ZARVO_BOUNDARY_C_CALL_H_
