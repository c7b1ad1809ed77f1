/*
 * Root state of the menu machine. Alive signals from the ADC and the 10, 20 and 100 ms tasks are
 * turned into alive-supervision bits before any other handling. Entry clears the menu state block,
 * and Init descends to BKE_Kontrasteinstellung with the caller's parameter. The restart signals go
 * through enterSystemReset, which stops the DTM ticks and the display, stores the reason and moves
 * to BSM_SystemReset. That state marks alive bits 0 and 1, draws the reset screen with the stored
 * reason and requests the restart.
 */
#include "menus/monitor/bsm_systemmonitor.h"

#include "kernel/active_object.h"
#include "kernel/app.h"
#include "menus/framework/menu_state.h"
#include "menus/monitor/reset_screen.h"
#include "platform/trace.h"

namespace {

void enterSystemReset(Hsm* me, uint8_t reason) {
  AO_Post(AO_DTM, SIG_DTM_TICKS_OFF, 0);
  AO_Post(AO_DIS, SIG_DIS_STOP, 0);
  SYS_SetResetReason(reason);
  HSM_Tran(me, &HSM_Top, &BSM_SystemReset);
}

// Alive signals map onto the bits of the alive supervision.
bool aliveBitOf(Signal sig, uint8_t* bit) {
  switch (sig) {
    case SIG_ALIVE_ADC:
      *bit = 5;
      return true;
    case SIG_ALIVE_20MS:
      *bit = 2;
      return true;
    case SIG_ALIVE_10MS:
      *bit = 3;
      return true;
    case SIG_ALIVE_100MS:
      *bit = 4;
      return true;
    default:
      return false;
  }
}

}  // namespace

StateResult BSM_Systemmonitor(Hsm* me, const Event* e) {
  HSM_TraceState("BSM_Systemmonitor", e->sig);
  uint8_t aliveBit = 0;
  // Alive signals are handled before the switch, so they never fall through to HSM_Top.
  if (aliveBitOf(e->sig, &aliveBit)) {
    SYS_Alive(aliveBit);
    return nullptr;
  }
  switch (e->sig) {
    case SIG_ENTRY:
      // A new firmware life starts with a clean menu state block.
      MEN_ClearState();
      return nullptr;
    case SIG_EXIT:
      return nullptr;
    case SIG_INIT:
      HSM_InitTran(me, &BKE_Kontrasteinstellung, e->par);
      return nullptr;
    case SIG_3UHR_RESTART:
      TRC_Printf("\n*SIG_3UHR_RESTART");
      // The daily restart happens only while the screen-saver request is 1; otherwise the signal
      // is consumed and nothing happens.
      if (SYS_GetScreenSaverRequest() == 1) enterSystemReset(me, kResetDaily);
      return nullptr;
    case SIG_REG_RESET:
      TRC_Printf("\n*SIG_REG_RESET");
      enterSystemReset(me, kResetController);
      return nullptr;
    case SIG_BED_ERROR_RESET:
      TRC_Printf("\n*SIG_BED_ERROR_RESET: %d", static_cast<int>(e->par));
      // Only the low byte of the parameter becomes the reason, so a parameter of 0x1234 stores
      // 0x34, which is 52.
      enterSystemReset(me, static_cast<uint8_t>(e->par & 0xFF));
      return nullptr;
    default:
      return &HSM_Top;
  }
}

StateResult BSM_SystemReset(Hsm* /*me*/, const Event* e) {
  HSM_TraceState("BSM_SystemReset", e->sig);
  switch (e->sig) {
    case SIG_ENTRY:
      SYS_Alive(0);
      SYS_Alive(1);
      return nullptr;
    case SIG_INIT:
      // The reason is read back from where enterSystemReset stored it before the transition.
      MEN_DrawResetScreen(SYS_GetResetReason());
      APP_RequestRestart();
      return nullptr;
    case SIG_EXIT:
      return nullptr;
    default:
      return &HSM_Top;
  }
}
