// What the two factory tests share: the way they end, the framed field of
// their screens and the check word.
#pragma once

#include <cstdint>

#include "gui/core/gui_font.h"
#include "gui/core/gui_types.h"
#include "kernel/hsm.h"

// The framed field of the key and check word screens.
inline constexpr GUI_Rect kFactoryFieldFrame{74, 54, 164, 104};

// Ends a factory test: the tick sources stop, the kept reset reason is
// dropped (so the next start is a cold one) and the unit restarts through
// the reset screen.
void FAC_RestartUnit(Hsm* me);

// Replaces the contents of the framed field by `text` in `font`, centred,
// and sends the field to the display.
void FAC_ShowInField(const GUI_Font* font, const char* text);

// Has the platform compute the check word into the start marker and
// returns it.
uint16_t FAC_ComputeCheckWord();

// The device's four hardware test outputs (0..3), switched on for the
// quality check; the host has nothing to switch.
void FAC_SetTestOutput(uint8_t output, bool on);
constexpr uint8_t kFactoryTestOutputs = 4;
