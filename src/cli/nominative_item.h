// The nominative of a text in another case, as the nominative command and
// batch nominative lines find it.
#ifndef ZARVO_CLI_NOMINATIVE_ITEM_H_
#define ZARVO_CLI_NOMINATIVE_ITEM_H_

#include <string>
#include <string_view>

#include "cli/command_line.h"
#include "core/context.h"

namespace zarvo::cli {

struct NominativeAnswer {
  bool found = false;
  std::string text;         // Windows-1251: the likeliest, with --alternative "likeliest|other"
  std::string alternative;  // Windows-1251: another nominative as likely, or empty
};

// The nominative of a Windows-1251 text under --from-case, --sex and --kind.
NominativeAnswer FindNominative(const Context& context, const Options& options,
                                std::string_view text);

}  // namespace zarvo::cli

#endif  // ZARVO_CLI_NOMINATIVE_ITEM_H_
