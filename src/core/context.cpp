/*
 * Joins prefix and message into one temporary string for the sink's callback, and returns before
 * allocating when there is none.
 */
#include "core/context.h"

#include <string>

namespace zarvo {

void SendDiagnostic(const Context& context, std::string_view message, std::string_view prefix) {
  if (context.diagnostics.deliver == nullptr) return;
  std::string text;
  text.reserve(prefix.size() + message.size());
  text.append(prefix).append(message);
  context.diagnostics.deliver(context.diagnostics.user, text.c_str());
}

}  // namespace zarvo
