// The blinking fault symbol and its re-check, and the message screens that
// the service and commissioning menus open (fault history, maintenance
// reset, service pin), run against the simulated controller. Until the
// commissioning menu is built in, a small stand-in takes its place in the
// service menu and opens the three screens (OK, Up, Down).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "kernel/hsm.h"
#include "menus/framework/menu_state.h"
#include "menus/framework/menu_states.h"
#include "menus/messages/messages_states.h"
#include "platform/panel_memory.h"
#include "sim/controller/sim_controller.h"
#include "sim/panel_checks.h"
#include "sim/scenario.h"
#include "sim/scenario_runner.h"
#include "sim/start_language.h"
#include "sim/unit.h"
#include "tests/support/test_host.h"

namespace {

uint32_t CommissioningMenuParameter;

StateResult standIn(const char* name, Hsm* me, const Event* e, uint32_t* parameter) {
  HSM_TraceState(name, e->sig);
  switch (e->sig) {
    case SIG_INIT:
      *parameter = e->par;
      return nullptr;
    case SIG_ENTRY:
    case SIG_EXIT:
      return nullptr;
    case SIG_KEY1_PRESS:
      HSM_Tran(me, &BKE_Kontrasteinstellung, &BFH_Wahlmenue, kInitFresh);
      return nullptr;
    case SIG_KEY0_PRESS:
      HSM_Tran(me, &BKE_Kontrasteinstellung, &BWD_WartungsReset, kInitFresh);
      return nullptr;
    case SIG_KEY2_PRESS:
      HSM_Tran(me, &BKE_Kontrasteinstellung, &BSPM_ServicePinMessage, kInitFresh);
      return nullptr;
    default:
      return &BMM_Menuemonitor;
  }
}

}  // namespace

// Weak, so that the real menus take their place once they are built in
// (this test then needs their own way to these screens).
[[gnu::weak]] StateResult BIF_InbetriebnahmeMenue(Hsm* me, const Event* e) {
  return standIn("BIF_InbetriebnahmeMenue", me, e, &CommissioningMenuParameter);
}

namespace {

// Runs `yaml` with the controller.
void run(const std::string& yaml) {
  Scenario scenario;
  std::string error;
  ASSERT_TRUE(SIM_ParseScenario(yaml, "s.yaml", &scenario, &error)) << error;
  SIM_SetStartLanguage(0);
  TestHost test;
  PanelChecks screen(*test.host.panel(), 1, ".");
  simctl::SimController controller;
  controller.attachTo(test.host);
  ScenarioRunner runner(test.host, scenario, &screen);
  runner.setController(&controller);
  test.host.setListener(&runner);
  runner.begin();
  test.host.schedule(600000, [&] { test.host.requestStop(); });
  SIM_RunUnit(test.host);
  SIM_SetStartLanguage(std::nullopt);
  EXPECT_TRUE(runner.passed()) << runner.failureMessage();
}

// Service mode opens the service menu; its fifth line the commissioning menu.
constexpr const char* kToStandIn = R"(
  - wait-trace: {text: " BGA_GrundanzeigeMenue Init", timeout: 15s}
  - delay: 500ms
  - hold: {key: menu+ok, for: 4500ms}
  - wait-trace: {text: " BSVM_Servicemenue Init", timeout: 1s}
  - delay: 300ms
  - press: down
  - delay: 200ms
  - press: down
  - delay: 200ms
  - press: down
  - delay: 200ms
  - press: down
  - delay: 200ms
  - press: ok
  - wait-trace: {text: " BIF_InbetriebnahmeMenue Init", timeout: 1s}
  - delay: 300ms
)";

TEST(MessagesFromTheServiceMenus, HistoryNumbersRowsBySlotAndIsDeletedAtTheController) {
  run(std::string("steps:\n  - controller: {history: [{code: 0x11, source: 5, category: 1}, {}, "
                  "{code: 0x22, source: 99, category: 30, time: 0}]}") +
      kToStandIn + R"(
  - press: ok
  - wait-trace: {text: " BFH_Wahlmenue Init", timeout: 1s}
  - expect-text: "Fehlerhistorie"
  - expect-text: {text: "Anzeigen?", inverted: true}
  - expect-text: "Löschen?"
  - delay: 300ms
  - press: ok
  - wait-trace: {text: " BFH_AufFehlerdatenWarten Init", timeout: 1s}
  - expect-text: "Bitte warten"
  - wait-trace: {text: " BFH_ExitFehlerdatenAnfordern Exit", timeout: 10s}
  - expect-trace: " BFH_FehlerdatenMenue Init"
  - expect-text: {text: "01 Außensensor", inverted: true}
  - expect-text: "11"
  - expect-text: "03 Störung"
  - expect-text: "22"
  - expect-no-text: "02 "
  - expect-text: "Wählen mit ♯"
  - delay: 300ms
  - press: down
  - wait-text: {text: "03 Störung", inverted: true, timeout: 1s}
  - delay: 300ms
  - press: ok
  - wait-trace: {text: " BHA_Hilfeanzeige Init", timeout: 1s}
  - expect-text: "Code 22"
  - expect-text: "--:-- Uhr"
  - expect-text: "Siehe technische Unterlagen"
  - delay: 300ms
  - press: back
  - wait-text: {text: "03 Störung", inverted: true, timeout: 1s}
  - delay: 300ms
  - press: back
  - wait-trace: {text: " BFH_Wahlmenue Init", timeout: 1s}
  - delay: 300ms
  - press: down
  - delay: 300ms
  - press: ok
  - wait-trace: {text: " BFH_LoeschenAbfrage Init", timeout: 1s}
  - expect-text: "Löschen?"
  - expect-text: {text: "Nein", inverted: true}
  - delay: 300ms
  - press: right
  - delay: 300ms
  - press: ok
  - wait-trace: {text: " BFH_LoeschenFeedback Init", timeout: 1s}
  - expect-text: "Liste gelöscht"
  - delay: 2s
  - expect-controller: {history-count: 0}
  - wait-trace: {text: " BFH_Wahlmenue Init", timeout: 3s}
  - expect-text: {text: "Löschen?", inverted: true}
  - delay: 300ms
  - press: up
  - delay: 300ms
  - press: ok
  - wait-trace: {text: " BFH_KeineFehlerdaten Init", timeout: 10s}
  - expect-text: "Keine Störung"
  - wait-trace: {text: " BFH_Wahlmenue Init", timeout: 5s}
  - delay: 300ms
  - press: back
  - wait-trace: {text: " BSVM_Servicemenue Init", timeout: 1s}
)");
}

