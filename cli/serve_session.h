// kalvero-cli --serve: one unit in virtual time, driven by requests on
// standard input (see serve_request.h), answered on standard output.
#pragma once

#include "cli/cli_options.h"

// Serves until standard input ends or a quit request; returns the exit code.
int CLI_RunServe(const CliOptions& options);
