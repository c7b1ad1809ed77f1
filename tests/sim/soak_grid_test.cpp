// The fault grid's trials reach their moments and count what they see: a
// write before a refused daily restart is delivered and followed, an
// actuator test cut off by a restart is off once the link is back, a heat
// output trial ended by Back does not come back.
#include "sim/soak_grid.h"

#include <gtest/gtest.h>

namespace {

SoakGridSummary runOne(const std::string& only, uint64_t offsetMs) {
  SoakGridOptions options;
  options.lastOffsetMs = offsetMs;
  options.stepMs = offsetMs > 0 ? offsetMs : 1;
  options.only = only;
  return SIM_RunSoakGrid(options);
}

std::string firstFailure(const SoakGridSummary& s) { return s.failures.empty() ? "" : s.failures.front(); }

TEST(SoakGrid, AWriteARefusedDailyRestartFollowsIsDeliveredAndFollowed) {
  // Offsets 0 and 2 s, each a delivery and a follow trial.
  const SoakGridSummary s = runOne("room set-point, daily restart after Übernommen", 2000);
  EXPECT_EQ(s.trials, 4u);
  EXPECT_EQ(s.confirmed, 2u);
  EXPECT_EQ(s.delivered, 2u);
  EXPECT_EQ(s.followed, 2u);
  EXPECT_EQ(s.failureCount, 0u) << firstFailure(s);
}

TEST(SoakGrid, AnActuatorTestLeftRunningByARestartIsOffOnceTheLinkIsBack) {
  // At 0 ms the list's "no actuator" may not have reached the controller.
  const SoakGridSummary s = runOne("actuator test, reset request after it started", 2000);
  EXPECT_EQ(s.leftRunning, 2u);
  EXPECT_EQ(s.stillOn, 0u);
  EXPECT_EQ(s.failureCount, 0u) << firstFailure(s);
}

TEST(SoakGrid, TheHeatOutputTriedAndEndedDoesNotComeBack) {
  const SoakGridSummary s = runOne("heat output, ended after it started, 2000 ms", 2000);
  EXPECT_EQ(s.ended, 1u);
  EXPECT_EQ(s.cameBack, 0u);
  EXPECT_EQ(s.failureCount, 0u) << firstFailure(s);
}

}  // namespace
