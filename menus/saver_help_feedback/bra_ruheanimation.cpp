// The screen saver: two opposite quarter circles that turn slowly.
#include "gui/core/gui.h"
#include "gui/core/lcd.h"
#include "kernel/app.h"
#include "menus/framework/menu_screen.h"
#include "menus/framework/menu_state.h"
#include "menus/framework/menu_states.h"
#include "menus/saver_help_feedback/saver_figure.h"

namespace {

constexpr uint8_t kStepDegrees = 2;
constexpr uint32_t kFrameTicks = 2;
constexpr uint32_t kHelpKeyOverview = 17;

void drawFrame() {
  // The current angle is drawn while the next one is stored. Past 180 it wraps, so 180 is followed
  // by 2, not 0.
  const int a = MEN_SaverAngle();
  int next = a + kStepDegrees;
  if (next > 180) next -= 180;
  MEN_SetSaverAngle(static_cast<uint32_t>(next));
  // A new frame is drawn every two ticks of timer A until exit stops the timer.
  Menu_ArmTimer(SIG_TIMER_A_SET, kFrameTicks);
  SAV_ShowFigure(a);
}

void wakeUp(Hsm* me) {
  SYS_SetScreenSaverRequest(0);
  // Any of these keys ends the saver and opens the basic display fresh.
  HSM_Tran(me, &BMM_Menuemonitor, &BGA_Grundanzeige, kInitFresh);
}

void openKeyOverview(Hsm* me) {
  SYS_SetScreenSaverRequest(0);
  // Topic 17 is opened, and the token then sent makes help return to the basic display rather than
  // to the saver.
  HSM_Tran(me, &BKE_Kontrasteinstellung, &BHA_Hilfeanzeige, kHelpKeyOverview);
  HSM_Send(me, SIG_MENU_INTERNAL_6, MEN_StateToken(&BGA_Grundanzeige));
  Menu_BacklightOperating();
}

}  // namespace

StateResult BRA_RuheAnimation(Hsm* me, const Event* e) {
  HSM_TraceState("BRA_RuheAnimation", e->sig);
  switch (e->sig) {
    case SIG_ENTRY:
      return nullptr;
    case SIG_INIT:
      SAV_ClearScreen();
      drawFrame();
      return nullptr;
    case SIG_EXIT:
      SAV_ForgetFigure();
      Menu_CommonExit();
      // Stopping timer A prevents a late frame after the saver is gone.
      Menu_ArmTimer(SIG_TIMER_A_SET, 0);
      return nullptr;
    case SIG_TIMER_A_TIMEOUT:
      drawFrame();
      return nullptr;
    case SIG_KEY3_PRESS:
    case SIG_KEY0_PRESS:
    case SIG_KEY5_PRESS:
    case SIG_KEY2_PRESS:
    case SIG_KEY6_PRESS:
    case SIG_KEY1_PRESS:
    case SIG_KEY4_PRESS:
      wakeUp(me);
      return nullptr;
    case SIG_MENU_MONITOR_REQUEST:
      openKeyOverview(me);
      return nullptr;
    case SIG_MENU_TICK:
      Menu_RedrawInPlace(me, &BGA_Grundanzeige, kInitFresh);
      return nullptr;
    default:
      // Unhandled signals go to the basic display, which is this state's parent.
      return &BGA_Grundanzeige;
  }
}
