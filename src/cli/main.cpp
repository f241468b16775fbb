/*
 * Hands the arguments to Main and exits with its result.
 */
#include "cli/commands.h"

int main(int argc, char** argv) { return zarvo::cli::Main(argc, argv); }
