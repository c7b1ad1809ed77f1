// The settings of the operating unit that the controller keeps for it:
// language, contrast, the two backlight levels and the temperature unit.
// Each setter stores the value in the data image and sends it.
#pragma once

#include <cstdint>

// Command 234 with the contrast and the language as they are now.
void DAT_SendUnitSettings();
// Makes `language` the language of the texts and sends it.
void DAT_ChooseLanguage(uint8_t language);
// Stores the contrast shown now; sends it.
void DAT_StoreContrast(uint8_t contrast);

enum class Brightness : uint8_t { ScreenSaver = 0, Operating = 1 };
uint8_t DAT_BrightnessMinimum(Brightness which);
uint8_t DAT_BrightnessMaximum(Brightness which);
// The level within its limits.
uint8_t DAT_GetBrightness(Brightness which);
void DAT_StoreBrightness(Brightness which, uint8_t level);

void DAT_StoreFahrenheit(bool fahrenheit);
