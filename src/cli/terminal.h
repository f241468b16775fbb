// The one platform question the tool asks.
#ifndef ZARVO_CLI_TERMINAL_H_
#define ZARVO_CLI_TERMINAL_H_

namespace zarvo::cli {

// True when standard error is a terminal (the progress line is shown only
// then).
bool StandardErrorIsTerminal();

}  // namespace zarvo::cli

#endif  // ZARVO_CLI_TERMINAL_H_
