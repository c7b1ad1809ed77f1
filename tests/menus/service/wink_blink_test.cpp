// The wink blinks the display illumination: dim and bright in turn every
// 500 ms, 121 steps, and a key ends it at once with the light bright.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backlight.h"
#include "platform/key_port.h"
#include "sim/controller/sim_controller.h"
#include "tests/support/test_host.h"

namespace {

constexpr uint64_t kRequestMs = 15000;  // the basic display is up
constexpr uint64_t kSampleMs = 50;

struct Change {
  uint64_t atMs;
  bool bright;
};

// Runs the unit with the controller, asks for a wink at kRequestMs and
// records every change of the illumination until `endMs`.
std::vector<Change> blinkChanges(uint64_t endMs, uint64_t keyAtMs = 0) {
  TestHost test;
  simctl::SimController controller;
  controller.attachTo(test.host);
  test.at(kRequestMs, [&] {
    std::string error;
    EXPECT_TRUE(controller.condition("wink-request", "on", &error)) << error;
  });
  if (keyAtMs != 0) {
    test.at(keyAtMs, [&] { test.host.setHardkey(kHardkeyDown, true); });
    test.at(keyAtMs + 100, [&] { test.host.setHardkey(kHardkeyDown, false); });
  }
  std::vector<Change> changes;
  for (uint64_t t = kRequestMs; t < endMs; t += kSampleMs) {
    test.at(t, [&, t] {
      const bool bright = BEL_GetDriverMode() >= kBelDriverBright;
      if (changes.empty() || changes.back().bright != bright) changes.push_back({t, bright});
    });
  }
  test.runUnitFor(endMs);
  EXPECT_EQ(test.traceCount(" BTC_TeilnehmerWink Init"), 1u);
  return changes;
}

TEST(Wink, BlinksEvery500msFor121StepsAndEndsBright) {
  std::vector<Change> changes = blinkChanges(kRequestMs + 70000);
  changes.erase(changes.begin());  // the light before the wink
  // 121 steps, bright first: 120 changes, one more when it was dim before.
  ASSERT_GE(changes.size(), 120u);
  ASSERT_LE(changes.size(), 121u);
  EXPECT_TRUE(changes.back().bright);
  for (size_t i = 1; i < changes.size(); ++i) {
    const uint64_t gap = changes[i].atMs - changes[i - 1].atMs;
    EXPECT_GE(gap, 450u) << "change " << i;
    EXPECT_LE(gap, 550u) << "change " << i;
  }
  EXPECT_LT(changes.front().atMs, kRequestMs + 2500);
}

TEST(Wink, AKeyEndsTheBlinkingWithTheLightBright) {
  const uint64_t keyAt = kRequestMs + 5200;
  const std::vector<Change> changes = blinkChanges(kRequestMs + 20000, keyAt);
  ASSERT_GE(changes.size(), 4u);  // it blinked before the key
  EXPECT_TRUE(changes.back().bright);
  EXPECT_LT(changes.back().atMs, keyAt + 1000);
}

}  // namespace
