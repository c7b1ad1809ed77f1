// What the message screens and dialogs share: leaving to a recorded state,
// the dialog title, and the screens of other modules they lead to.
#pragma once

#include <cstdint>

#include "gui/core/gui_types.h"
#include "gui/core/text.h"
#include "kernel/hsm.h"
#include "menus/framework/menu_list.h"

constexpr TextId kTextFault = 259;        // "Störung"
constexpr TextId kTextMaintenance = 291;  // "Wartung"
constexpr TextId kTextFaultHistory = 94;  // "Fehlerhistorie"

// The full-width lists of the dialogs: four rows of 24 pixels from y 29.
inline constexpr ListLayout kMessageListLayout{
    .x0 = 0, .x1 = 239, .y0 = 29, .lineHeight = 24, .lineGap = 2, .linesPerPage = 4};

// Goes to `target` (the basic display when none was recorded) through the
// outer menu state, so that the menu monitor records the state left.
void MSG_Leave(Hsm* me, StateHandler target, uint32_t par);
// Clears the screen and draws a dialog title with its rule.
void MSG_DrawDialogTitle(TextId title);
// A message text centred in `r`, broken at "\n" and between words: in the
// big font when every word fits its width, else in the normal font.
void MSG_DrawMessageText(TextId text, const GUI_Rect& r, bool large);
// A help request opens `topic` in the help display.
void MSG_OpenHelp(Hsm* me, uint32_t topic);

// Screens of other menu modules; until a module is part of the build its
// screen is missing and the way to it is taken to the basic display instead.
StateHandler MSG_ClockDialog();
StateHandler MSG_CommissioningMenu();
StateHandler MSG_ServiceMenu();
