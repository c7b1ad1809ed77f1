// Faults at every moment after a confirmation: a restart or a link silence
// placed every 25 ms over the 2 s after a set-point or a circuit name was
// confirmed (the name's two telegrams go in that window). The confirmed
// value must reach the controller whole, come back on the display, and a
// value shown must never flip back to the old one while the unit runs on.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/data_fields.h"
#include "sim/controller/sim_controller.h"
#include "sim/panel_checks.h"
#include "sim/scenario.h"
#include "sim/scenario_runner.h"
#include "sim/start_language.h"
#include "sim/unit.h"
#include "tests/support/test_host.h"

namespace {

constexpr int kWindowMs = 2000;
constexpr int kStepMs = 25;

const std::string kBoot = R"(steps:
  - fail-trace: "FATAL ERROR"
  - wait-trace: {text: " BGA_GrundanzeigeMenue Init", timeout: 12s}
  - delay: 2s
)";

std::string presses(const char* key, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += std::string("  - delay: 200ms\n  - press: ") + key + "\n";
  return out;
}

// From the basic display to the room set-point of circuit 1.
const std::string kOpenSetpoint = R"(  - press: menu
  - wait-text: {text: "Heizung", inverted: true, timeout: 1s}
  - delay: 200ms
  - press: ok
  - wait-text: {text: "Raum-Solltemperatur", inverted: true, timeout: 1s}
  - delay: 200ms
  - press: ok
)";

// Room set-point of circuit 1 from 20 to 22; ends on "Übernommen".
const std::string kConfirmSetpoint = kOpenSetpoint +
                                     R"(  - wait-text: {text: "20°C", inverted: true, timeout: 1s}
)" + presses("up", 2) + R"(  - delay: 200ms
  - press: ok
  - wait-text: {text: "Übernommen", timeout: 1s}
)";

const std::string kCheckSetpoint = "  - expect-controller: {room-setpoint-hc1: 22}\n" + kOpenSetpoint +
                                   R"(  - wait-text: {text: "22°C", inverted: true, timeout: 1s}
)";

// "Erdgeschoss" becomes "Frdgeschoss a" (13 characters: two telegrams);
// ends on the feedback.
const std::string kConfirmName = "  - press: menu\n" + presses("down", 5) + R"(  - delay: 200ms
  - press: ok
  - wait-trace: {text: " BEM_EinstellungenMenue Init", timeout: 1s}
)" + presses("down", 5) + R"(  - wait-text: {text: "Heizkreisbeschriftung", inverted: true, timeout: 1s}
  - delay: 200ms
  - press: ok
  - wait-trace: {text: " BHKW_HKWahl Init", timeout: 1s}
  - delay: 200ms
  - press: ok
  - wait-trace: {text: " BBHK_BeschriftungDialog Init", timeout: 1s}
  - delay: 200ms
  - press: up
)" + presses("right", 12) + R"(  - delay: 200ms
  - press: up
  - delay: 200ms
  - press: ok
  - wait-trace: {text: " BBHK_Feedback Init", timeout: 1s}
)";

const std::string kCheckName = R"(  - expect-controller: {circuit-name-hc1: "Frdgeschoss a"}
  - press: menu
  - delay: 200ms
  - press: ok
  - wait-trace: {text: " BHKM_HKMenue Init", timeout: 1s}
  - expect-text: "Frdgeschoss a"
)";

const std::string kResetRequest = R"(  - press: 14
  - wait-trace: {text: "*RESTARTING", timeout: 2s}
  - wait-trace: {text: " BGA_GrundanzeigeMenue Init", timeout: 20s}
  - delay: 3s
)";

// Long enough for one link reset, short of the restart after the second.
const std::string kLinkSilence = R"(  - controller: {silent: on}
  - delay: 35s
  - controller: {silent: off}
  - delay: 5s
  - press: back
  - delay: 200ms
  - press: back
  - delay: 200ms
  - press: back
  - delay: 200ms
  - press: back
  - wait-trace: {text: " BGA_GrundanzeigeMenue Init", timeout: 10s}
  - delay: 1s
)";

