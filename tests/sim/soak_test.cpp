// The soak's check for lost settings: a write still on its way when a link
// drop or restart is due is no loss, a value that changes across one is.
#include "sim/soak.h"

#include <gtest/gtest.h>

#include <string>

#include "data/data_fields.h"
#include "data/dis_write.h"
#include "sim/controller/sim_controller.h"

namespace {

constexpr uint64_t kThreeHours = 3ull * 3600 * 1000;
constexpr uint8_t kRoomSetpointCommand = 205;

SoakOptions threeHours() {
  SoakOptions options;
  options.durationMs = kThreeHours;
  options.seed = 1;
  return options;
}

std::string roomSetpointKey() { return "room-setpoint-hc" + std::to_string(DAT_GetCurrentCircuit()); }

// Another value the controller takes for the room set-point.
int otherThan(const simctl::SimController& controller, const std::string& key) {
  double now = 0;
  EXPECT_TRUE(controller.value(key, &now));
  return now >= 25 ? 20 : 25;
}

size_t lostSettings(const SoakSummary& summary, const std::string& key) {
  size_t n = 0;
  for (const std::string& failure : summary.failures)
    if (failure.find("lost setting " + key) != std::string::npos) ++n;
  return n;
}

TEST(SoakSettingsCheck, AWriteStillOnItsWayIsNoLoss) {
  SoakOptions options = threeHours();
  int writes = 0;
  // As if the user had just confirmed a set-point when the disturbance is due.
  options.disturbanceDue = [&writes](simctl::SimController& controller) {
    DIS_SendCommandValue(kRoomSetpointCommand,
                         static_cast<uint8_t>(otherThan(controller, roomSetpointKey())));
    ++writes;
  };
  const SoakSummary summary = SIM_RunSoak(options);
  ASSERT_GT(writes, 0) << "no link drop or restart in the run";
  EXPECT_GT(summary.settingsChecked, 0u);
  EXPECT_EQ(summary.failureCount, 0u) << (summary.failures.empty() ? "" : summary.failures.front());
  // A clear counts only a fault that was on.
  EXPECT_LE(summary.faultsCleared, summary.faultsRaised);
}

TEST(SoakSettingsCheck, AValueChangedAcrossADisturbanceIsReported) {
  SoakOptions options = threeHours();
  std::string changed;
  options.whileDisturbed = [&changed](simctl::SimController& controller) {
    if (!changed.empty()) return;
    changed = "room-setpoint-hc1";
    std::string error;
    EXPECT_TRUE(controller.condition(changed, std::to_string(otherThan(controller, changed)), &error))
        << error;
  };
  const SoakSummary summary = SIM_RunSoak(options);
  ASSERT_FALSE(changed.empty()) << "no link drop or restart in the run";
  EXPECT_EQ(lostSettings(summary, changed), 1u);
  EXPECT_EQ(summary.failureCount, 1u);
}

}  // namespace
