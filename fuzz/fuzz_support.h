// Shared pieces of the fuzz targets.
//
// The core targets read their input as a few CONTROL bytes followed by the
// TEXT (any bytes, NUL included: the core takes counted texts). The flat
// target reads TEXT, optionally followed by a NUL and CONTROL bytes, since
// its texts are C strings. Either way the text is what gets declined
// (fields separated by LF) and the control bytes choose case numbers,
// sexes, capacities and the like; a mutation of the text never shifts the
// choices.
#ifndef ZARVO_FUZZ_FUZZ_SUPPORT_H_
#define ZARVO_FUZZ_FUZZ_SUPPORT_H_

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/context.h"
#include "core/cp1251.h"
#include "core/dictionary.h"
#include "core/line_list.h"

// Windows-1251 literals: "Іванович"_cp.
using zarvo::operator""_cp;

namespace zarvo_fuzz {

// Stops the run with a message; libFuzzer records the input as a crash.
[[noreturn]] inline void Fail(const char* file, int line, const char* what) {
  std::fprintf(stderr, "\n*** fuzz check failed at %s:%d: %s\n", file, line, what);
  std::fflush(stderr);
  std::abort();
}

#define FUZZ_CHECK(condition)                                          \
  do {                                                                 \
    if (!(condition)) ::zarvo_fuzz::Fail(__FILE__, __LINE__, #condition); \
  } while (0)

struct Input {
  std::string_view text;
  std::string_view control;
};

// CONTROL (control_size bytes, fewer when the input is shorter) + TEXT.
inline Input SplitHeader(const uint8_t* data, std::size_t size, std::size_t control_size) {
  const std::string_view all(reinterpret_cast<const char*>(data), size);
  const std::size_t n = control_size < size ? control_size : size;
  return {all.substr(n), all.substr(0, n)};
}

// TEXT [NUL CONTROL]: the text before the first NUL, the control after it.
inline Input SplitAtNul(const uint8_t* data, std::size_t size) {
  const std::string_view all(reinterpret_cast<const char*>(data), size);
  const std::size_t nul = all.find('\0');
  if (nul == std::string_view::npos) return {all, {}};
  return {all.substr(0, nul), all.substr(nul + 1)};
}

// Inputs longer than this come from the seed corpus (the fuzzing runs cap
// inputs far below it): they are there to show that a megabyte declines in
// linear time, so the targets give them one pass of each operation instead
// of every cross-check, to stay well inside the hang timeout.
inline constexpr std::size_t kLongInput = 64 * 1024;

// Control byte i, or 0 past the end.
inline uint8_t ControlByte(std::string_view control, std::size_t i) {
  return i < control.size() ? static_cast<uint8_t>(control[i]) : 0;
}

// The text cut at LF into at most `count` fields; the last field keeps
// any further LFs. Missing fields are empty.
inline std::vector<std::string_view> Fields(std::string_view text, std::size_t count) {
  std::vector<std::string_view> fields;
  while (fields.size() + 1 < count) {
    const std::size_t lf = text.find('\n');
    if (lf == std::string_view::npos) break;
    fields.push_back(text.substr(0, lf));
    text.remove_prefix(lf + 1);
  }
  fields.push_back(text);
  fields.resize(count);
  return fields;
}

// The text with every LF turned into a blank: the fields as one full name.
inline std::string OneLine(std::string_view text) {
  std::string line(text);
  for (char& c : line) {
    if (c == '\n') c = ' ';
  }
  return line;
}

// The dictionary built from the built-in text, parsed once per process.
inline const zarvo::ExceptionDictionary& BuiltinDictionary() {
  static const std::unique_ptr<zarvo::ExceptionDictionary> dictionary =
      zarvo::ExceptionDictionary::Builtin();
  return *dictionary;
}

// Sex texts the engine may receive: the three letters in either case and
// the empty text.
inline std::string_view SexChoice(uint8_t choice) {
  using namespace std::string_view_literals;
  static const std::string_view kSexes[] = {"м"_cp, "ж"_cp, "-"sv, ""sv, "М"_cp, "Ж"_cp};
  return kSexes[choice % (sizeof kSexes / sizeof kSexes[0])];
}

// A diagnostic sink that reads every message to its NUL (so a message
// without one shows up under ASan) and remembers how it began.
struct MessageLog {
  std::size_t count = 0;
  std::size_t without_bang = 0;  // messages not starting with "!"
  std::vector<std::string> texts;

  static void Deliver(void* user, const char* message) {
    auto* log = static_cast<MessageLog*>(user);
    const std::size_t n = std::strlen(message);
    ++log->count;
    if (n == 0 || message[0] != '!') ++log->without_bang;
    if (log->texts.size() < 8) log->texts.emplace_back(message, n);
  }
  zarvo::DiagnosticSink Sink() { return {&MessageLog::Deliver, this}; }
};

}  // namespace zarvo_fuzz

#endif  // ZARVO_FUZZ_FUZZ_SUPPORT_H_
