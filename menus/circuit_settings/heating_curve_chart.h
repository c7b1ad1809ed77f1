// The chart of the heating curve above the slope and level dialogs: flow
// temperature 0..100 °C over the outside temperature +20..-30 °C.
#pragma once

#include <cstdint>

#include "gui/core/gui_types.h"

inline constexpr GUI_Rect kHeatingCurveChartRect{0, 28, 239, 106};

// Draws the axes, their labels (°C or °F as shown) and the curve for the
// room set temperature `room` (°C), slope in tenths and level in kelvin.
void HKL_DrawChart(int room, uint8_t slopeTenths, int level);
// Row of the curve at chart column x (0..218), for tests of the drawing.
int HKL_CurveRow(int column, int room, uint8_t slopeTenths, int level);
