// The commissioning assistant for the clock alone (parameter 10), which no
// controller condition reaches: its time and date steps and how they end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/data_fields.h"
#include "kernel/active_object.h"
#include "menus/framework/menu_states.h"
#include "menus/service/service_states.h"
#include "platform/key_port.h"
#include "tests/support/init_trace_host.h"

namespace {

// Virtual time at which every case forces its transition and after which its key presses start.
constexpr uint64_t kReady = 11000;
// Init parameter passed with the transition so the assistant runs its clock-only steps.
constexpr uint32_t kClockOnly = 10;

struct ClockOnlyCase {
  const char* name;
  std::vector<uint8_t> keys;
  const char* last;     // the state shown at the end
  // True when the case expects df::CommissioningPending to read 0 at the end.
  bool requestCleared;  // the data image's commissioning request
};

const ClockOnlyCase kCases[] = {
    {"unchanged time and date end the assistant",
     {kHardkeyOk, kHardkeyOk, kHardkeyOk},
     "BGA_GrundanzeigeMenue",
     true},
    {"a changed time goes on to the date after its feedback",
     {kHardkeyOk, kHardkeyUp, kHardkeyOk, kHardkeyOk, kHardkeyOk},
     "BGA_GrundanzeigeMenue",
     true},
    {"Back in the time dialog returns to the clock step",
     {kHardkeyOk, kHardkeyBack},
     "BIA_InbetriebnahmeAssistent",
     false},
    {"Back on the clock step stays there", {kHardkeyBack}, "BIA_InbetriebnahmeAssistent", false},
};

// Each case gets a fresh host, so no state carries over from the case before.
TEST(CommissioningClockOnly, TimeAndDateThenTheBasicDisplay) {
  for (const ClockOnlyCase& c : kCases) {
    InitTraceHost test(kReady);
    test.at(kReady, [] {
      // The request is raised just before the transition so each case can check whether the
      // assistant's way out cleared it.
      DAT_Set(df::CommissioningPending, 1);
      HSM_Tran(AO_GetHsm(AO_BED), &BKE_Kontrasteinstellung, &BIA_InbetriebnahmeAssistent, kClockOnly);
    });
    uint64_t t = kReady + 500;
    for (uint8_t key : c.keys) {
      test.at(t, [&test, key] { test.host.setHardkey(key, true); });
      test.at(t + 100, [&test, key] { test.host.setHardkey(key, false); });
      // Each key is held for 100 ms and the next press starts 400 ms later, leaving the unit time
      // to change state between keys.
      t += 400;
    }
    test.runUnitFor(t + 300);
    ASSERT_FALSE(test.inits.empty()) << c.name;
    // inits records the states as they are entered, so the last entry is the state shown at the
    // end.
    EXPECT_EQ(test.inits.back(), c.last) << c.name;
    EXPECT_EQ(DAT_Flag(df::CommissioningPending) == 0, c.requestCleared) << c.name;
  }
}

}  // namespace
