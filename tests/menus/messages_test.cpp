// The blinking fault symbol and its re-check, run against the simulated
// controller.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/panel_memory.h"
#include "sim/controller/sim_controller.h"
#include "sim/start_language.h"
#include "tests/support/test_host.h"

namespace {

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
