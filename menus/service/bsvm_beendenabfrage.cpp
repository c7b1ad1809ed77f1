// "Service beenden?": the contractor ends service mode by hand. The end
// itself is the menu monitor's, the same as after the service timeout.
#include "gui/core/gui.h"
#include "gui/core/lcd.h"
#include "menus/framework/menu_query.h"
#include "menus/framework/menu_screen.h"
#include "menus/framework/menu_state.h"
#include "menus/framework/menu_states.h"
#include "menus/service/service_states.h"

namespace {

constexpr TextId kTitle = 227;     // "Service"
constexpr TextId kQuestion = 228;  // "Service beenden?"
// Higher than the other yes/no screens: the question stands alone.
constexpr AnswerToggle kToggle{.box = {74, 54, 164, 104}};

bool Yes;

void drawScreen(bool framed, uint8_t hint) {
  GUI_ClearScreen();
  Menu_DrawTitle(kTitle);
  Menu_DrawTitleLine();
  Query_DrawQuestion(kToggle, kQuestion, Yes, framed, hint);
}

void toServiceMenu(Hsm* me) { HSM_Tran(me, &BKE_Kontrasteinstellung, &BSVM_Servicemenue, kInitReturn); }

}  // namespace

StateResult BSVM_BeendenAbfrage(Hsm* me, const Event* e) {
  HSM_TraceState("BSVM_BeendenAbfrage", e->sig);
  if (Query_HandleToggle(e, kToggle, &Yes)) return nullptr;
  switch (e->sig) {
    case SIG_ENTRY:
      return nullptr;
    case SIG_INIT:
      if (e->par == kInitFresh) Yes = false;
      drawScreen(true, kHintSelectUpDown);
      return nullptr;
    case SIG_EXIT:
      Menu_CommonExit();
      return nullptr;
    case SIG_KEY1_PRESS:
      if (Yes) {
        HSM_Tran(me, &BKE_Kontrasteinstellung, &BSVM_ServiceBeendenFeedback, 0);
      } else {
        toServiceMenu(me);
      }
      return nullptr;
    case SIG_KEY3_PRESS:
      toServiceMenu(me);
      return nullptr;
    default:
      return &BMM_Menuemonitor;
  }
}

StateResult BSVM_ServiceBeendenFeedback(Hsm* me, const Event* e) {
  HSM_TraceState("BSVM_ServiceBeendenFeedback", e->sig);
  switch (e->sig) {
    case SIG_ENTRY:
      return nullptr;
    case SIG_INIT:
      drawScreen(false, kHintTaken);
      Menu_ArmTimer(SIG_TIMER_C_SET, kHintTimeout);
      return nullptr;
    case SIG_EXIT:
      Menu_CommonExit();
      return nullptr;
    // The menu key too: it would only open the main menu of a service mode
    // that has just been ended.
    case SIG_KEY0_PRESS:
    case SIG_KEY1_PRESS:
    case SIG_KEY2_PRESS:
    case SIG_KEY3_PRESS:
    case SIG_KEY4_PRESS:
    case SIG_KEY5_PRESS:
    case SIG_KEY6_PRESS:
    case SIG_TIMER_C_TIMEOUT:
      HSM_Send(me, SIG_MENU_INTERNAL_144);
      return nullptr;
    default:
      return &BMM_Menuemonitor;
  }
}
