/*
 * Formats messages for standard error and keeps them clear of the progress line. The callback from
 * Sink leads to Deliver, which drops repeats and converts Windows-1251 to UTF-8, then to Say,
 * which wipes the progress line and adds the location before Report writes.
 */
#include "cli/messages.h"

#include <cstdio>
#include <string>

#include "cli/catalogue.h"
#include "cli/command_line.h"
#include "core/cp1251.h"

namespace zarvo::cli {

void Report(std::string_view message) {
  std::string line;
  line.reserve(message.size() + 16);
  line.append(kProgramName).append(": ").append(message).push_back('\n');
  std::fwrite(line.data(), 1, line.size(), stderr);
}

void Progress::Tick(unsigned long long lines) {
  // The clock is read only at multiples of 1024 lines; the first draw then skips the 200 ms wait.
  if (!enabled_ || (lines & 1023) != 0) return;
  const auto now = std::chrono::steady_clock::now();
  if (shown_ && now - last_ < std::chrono::milliseconds(200)) return;
  last_ = now;
  const std::string text = "\r" + Text(Msg::kProgress, {kProgramName, std::to_string(lines)});
  std::fputs(text.c_str(), stderr);
  shown_ = true;
}

void Progress::Clear() {
  if (!shown_) return;
  std::fputs("\r\033[K", stderr);
  shown_ = false;
}

DiagnosticSink Messages::Sink() {
  // The sink carries a plain pointer to this object, which must outlive it.
  return DiagnosticSink{
      [](void* user, const char* message) { static_cast<Messages*>(user)->Deliver(message); },
      this};
}

void Messages::StartItem(const char* source, unsigned long long line) {
  // Only the pointer is kept, so the text must stay valid while messages can still arrive.
  source_ = source;
  line_ = line;
  if (!seen_.empty()) seen_.clear();
}

void Messages::Say(std::string_view message) {
  if (progress_ != nullptr) progress_->Clear();
  if (source_ == nullptr) {
    Report(message);
    return;
  }
  Report(std::string(source_) + ":" + std::to_string(line_) + ": " + std::string(message));
}

void Messages::Deliver(const char* message) {
  const std::string_view text(message);
  if (once_per_item_) {
    for (const auto& s : seen_) {
      if (s == text) return;
    }
    seen_.emplace_back(text);
  }
  Say(Cp1251ToUtf8(text));
}

}  // namespace zarvo::cli
