// --soak: the monkey soak in virtual time.
#pragma once

#include "cli/cli_options.h"

// Prints the summary; 0 without failures, 1 with.
int CLI_RunSoak(const CliOptions& options);
