// Special functions of the quality check (command 0x3E and a function
// number): display patterns, backlight, beep, check word, key ring, test
// outputs. Every number, listed or not, is answered with 0.
#include "gui/core/lcd.h"
#include "kernel/active_object.h"
#include "kernel/app.h"
#include "menus/factory/bhq_session.h"
#include "menus/factory/factory_test.h"
#include "menus/framework/menu_states.h"

namespace {

// Hardware operations of the device that have nothing to do on the host.
void platformOperation() {}
void displayOperation() {}

// Functions 1 and 3 differ only in the value given to SYS_Alive. Both first drop the kept reset
// magic.
void releaseWatchdogBit0() {
  SYS_ClearResetMagic();
  SYS_Alive(0);
}
void releaseWatchdogBit1() {
  SYS_ClearResetMagic();
  SYS_Alive(1);
}
void backlightOperating() { AO_Post(AO_BEL, SIG_BEL_SET_LEVEL2, 0); }
void backlightOff() { AO_Post(AO_BEL, SIG_BEL_OFF, 0); }
void checkWord() { FAC_ComputeCheckWord(); }
void clearKeysAndQueue() {
  BHQ_ClearKeyRing();
  AO_Post(AO_TAS, SIG_TAS_FLUSH, 0);
}
void beep() { AO_Post(AO_DTM, SIG_DTM_BEEP, 0); }
void output0Off() { FAC_SetTestOutput(0, false); }
void output1Off() { FAC_SetTestOutput(1, false); }
void output2Off() { FAC_SetTestOutput(2, false); }
void output3Off() { FAC_SetTestOutput(3, false); }

// An entry of the table: a function number and the routine it runs. Any number without an entry
// runs nothing.
struct SpecialFunction {
  uint8_t number;
  void (*run)();
};

// The search does not stop at the first match, so every entry with the number runs. Numbers 36 and
// 37 share one routine.
constexpr SpecialFunction kFunctions[] = {
    {.number = 1, .run = &releaseWatchdogBit0},
    {.number = 2, .run = &platformOperation},
    {.number = 3, .run = &releaseWatchdogBit1},
    {.number = 17, .run = &LCD_TestAllDark},
    {.number = 18, .run = &LCD_TestAllLight},
    {.number = 19, .run = &LCD_TestChecker},
    {.number = 20, .run = &LCD_TestCheckerInverse},
    {.number = 21, .run = &LCD_TestOddColumns},
    {.number = 22, .run = &LCD_TestEvenColumns},
    {.number = 23, .run = &backlightOperating},
    {.number = 24, .run = &backlightOff},
    {.number = 32, .run = &checkWord},
    {.number = 34, .run = &BHQ_ClearKeyRing},
    {.number = 36, .run = &displayOperation},
    {.number = 37, .run = &displayOperation},
    {.number = 48, .run = &clearKeysAndQueue},
    {.number = 49, .run = &beep},
    {.number = 64, .run = &output0Off},
    {.number = 65, .run = &output1Off},
    {.number = 66, .run = &output2Off},
    {.number = 67, .run = &output3Off},
};

// The first byte after the command byte is the whole request: the function runs at once. The
// answer is kBhqDone for every number, unknown ones included. The serve state then sends that
// answer.
void run(Hsm* me, uint8_t number) {
  for (const SpecialFunction& f : kFunctions)
    if (f.number == number) f.run();
  BHQ_SetSingleAnswer(kBhqDone);
  HSM_Tran(me, &BHQ_HardwareQualityCheck, &BHQ_ServeSpecialFunctions);
}

}  // namespace

// Each byte restarts the byte timer and goes to run. Because run leaves this state, a request is
// exactly one byte.
StateResult BHQ_SpecialFunctions(Hsm* me, const Event* e) {
  HSM_TraceState("BHQ_SpecialFunctions", e->sig);
  return BHQ_HandleRequestState(me, e, &run);
}

// Entry, exit, the port's confirmations and stray bytes are handled here, and the check waits for
// the next command once the answer has gone out. Every other event falls to
// BHQ_HardwareQualityCheck.
StateResult BHQ_ServeSpecialFunctions(Hsm* me, const Event* e) {
  HSM_TraceState("BHQ_ServeSpecialFunctions", e->sig);
  if (BHQ_HandleAnswerState(me, e, &BHQ_BackToWaiting)) return nullptr;
  return &BHQ_HardwareQualityCheck;
}
