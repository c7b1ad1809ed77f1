// The manufacturer's end test, run by hand right after power-up: a ring of
// four test screens. Back, or a minute without a key, restarts the unit.
#include "gui/core/lcd.h"
#include "menus/factory/factory_test.h"
#include "menus/framework/menu_screen.h"
#include "menus/framework/menu_states.h"

namespace {

constexpr uint32_t kIdleTicks = 600;  // 60 s

// Up goes to the previous screen, Down to the next, round the ring.
constexpr StateHandler kRing[] = {&BHE_Displaytest_1, &BHE_Displaytest_2, &BHE_Keyboardtest,
                                  &BHE_RomChecksum};
constexpr int kRingSize = sizeof kRing / sizeof kRing[0];

void step(Hsm* me, int direction) {
  for (int i = 0; i < kRingSize; ++i) {
    if (kRing[i] != me->state) continue;
    HSM_Tran(me, &BHE_HerstellerEndkontrolle, kRing[(i + direction + kRingSize) % kRingSize]);
    return;
  }
}

}  // namespace

StateResult BHE_HerstellerEndkontrolle(Hsm* me, const Event* e) {
  HSM_TraceState("BHE_HerstellerEndkontrolle", e->sig);
  switch (e->sig) {
    case SIG_ENTRY:
      Menu_ArmTimer(SIG_TIMER_B_SET, kIdleTicks);
      return nullptr;
    case SIG_INIT:
      HSM_InitTran(me, &BHE_Displaytest_1);
      return nullptr;
    case SIG_EXIT:
      Menu_ArmTimer(SIG_TIMER_B_SET, 0);
      return nullptr;
    case SIG_KEY_ANY:
      Menu_ArmTimer(SIG_TIMER_B_SET, kIdleTicks);
      return nullptr;
    case SIG_KEY3_PRESS:
    case SIG_TIMER_B_TIMEOUT:
      FAC_RestartUnit(me);
      return nullptr;
    case SIG_KEY0_PRESS:
      step(me, -1);
      return nullptr;
    case SIG_KEY2_PRESS:
      step(me, +1);
      return nullptr;
    case SIG_KEY8_PRESS:
      LCD_ContrastUp();
      return nullptr;
    case SIG_KEY9_PRESS:
      LCD_ContrastDown();
      return nullptr;
    default:
      return &BSM_Systemmonitor;
  }
}
