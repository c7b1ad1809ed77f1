/*
 * Draws the heating-curve chart into kHeatingCurveChartRect: axes and labels in the small font,
 * then one pixel per column of the curve from HKL_FlowTemperature, then marks at four outside
 * temperatures. Column x stands for an outside temperature from +20 °C falling linearly by 50 K
 * over 219 columns, and a flow of 0..100 °C maps to 53 rows above the axis. HKL_CurveRow is the
 * same row mapping the drawing uses.
 */
#include "menus/circuit_settings/heating_curve_chart.h"

#include <cmath>

#include "gui/core/gui.h"
#include "gui/core/text.h"
#include "menus/circuit_settings/heating_curve.h"
#include "menus/framework/menu_conditions.h"
#include "menus/framework/menu_screen.h"

namespace {

// Pixel origin of the axes and the ends of the outside and flow axes.
constexpr int kAxisX = 10;
constexpr int kAxisY = 91;
constexpr int kAxisRight = 229;
constexpr int kAxisTop = 38;
constexpr int kColumns = 219;       // curve columns 0..218
// 219 columns over 10 tick gaps, so tick 10 lands on kAxisRight: 10 + 219 = 229.
constexpr double kTickStep = 21.9;  // 11 ticks over 50 K outside temperature
// Four gaps of 13,25 rows make 53 rows, the flow range of kFlowRows.
constexpr double kRowStep = 13.25;  // 5 ticks over 100 K flow temperature
constexpr int kOutsideWarmest = 20;
constexpr int kOutsideSpan = 50;
constexpr int kFlowRows = 53;

// Labels of the even ticks, +20 °C to -30 °C in steps of 10 K, and the top
// of the flow axis.
constexpr const char* kLabelsCelsius[] = {"20", "10", "0", "-10", "-20", "-30"};
constexpr const char* kLabelsFahrenheit[] = {"68", "50", "32", "14", "-4", "-22"};
constexpr const char* kTopCelsius = "100";
constexpr const char* kTopFahrenheit = "212";
constexpr TextId kTextCelsius = 3;     // "°C"
constexpr TextId kTextFahrenheit = 4;  // "°F"
// Outside temperatures marked on the curve.
constexpr int kMarked[] = {10, 0, -10, -20};

int tickX(int k) { return kAxisX + static_cast<int>(std::lround(k * kTickStep)); }

void drawAxes(bool fahrenheit) {
  GUI_DrawHorizontal(kAxisY, kAxisX, kAxisRight);
  GUI_DrawVertical(kAxisX, kAxisTop, kAxisY);
  // Even ticks, the labelled ones, reach row 95; odd ones only row 93.
  for (int k = 0; k <= 10; ++k) GUI_DrawVertical(tickX(k), kAxisY, k % 2 == 0 ? 95 : 93);
  for (int k = 0; k <= 4; ++k) {
    const int y = kAxisY - static_cast<int>(std::lround(k * kRowStep));
    // Flow ticks lie left of the axis, even ones from column 6, odd ones from column 8.
    GUI_DrawHorizontal(y, k % 2 == 0 ? 6 : 8, kAxisX);
  }
  const char* const* labels = fahrenheit ? kLabelsFahrenheit : kLabelsCelsius;
  for (int k = 0; k <= 5; ++k) {
    const int x = tickX(2 * k);
    // A 24-pixel box centred on each even tick, below the axis.
    const GUI_Rect r{static_cast<int16_t>(x - 12), 98, static_cast<int16_t>(x + 12), 106};
    Menu_DrawString(labels[k], r, kAlignCentred);
  }
  Menu_DrawText(fahrenheit ? kTextFahrenheit : kTextCelsius, GUI_Rect{180, 80, 239, 89}, kAlignRight);
  Menu_DrawString(fahrenheit ? kTopFahrenheit : kTopCelsius, GUI_Rect{12, 28, 60, 37}, kAlignLeft);
}

// Column 0 is +20 °C; column 218 is 20 - 218 × 50 / 219, about -29,8 °C.
double outsideAt(int column) {
  return kOutsideWarmest - column * static_cast<double>(kOutsideSpan) / kColumns;
}

}  // namespace

// A flow of 100 °C gives row 91 - 53 = 38, the axis top; 0 °C gives the axis row itself.
int HKL_CurveRow(int column, int room, uint8_t slopeTenths, int level) {
  const double flow = HKL_FlowTemperature(outsideAt(column), room, slopeTenths, level);
  return kAxisY - static_cast<int>(flow * kFlowRows / 100);
}

void HKL_DrawChart(int room, uint8_t slopeTenths, int level) {
  GUI_ClearAreaRect(&kHeatingCurveChartRect);
  // The caller's font is put back after the labels.
  const GUI_Font* previous = TXT_UseFontSmall();
  drawAxes(MF_Fahrenheit());
  GUI_SelectFont(previous);
  for (int x = 0; x < kColumns; ++x) GUI_PutPixel(kAxisX + x, HKL_CurveRow(x, room, slopeTenths, level));
  // A mark on the curve and a dotted line down to the axis.
  for (int outside : kMarked) {
    // For -20 °C: 40 × 219 / 50 = 175,2, rounded to column 175.
    const int column =
        static_cast<int>(std::lround((kOutsideWarmest - outside) * kColumns / double{kOutsideSpan}));
    const int row = HKL_CurveRow(column, room, slopeTenths, level);
    // A 3 × 3 pixel mark centred on the curve point.
    GUI_FillArea(kAxisX + column - 1, row - 1, kAxisX + column + 1, row + 1);
    // Every second pixel from three rows below the mark down to just above the axis.
    for (int y = row + 3; y < kAxisY; y += 2) GUI_PutPixel(kAxisX + column, y);
  }
}
