// The desktop's recorder: what a user does becomes a scenario that replays
// headless to the same screens and the same controller values.
#include "sim/scenario_recorder.h"

#include <gtest/gtest.h>

#include "platform/key_port.h"
#include "sim/controller/sim_controller.h"
#include "sim/panel_checks.h"
#include "sim/scenario.h"
#include "sim/scenario_runner.h"
#include "sim/screen_text.h"
#include "sim/start_language.h"
#include "sim/unit.h"
#include "sim/version.h"
#include "tests/support/test_host.h"

namespace {

// A live session: the user's keys at their moments, the recorder watching
// the screens the unit refreshes.
class RecordedSession : public TestHost {
 public:
  // The start language is set before the unit runs and the replay sets the same one, so both lives
  // show the same screens; the destructor clears it again so later tests start unaffected.
  RecordedSession() {
    SIM_SetStartLanguage(0);
    controller.attachTo(host);
    recorder.start({.name = "Room set-point two steps up", .controller = true, .language = 0});
  }
  ~RecordedSession() override { SIM_SetStartLanguage(std::nullopt); }

  // Each refresh hands the panel's text runs to the recorder, which turns the screens into
  // expect-text checkpoints; this is called only once the session is the host's listener.
  void onPanelRefreshed(uint64_t) override { recorder.screenShown(screen_text::runs(*host.panel())); }
  // The key goes down at atMs and up forMs later, and the recorder is told each edge at the same
  // virtual time, so its hold step carries forMs as it was pressed.
  void press(uint8_t hardkey, uint64_t atMs, uint64_t forMs) {
    at(atMs, [this, hardkey, atMs] {
      host.setHardkey(hardkey, true);
      recorder.keyDown(hardkey, atMs);
    });
    at(atMs + forMs, [this, hardkey, atMs, forMs] {
      host.setHardkey(hardkey, false);
      recorder.keyUp(hardkey, atMs + forMs);
    });
  }

  simctl::SimController controller;
  ScenarioRecorder recorder;
};

struct Replay {
  bool passed = false;
  std::string failure;
  double roomSetpoint = 0;
};

// A scenario that does not parse returns passed false with the parser's error; otherwise it runs
// for at most 120 s and then reads the set-point from the replay's own controller, leaving 0 if
// that read fails.
Replay replay(const std::string& yaml) {
  Replay result;
  Scenario scenario;
  std::string error;
  if (!SIM_ParseScenario(yaml, "recorded.yaml", &scenario, &error)) {
    result.failure = error;
    return result;
  }
  SIM_SetStartLanguage(0);
  TestHost test;
  simctl::SimController controller;
  controller.attachTo(test.host);
  PanelChecks screen(*test.host.panel(), 1, ".");
  ScenarioRunner runner(test.host, scenario, &screen);
  runner.setController(&controller);
  test.host.setListener(&runner);
  runner.begin();
  test.host.schedule(120000, [&] { test.host.requestStop(); });
  SIM_RunUnit(test.host);
  SIM_SetStartLanguage(std::nullopt);
  result.passed = runner.passed();
  result.failure = runner.failureMessage();
  controller.value("room-setpoint-hc1", &result.roomSetpoint);
  return result;
}

}  // namespace

// Six keys 900 ms apart from 14 s, each held 150 ms; the last goes down at 18500 ms and the stop
// comes 3 s after 19400 ms.
TEST(ScenarioRecorder, ARecordedSessionReplaysHeadlessToTheSameScreensAndControllerValue) {
  std::string yaml;
  double liveSetpoint = 0;
  {
    // The session lives in its own block, so its destructor clears the start language before the
    // replay sets it again.
    RecordedSession live;
    live.host.setListener(&live);
    // Menu, "Heizung", "Raum-Solltemperatur", Up twice, OK.
    uint64_t t = 14000;
    for (const uint8_t key : {kHardkeyMenu, kHardkeyOk, kHardkeyOk, kHardkeyUp, kHardkeyUp, kHardkeyOk}) {
      live.press(key, t, 150);
      t += 900;
    }
    live.at(t + 3000, [&live] { live.host.requestStop(); });
    SIM_RunUnit(live.host);
    // The recording ends at the host's current virtual time.
    yaml = live.recorder.stop(live.host.now());
    live.controller.value("room-setpoint-hc1", &liveSetpoint);
  }
  // The replay must reach the same 22 on its own controller and pass every checkpoint the live
  // screens left.
  EXPECT_EQ(liveSetpoint, 22);  // 20 in the start data, two steps up
  EXPECT_NE(yaml.find("kalvero-cli --scenario <this file> --controller --lang 0"), std::string::npos) << yaml;
  EXPECT_NE(yaml.find("  - delay: 14000ms\n"), std::string::npos) << yaml;
  EXPECT_NE(yaml.find("  - hold: {key: menu, for: 150ms}\n"), std::string::npos) << yaml;
  EXPECT_NE(yaml.find("  - expect-text: {text: \"Raum-Solltemperatur\", inverted: true}\n"),
            std::string::npos)
      << yaml;

  const Replay again = replay(yaml);
  EXPECT_TRUE(again.passed) << again.failure << "\n" << yaml;
  EXPECT_EQ(again.roomSetpoint, 22);
}

