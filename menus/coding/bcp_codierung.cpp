// Browsing a group's coding addresses. The arrows step the shown address at
// once; the controller is asked only when the key is let go, and answers
// with the nearest address that exists in the browse direction.
#include "data/coding_fields.h"
#include "data/dis_coding.h"
#include "kernel/active_object.h"
#include "menus/coding/coding_screen.h"
#include "menus/coding/coding_states.h"
#include "menus/framework/menu_screen.h"
#include "menus/framework/menu_state.h"
#include "menus/framework/menu_states.h"
#include "platform/trace.h"

namespace {

constexpr Signal kSigCodingRecord = 174;

// One read at a time: with two reads of the coding job on their way the
// link takes the first answer for the second request and drops the
// second answer, and the browse would end on an address the user left.
void askForShownAddress() {
  CodingView& view = CP_View();
  view.stepped = false;
  view.readWanted = DIS_CodingRequestUnderWay();
  if (!view.readWanted) DIS_CodingRead(view.address, view.direction);
}

void start(uint32_t par) {
  CP_BrowseLinkOn();
  CodingView& view = CP_View();
  if (par == kInitFresh) {
    view = CodingView{.address = 0,
                      .direction = df::kCodingUpward,
                      .value = 0,
                      .hasValue = false,
                      .stepped = false,
                      .readWanted = false};
    DIS_CodingRead(view.address, view.direction);
  } else if (view.readWanted) {
    askForShownAddress();
  } else if (DIS_CodingRecordValid()) {
    // An answer may have come while another screen (help) was shown.
    CP_TakeRecord();
  }
  CP_StartBlink(par == kInitFresh);
  CP_DrawScreen(par, CodingBand::Browse, kHintSelectUpDown);
}

void step(bool up) {
  CodingView& view = CP_View();
  view.address = static_cast<uint8_t>(up ? view.address + 1 : view.address - 1);
  view.direction = up ? df::kCodingUpward : df::kCodingDownward;
  view.hasValue = false;
  view.stepped = true;
  CP_RedrawBody(CodingBand::Browse, false);
  Menu_ShowHint(kHintContinueOk);
  Menu_ArmTimer(SIG_TIMER_C_SET, kHintTimeout);
  Menu_FlushHint();
}

void takeRecord() {
  CodingView& view = CP_View();
  if (view.stepped) {
    // A key is held: its release asks for the address it ends on.
    view.readWanted = false;
    return;
  }
  if (view.readWanted) {
    // The answer to an address already left: ask for the shown one now.
    askForShownAddress();
    return;
  }
  CP_TakeRecord();
  CP_RedrawBody(CodingBand::Browse, CP_Level() == 1);
}

void edit(Hsm* me) {
  AO_Post(AO_TAS, SIG_TAS_FLUSH, 0);
  if (!CP_RecordEditable()) return;
  CP_TakeRecord();
  HSM_Tran(me, &BKE_Kontrasteinstellung, &BCP_EditValue, PAR_INIT_CODIERUNG);
}

// True when the event was handled.
bool browse(Hsm* me, const Event* e) {
  switch (e->sig) {
    case SIG_ENTRY:
      return true;
    case SIG_INIT:
      start(e->par);
      return true;
    case SIG_EXIT:
      CP_StopBlink();
      CP_BrowseLinkOff();
      return true;
    case SIG_KEY0_PRESS:
    case SIG_KEY6_PRESS:
      step(true);
      return true;
    case SIG_KEY2_PRESS:
    case SIG_KEY5_PRESS:
      step(false);
      return true;
    case SIG_KEY0_RELEASE:
    case SIG_KEY2_RELEASE:
    case SIG_KEY5_RELEASE:
    case SIG_KEY6_RELEASE:
      askForShownAddress();
      return true;
    case kSigCodingRecord:
      takeRecord();
      return true;
    case SIG_TIMER_C_TIMEOUT:
      Menu_ShowHint(kHintSelectUpDown);
      Menu_FlushHint();
      return true;
    case SIG_TIMER_A_TIMEOUT:
      CP_Blink();
      return true;
    case SIG_KEY1_PRESS:
      edit(me);
      return true;
    case SIG_KEY3_PRESS:
      CP_StopBlink();
      HSM_Tran(me, &BKE_Kontrasteinstellung, CP_GroupMenu(CP_Level()), kInitReturn);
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

StateResult BCP_Codierung_1(Hsm* me, const Event* e) {
  HSM_TraceState("BCP_Codierung_1", e->sig);
  return browse(me, e) ? nullptr : &BMM_Menuemonitor;
}

StateResult BCP_Codierung_2(Hsm* me, const Event* e) {
  HSM_TraceState("BCP_Codierung_2", e->sig);
  if (e->sig == SIG_INIT)
    TRC_Printf(e->par == PAR_INIT_CODIERUNG ? "\n InitCodierung 2: == PAR_INIT_CODIERUNG"
                                            : "\n InitCodierung 2: != PAR_INIT_CODIERUNG");
  return browse(me, e) ? nullptr : &BMM_Menuemonitor;
}
