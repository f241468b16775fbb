// Batch runs of zarvo-ua: one item a line in, one result a line out.
#ifndef ZARVO_CLI_BATCH_H_
#define ZARVO_CLI_BATCH_H_

#include "cli/command_line.h"
#include "cli/messages.h"
#include "core/context.h"

namespace zarvo::cli {

// Declines every line of the inputs of options (files, or standard input
// for none or "-") and writes one result a line to standard output. A line
// that cannot be declined is reported and written out unchanged. Returns
// the exit status.
int RunBatch(const Options& options, const Context& context, Messages* messages,
             Progress* progress);

}  // namespace zarvo::cli

#endif  // ZARVO_CLI_BATCH_H_
