/*
 * Tests SIM_ParseScenario, which reads scenario YAML into a Scenario holding a name, options and
 * steps, and SIM_LoadScenario, which reads the same from a file. Each step keeps its source line,
 * its duration in milliseconds, its key number, its bytes and its flags. describe() gives the step
 * back as the file wrote it. Errors come back as text that starts with the given file name and
 * line and suggests the nearest known name for a near miss.
 */
#include <gtest/gtest.h>

#include <string>

#include "sim/duration.h"
#include "sim/scenario.h"

namespace {

TEST(ScenarioParse, ReadsEveryStepKind) {
  // The lang value 010 and the key names check the same decimal reading and key mapping that the
  // command line uses.
  const char* yaml = R"(name: All steps
options: {controller: true, lang: 010, clock: 2027-03-01T06:30}
steps:
  - delay: 5s
  - press: ok
  - hold: {key: menu+ok, for: 4s}
  - hold: up
  - release: up
  - press: 14
  - wait-trace: {text: "x", timeout: 2min}
  - expect-trace: "y"
  - fail-trace: {text: "FATAL"}
  - write-serial: [0x05, 7]
  - wait-serial: {bytes: [0x00], timeout: 250ms}
  - take-screenshot: {save-to: a.png, compare-with: b.png}
  - expect-text: "Menü"
  - expect-no-text: {text: "Heizung", inverted: true}
  - wait-text: {text: "Reset", timeout: 1h}
)";
  Scenario s;
  std::string error;
  ASSERT_TRUE(SIM_ParseScenario(yaml, "all.yaml", &s, &error)) << error;
  // The text has 15 steps; the name, options and steps lines are not steps.
  ASSERT_EQ(s.steps.size(), 15u);
  EXPECT_EQ(s.name, "All steps");
  EXPECT_EQ(s.steps[0].durationMs, 5000u);
  // press: ok becomes key 3, and a press without a length lasts 100 ms.
  EXPECT_EQ(s.steps[1].hardkey, 3);
  EXPECT_EQ(s.steps[1].durationMs, 100u);
  // menu+ok becomes the single key number 10, so a combination is one key to the unit.
  EXPECT_EQ(s.steps[2].hardkey, 10);
  EXPECT_EQ(s.steps[2].durationMs, 4000u);
  // A hold without "for" lasts until a later release step.
  EXPECT_TRUE(s.steps[3].holdUntilRelease);
  EXPECT_EQ(s.steps[5].hardkey, 14);
  // 2min is 2 × 60,000 = 120,000 ms.
  EXPECT_EQ(s.steps[6].durationMs, 120000u);
  // Bytes may be written in hex or in decimal.
  EXPECT_EQ(s.steps[9].bytes, (std::vector<uint8_t>{5, 7}));
  EXPECT_EQ(s.steps[10].durationMs, 250u);
  EXPECT_EQ(s.steps[11].compareWith, "b.png");
  EXPECT_TRUE(s.steps[13].requireInverted);
  EXPECT_EQ(s.steps[14].durationMs, 3600000u);
  EXPECT_EQ(s.steps[12].line, 16);
  EXPECT_EQ(s.options.controller, true);
  EXPECT_EQ(s.options.language, 10);  // decimal, as kalvero-cli --lang reads it
  // A clock without seconds is read the same way SIM_ParseLocalClock reads it.
  EXPECT_EQ(s.options.startLocalSeconds, SIM_ParseLocalClock("2027-03-01T06:30"));
  // Reports show keys and times as the file writes them.
  EXPECT_EQ(s.steps[1].describe(), "press: ok");
  EXPECT_EQ(s.steps[2].describe(), "hold: {key: menu+ok, for: 4s}");
  EXPECT_EQ(s.steps[0].describe(), "delay: 5s");
}

