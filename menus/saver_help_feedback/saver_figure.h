// The screen saver's figure: two opposite quarter bands around the middle of
// the screen, turned by a given angle.
#pragma once

#include "gui/core/gui_types.h"

// The rectangle the figure owns: every frame clears it and draws into it.
constexpr GUI_Rect kSaverFigureRect{82, 42, 156, 116};

// Clears and refreshes the whole screen, which the next figure then starts from.
void SAV_ClearScreen();
// Shows the figure at `angle` (degrees) and refreshes the panel where it changed.
void SAV_ShowFigure(int angle);
// The next frame draws the whole figure, whatever the screen held before.
void SAV_ForgetFigure();
