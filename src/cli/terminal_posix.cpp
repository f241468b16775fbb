/*
 * Asks POSIX isatty about standard error; it returns 1 for a terminal.
 */
#include "cli/terminal.h"

#include <unistd.h>

namespace zarvo::cli {

bool StandardErrorIsTerminal() { return isatty(STDERR_FILENO) == 1; }

}  // namespace zarvo::cli
