// Editing the value of one coding address within the limits the controller
// sent, and the feedback after the write.
#include "data/dis_coding.h"
#include "gui/core/gui_font.h"
#include "kernel/active_object.h"
#include "menus/coding/coding_screen.h"
#include "menus/coding/coding_states.h"
#include "menus/framework/menu_screen.h"
#include "menus/framework/menu_state.h"
#include "menus/framework/menu_states.h"
#include "menus/framework/menu_value_edit.h"
#include "platform/trace.h"

namespace {

// Arrives with a new coding record; only the feedback screen handles it.
constexpr Signal kSigCodingRecord = 174;

void traceInit(const char* name, uint32_t par) {
  TRC_Printf("\n %s: %s PAR_INIT_CODIERUNG", name, par == PAR_INIT_CODIERUNG ? "==" : "!=");
}

// Back to browsing: level 2 keeps its header, level 1 draws afresh.
void backToBrowse(Hsm* me) {
  // CP_BrowseState() picks the browse state; only the parameter differs by level.
  HSM_Tran(me, &BKE_Kontrasteinstellung, CP_BrowseState(),
           CP_Level() == 2 ? PAR_INIT_CODIERUNG : kInitReturn);
}

// The editor gets the view's value and the limits of the last record, and the view takes the
// editor's value back so both agree before the first key.
void setUpEditor() {
  const CodingRecord record = DIS_CodingRecord();
  GUI_Rect r{};
  CP_EditValueRect(&r.x0, &r.y0, &r.x1, &r.y1);
  ValueEdit_Setup({.value = CP_View().value, .step = 1, .minimum = record.minimum, .maximum = record.maximum},
                  nullptr, r, &FontLarge);
  CP_View().value = ValueEdit_Get();
}

// The editor steps by 1 within the record limits; only the edit band is redrawn and flushed, and
// timer C later restores the up/down hint.
void change(bool up) {
  if (up) {
    ValueEdit_Inc();
  } else {
    ValueEdit_Dec();
  }
  CP_View().value = ValueEdit_Get();
  CP_DrawBand(CodingBand::Edit);
  CP_FlushBand();
  Menu_ShowHint(kHintContinueOk);
  Menu_ArmTimer(SIG_TIMER_C_SET, kHintTimeout);
  Menu_FlushHint();
}

// Writes the view's address and direction together with the edited value, then shows the feedback
// screen with the coding parameter.
void write(Hsm* me) {
  AO_Post(AO_TAS, SIG_TAS_FLUSH, 0);
  DIS_CodingWrite(CP_View().address, CP_View().direction, CP_View().value);
  HSM_Tran(me, &BKE_Kontrasteinstellung, &BCP_EditFeedback, PAR_INIT_CODIERUNG);
}

// Keys 0 and 6 raise, 2 and 5 lower, 1 writes, 3 returns to browsing without a write after
// CP_TakeRecord. Keys 4 and 7 stop the blinking and stay unhandled so the parent sees them.
bool edit(Hsm* me, const Event* e) {
  switch (e->sig) {
    case SIG_ENTRY:
      AO_Post(AO_TAS, SIG_TAS_ACCEL, kCodingAccel);
      return true;
    case SIG_INIT:
      setUpEditor();
      CP_StartBlink(false);
      CP_DrawScreen(e->par, CodingBand::Edit, kHintChangeUpDown);
      return true;
    case SIG_EXIT:
      CP_StopBlink();
      Menu_CommonExit();
      return true;
    case SIG_KEY0_PRESS:
    case SIG_KEY6_PRESS:
      change(true);
      return true;
    case SIG_KEY2_PRESS:
    case SIG_KEY5_PRESS:
      change(false);
      return true;
    case SIG_TIMER_C_TIMEOUT:
      Menu_ShowHint(kHintChangeUpDown);
      Menu_FlushHint();
      return true;
    case SIG_TIMER_A_TIMEOUT:
      CP_Blink();
      return true;
    case SIG_KEY1_PRESS:
      write(me);
      return true;
    case SIG_KEY3_PRESS:
      CP_TakeRecord();
      backToBrowse(me);
      return true;
    case SIG_KEY4_PRESS:
    case SIG_KEY7_PRESS:
      CP_StopBlink();
      return false;
    default:
      return false;
  }
}

// A record arriving while this screen shows is taken and its band redrawn. OK, back or the timer C
// timeout after kHintTimeout return to browsing.
bool feedback(Hsm* me, const Event* e) {
  switch (e->sig) {
    case SIG_ENTRY:
      return true;
    case SIG_INIT:
      CP_StartBlink(false);
      CP_DrawScreen(e->par, CodingBand::Plain, kHintTaken);
      Menu_ArmTimer(SIG_TIMER_C_SET, kHintTimeout);
      return true;
    case SIG_EXIT:
      CP_StopBlink();
      Menu_CommonExit();
      return true;
    case kSigCodingRecord:
      CP_TakeRecord();
      CP_DrawBand(CodingBand::Plain);
      CP_FlushBand();
      return true;
    case SIG_TIMER_A_TIMEOUT:
      CP_Blink();
      return true;
    case SIG_KEY1_PRESS:
    case SIG_KEY3_PRESS:
    case SIG_TIMER_C_TIMEOUT:
      backToBrowse(me);
      return true;
    case SIG_KEY4_PRESS:
    case SIG_KEY7_PRESS:
      CP_StopBlink();
      return false;
    default:
      return false;
  }
}

}  // namespace

StateResult BCP_EditValue(Hsm* me, const Event* e) {
  HSM_TraceState("BCP_EditValue", e->sig);
  // The trace tells whether the state was entered with PAR_INIT_CODIERUNG.
  if (e->sig == SIG_INIT) traceInit("InitEditValue", e->par);
  return edit(me, e) ? nullptr : &BMM_Menuemonitor;
}

StateResult BCP_EditFeedback(Hsm* me, const Event* e) {
  HSM_TraceState("BCP_EditFeedback", e->sig);
  if (e->sig == SIG_INIT) traceInit("InitEditFeedback", e->par);
  return feedback(me, e) ? nullptr : &BMM_Menuemonitor;
}