TEST(MessagesFromTheServiceMenus, MaintenanceResetReachesTheController) {
  // Set once the service menu is open: on the basic display the message would take over.
  run(std::string("steps:") + kToStandIn + R"(
  - controller: {maintenance: {burner-hours: 1500}}
  - delay: 2s
  - press: up
  - wait-trace: {text: " BWD_WartungsReset Init", timeout: 1s}
  - expect-text: "Zurücksetzen?"
  - expect-text: {text: "Nein", inverted: true}
  - delay: 300ms
  - press: down
  - delay: 300ms
  - press: ok
  - wait-text: {text: "Übernommen", timeout: 1s}
  - delay: 2s
  - expect-controller: {maintenance-reset: on, maintenance-alarm: off}
  - wait-trace: {text: " BIF_InbetriebnahmeMenue Init", timeout: 3s}
)");
  EXPECT_EQ(CommissioningMenuParameter, kInitReturn);
}

TEST(MessagesFromTheServiceMenus, ServicePinGoesOnlyToAReadyNetworkModule) {
  const char* cases[][3] = {{"ready", "expect-text: \"LON-Modul\"", "on"},
                            {"busy", "expect-no-text: \"LON-Modul\"", "off"},
                            {"missing", "expect-no-text: \"LON-Modul\"", "off"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c[0]);
    run(std::string("steps:\n  - controller: {network-module: ") + c[0] + "}" + kToStandIn + R"(
  - press: down
  - wait-trace: {text: " BSPM_ServicePinMessage Entry", timeout: 1s}
  - expect-text: "Service-Message"
  - expect-text: "Bitte warten"
  - )" + c[1] +
        R"(
  - delay: 2s
  - expect-controller: {service-pin-sent: )" +
        c[2] + R"(}
  - wait-trace: {text: " BIF_InbetriebnahmeMenue Init", timeout: 3s}
)");
  }
}

// Any light pixel where the 58 x 58 symbol is drawn.
bool symbolShown(const PanelMemory& panel) {
  for (int y = 55; y < 55 + 58; ++y)
    for (int x = 90; x < 90 + 58; ++x)
      if (panel.pixels[y][x] != 0) return true;
  return false;
}

class BlinkHost : public TestHost {
 public:
  void onTrace(uint64_t timeMs, const char* text) override {
    TestHost::onTrace(timeMs, text);
    if (std::string(text).find(" BMA_Stoerung Exit") != std::string::npos)
      exits.emplace_back(timeMs, symbolShown(*host.panel()));
  }
  std::vector<std::pair<uint64_t, bool>> exits;  // time, symbol on the screen
};

TEST(MessageBlink, SymbolShows800msHides400msAndTheRecheckLeavesOnlyWithTheSymbolUp) {
  SIM_SetStartLanguage(0);
  BlinkHost test;
  simctl::SimController controller;
  std::string error;
  ASSERT_TRUE(controller.condition("fault", "on", &error)) << error;
  controller.attachTo(test.host);
  std::vector<std::pair<uint64_t, bool>> samples;
  for (uint64_t t = 20000; t < 26000; t += 50)
    test.at(t, [&test, &samples, t] { samples.emplace_back(t, symbolShown(*test.host.panel())); });
  test.at(30000, [&controller, &error] { controller.condition("fault", "off", &error); });
  test.runUnitFor(45000);
  SIM_SetStartLanguage(std::nullopt);

  std::vector<uint64_t> shown, hidden;
  uint64_t since = 0;
  for (size_t i = 1; i < samples.size(); ++i) {
    if (samples[i].second == samples[i - 1].second) continue;
    if (since != 0) (samples[i - 1].second ? shown : hidden).push_back(samples[i].first - since);
    since = samples[i].first;
  }
  ASSERT_GE(shown.size(), 3u);
  ASSERT_GE(hidden.size(), 3u);
  for (uint64_t d : shown) EXPECT_NEAR(static_cast<double>(d), 800, 100);
  for (uint64_t d : hidden) EXPECT_NEAR(static_cast<double>(d), 400, 100);
  // Every re-check (about every 5 s) leaves at a moment the symbol is up;
  // the fault is gone at 30 s, and the last one leaves for good.
  ASSERT_GE(test.exits.size(), 3u);
  for (const auto& [time, symbolUp] : test.exits) EXPECT_TRUE(symbolUp) << time;
  EXPECT_GT(test.exits.back().first, 30000u);
  EXPECT_LT(test.exits.back().first, 38000u);
  EXPECT_EQ(test.traceCount(" BMA_Stoerung Entry"), test.exits.size());
}

}  // namespace
