// Redraw of a phase after an editing step: the bar with the phase
// highlighted and the list with the phase's line.
#pragma once

#include <cstdint>

void SU_RedrawPhase(uint8_t phase);
