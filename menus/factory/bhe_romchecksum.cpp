// The check word screen of the end test: the seed first, then the check
// word the platform computes.
#include <cstdio>

#include "gui/core/gui.h"
#include "gui/core/lcd.h"
#include "menus/factory/factory_test.h"
#include "menus/framework/menu_screen.h"
#include "menus/framework/menu_states.h"
#include "platform/rom_check.h"

namespace {

constexpr TextId kTextCheckWord = 57;  // "Checksumme"

// In the normal font: "0x" and four digits of the large font are wider
// than the field.
void showWord(uint16_t word) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%04X", static_cast<unsigned>(word));
  FAC_ShowInField(&FontNormal, text);
}

void drawScreen() {
  GUI_ClearScreen();
  Menu_DrawTitle(kTextCheckWord);
  Menu_DrawTitleLine();
  Menu_ShowHint(kHintSelectUpDown);
  const GUI_Rect& f = kFactoryFieldFrame;
  GUI_DrawFrame(f.x0, f.y0, f.x1, f.y1);
  LCD_Refresh();
}

}  // namespace

StateResult BHE_RomChecksum(Hsm* /*me*/, const Event* e) {
  HSM_TraceState("BHE_RomChecksum", e->sig);
  switch (e->sig) {
    case SIG_ENTRY:
      return nullptr;
    case SIG_INIT:
      drawScreen();
      showWord(kCheckWordSeed);
      showWord(FAC_ComputeCheckWord());
      return nullptr;
    case SIG_EXIT:
      Menu_CommonExit();
      return nullptr;
    default:
      return &BHE_HerstellerEndkontrolle;
  }
}
