// What the holiday program's screens share: the days being edited, the
// stored program they come from and go to, and how a day is written.
#pragma once

#include <cstdint>

#include "gui/core/gui_types.h"
#include "gui/core/text.h"
#include "menus/holiday_party_economy/holiday_days.h"

// The days being edited.
HolidayDays& HP_Days();
// Loads the days to edit: today from the clock, departure and return from
// the stored program (today and tomorrow without one).
void HP_LoadDays();
// Whether the edited days differ from the stored program.
bool HP_DaysChanged();
// Takes over the stored dates when they form a holiday and differ from the
// edited days; true when they did.
bool HP_TakeOverStored();
// Stores the edited days and sends them to the controller (commands 217
// and 218: departure at 23:59:59, return at 00:00:00).
void HP_SendDays();
// Deletes the holiday program (command 219).
void HP_Delete();

// "Ferienprogramm" with the circuit label when there are two circuits.
void HP_DrawTitle();
// "10.12.2026".
void HP_FormatDate(uint16_t day, char* out, int size);
// "Do 10.12.2026".
void HP_FormatShortDate(uint16_t day, char* out, int size);
// "Donnerstag".
TextId HP_WeekdayName(uint16_t day);
// Width of the date field of the date dialogs in the normal font: the
// widest short weekday name, eight digits, two full stops, a blank and a
// pixel. Measured when the holiday program opens.
void HP_MeasureField();
int HP_FieldWidth();
