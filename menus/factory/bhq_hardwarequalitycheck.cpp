// The hardware quality check: a test station drives the unit through byte
// commands on the service port. The unit answers 0 when it is ready, waits
// for a command byte, and restarts when the station stops the check or
// stays silent for a second.
#include "gui/core/gui.h"
#include "gui/core/lcd.h"
#include "menus/factory/bhq_session.h"
#include "menus/factory/factory_test.h"
#include "menus/framework/menu_states.h"

namespace {

// Key ring codes of the eight keys.
struct KeyCode {
  Signal press;
  uint8_t code;
};

constexpr KeyCode kKeyCodes[] = {
    {.press = SIG_KEY3_PRESS, .code = 1}, {.press = SIG_KEY0_PRESS, .code = 2},  // Back, Up
    {.press = SIG_KEY5_PRESS, .code = 3}, {.press = SIG_KEY1_PRESS, .code = 4},  // Left, OK
    {.press = SIG_KEY6_PRESS, .code = 5}, {.press = SIG_KEY2_PRESS, .code = 6},  // Right, Down
    {.press = SIG_KEY7_PRESS, .code = 7}, {.press = SIG_KEY4_PRESS, .code = 8},  // Help, Menu
};

bool recordKey(Signal sig) {
  for (const KeyCode& k : kKeyCodes) {
    if (k.press != sig) continue;
    BHQ_RecordKey(k.code);
    return true;
  }
  return false;
}

void enter() {
  for (uint8_t output = 0; output < kFactoryTestOutputs; ++output) FAC_SetTestOutput(output, true);
  GUI_ClearScreen();
  LCD_Refresh();
  BHQ_ClearKeyRing();
  BHQ_SetSingleAnswer(kBhqDone);  // ready
  BHQ_StartAnswer();
  BHQ_ArmByteTimer();
}

void stopped(Hsm* me) {
  LCD_Refresh();
  FAC_RestartUnit(me);
}

}  // namespace

StateResult BHQ_HardwareQualityCheck(Hsm* me, const Event* e) {
  HSM_TraceState("BHQ_HardwareQualityCheck", e->sig);
  if (recordKey(e->sig)) return nullptr;
  const bool readyPending = me->state == &BHQ_HardwareQualityCheck;
  switch (e->sig) {
    case SIG_ENTRY:
      enter();
      return nullptr;
    case SIG_INIT:
      return nullptr;  // the commands wait until the ready byte has gone out
    case SIG_EXIT:
      BHQ_ResetTransmit();
      BHQ_StopByteTimer();
      return nullptr;
    case SIG_SER_TX_DONE:
      if (BHQ_TransmitDone() && readyPending) BHQ_BackToWaiting(me);
      return nullptr;
    case SIG_SER_RX:
      // Before the ready byte is out a byte is no command, but the
      // station is there.
      BHQ_ArmByteTimer();
      return nullptr;
    case SIG_TIMER_H_TIMEOUT:
      FAC_RestartUnit(me);
      return nullptr;
    default:
      return &BSM_Systemmonitor;
  }
}

StateResult BHQ_WaitingForCommand(Hsm* me, const Event* e) {
  HSM_TraceState("BHQ_WaitingForCommand", e->sig);
  return BHQ_HandleRequestState(me, e, &BHQ_SelectCommand);
}

StateResult BHQ_HWQCTestStart(Hsm* me, const Event* e) {
  HSM_TraceState("BHQ_HWQCTestStart", e->sig);
  if (e->sig == SIG_ENTRY) BHQ_SetSingleAnswer(kBhqDone);
  if (BHQ_HandleAnswerState(me, e, &BHQ_BackToWaiting)) return nullptr;
  return &BHQ_HardwareQualityCheck;
}

// The state's trace name is the one the station's logs know it by.
StateResult BHQ_HWQCTestStop(Hsm* me, const Event* e) {
  HSM_TraceState("BHQ_HWQCStop", e->sig);
  if (e->sig == SIG_ENTRY) BHQ_SetSingleAnswer(kBhqDone);
  if (BHQ_HandleAnswerState(me, e, &stopped)) return nullptr;
  return &BHQ_HardwareQualityCheck;
}
