// The event queue viewer, opened by holding OK on the main menu: for each
// active object slot how full its queue has ever been, and its capacity.
// A mark that equals the capacity means events were lost. The factory's
// labels are German in every language.
#include <cstdio>

#include "gui/core/gui.h"
#include "gui/core/lcd.h"
#include "kernel/active_object.h"
#include "menus/framework/menu_list.h"
#include "menus/framework/menu_screen.h"
#include "menus/framework/menu_state.h"
#include "menus/framework/menu_states.h"

namespace {

constexpr const char* kTitle = "Event-Fifopuffer";
constexpr const char* kSlotNames[] = {"DataFlash", "Bedienung",     "Displaybeleuchtung", "Tastatur",
                                      "Timer",     "Kommunikation", "Nicht definiert",    "Nicht definiert"};
constexpr uint8_t kSlots = sizeof kSlotNames / sizeof kSlotNames[0];
static_assert(kSlots == kActiveObjectCount);
constexpr ListLayout kLayout{.x0 = 0, .x1 = 239, .y0 = 29, .lineHeight = 24, .lineGap = 2, .linesPerPage = 4};

void drawSlot(const GUI_Rect* r, uint8_t slot) {
  Menu_DrawString(kSlotNames[slot], *r, kAlignLeft);
  char fill[12];
  std::snprintf(fill, sizeof fill, "%u/%u", static_cast<unsigned>(AO_GetMaxFill(slot)),
                static_cast<unsigned>(AO_GetQueueSize(slot)));
  Menu_DrawString(fill, *r, kAlignRight);
}

void enter() {
  for (uint8_t slot = 0; slot < kSlots; ++slot) BMM_ListSetLine(slot, &drawSlot);
  BMM_ListSetCount(kSlots);
  BMM_ListSetLayout(kLayout);
}

void drawScreen() {
  GUI_ClearScreen();
  Menu_DrawTitleString(kTitle, kAlignLeft);
  Menu_DrawTitleLine();
  BMM_ListDraw();
  Menu_ShowHint(kHintNone);
  LCD_Refresh();
}

void sendList() {
  const GUI_Rect area = BMM_ListArea();
  LCD_RefreshArea(&area);
}

}  // namespace

StateResult BTR_FifoBufferMenue(Hsm* me, const Event* e) {
  HSM_TraceState("BTR_FifoBufferMenue", e->sig);
  switch (e->sig) {
    case SIG_ENTRY:
      enter();
      return nullptr;
    case SIG_INIT:
      drawScreen();
      return nullptr;
    case SIG_EXIT:
      Menu_CommonExit();
      return nullptr;
    case SIG_KEY0_PRESS:
      if (BMM_ListUp()) sendList();
      return nullptr;
    case SIG_KEY2_PRESS:
      if (BMM_ListDown()) sendList();
      return nullptr;
    case SIG_MENU_TICK:  // the marks go on rising while the viewer is open
      BMM_ListDraw();
      sendList();
      return nullptr;
    case SIG_KEY1_PRESS:
    case SIG_KEY3_PRESS:
      HSM_Tran(me, &BKE_Kontrasteinstellung, &BGM_Grundmenue, kInitFresh);
      return nullptr;
    default:
      return &BMM_Menuemonitor;
  }
}
