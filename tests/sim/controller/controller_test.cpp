// The unit with the simulated controller on the virtual bus, in virtual time.
#include <gtest/gtest.h>

#include "data/data_fields.h"
#include "data/dis_write.h"
#include "data/display_link.h"
#include "kernel/active_object.h"
#include "sim/controller/sim_controller.h"
#include "tests/support/test_host.h"

namespace {

// Each test gets its own TestHost with the controller attached in the constructor, so the
// controller is on the bus before the unit's first telegram; firstSeen keeps, per watched text,
// the virtual time of the first sample that found it.
class WithController : public ::testing::Test {
 protected:
  WithController() { controller.attachTo(test.host); }

  // Virtual time at which `needle` first appeared in the traces (0 = never).
  uint64_t traceTime(const std::string& needle) {
    const auto it = firstSeen.find(needle);
    return it == firstSeen.end() ? 0 : it->second;
  }
  // Schedules a look at the traces every 100 ms from 100 to 119900 ms, so the time recorded is
  // rounded up to the next sample (a trace at 150 ms reads as 200) and text first traced after 120
  // s reads as 0; it must be called before the unit runs.
  void watch(const std::string& needle) {
    const uint64_t step = 100;
    for (uint64_t t = step; t < 120000; t += step)
      test.at(t, [this, needle, t] {
        // The count check keeps the first sample's time; later samples never overwrite it.
        if (firstSeen.count(needle) == 0 && test.traces.find(needle) != std::string::npos)
          firstSeen[needle] = t;
      });
  }
  // Returns -1 and fails the test when the controller has no value by that name.
  double controllerValue(const char* name) {
    double v = -1;
    EXPECT_TRUE(controller.value(name, &v)) << name;
    return v;
  }

  TestHost test;
  simctl::SimController controller;
  std::map<std::string, uint64_t> firstSeen;
};

// ASSERT_GT(running, started) also rules out a Run entry that was never seen; the start-up
// exchange must take under 20 s and have more than 30 telegrams answered, with no frames refused.
TEST_F(WithController, StartUpExchangeReachesRun) {
  watch("DIS_StartCommunication Entry");
  watch("DIS_Run Entry");
  test.runUnitFor(60000);
  const uint64_t started = traceTime("DIS_StartCommunication Entry");
  const uint64_t running = traceTime("DIS_Run Entry");
  ASSERT_GT(started, 0u);
  ASSERT_GT(running, started);
  EXPECT_LT(running - started, 20000u);
  std::printf("start-up exchange: %llu ms of unit time\n",
              static_cast<unsigned long long>(running - started));
  EXPECT_EQ(controllerValue("reset-reason"), 0);
  EXPECT_EQ(test.traceCount("SIG_BED_ERROR_RESET"), 0u);
  const auto stats = controller.statistics();
  EXPECT_EQ(stats.refusedFrames, 0u);
  EXPECT_GT(stats.telegramsAnswered, 30u);
}

// The page restarts the unit on a new host whose time begins at 0 again.
TEST_F(WithController, AfterAResetTheNextLifeOnANewHostReachesRunAsTheFirstDid) {
  // Ninety seconds of a first life, then the controller is reset and moved to a fresh host; the
  // second life only has to reach Run within 30 s.
  test.runUnitFor(90000);
  controller.reset();
  TestHost next;
  controller.attachTo(next.host);
  next.runUnitFor(30000);
  EXPECT_NE(next.traces.find("DIS_Run Entry"), std::string::npos);
}

TEST_F(WithController, WriteTelegramChangesTheControllerAndComesBackInTheAnswer) {
  // At 40 s the unit writes 22 to circuit 1's room set-point; at 50 s the circuit record's job 1
  // byte shows what came back in the answer, and running to 50001 ms lets that sample run.
  test.at(40000, [] {
    DAT_ChangeCircuit(1);
    DIS_SendCommandValue(205, 22);  // room set-point 22 °C
  });
  uint8_t seenAt22 = 0;
  test.at(50000, [&] { seenAt22 = DAT_CircuitRecord(1)[kRecordJob1Offset + 1]; });
  test.runUnitFor(50001);
  EXPECT_DOUBLE_EQ(controllerValue("room-setpoint-hc1"), 22);
  EXPECT_EQ(seenAt22, 22);
}

TEST_F(WithController, FaultIndicationRaisesTheFaultMessage) {
  // The fault raised at 40 s must show in the data image's fault message within 5 s.
  test.at(40000, [this] { controller.set("fault", true); });
  uint32_t flagAt = 0;
  test.at(45000, [&] { flagAt = DAT_Get(df::FaultMessage); });
  test.runUnitFor(45001);
  EXPECT_EQ(flagAt, 1u);
}

// Silence from 40 s to 120 s: exactly one restart with reason 32, the controller reports that
// reason, and Run is entered twice, once per life.
TEST_F(WithController, SilentBusRestartsTheUnitWithReason32AndTheLinkComesBack) {
  test.at(40000, [this] { controller.set("silent", true); });
  test.at(120000, [this] { controller.set("silent", false); });
  test.runUnitFor(200000);
  EXPECT_EQ(test.traceCount("*SIG_BED_ERROR_RESET: 32"), 1u);
  EXPECT_EQ(controllerValue("reset-reason"), 32);
  EXPECT_EQ(test.traceCount("DIS_Run Entry"), 2u);
}

}  // namespace
