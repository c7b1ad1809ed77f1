// The temperature unit of every temperature the unit shows.
#include "data/unit_settings.h"
#include "gui/core/lcd.h"
#include "menus/framework/menu_conditions.h"
#include "menus/framework/menu_list_menu.h"
#include "menus/framework/menu_screen.h"
#include "menus/framework/menu_state.h"
#include "menus/framework/menu_states.h"
#include "menus/settings/settings_states.h"

namespace {

constexpr TextId kTitle = 268;           // "Temperatureinheit"
// Indexed by line number, and drawLine masks the line with 1 so that only these two entries are
// ever read.
constexpr TextId kUnitTexts[] = {3, 4};  // "°C", "°F"
constexpr uint8_t kHelpUnit = 109;
// Space kept at the right end of the line for the marker, so the unit text ends this far left of
// the line end.
constexpr int kUnitRoom = 30;
constexpr char kMarkerOn[] = "\u2672";
constexpr char kMarkerOff[] = "\u2671";

constexpr ListMenuLine kLines[] = {
    {.text = 109, .help = kHelpUnit, .okParameter = 0},  // "Grad Celsius"
    {.text = 110, .help = kHelpUnit, .okParameter = 0},  // "Grad Fahrenheit"
};

// The stored unit decides both the marker and the starting cursor: 1 for Fahrenheit, 0 for
// Celsius.
uint8_t currentLine() { return MF_Fahrenheit() ? 1 : 0; }

void drawLine(const GUI_Rect* r, uint8_t line) {
  ListMenu_DrawLineText(r, line);
  const GUI_Rect unitRect{r->x0, r->y0, static_cast<int16_t>(r->x1 - kUnitRoom), r->y1};
  Menu_DrawText(kUnitTexts[line & 1], unitRect, kAlignRight);
  Menu_DrawString(line == currentLine() ? kMarkerOn : kMarkerOff, *r, kAlignRight);
}

void drawTitle() { Menu_DrawTitle(kTitle); }

ListMenuMemory Memory;
constexpr ListMenuDef kMenu{.lines = kLines,
                            .count = 2,
                            .layout = {0, 239, 29, 24, 2, 3},
                            .drawTitle = &drawTitle,
                            .drawLine = &drawLine,
                            .memory = &Memory};

void showCurrentUnit(uint8_t hint) {
  Memory.top = 0;
  Memory.cursor = currentLine();
  ListMenu_Init(&kMenu, kInitReturn);
  // The list init leaves the select hint in place. Any other hint replaces it and is flushed at
  // once.
  if (hint != kHintSelectUpDown) {
    ListMenu_ShowHint(&kMenu, hint);
    Menu_FlushHint();
  }
}

// Every init reselects the stored unit, so the list opens on the saved choice instead of a kept
// cursor.
void toList(Hsm* me) { HSM_Tran(me, &BKE_Kontrasteinstellung, &BTE_TemperatureinheitEinstellen, kInitFresh); }

}  // namespace

StateResult BTE_TemperatureinheitEinstellen(Hsm* me, const Event* e) {
  HSM_TraceState("BTE_TemperatureinheitEinstellen", e->sig);
  switch (e->sig) {
    case SIG_ENTRY:
      ListMenu_Enter(&kMenu);
      return nullptr;
    case SIG_INIT:
      showCurrentUnit(kHintSelectUpDown);
      return nullptr;
    case SIG_EXIT:
      ListMenu_Exit(&kMenu);
      return nullptr;
    // Up and down are handled here, and each refreshes only the content area.
    case SIG_KEY0_PRESS:
      BMM_ListUp();
      LCD_RefreshArea(&kContentRect);
      return nullptr;
    case SIG_KEY2_PRESS:
      BMM_ListDown();
      LCD_RefreshArea(&kContentRect);
      return nullptr;
    case SIG_KEY1_PRESS:
      // Stores the unit at once: cursor 1 means Fahrenheit, anything else Celsius.
      DAT_StoreFahrenheit(BMM_ListCursor() == 1);
      HSM_Tran(me, &BKE_Kontrasteinstellung, &BTE_TemperatureinheitFeedback, kInitFresh);
      return nullptr;
    case SIG_KEY3_PRESS:
      HSM_Tran(me, &BKE_Kontrasteinstellung, &BEM_EinstellungenMenue, kInitReturn);
      return nullptr;
    default:
      break;
  }
  if (ListMenu_Handle(me, e, &kMenu)) return nullptr;
  return &BMM_Menuemonitor;
}

StateResult BTE_TemperatureinheitFeedback(Hsm* me, const Event* e) {
  HSM_TraceState("BTE_TemperatureinheitFeedback", e->sig);
  switch (e->sig) {
    case SIG_ENTRY:
      ListMenu_Enter(&kMenu);
      return nullptr;
    case SIG_INIT:
      // The list is redrawn from the stored unit, so the marker already shows the new choice.
      showCurrentUnit(kHintTaken);
      Menu_ArmTimer(SIG_TIMER_C_SET, kHintTimeout);
      return nullptr;
    case SIG_EXIT:
      ListMenu_Exit(&kMenu);
      return nullptr;
    case SIG_KEY3_PRESS:
    case SIG_KEY1_PRESS:
    case SIG_TIMER_C_TIMEOUT:
      toList(me);
      return nullptr;
    default:
      // Every other event, the arrows included, goes to the menu monitor, and the list handler is
      // never asked, so the cursor cannot move during the feedback.
      return &BMM_Menuemonitor;
  }
}
