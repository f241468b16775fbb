// What zarvo-ua writes to standard error: its own reports, the progress line
// of a batch run and the messages of the declension rules.
#ifndef ZARVO_CLI_MESSAGES_H_
#define ZARVO_CLI_MESSAGES_H_

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "core/context.h"

namespace zarvo::cli {

// "zarvo-ua: message" on standard error.
void Report(std::string_view message);

// The "N lines" line of a batch run, redrawn in place now and then.
class Progress {
 public:
  explicit Progress(bool enabled) : enabled_(enabled) {}
  ~Progress() { Clear(); }
  Progress(const Progress&) = delete;
  Progress& operator=(const Progress&) = delete;

  void Tick(unsigned long long lines);
  // Removes the line, so that a message or the shell prompt takes its place.
  void Clear();

 private:
  bool enabled_;
  bool shown_ = false;
  std::chrono::steady_clock::time_point last_{};
};

// Writes the messages of the declension rules to standard error, with the
// batch line they belong to. When one item is declined into several cases,
// each message is shown once.
class Messages {
 public:
  Messages(Progress* progress, bool once_per_item)
      : progress_(progress), once_per_item_(once_per_item) {}
  Messages(const Messages&) = delete;
  Messages& operator=(const Messages&) = delete;

  DiagnosticSink Sink();
  // The batch line that the following messages belong to.
  void StartItem(const char* source, unsigned long long line);
  // Reports message (UTF-8), after the location of the batch line if any.
  void Say(std::string_view message);

 private:
  void Deliver(const char* message);

  Progress* progress_;
  bool once_per_item_;
  const char* source_ = nullptr;
  unsigned long long line_ = 0;
  std::vector<std::string> seen_;
};

}  // namespace zarvo::cli

#endif  // ZARVO_CLI_MESSAGES_H_
