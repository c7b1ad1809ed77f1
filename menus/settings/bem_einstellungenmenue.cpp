// The settings menu of the main menu: the unit's own settings and the
// entries to the settings of a heating circuit.
#include <cstdio>

#include "gui/core/lcd.h"
#include "kernel/active_object.h"
#include "menus/circuit_settings/circuit_settings_states.h"
#include "menus/framework/menu_list_menu.h"
#include "menus/framework/menu_screen.h"
#include "menus/framework/menu_state.h"
#include "menus/framework/menu_states.h"
#include "menus/settings/settings_states.h"

namespace {

constexpr TextId kTitle = 79;              // "Einstellungen"
constexpr TextId kTextLanguage = 255;      // "Sprache"
constexpr TextId kTextLanguageCode = 393;  // "DE"

// The circuit selection opens its target once it has it.
void chooseCircuitForName() {
  // This hook runs on the labelling line's OK and posts the state token of the labelling dialog.
  // The reset hook below does the same with the circuit's basic setting.
  AO_Post(AO_BED, SIG_MENU_INTERNAL_7, MEN_StateToken(&BBHK_BeschriftungDialog));
}
void chooseCircuitForReset() {
  AO_Post(AO_BED, SIG_MENU_INTERNAL_7, MEN_StateToken(&BHKG_HKGrundeinstellung));
}

// Both circuit lines open the same selection state. Only their beforeOk hooks differ, and the hook
// is what tells the selection which target to open.
constexpr ListMenuLine kLines[] = {
    {.text = 273, .target = &BUD_UhrzeitDatumMenue, .help = 105},  // "Uhrzeit / Datum"
    {.text = kTextLanguage, .target = &BES_EinstellungSprache, .help = 106},
    {.text = 154, .target = &BEK_EinstellungKontrast, .help = 107},          // "Kontrast"
    {.text = 128, .target = &BHM_HelligkeitMenue, .help = 108},              // "Helligkeit"
    {.text = 268, .target = &BTE_TemperatureinheitEinstellen, .help = 109},  // "Temperatureinheit"
    {.text = 119,                                                            // "Heizkreisbeschriftung"
     .target = &BHKW_HKWahl,
     .help = 110,
     .beforeOk = &chooseCircuitForName},
    {.text = 111,  // "Grundeinstellung"
     .target = &BHKW_HKWahl,
     .help = 111,
     .beforeOk = &chooseCircuitForReset},
};
// This must match the position of the language line in kLines, because drawLine adds the language
// code only on this line.
constexpr uint8_t kLanguageLine = 1;

void drawLine(const GUI_Rect* r, uint8_t line) {
  if (line != kLanguageLine) return ListMenu_DrawLineText(r, line);
  // Joins label and code, for example "Sprache DE". Together they hold at most 63 + 1 + 15 = 79
  // characters, so the 96-byte buffer never truncates.
  char label[64];
  char code[16];
  TXT_GetText(kTextLanguage, label, sizeof label);
  TXT_GetText(kTextLanguageCode, code, sizeof code);
  char text[96];
  std::snprintf(text, sizeof text, "%s %s", label, code);
  Menu_DrawString(text, *r, kAlignLeft);
}

void drawTitle() { Menu_DrawTitle(kTitle); }

ListMenuMemory Memory;
// count must equal the number of entries in kLines.
constexpr ListMenuDef kMenu{.lines = kLines,
                            .count = 7,
                            .layout = {0, 239, 29, 24, 2, 4},
                            .drawTitle = &drawTitle,
                            .drawLine = &drawLine,
                            .memory = &Memory};

}  // namespace

StateResult BEM_EinstellungenMenue(Hsm* me, const Event* e) {
  HSM_TraceState("BEM_EinstellungenMenue", e->sig);
  // The list menu gets lifecycle events first, and an event it takes goes no further.
  if (ListMenu_HandleLifecycle(&kMenu, e)) return nullptr;
  switch (e->sig) {
    case SIG_KEY3_PRESS:
      // Back returns to the main menu with a return init.
      HSM_Tran(me, &BKE_Kontrasteinstellung, &BGM_Grundmenue, kInitReturn);
      return nullptr;
    // Each menu tick redraws the list and refreshes only the content area.
    case SIG_MENU_TICK:
      BMM_ListDraw();
      LCD_RefreshArea(&kContentRect);
      return nullptr;
    default:
      break;
  }
  if (ListMenu_Handle(me, e, &kMenu)) return nullptr;
  return &BMM_Menuemonitor;
}
