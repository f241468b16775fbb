// Running the commands of zarvo-ua.
#ifndef ZARVO_CLI_COMMANDS_H_
#define ZARVO_CLI_COMMANDS_H_

namespace zarvo::cli {

// The whole tool: parses the command line, runs the command, returns the
// exit status (see ExitCode).
int Main(int argc, char** argv);

}  // namespace zarvo::cli

#endif  // ZARVO_CLI_COMMANDS_H_
