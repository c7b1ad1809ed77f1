// Resetting the coding to the controller's basic settings: a yes/no query
// and its feedback, both returning to the group menu they came from.
#include "data/coding_fields.h"
#include "data/dis_coding.h"
#include "gui/core/gui.h"
#include "gui/core/lcd.h"
#include "menus/coding/coding_screen.h"
#include "menus/coding/coding_states.h"
#include "menus/framework/menu_query.h"
#include "menus/framework/menu_screen.h"
#include "menus/framework/menu_state.h"
#include "menus/framework/menu_states.h"

namespace {

constexpr TextId kTextBasicSettings = 111;  // "Grundeinstellung"
constexpr TextId kTextActivate = 12;        // "Aktivieren?"
constexpr TextId kTextCod1 = 59;            // "Cod.1"
constexpr TextId kTextCod2 = 60;            // "Cod.2"

bool Yes;

void drawScreen(bool framed, uint8_t hint) {
  GUI_ClearScreen();
  Menu_DrawTitle(kTextBasicSettings);
  Menu_DrawTitleRight(CP_Level() == 2 ? kTextCod2 : kTextCod1);
  Menu_DrawTitleLine();
  Query_DrawQuestion(kYesNoToggle, kTextActivate, Yes, framed, hint);
}

void backToGroups(Hsm* me) { HSM_Tran(me, &BKE_Kontrasteinstellung, CP_GroupMenu(CP_Level()), kInitReturn); }

bool query(Hsm* me, const Event* e) {
  if (Query_HandleToggle(e, kYesNoToggle, &Yes)) return true;
  switch (e->sig) {
    case SIG_ENTRY:
      return true;
    case SIG_INIT:
      if (e->par == kInitFresh) Yes = false;
      drawScreen(true, kHintSelectUpDown);
      return true;
    case SIG_EXIT:
      Menu_CommonExit();
      return true;
    case SIG_KEY1_PRESS:
      if (!Yes) {
        backToGroups(me);
        return true;
      }
      DIS_CodingReset();
      HSM_Tran(me, &BKE_Kontrasteinstellung, &BCPM_Feedback, 0);
      return true;
    case SIG_KEY3_PRESS:
      backToGroups(me);
      return true;
    default:
      return false;
  }
}

bool feedback(Hsm* me, const Event* e) {
  switch (e->sig) {
    case SIG_ENTRY:
      return true;
    case SIG_INIT:
      drawScreen(false, kHintTaken);
      Menu_ArmTimer(SIG_TIMER_C_SET, kHintTimeout);
      return true;
    case SIG_EXIT:
      Menu_CommonExit();
      return true;
    case SIG_KEY1_PRESS:
    case SIG_KEY3_PRESS:
    case SIG_TIMER_C_TIMEOUT:
      backToGroups(me);
      return true;
    default:
      return false;
  }
}

}  // namespace

StateResult BCPM_Grundeinstellung(Hsm* me, const Event* e) {
  HSM_TraceState("BCPM_Grundeinstellung", e->sig);
  return query(me, e) ? nullptr : &BMM_Menuemonitor;
}

StateResult BCPM_Feedback(Hsm* me, const Event* e) {
  HSM_TraceState("BCPM_Feedback", e->sig);
  return feedback(me, e) ? nullptr : &BMM_Menuemonitor;
}