// Only Menu and OK are recorded; a Down press is then put right after the Menu hold, so the replay
// selects another row and the recorded checkpoint for the heating menu's screen fails.
TEST(ScenarioRecorder, AReplayThatTakesAnotherWayFailsAtTheCheckpoint) {
  std::string yaml;
  {
    RecordedSession live;
    live.host.setListener(&live);
    live.press(kHardkeyMenu, 14000, 150);
    live.press(kHardkeyOk, 15000, 150);
    live.at(17000, [&live] { live.host.requestStop(); });
    SIM_RunUnit(live.host);
    yaml = live.recorder.stop(live.host.now());
  }
  // As if the user had pressed Down before OK: the heating menu never opens.
  const std::string menuPress = "  - hold: {key: menu, for: 150ms}\n";
  // The insertion goes after the whole hold line, keeping the step list well formed.
  const size_t at = yaml.find(menuPress);
  ASSERT_NE(at, std::string::npos) << yaml;
  yaml.insert(at + menuPress.size(), "  - press: down\n");
  const Replay diverged = replay(yaml);
  EXPECT_FALSE(diverged.passed);
  EXPECT_NE(diverged.failure.find("expect-text"), std::string::npos) << diverged.failure;
}

// The recorder alone, fed events at given times: the controller condition at 2500 ms comes first,
// then 500 ms on, the last screen's texts are written as checkpoints before the Down hold at 3000
// ms, with the "57°C" run absent from the expected output.
TEST(ScenarioRecorder, ScreenshotsControllerConditionsAndAKeyStillHeldBecomeSteps) {
  ScenarioRecorder recorder;
  recorder.start({.name = "steps \"quoted\"",
                  .controller = true,
                  .clock = "2026-12-10T08:00:00",
                  .file = "desk top's.yaml"});
  recorder.screenShown({{.text = "Kesseltemperatur", .x0 = 0, .y0 = 0, .x1 = 120, .y1 = 26},
                        {.text = "57°C", .x0 = 180, .y0 = 0, .x1 = 239, .y1 = 26},
                        {.text = "Heizung", .x0 = 0, .y0 = 53, .x1 = 158, .y1 = 76, .inverted = true}});
  recorder.controllerCondition("fault", "on", 2500);
  recorder.keyDown(kHardkeyDown, 3000);
  // Up pressed while Down is held is dropped, and Down's 20 ms is written as 60 ms; 3000 + 60 +
  // 940 brings the screenshot to 4000 ms.
  recorder.keyDown(kHardkeyUp, 3010);  // a second key while one is held is left out
  recorder.keyUp(kHardkeyUp, 3020);
  recorder.keyUp(kHardkeyDown, 3020);  // shorter than a scan can see: held 60 ms
  recorder.screenshotTaken("recorded-1.png", 4000);
  // OK is never released, so stopping at 9000 ms writes a hold of 9000 - 5000 = 4000 ms.
  recorder.keyDown(kHardkeyOk, 5000);
  const std::string yaml = recorder.stop(9000);
  EXPECT_FALSE(recorder.recording());
  // The file name with an apostrophe is quoted for a shell and the name's quotes are
  // backslash-escaped.
  EXPECT_EQ(yaml,
            "# Recorded with kalvero-sim " + std::string(SIM_Version()) +
                ". Replay:\n"
                "#   kalvero-cli --scenario 'desk top'\\''s.yaml' --controller --clock 2026-12-10T08:00:00\n"
                "name: \"steps \\\"quoted\\\"\"\n"
                "steps:\n"
                "  - fail-trace: \"FATAL ERROR\"\n"
                "  - delay: 2500ms\n"
                "  - controller: {\"fault\": \"on\"}\n"
                "  - delay: 500ms\n"
                "  - expect-text: \"Kesseltemperatur\"\n"
                "  - expect-text: {text: \"Heizung\", inverted: true}\n"
                "  - hold: {key: down, for: 60ms}\n"
                "  - delay: 940ms\n"
                "  - take-screenshot: {compare-with: \"recorded-1.png\"}\n"
                "  - delay: 1000ms\n"
                "  - hold: {key: ok, for: 4000ms}\n");
  // The recorder's output must itself parse as a scenario.
  Scenario parsed;
  std::string error;
  EXPECT_TRUE(SIM_ParseScenario(yaml, "recorded.yaml", &parsed, &error)) << error;
}
