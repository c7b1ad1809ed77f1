// --soak-grid and --soak: the fault grid and the monkey soak in virtual time.
#pragma once

#include "cli/cli_options.h"

// Runs the grid (--soak-grid), then the days (--soak); prints the summaries.
// 0 without failures, 1 with.
int CLI_RunSoak(const CliOptions& options);
