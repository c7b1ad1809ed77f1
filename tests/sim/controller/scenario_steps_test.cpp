// The controller steps of scenarios: parsing with file:line errors, and
// running them against the unit with the simulated controller.
#include <gtest/gtest.h>

#include "sim/controller/key_table.h"
#include "sim/controller/sim_controller.h"
#include "sim/scenario.h"
#include "sim/scenario_runner.h"
#include "sim/unit.h"
#include "tests/support/test_host.h"

namespace {

TEST(ControllerSteps, ParseErrorsNameTheLine) {
  const struct {
    const char* yaml;
    const char* error;
  } cases[] = {
      {"steps:\n  - delay: 1s\n  - controller: {fualt: on}\n",
       "s.yaml:3: unknown controller condition 'fualt'"},
      {"steps:\n  - controller: {fault: maybe}\n", "s.yaml:2: fault takes on, off, a fault"},
      {"steps:\n  - controller: {fault: {code: 0x2A, colour: 1}}\n",
       "s.yaml:2: unknown or too large fault field 'colour'"},
      {"steps:\n  - controller: {fault: {code: 0x100}}\n",
       "s.yaml:2: unknown or too large fault field 'code'"},
      {"steps:\n  - controller: {history: [{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}]}\n",
       "s.yaml:2: history takes a list of at most 10"},
      {"steps:\n  - controller: {network-module: gone}\n", "s.yaml:2: network-module takes ready"},
      {"steps:\n  - controller: {maintenance: {burner-hours: -1}}\n",
       "s.yaml:2: maintenance field 'burner-hours'"},
      {"steps:\n  - expect-controller: {history-count: many}\n", "s.yaml:2: history-count is a number"},
      {"steps:\n  - controller: {circuits: 3}\n", "s.yaml:2: circuits takes 1 or 2"},
      {"steps:\n  - controller: {unit: kelvin}\n", "s.yaml:2: unit takes celsius or fahrenheit"},
      {"steps:\n  - controller: fault\n", "s.yaml:2: controller takes a map"},
      {"steps:\n  - expect-controller: {room-setpoint-hc9: 21}\n", "s.yaml:2: unknown controller value"},
      {"steps:\n  - expect-controller: {burner: hot}\n", "s.yaml:2: burner is on or off, not 'hot'"},
      {"steps:\n  - expect-controller: {room-setpoint-hc1: warm}\n",
       "s.yaml:2: room-setpoint-hc1 is a number"},
      {"steps:\n  - expect-controller: {holiday-return-hc2: 2027-13-01}\n",
       "s.yaml:2: holiday-return-hc2 is a date"},
      {"steps:\n  - expect-controller: {operating-program-hc1: party}\n",
       "s.yaml:2: operating-program-hc1 is heating-and-hot-water"},
      {"steps:\n  - controller: {holiday-departure-hc1: 2026-13-01}\n",
       "s.yaml:2: holiday-departure-hc1 takes a date YYYY-MM-DD or none"},
      {"steps:\n  - controller: {party-hc2: maybe}\n", "s.yaml:2: party-hc2 takes on or off"},
      {"steps:\n  - expect-controller: {coding: {level: 1, group: 1, address: 7}}\n",
       "s.yaml:2: coding needs a value"},
      {"steps:\n  - expect-controller: {coding: {level: 3, group: 1, address: 7, value: 2}}\n",
       "s.yaml:2: unknown controller value 'coding{level=3,group=1,address=7}'"},
      {"steps:\n  - expect-controller: {coding: {level: 1, group: 1, address: 7, value: two}}\n",
       "s.yaml:2: coding{level=1,group=1,address=7} is a number"},
      {"steps:\n  - controller: {coding: {level: 1, group: 1, address: 0x08, value: 2}}\n",
       "s.yaml:2: the coding table has no such address"},
      {"steps:\n  - controller: {coding-level-2: open}\n",
       "s.yaml:2: coding-level-2 takes unlocked or locked"},
  };
  // A fresh scenario and error per case keep one case's output from another.
  for (const auto& c : cases) {
    Scenario scenario;
    std::string error;
    EXPECT_FALSE(SIM_ParseScenario(c.yaml, "s.yaml", &scenario, &error)) << c.yaml;
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
  }
}

// Parsed within 0..255: a plus sign is accepted, "09" parses as 9 where an octal reading would
// refuse it, and out-of-range, "0o" prefixes, empty text and trailing spaces are refused.
TEST(ControllerSteps, WholeNumbersAreDecimalOrHexadecimal) {
  // A leading zero is no octal prefix: "010" is 10, as the options read it.
  const struct {
    const char* text;
    int64_t value;  // -1: refused
  } cases[] = {{"010", 10}, {"0x0A", 10}, {"0X1f", 31}, {"+08", 8}, {"09", 9},
               {"0", 0},    {"256", -1},  {"0o7", -1},  {"", -1},   {"1 ", -1}};
  // The value is checked only for accepted texts.
  for (const auto& c : cases) {
    int64_t value = -1;
    EXPECT_EQ(simctl::KEY_ParseInteger(c.text, 0, 255, &value), c.value >= 0) << c.text;
    if (c.value >= 0) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
  // The bytes of a scenario's serial steps read the same way.
  Scenario scenario;
  std::string error;
  ASSERT_TRUE(SIM_ParseScenario("steps:\n  - write-serial: [010, 0x10]\n", "s.yaml", &scenario, &error))
      << error;
  EXPECT_EQ(scenario.steps[0].bytes, (std::vector<uint8_t>{10, 16}));
}

// Step indexes from 0: the silence at step 2 must bring a restart with reason 32, and after Run,
// step 6 expects reason 32 while step 7 expects a set-point of 21 that the plant does not have, so
// the run as a whole must fail.
TEST(ControllerSteps, RunAgainstTheSimulatedController) {
  Scenario scenario;
  std::string error;
  ASSERT_TRUE(SIM_ParseScenario(R"(steps:
  - wait-trace: {text: "DIS_Run Entry", timeout: 30s}
  - expect-controller: {room-setpoint-hc1: 20, reset-reason: 0}
  - controller: {silent: on}
  - wait-trace: {text: "SIG_BED_ERROR_RESET: 32", timeout: 90s}
  - controller: {silent: off}
  - wait-trace: {text: "DIS_Run Entry", timeout: 30s}
  - expect-controller: {reset-reason: 32}
  - expect-controller: {room-setpoint-hc1: 21}
)",
                                "s.yaml", &scenario, &error))
      << error;
  TestHost test;
  simctl::SimController controller;
  controller.attachTo(test.host);
  // No panel checks are passed: the scenario has no screen steps.
  ScenarioRunner runner(test.host, scenario, nullptr);
  runner.setController(&controller);
  test.host.setListener(&runner);
  runner.begin();
  // The stop at 300 s of virtual time bounds the run above the 150 s the three waits' timeouts add
  // up to.
  test.host.schedule(300000, [&] { test.host.requestStop(); });
  SIM_RunUnit(test.host);
  // The failure must come from step 7 alone: step 6 passed, and the message names both the
  // expected 21 and the actual 20.
  ASSERT_FALSE(runner.passed());
  EXPECT_EQ(runner.outcomes()[6].state, StepOutcome::State::Passed);
  EXPECT_NE(runner.failureMessage().find("expected the controller's room-setpoint-hc1 to be 21, it is 20"),
            std::string::npos)
      << runner.failureMessage();
}

}  // namespace
