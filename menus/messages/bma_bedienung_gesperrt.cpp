// "Bedienung gesperrt": the controller has locked operation at this unit;
// keys that would open a menu explain it for four seconds.
#include "gui/core/gui.h"
#include "gui/core/lcd.h"
#include "menus/framework/menu_screen.h"
#include "menus/framework/menu_state.h"
#include "menus/framework/menu_states.h"
#include "menus/messages/message_common.h"
#include "menus/messages/messages_states.h"

namespace {

constexpr TextId kTextOperationLocked = 33;  // "Bedienung gesperrt"

// The state to go back to when the lock screen is left. It is recorded on init and can be replaced
// by a token in SIG_MENU_INTERNAL_6.
StateHandler ReturnState;

// Arms timer C for kHintTimeout, so the screen also leaves by itself when the timer expires.
void draw() {
  GUI_ClearScreen();
  MSG_DrawMessageText(kTextOperationLocked, kContentRect, true);
  Menu_ShowHint(kHintBackWith);
  Menu_ArmTimer(SIG_TIMER_C_SET, kHintTimeout);
  LCD_Refresh();
}

}  // namespace

// Parent state. Init records the return state before entering the display state, because the
// display leaves to whatever is stored here. Unhandled events go to BMM_Menuemonitor.
StateResult BMA_BedienungGesperrt(Hsm* me, const Event* e) {
  HSM_TraceState("BMA_BedienungGesperrt", e->sig);
  switch (e->sig) {
    case SIG_ENTRY:
      return nullptr;
    case SIG_INIT:
      ReturnState = MEN_LastBelowMonitor();
      HSM_InitTran(me, &BMA_BedienungGesperrtAnzeige, e->par);
      return nullptr;
    case SIG_EXIT:
      Menu_CommonExit();
      return nullptr;
    case SIG_MENU_INTERNAL_6:
      ReturnState = MEN_StateFromToken(e->par);
      return nullptr;
    default:
      return &BMM_Menuemonitor;
  }
}

StateResult BMA_BedienungGesperrtAnzeige(Hsm* me, const Event* e) {
  HSM_TraceState("BMA_BedienungGesperrtAnzeige", e->sig);
  switch (e->sig) {
    case SIG_ENTRY:
      return nullptr;
    case SIG_INIT:
      draw();
      return nullptr;
    case SIG_EXIT:
      Menu_CommonExit();
      return nullptr;
    // Any of the seven keys, or the timer C timeout, leaves to the recorded state with a redraw
    // init. A key press therefore never reaches the menu it was meant for.
    case SIG_KEY3_PRESS:
    case SIG_KEY0_PRESS:
    case SIG_KEY5_PRESS:
    case SIG_KEY2_PRESS:
    case SIG_KEY6_PRESS:
    case SIG_KEY1_PRESS:
    case SIG_KEY4_PRESS:
    case SIG_TIMER_C_TIMEOUT:
      MSG_Leave(me, ReturnState, kInitRedraw);
      return nullptr;
    default:
      return &BMA_BedienungGesperrt;
  }
}
