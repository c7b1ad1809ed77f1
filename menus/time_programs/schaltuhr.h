// The shared switching-time operations of the time program screens (and of
// the information screens, which show today's program): the edit buffer of
// one day group, its load and store, the editing steps and the drawing of
// the time bar, its scale and the phase lines.
#pragma once

#include <cstdint>

#include "gui/core/gui_types.h"
#include "gui/core/text.h"
#include "menus/time_programs/switching_rules.h"

// Program types of the time program table.
constexpr uint8_t kProgramHeating = 0;
constexpr uint8_t kProgramHotWater = 1;
constexpr uint8_t kProgramCirculation = 2;

// Day-group menu lines: 0 week, 1 Monday..Friday, 2 weekend, 3..9 one day.
constexpr uint8_t kDayGroupLines = 10;

// The time field of a phase line that is being edited.
enum class SwitchField : uint8_t { None, On, Off };

// Day group from a day-group menu line (0 → 0, 1 → 8, 2 → 9, 3..9 → 1..7).
void Schaltuhr_SelectGroup(uint8_t line);
// The menu line of the selected group.
uint8_t Schaltuhr_GroupLine();
// Fills the edit buffer from the selected group's first day of the active
// circuit and the selected program, as the controller sent it: a phase the
// user does not edit is stored back unchanged.
void Schaltuhr_LoadGroup();
// Sends all four phases of the edit buffer (command 214 for the switch-on
// and the switch-off time) and writes them into every day of the group.
void Schaltuhr_StoreGroup();
void Schaltuhr_Backup();
void Schaltuhr_Restore();
bool Schaltuhr_PhaseChanged(uint8_t phase);
// One editing step; redraws the bar and the phase line when a time changed.
bool Schaltuhr_IncOn(uint8_t phase);
bool Schaltuhr_DecOn(uint8_t phase);
bool Schaltuhr_IncOff(uint8_t phase);
bool Schaltuhr_DecOff(uint8_t phase);
void Schaltuhr_NewPhaseDefaults(uint8_t phase, uint8_t on, uint8_t off);
// Whether all days of `group` of circuit 1..2 hold the same times in the
// selected program; single days never are.
bool Schaltuhr_GroupUniform(uint8_t circuit, uint8_t group);
// The group that applies to `weekday` (1 = Monday .. 7 = Sunday); it also
// becomes the selected group.
uint8_t Schaltuhr_GroupOfDay(uint8_t circuit, uint8_t weekday);

const SwitchingEdit& Schaltuhr_Edit();
// The field drawn inverted on the phase line of `phase` while it is edited.
void Schaltuhr_SetEditField(SwitchField field, uint8_t phase);

// Time of a count of 10-minute steps: "06:30", or "--:--" for none.
void Schaltuhr_FormatTime(uint8_t time, char* out, int size);

// Drawing (switching-time screens).
void Schaltuhr_DrawScale();
// The bar of the edit buffer; `highlight` (0..3) is drawn solid, any other
// value highlights nothing. Sends the bar's area.
void Schaltuhr_DrawBar(uint8_t highlight);
// One phase line into `r`; a selected line also redraws the bar with its
// phase highlighted. `stateText` is shown at the right while the phase is used.
void Schaltuhr_DrawPhaseLine(const GUI_Rect* r, uint8_t phase, bool selected, TextId stateText);
// Today's program for the information screens: bar, scale and labels from
// `y` + 16 on; `phases` holds on and off of phases 1..4 interleaved. The
// phase running now is drawn solid.
void Schaltuhr_DrawDayBar(int y, const uint8_t* phases);
