// The time and date list of the settings menu: the unit's clock as it runs.
#include "gui/core/lcd.h"
#include "kernel/timer_task.h"
#include "menus/framework/menu_list_menu.h"
#include "menus/framework/menu_screen.h"
#include "menus/framework/menu_state.h"
#include "menus/framework/menu_states.h"
#include "menus/settings/bud_clock.h"
#include "menus/settings/settings_states.h"

namespace {

constexpr TextId kTitle = 273;     // "Uhrzeit / Datum"
constexpr TextId kTextTime = 272;  // "Uhrzeit"
constexpr TextId kTextDate = 65;   // "Datum"
constexpr uint8_t kHelpClock = 105;
// Job 2 answered: the clock data came in.
constexpr Signal kSigClockData = 176;

// OK on either line opens its dialog with init parameter 0; both lines share help kHelpClock.
constexpr ListMenuLine kLines[] = {
    {.text = kTextTime, .target = &BUD_UhrzeitDialog, .help = kHelpClock, .okParameter = 0},
    {.text = kTextDate, .target = &BUD_DatumDialog, .help = kHelpClock, .okParameter = 0},
};

void drawLine(const GUI_Rect* r, uint8_t line) {
  ListMenu_DrawLineText(r, line);
  DateTime now{};
  DTM_GetDateTime(&now);
  char value[24];
  if (line == 0) {
    BUD_FormatTime(now, value, sizeof value);
  } else {
    BUD_FormatDate(now, value, sizeof value);
  }
  Menu_DrawString(value, *r, kAlignRight);
}

void drawTitle() { Menu_DrawTitle(kTitle); }

ListMenuMemory Memory;
constexpr ListMenuDef kMenu{.lines = kLines,
                            .count = 2,
                            .layout = {0, 239, 29, 24, 2, 4},
                            .drawTitle = &drawTitle,
                            .drawLine = &drawLine,
                            .memory = &Memory};

void redrawList() {
  BMM_ListDraw();
  LCD_RefreshArea(&kContentRect);
}

}  // namespace

StateResult BUD_UhrzeitDatumMenue(Hsm* me, const Event* e) {
  // The entry trace carries the module's older name.
  HSM_TraceState(e->sig == SIG_ENTRY ? "BUD_DatumUhrzeitMenue" : "BUD_UhrzeitDatumMenue", e->sig);
  switch (e->sig) {
    // The settings flow is set before the list handles SIG_INIT, so both dialogs opened from here
    // lead back to this list.
    case SIG_INIT:
      BUD_SetFlow(ClockFlow::Settings);
      break;
    case SIG_KEY3_PRESS:
      HSM_Tran(me, &BKE_Kontrasteinstellung, &BEM_EinstellungenMenue, kInitReturn);
      return nullptr;
    // The menu tick and the clock answer redraw the list and send only the content area, keeping
    // the shown clock current.
    case SIG_MENU_TICK:
    case kSigClockData:
      redrawList();
      return nullptr;
    default:
      break;
  }
  // List lifecycle first, then list keys; anything left goes to BMM_Menuemonitor.
  if (ListMenu_HandleLifecycle(&kMenu, e)) return nullptr;
  if (ListMenu_Handle(me, e, &kMenu)) return nullptr;
  return &BMM_Menuemonitor;
}
