// What a declension request reads: the dictionary in force, where its
// diagnostic messages go and whether to stop early. The core keeps no state
// of its own.
#ifndef ZARVO_CORE_CONTEXT_H_
#define ZARVO_CORE_CONTEXT_H_

#include <cstddef>
#include <string_view>

namespace zarvo {

class ExceptionDictionary;

// Receives a NUL-terminated Windows-1251 message, valid during the call.
struct DiagnosticSink {
  void (*deliver)(void* user, const char* message) = nullptr;
  void* user = nullptr;
};

// Asked now and then during a long input whether to stop early; a request
// that stops leaves an incomplete result, which the caller discards.
struct ProgressCheck {
  bool (*stop)(void* user) = nullptr;
  void* user = nullptr;
};

// Units of work (words or bytes) between two questions: a shorter input is
// never asked about.
inline constexpr std::size_t kProgressStep = 4096;

// Asks a check once per kProgressStep units of a loop's work; once it says
// stop, stays stopped.
class ProgressCounter {
 public:
  explicit ProgressCounter(const ProgressCheck& progress) : progress_(progress) {}
  // Counts work units more; whether to stop.
  bool Stopping(std::size_t work) {
    if (stopped_ || (done_ += work) < kProgressStep) return stopped_;
    done_ = 0;
    stopped_ = progress_.stop != nullptr && progress_.stop(progress_.user);
    return stopped_;
  }
  bool stopped() const { return stopped_; }

 private:
  const ProgressCheck& progress_;
  std::size_t done_ = 0;
  bool stopped_ = false;
};

// The rule set a request declines by: the rules of the first releases, or
// the 2019 orthography.
enum class Rules : unsigned char { kLegacy = 0, kNorm = 1 };

struct Context {
  const ExceptionDictionary* dictionary = nullptr;  // none: every section absent
  Rules rules = Rules::kLegacy;
  DiagnosticSink diagnostics;
  ProgressCheck progress;  // none: never stops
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
