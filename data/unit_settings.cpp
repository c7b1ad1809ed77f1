/*
 * Stores the operating unit's settings in the data image and sends each change to the controller
 * as a display command. Language and contrast travel together in command 234, read back when it is
 * sent. Each backlight level goes out with command 252, and the temperature unit with command 247.
 * The brightness limits come from the parameter store, through kLevels.
 */
#include "data/unit_settings.h"

#include <algorithm>

#include "data/data_fields.h"
#include "data/dis_write.h"
#include "data/param_store.h"
#include "gui/core/text.h"

namespace {

constexpr uint8_t kCommandUnitSettings = 234;
constexpr uint8_t kCommandBrightness = 252;
constexpr uint8_t kCommandUnit = 247;
constexpr uint8_t kUnitSettingsSelector = 3;
constexpr uint8_t kSettingsMarker = 0x55;
constexpr uint8_t kCelsius = 11;
constexpr uint8_t kFahrenheit = 12;
constexpr uint8_t kNoValue = 255;

// One backlight level: the field that mirrors it, its byte in the local block, and the
// parameter-store entries for its limits.
struct Level {
  DatField received;
  uint8_t local;
  PsByte minimum;
  PsByte maximum;
};

// Index: Brightness.
constexpr Level kLevels[] = {
    {.received = df::BrightnessValue1,
     .local = kLocalBrightness1,
     .minimum = PsByte::SaverBrightnessMin,
     .maximum = PsByte::SaverBrightnessMax},
    {.received = df::BrightnessValue2,
     .local = kLocalBrightness2,
     .minimum = PsByte::OpBrightnessMin,
     .maximum = PsByte::OpBrightnessMax},
};

// Masking with 1 keeps any value inside the two-entry table: ScreenSaver picks entry 0 and
// Operating picks entry 1.
const Level& levelOf(Brightness which) { return kLevels[static_cast<uint8_t>(which) & 1]; }

}  // namespace

void DAT_SendUnitSettings() {
  // The contrast and language are read at the moment of sending, so their setters store the new
  // value first and send last.
  const uint8_t params[] = {kUnitSettingsSelector, DAT_GetContrast(), DAT_GetLanguage(), kSettingsMarker, 0};
  DIS_SendCommand(kCommandUnitSettings, params, sizeof params);
}

void DAT_ChooseLanguage(uint8_t language) {
  if (language > kLastLanguage) return;
  TXT_SetLanguage(language);
  DAT_SetLanguage(language);
  DAT_Set(df::MenuLanguage, language);
  DAT_SendUnitSettings();
}

void DAT_StoreContrast(uint8_t contrast) {
  DAT_Set(DAT_Byte(DatBlock::Local, kLocalContrast), contrast);
  DAT_Set(df::ReportedContrast, contrast);
  DAT_SendUnitSettings();
}

uint8_t DAT_BrightnessMinimum(Brightness which) { return PS_GetWithFallback(levelOf(which).minimum); }

uint8_t DAT_BrightnessMaximum(Brightness which) {
  // Raising the maximum to at least the minimum keeps the range non-empty, as std::clamp needs.
  // For example, a minimum of 20 with a stored maximum of 10 gives 20..20.
  return std::max(DAT_BrightnessMinimum(which), PS_GetWithFallback(levelOf(which).maximum));
}

uint8_t DAT_GetBrightness(Brightness which) {
  const auto level = static_cast<uint8_t>(DAT_Get(DAT_Byte(DatBlock::Local, levelOf(which).local)));
  return std::clamp(level, DAT_BrightnessMinimum(which), DAT_BrightnessMaximum(which));
}

void DAT_StoreBrightness(Brightness which, uint8_t level) {
  const Level& place = levelOf(which);
  // The level is stored and sent as given; DAT_GetBrightness applies the limits only when it is
  // read.
  DAT_Set(DAT_Byte(DatBlock::Local, place.local), level);
  DAT_Set(place.received, level);
  const uint8_t params[] = {static_cast<uint8_t>(which), level};
  DIS_SendCommand(kCommandBrightness, params, sizeof params);
}

void DAT_StoreFahrenheit(bool fahrenheit) {
  DAT_Set(df::FahrenheitUnit, fahrenheit ? 1 : 0);
  const uint8_t params[] = {fahrenheit ? kFahrenheit : kCelsius, kNoValue};
  DIS_SendCommand(kCommandUnit, params, sizeof params);
}
