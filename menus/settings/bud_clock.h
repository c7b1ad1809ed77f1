// The clock as the time and date screens show and edit it, and the flow
// (settings, commissioning, clock message) the two dialogs belong to.
#pragma once

#include <cstdint>

#include "gui/core/gui_types.h"
#include "kernel/calendar.h"
#include "kernel/hsm.h"

enum class ClockFlow : uint8_t { Settings, Commissioning, ClockMessage };

// "14:05"
void BUD_FormatTime(const DateTime& t, char* out, int size);
// "Mo 07.03.2027" (short weekday of the current language)
void BUD_FormatDate(const DateTime& t, char* out, int size);

// Label left, value right; with `inverted` the value is shown inverted in
// a box as wide as its text.
void BUD_DrawClockLine(uint16_t label, const char* value, const GUI_Rect& r, bool inverted);

// The flow of the dialogs; the list sets it back to the settings flow.
ClockFlow BUD_Flow();
void BUD_SetFlow(ClockFlow flow);
// Init parameter → flow: 6 commissioning, 10 clock message, 4 keeps the
// flow, anything else the settings flow.
void BUD_TakeFlowFrom(uint32_t par);

// Back to the commissioning assistant with `par`: 7 done, 8 left without
// a change.
void BUD_ToCommissioning(Hsm* me, uint32_t par);