struct FaultRun {
  bool passed = false;
  std::string failure;
  // Circuit 1's room set-point as the data image held it, every 50 ms.
  std::vector<std::pair<uint64_t, uint32_t>> shownSetpoint;
};

FaultRun runWithFault(const std::string& confirm, int offsetMs, const std::string& fault,
                      const std::string& check) {
  const std::string yaml =
      kBoot + confirm + "  - delay: " + std::to_string(offsetMs) + "ms\n" + fault + check;
  Scenario scenario;
  std::string error;
  FaultRun run;
  if (!SIM_ParseScenario(yaml, "sweep.yaml", &scenario, &error)) {
    run.failure = error;
    return run;
  }
  SIM_SetStartLanguage(0);
  TestHost test;
  PanelChecks screen(*test.host.panel(), 1, "");
  simctl::SimController controller;
  controller.attachTo(test.host);
  ScenarioRunner runner(test.host, scenario, &screen);
  runner.setController(&controller);
  test.host.setListener(&runner);
  runner.begin();
  std::vector<std::pair<uint64_t, uint32_t>> samples;
  for (uint64_t t = 10000; t < 120000; t += 50)
    test.at(t, [&samples, t] { samples.emplace_back(t, DAT_Get(df::RoomSetTemperature)); });
  test.host.schedule(180000, [&test] { test.host.requestStop(); });
  SIM_RunUnit(test.host);
  SIM_SetStartLanguage(std::nullopt);
  run.passed = runner.passed();
  run.failure = runner.failureMessage();
  run.shownSetpoint = std::move(samples);
  return run;
}

struct SweepCase {
  const char* what;
  const std::string* confirm;
  const std::string* fault;
  const std::string* check;
};

class DeliverySweep : public ::testing::TestWithParam<SweepCase> {};

TEST_P(DeliverySweep, TheConfirmedValueArrivesWholeWheneverTheFaultComes) {
  const SweepCase& c = GetParam();
  // Without a restart the data image keeps the confirmed value all along.
  const bool neverFlipsBack = c.confirm == &kConfirmSetpoint && c.fault == &kLinkSilence;
  int failures = 0;
  for (int offset = 0; offset <= kWindowMs; offset += kStepMs) {
    SCOPED_TRACE(std::string(c.what) + " " + std::to_string(offset) + " ms after the confirmation");
    const FaultRun run = runWithFault(*c.confirm, offset, *c.fault, *c.check);
    EXPECT_TRUE(run.passed) << run.failure;
    failures += run.passed ? 0 : 1;
    if (!neverFlipsBack) continue;
    // The dialog stores 22 in the data image when it confirms.
    bool confirmed = false;
    for (const auto& [time, value] : run.shownSetpoint) {
      confirmed = confirmed || value == 22;
      if (!confirmed) continue;
      ASSERT_EQ(value, 22u) << "flipped back at " << time << " ms";
    }
    EXPECT_TRUE(confirmed);
  }
  EXPECT_EQ(failures, 0);
}

std::string sweepName(const ::testing::TestParamInfo<SweepCase>& param) {
  const char* names[] = {"SetpointResetRequest", "SetpointLinkSilence", "NameResetRequest",
                         "NameLinkSilence"};
  return names[param.index];
}

INSTANTIATE_TEST_SUITE_P(
    Faults, DeliverySweep,
    ::testing::Values(SweepCase{"set-point, reset request", &kConfirmSetpoint, &kResetRequest,
                                &kCheckSetpoint},
                      SweepCase{"set-point, link silence", &kConfirmSetpoint, &kLinkSilence, &kCheckSetpoint},
                      SweepCase{"name, reset request", &kConfirmName, &kResetRequest, &kCheckName},
                      SweepCase{"name, link silence", &kConfirmName, &kLinkSilence, &kCheckName}),
    sweepName);

}  // namespace
