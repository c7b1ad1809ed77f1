// The short query of the diagnosis: eight rows of six character cells.
#pragma once

#include <cstdint>

#include "gui/core/gui_types.h"

constexpr uint8_t kShortQueryRows = 8;
constexpr uint8_t kShortQueryCells = 6;

// The six characters of row 0..7 (NUL-terminated, empty cells are blanks).
void Info_ShortQueryText(uint8_t row, char* out);
void Info_DrawShortQueryRow(uint8_t row, const GUI_Rect& r);
