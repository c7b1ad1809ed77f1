/*
 * Draws and bounds edit-dialog temperatures in the unit shown, through the shared Celsius
 * conversion and formatting.
 */
#include "menus/framework/menu_temperature.h"

void Menu_DrawShownTemperature(const GUI_Rect* r, int16_t shown) {
  char text[24];
  Menu_FormatShownTemperature(shown, text, sizeof text);
  Menu_DrawString(text, *r, kAlignCentred);
}

// With Fahrenheit chosen, a 3 °C limit becomes (3 * 18 + 5) / 10 + 32 = 37.
void Menu_ShownLimits(int minimumCelsius, int maximumCelsius, int16_t* minimum, int16_t* maximum) {
  *minimum = static_cast<int16_t>(Menu_CelsiusToShown(minimumCelsius));
  *maximum = static_cast<int16_t>(Menu_CelsiusToShown(maximumCelsius));
}
