// Filling and venting of the heating water, the twin functions of the
// commissioning menu. Each is one row of a table (texts, the controller's
// service function, the flag of the data image); the six states hand
// their events to the three handlers below with their row.
//
// The container waits for the controller's state block and decides: the
// function runs already, or the question whether to start it. While the
// function runs, the screen stays until OK or Back end it or the
// controller reports it ended; it keeps the idle and service time-outs
// away, since the controller fills or vents only while it is shown.
#include "data/data_fields.h"
#include "data/dis_jobs.h"
#include "data/dis_write.h"
#include "gui/core/gui.h"
#include "gui/core/lcd.h"
#include "menus/framework/menu_screen.h"
#include "menus/framework/menu_state.h"
#include "menus/framework/menu_states.h"
#include "menus/messages/busy_animation.h"
#include "menus/messages/wait_screen.h"
#include "menus/service/function_query.h"
#include "menus/service/service_states.h"

namespace {

constexpr uint8_t kFunctionOn = 0xFF;
constexpr uint8_t kFunctionOff = 0;
constexpr uint8_t kStateBlockJob = 15;
constexpr Signal kSigStateBlock = 181;         // job 15 answered
constexpr uint32_t kRecheckTicks = 200;        // 20 s
constexpr TextId kTextServiceFunctions = 229;  // "Servicefunktionen"
constexpr TextId kTextActive = 11;             // "Aktiv"
constexpr GUI_Rect kActiveRect{0, 28, 239, 131};

struct WaterFunction {
  WaitScreen wait;
  TextId question;
  uint8_t function;
  DatField flag;
  StateHandler container;
  StateHandler query;
  StateHandler active;
};

void drawServiceFunctionsTitle() { Menu_DrawTitle(kTextServiceFunctions); }

void startFilling(Hsm* me);
void startVenting(Hsm* me);
void readStateBlock();

constexpr WaitScreen waitFor(TextId title) {
  return {.title = title,
          .request = &readStateBlock,
          .onBack = &SVC_ToCommissioningMenu,
          .onLimit = &SVC_ToCommissioningMenu};
}

constexpr WaterFunction kFilling{.wait = waitFor(36),
                                 .question = 38,  // "Befüllung aktivieren?"
                                 .function = 13,
                                 .flag = df::FillingActive,
                                 .container = &BBF_Befuellung,
                                 .query = &BBF_BefuellungAbfrage,
                                 .active = &BBF_BefuellungAktiv};
constexpr WaterFunction kVenting{.wait = waitFor(81),
                                 .question = 82,  // "Entlüftung aktivieren?"
                                 .function = 14,
                                 .flag = df::VentingActive,
                                 .container = &BEG_Entlueftung,
                                 .query = &BEG_EntlueftungAbfrage,
                                 .active = &BEG_EntlueftungAktiv};

constexpr FunctionQuery kFillingQuery{.drawTitle = &drawServiceFunctionsTitle,
                                      .question = kFilling.question,
                                      .onYes = &startFilling,
                                      .parent = &BBF_Befuellung};
constexpr FunctionQuery kVentingQuery{.drawTitle = &drawServiceFunctionsTitle,
                                      .question = kVenting.question,
                                      .onYes = &startVenting,
                                      .parent = &BEG_Entlueftung};

void readStateBlock() { DIS_Request(kStateBlockJob); }

void sendFunction(const WaterFunction& f, uint8_t state) { DIS_SendServiceFunction(f.function, state); }

void start(Hsm* me, const WaterFunction& f) {
  sendFunction(f, kFunctionOn);
  DAT_Set(f.flag, 1);
  HSM_Tran(me, f.container, f.active, kInitFresh);
}

void startFilling(Hsm* me) { start(me, kFilling); }
void startVenting(Hsm* me) { start(me, kVenting); }

StateResult container(Hsm* me, const Event* e, const WaterFunction& f) {
  switch (e->sig) {
    case SIG_INIT:
      if (DAT_Flag(f.flag) == 0) break;
      HSM_InitTran(me, f.active, kInitFresh);
      return nullptr;
    case kSigStateBlock:
      // Only the waiting screen gets here: the answer decides.
      Busy_Stop();
      Menu_ArmTimer(SIG_TIMER_C_SET, 0);
      HSM_Tran(me, f.container, DAT_Flag(f.flag) != 0 ? f.active : f.query, kInitFresh);
      return nullptr;
    default:
      break;
  }
  if (WS_Handle(me, e, f.wait)) return nullptr;
  return &BMM_Menuemonitor;
}

StateResult query(Hsm* me, const Event* e, const FunctionQuery& q) {
  // The poll goes on; its answers do not change the question.
  if (e->sig == kSigStateBlock) return nullptr;
  return FQ_Handle(me, e, q);
}

void leaveWhenEnded(Hsm* me, const WaterFunction& f) {
  if (DAT_Flag(f.flag) == 0) SVC_ToCommissioningMenu(me);
}

StateResult active(Hsm* me, const Event* e, const WaterFunction& f) {
  switch (e->sig) {
    case SIG_ENTRY:
      readStateBlock();
      Menu_ArmTimer(SIG_TIMER_C_SET, kRecheckTicks);
      return nullptr;
    case SIG_INIT: {
      SVC_DrawTitle(f.wait.title);
      const GUI_Font* previous = TXT_UseFontLarge();
      Menu_DrawText(kTextActive, kActiveRect, kAlignCentred);
      GUI_SelectFont(previous);
      Menu_ShowHint(kHintFinishOk);
      LCD_Refresh();
      return nullptr;
    }
    case SIG_EXIT:
      Menu_CommonExit();
      return nullptr;
    case SIG_TIMER_C_TIMEOUT:
      readStateBlock();
      Menu_ArmTimer(SIG_TIMER_C_SET, kRecheckTicks);
      leaveWhenEnded(me, f);
      return nullptr;
    case kSigStateBlock:
      leaveWhenEnded(me, f);
      return nullptr;
    case SIG_KEY1_PRESS:
    case SIG_KEY3_PRESS:
      sendFunction(f, kFunctionOff);
      DAT_Set(f.flag, 0);
      SVC_ToCommissioningMenu(me);
      return nullptr;
    // Nothing else leaves the screen while the function runs.
    case SIG_KEY4_PRESS:
    case SIG_KEY7_PRESS:
    case SIG_KEY10_PRESS:
    case SIG_KEY12_PRESS:
    case SIG_MENU_MONITOR_REQUEST:
    case SIG_DATA_198:
      return nullptr;
    case SIG_TIMER_B_TIMEOUT:
    case SIG_TIMER_F_TIMEOUT:
      HSM_Send(me, SIG_KEY_ANY);
      return nullptr;
    default:
      return f.container;
  }
}

}  // namespace

StateResult BBF_Befuellung(Hsm* me, const Event* e) {
  HSM_TraceState("BBF_Befuellung", e->sig);
  return container(me, e, kFilling);
}

StateResult BBF_BefuellungAbfrage(Hsm* me, const Event* e) {
  HSM_TraceState("BBF_BefuellungAbfrage", e->sig);
  return query(me, e, kFillingQuery);
}

StateResult BBF_BefuellungAktiv(Hsm* me, const Event* e) {
  HSM_TraceState("BBF_BefuellungAktiv", e->sig);
  return active(me, e, kFilling);
}

StateResult BEG_Entlueftung(Hsm* me, const Event* e) {
  HSM_TraceState("BEG_Entlueftung", e->sig);
  return container(me, e, kVenting);
}

StateResult BEG_EntlueftungAbfrage(Hsm* me, const Event* e) {
  HSM_TraceState("BEG_EntlueftungAbfrage", e->sig);
  return query(me, e, kVentingQuery);
}

StateResult BEG_EntlueftungAktiv(Hsm* me, const Event* e) {
  HSM_TraceState("BEG_EntlueftungAktiv", e->sig);
  return active(me, e, kVenting);
}
