// Temperatures in edit dialogs: read from the data image in the unit shown,
// stored back in whole degrees Celsius with the command that sends them.
#pragma once

#include <cstdint>

#include "data/data_image.h"
#include "data/dis_write.h"
#include "gui/core/gui_types.h"
#include "menus/framework/menu_screen.h"

// The value editor's drawing of a temperature in the unit shown: "21°C".
void Menu_DrawShownTemperature(const GUI_Rect* r, int16_t shown);
// Limits given in degrees Celsius, in the unit shown.
void Menu_ShownLimits(int minimumCelsius, int maximumCelsius, int16_t* minimum, int16_t* maximum);

template <DatField kField>
int16_t Menu_ReadShown() {
  return static_cast<int16_t>(Menu_CelsiusToShown(static_cast<int>(DAT_Get(kField))));
}

// Stores the value in the data image and sends it to the controller.
template <DatField kField, uint8_t kCommand>
void Menu_StoreShown(int16_t shown) {
  const auto celsius = static_cast<uint8_t>(Menu_ShownToCelsius(shown));
  DAT_Set(kField, celsius);
  DIS_SendCommandValue(kCommand, celsius);
}

template <int kMinimumCelsius, int kMaximumCelsius>
void Menu_FixedLimits(int16_t* minimum, int16_t* maximum) {
  Menu_ShownLimits(kMinimumCelsius, kMaximumCelsius, minimum, maximum);
}

// The value rectangle of the set-point dialogs and the room set-point limits.
constexpr GUI_Rect kSetpointValueRect{74, 54, 164, 104};
constexpr int kRoomMinimumCelsius = 3;
constexpr int kRoomMaximumCelsius = 37;
