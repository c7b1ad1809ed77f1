// What the operating program's child screens share with their container.
#pragma once

#include "kernel/hsm.h"

// Back to the menu the program screens were opened from, with parameter 4.
void OP_LeaveProgramScreens(Hsm* me);
// The program list afresh, inside the container.
void OP_ShowProgramList(Hsm* me);
