// Where the time and date dialogs lead in the commissioning and the clock
// message flows: every way out of both dialogs, as a table of key presses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/active_object.h"
#include "menus/framework/menu_states.h"
#include "menus/settings/settings_states.h"
#include "platform/key_port.h"
#include "tests/support/init_trace_host.h"

namespace {

// Virtual time at which each case jumps into its dialog; the key presses follow 500 later.
constexpr uint64_t kReady = 11000;

struct FlowCase {
  const char* name;
  bool date;      // open the date dialog, else the time dialog
  // Decides only which dialog the case opens; where the flow goes after it is set by flow.
  uint32_t flow;  // Init parameter: 6 commissioning, 10 clock message
  std::vector<uint8_t> keys;
  const char* last;  // the state shown at the end
};

// The same keys lead to different states in different flows: an unchanged OK in the time dialog
// goes to the date in flows 10 and 6, and Menu is ignored with 6 but opens the main menu with 3.
const FlowCase kCases[] = {
    {"clock message: unchanged time goes on to the date", false, 10, {kHardkeyOk}, "BUD_DatumDialog"},
    {"clock message: unchanged date ends in the basic display",
     true,
     10,
     {kHardkeyOk},
     "BGA_GrundanzeigeMenue"},
    {"clock message: Back in the time dialog ends it", false, 10, {kHardkeyBack}, "BGA_GrundanzeigeMenue"},
    {"clock message: Back in the date dialog returns to the time",
     true,
     10,
     {kHardkeyBack},
     "BUD_UhrzeitDialog"},
    {"clock message: Back in the feedback returns to the dialog",
     true,
     10,
     {kHardkeyUp, kHardkeyOk, kHardkeyBack},
     "BUD_DatumDialog"},
    {"clock message: the feedback goes on like an unchanged OK",
     false,
     10,
     {kHardkeyUp, kHardkeyOk, kHardkeyOk},
     "BUD_DatumDialog"},
    {"commissioning: an unchanged time goes straight to the date", false, 6, {kHardkeyOk}, "BUD_DatumDialog"},
    {"commissioning: a changed time shows the feedback first",
     false,
     6,
     {kHardkeyUp, kHardkeyOk},
     "BUD_Feedback"},
    {"commissioning: Back in the date dialog returns to the time",
     true,
     6,
     {kHardkeyBack},
     "BUD_UhrzeitDialog"},
    {"commissioning: the Menu key is ignored", false, 6, {kHardkeyMenu}, "BUD_UhrzeitDialog"},
    {"commissioning: Back in the feedback of the date returns to the time",
     true,
     6,
     {kHardkeyUp, kHardkeyOk, kHardkeyBack},
     "BUD_UhrzeitDialog"},
    {"settings: Menu opens the main menu", false, 3, {kHardkeyMenu}, "BGM_Grundmenue"},
};

// Each case gets its own host, so every flow starts from the same point.
TEST(ClockFlows, OkBackAndTheFeedbackLeadWhereTheFlowGoesOn) {
  for (const FlowCase& c : kCases) {
    InitTraceHost test(kReady);
    // The case's dialog is the target of the transition.
    const StateHandler dialog = c.date ? &BUD_DatumDialog : &BUD_UhrzeitDialog;
    // Copied out of the case so the scheduled lambda captures plain values, not the loop
    // reference.
    const uint32_t flow = c.flow;
    // The transition carries the flow as its Init parameter, so the dialog knows which flow it
    // belongs to.
    test.at(kReady, [dialog, flow] { HSM_Tran(AO_GetHsm(AO_BED), &BKE_Kontrasteinstellung, dialog, flow); });
    uint64_t t = kReady + 500;
    for (uint8_t key : c.keys) {
      test.at(t, [&test, key] { test.host.setHardkey(key, true); });
      test.at(t + 100, [&test, key] { test.host.setHardkey(key, false); });
      // A press lasts 100 ms and presses are 400 ms apart, so each key is handled before the next
      // one arrives.
      t += 400;
    }
    // Runs 300 past the slot after the last key, long enough for the last release and the state it
    // leads to.
    test.runUnitFor(t + 300);
    ASSERT_FALSE(test.inits.empty()) << c.name;
    // The last entered state is the one shown when the keys are done.
    EXPECT_EQ(test.inits.back(), c.last) << c.name;
  }
}

}  // namespace
