// What --dump-screen and --screenshot ask for at the end of a run, in
// virtual and in real time alike.
#pragma once

#include "cli/cli_options.h"

struct PanelMemory;

// 0 when done (or nothing was asked), 2 when the screenshot cannot be saved.
int CLI_FinishScreenOutputs(const CliOptions& options, const PanelMemory& panel);
