// Where the running program's machine code lies in memory.
#pragma once

#include "platform/host_services.h"

// The executable segment of the main program as loaded (found once, then
// kept): the same bytes at every run of the same build.
ProgramImage SIM_ProgramImage();
