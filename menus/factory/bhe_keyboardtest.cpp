// The key test of the end test: each key shows its test code in the field.
// Up and Down belong to the ring of test screens and show nothing.
#include "gui/core/gui.h"
#include "gui/core/lcd.h"
#include "menus/factory/factory_test.h"
#include "menus/framework/menu_screen.h"
#include "menus/framework/menu_states.h"

namespace {

constexpr TextId kTextKey = 262;  // "Taste"

struct KeyCode {
  Signal press;
  const char* code;
};

constexpr KeyCode kCodes[] = {
    {.press = SIG_KEY3_PRESS, .code = "01"},  // Back
    {.press = SIG_KEY5_PRESS, .code = "03"},  // Left
    {.press = SIG_KEY1_PRESS, .code = "04"},  // OK
    {.press = SIG_KEY6_PRESS, .code = "05"},  // Right
    {.press = SIG_KEY7_PRESS, .code = "07"},  // Help
    {.press = SIG_KEY4_PRESS, .code = "08"},  // Menu
};

const char* codeOf(Signal sig) {
  for (const KeyCode& k : kCodes)
    if (k.press == sig) return k.code;
  return nullptr;
}

void drawScreen() {
  GUI_ClearScreen();
  Menu_DrawTitle(kTextKey);
  Menu_DrawTitleLine();
  const GUI_Rect& f = kFactoryFieldFrame;
  GUI_DrawFrame(f.x0, f.y0, f.x1, f.y1);
  LCD_Refresh();
}

}  // namespace

StateResult BHE_Keyboardtest(Hsm* /*me*/, const Event* e) {
  HSM_TraceState("BHE_Keyboardtest", e->sig);
  switch (e->sig) {
    case SIG_ENTRY:
      return nullptr;
    case SIG_INIT:
      drawScreen();
      return nullptr;
    case SIG_EXIT:
      Menu_CommonExit();
      return nullptr;
    default:
      break;
  }
  // Back shows its code here instead of ending the test.
  if (const char* code = codeOf(e->sig)) {
    FAC_ShowInField(&FontLarge, code);
    return nullptr;
  }
  return &BHE_HerstellerEndkontrolle;
}
