// What a declension request reads: the dictionary in force and where its
// diagnostic messages go. The core keeps no state of its own.
#ifndef ZARVO_CORE_CONTEXT_H_
#define ZARVO_CORE_CONTEXT_H_

#include <string_view>

namespace zarvo {

class ExceptionDictionary;

// Receives a NUL-terminated Windows-1251 message, valid during the call.
struct DiagnosticSink {
  void (*deliver)(void* user, const char* message) = nullptr;
  void* user = nullptr;
};

// The rule set a request declines by: the rules of the first releases, or
// the 2019 orthography.
enum class Rules : unsigned char { kLegacy = 0, kNorm = 1 };

struct Context {
  const ExceptionDictionary* dictionary = nullptr;  // none: every section absent
  Rules rules = Rules::kLegacy;
  DiagnosticSink diagnostics;
};

// Whether the request declines by the 2019 orthography. Every rule that
// reads it is a decision point (see decline_word.h).
inline bool IsNorm(const Context& context) { return context.rules == Rules::kNorm; }

// Sends prefix + message to the sink, if there is one.
void SendDiagnostic(const Context& context, std::string_view message, std::string_view prefix);

// Whether a message would reach anyone: callers build a message only then,
// so that a request without a sink allocates nothing for it.
inline bool HasSink(const Context& context) { return context.diagnostics.deliver != nullptr; }

}  // namespace zarvo

#endif  // ZARVO_CORE_CONTEXT_H_
