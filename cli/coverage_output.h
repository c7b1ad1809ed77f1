// --coverage: the menu states a run entered, added to the report file.
#pragma once

#include "cli/cli_options.h"
#include "sim/state_coverage.h"

// Does nothing without --coverage. False (after saying why) when the
// earlier report cannot be read or the new one cannot be written.
bool CLI_WriteCoverage(const CliOptions& options, StateCoverage* coverage);
