// The operating program of the active circuit as the program list shows it.
#pragma once

#include <cstdint>

#include "gui/core/text.h"

// Lines of the program list.
enum ProgramIndex : uint8_t {
  kProgramIndexHeatingAndHotWater = 0,
  kProgramIndexHotWaterOnly = 1,
  kProgramIndexOff = 2,
};

// The list line of the program in the data image.
uint8_t OP_ProgramIndex();
TextId OP_ProgramText(uint8_t index);
// Sets the program bits in the data image, clears the external program and
// sends the command; "Abschaltbetrieb" and "Nur Warmwasser" also end economy mode.
void OP_WriteProgram(uint8_t index);
