// A suite: many scenarios, each on a unit of its own from power-on, several
// at a time, reported as one JUnit test suite.
#pragma once

#include "cli/cli_options.h"

// 0 when every scenario passed (or was skipped), 1 when any failed or could
// not be read, 2 when the run itself could not be done.
int CLI_RunSuite(const CliOptions& options);