TEST(ScenarioParse, RejectsBadInputWithFileAndLine) {
  // Each case must fail, and its error must contain the expected text. Some cases check only the
  // message tail, without the "bad.yaml:line:" prefix.
  struct {
    const char* yaml;
    const char* expected;
  } cases[] = {
      {"name: x\nsteps:\n  - jump: 5s\n", "bad.yaml:3: unknown step 'jump'"},
      {"name: x\nsteps:\n  - wait-txt: Reset\n", "unknown step 'wait-txt' (did you mean 'wait-text'?)"},
      {"name: x\nsteps:\n  - expect-controler: {burner: on}\n",
       "unknown step 'expect-controler' (did you mean 'expect-controller'?)"},
      {"name: x\nsteps:\n  - expect-controller: {room-setpoint-hc3: 21}\n",
       "unknown controller value 'room-setpoint-hc3' (did you mean 'room-setpoint-hc1'?)"},
      {"name: x\nsteps:\n  - controller: {circuts: 2}\n",
       "unknown controller condition 'circuts' (did you mean 'circuits'?)"},
      {"name: x\nsteps:\n  - delay: 5 seconds\n", "bad.yaml:3: bad duration '5 seconds'"},
      {"name: x\nsteps:\n  - delay: 5\n", "bad.yaml:3: bad duration '5'"},
      {"name: x\nsteps:\n  - delay: 1000000h\n",
       "bad.yaml:3: duration '1000000h' for delay is longer than 400 days"},
      {"name: x\nsteps:\n  - hold: {key: ok, for: 5x}\n", "bad.yaml:3: bad duration '5x' for hold"},
      {"name: x\nsteps:\n  - press: enter\n", "bad.yaml:3: unknown key 'enter'"},
      {"name: x\nsteps:\n  - press: 34\n", "bad.yaml:3: unknown key '34' (use back,"},
      {"name: x\nsteps:\n  - write-serial: [0x100]\n", "bad.yaml:3: bad byte '0x100'"},
      {"name: x\nsteps:\n  - hold: {key: ok, fr: 2s}\n",
       "bad.yaml:3: unknown field 'fr' in hold (did you mean 'for'?)"},
      {"name: x\nsteps:\n  - wait-trace: {timeout: 2s}\n", "bad.yaml:3: wait-trace needs 'text'"},
      {"name: x\nsteps:\n  - expect-trace: {text: a, timeout: 2s}\n", "expect-trace has no timeout"},
      {"name: x\nsteps:\n  - delay: 1s\n    press: ok\n", "bad.yaml:3: a step is one key"},
      {"name: x\nsteps: [\n", "bad.yaml:"},
      {"name: x\n", "bad.yaml:1: the scenario has no 'steps'"},
      {"nme: x\nsteps: []\n", "bad.yaml:1: unknown field 'nme'"},
      {"- delay: 1s\n", "bad.yaml:1: a scenario is a map"},
      {"options: {lang: 19}\nsteps: []\n", "bad.yaml:1: bad lang '19'"},
      {"options: {controller: maybe}\nsteps: []\n", "bad.yaml:1: controller takes true or false"},
      {"options:\n  clock: 2027-02-30T08:00\nsteps: []\n", "bad.yaml:2: bad clock '2027-02-30T08:00'"},
      {"options: {jobs: 2}\nsteps: []\n", "bad.yaml:1: unknown field 'jobs' in options"},
  };
  for (const auto& c : cases) {
    Scenario s;
    std::string error;
    EXPECT_FALSE(SIM_ParseScenario(c.yaml, "bad.yaml", &s, &error)) << c.yaml;
    EXPECT_NE(error.find(c.expected), std::string::npos) << "got: " << error;
  }
}

TEST(ScenarioParse, MissingFileIsAClearError) {
  Scenario s;
  std::string error;
  EXPECT_FALSE(SIM_LoadScenario("/no/such/scenario.yaml", &s, &error));
  // The whole message is compared here, not just a substring.
  EXPECT_EQ(error, "/no/such/scenario.yaml: cannot read the scenario file");
}

}  // namespace
