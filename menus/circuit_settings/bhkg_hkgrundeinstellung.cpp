// The basic setting of the active circuit: its time program, holiday,
// heating curve, operating program, set-points and modes back to the
// factory values, sent to the controller in a fixed order.
#include "data/data_image.h"
#include "data/dis_write.h"
#include "kernel/active_object.h"
#include "menus/circuit_settings/circuit_settings_states.h"
#include "menus/framework/menu_query.h"
#include "menus/framework/menu_screen.h"
#include "menus/framework/menu_states.h"

namespace {

constexpr TextId kTitle = 111;  // "Grundeinstellung"
constexpr uint8_t kProgramHeating = 0;
constexpr uint8_t kGroupWeek = kDayGroupWeek;
constexpr uint8_t kOn = 36;    // 06:00
constexpr uint8_t kOff = 132;  // 22:00
constexpr uint8_t kCommandSettings = 229;
constexpr uint8_t kCommandSwitchingTime = 214;

struct Command {
  uint8_t code;
  bool withValue;
  uint8_t value;
};

// After the time program, in this order: holiday deleted, slope 1.4,
// level 0 K, "Heizen und Warmwasser", 20 °C and 3 °C, party and economy off.
constexpr Command kAfterProgram[] = {
    {.code = 219, .withValue = false, .value = 0}, {.code = 210, .withValue = true, .value = 14},
    {.code = 211, .withValue = true, .value = 0},  {.code = 202, .withValue = false, .value = 0},
    {.code = 205, .withValue = true, .value = 20}, {.code = 206, .withValue = true, .value = 3},
    {.code = 204, .withValue = false, .value = 0}, {.code = 221, .withValue = false, .value = 0},
};

// hours × 8 + tens of minutes; an unused time as 255.
uint8_t timeCode(uint8_t steps) {
  return steps > kTimeStepsPerDay ? kNoTime : static_cast<uint8_t>(steps / 6 * 8 + steps % 6);
}

// Phase 1 from 06:00 to 22:00 on every day, phases 2 to 4 empty.
void sendHeatingProgram(uint8_t circuitIndex) {
  for (uint8_t period = 0; period < kPeriods; ++period) {
    for (uint8_t edge = 0; edge < 2; ++edge) {
      const uint8_t time = period != 0 ? kNoTime : edge == 0 ? kOn : kOff;
      DAT_SetGroupTime(kGroupWeek, circuitIndex, kProgramHeating, period, edge, time);
      const uint8_t params[] = {edge, period, kGroupWeek, kProgramHeating, timeCode(time)};
      DIS_SendCommand(kCommandSwitchingTime, params, sizeof params);
    }
  }
}

void resetCircuit() {
  DIS_SendCommandValue(kCommandSettings, 1);  // also asks the link for all data at once
  sendHeatingProgram(DAT_GetCurrentCircuit() == 2 ? 1 : 0);
  for (const Command& c : kAfterProgram) {
    if (c.withValue) {
      DIS_SendCommandValue(c.code, c.value);
    } else {
      DIS_SendCommand(c.code, nullptr, 0);
    }
  }
}

void drawTitle() { Menu_DrawTitleWithLabel(kTitle); }

const QueryDef kQuery{&drawTitle, kTitle, &resetCircuit, &BHKG_HKGrundeinstellung, &BHKG_Feedback, nullptr};

}  // namespace

StateResult BHKG_HKGrundeinstellung(Hsm* me, const Event* e) {
  HSM_TraceState("BHKG_HKGrundeinstellung", e->sig);
  return Query_Question(me, e, &kQuery) ? nullptr : &BMM_Menuemonitor;
}

StateResult BHKG_Feedback(Hsm* me, const Event* e) {
  HSM_TraceState("BHKG_Feedback", e->sig);
  return Query_Feedback(me, e, &kQuery) ? nullptr : &BMM_Menuemonitor;
}
