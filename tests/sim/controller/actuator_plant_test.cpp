// The controller's actuator test and flue gas check: started, kept and
// ended by the unit's requests, ended by silence, and what they do to the
// burner.
#include <gtest/gtest.h>

#include "sim/controller/actuator_model.h"
#include "sim/controller/plant_model.h"

namespace simctl {
namespace {

constexpr uint8_t kActuator = 0xDE;
constexpr uint8_t kServiceFunction = 0xF7;

// request sends one parameter byte with the actuator command and returns whether the model
// accepted it.
bool request(PlantModel& m, uint8_t value) {
  const uint8_t params[] = {value};
  return ACT_ApplyCommand(m, kActuator, params);
}

// These tests treat bit 0x04 of status record byte 5 as the sign that an actuator test is running.
bool testReported(const PlantModel& m) { return (m.statusRecord()[5] & 0x04) != 0; }

// Trace: the first 0 starts the test and answers the list in job13. A second 0 while the test is
// Started keeps it. The value 1 comes next, then 0x04 runs the pump, shown by bit 0x01 of
// job0[11]. The final 0 stops the pump and ends the test.
TEST(ControllerActuatorTest, ZeroStartsTheTestAndEndsItOnceTheListWasShown) {
  PlantModel m;
  ASSERT_TRUE(request(m, 0));
  EXPECT_TRUE(testReported(m));
  EXPECT_EQ(m.job13[0], ACT_DataFileTable().actuators[0].code);  // the list answers the request
  ASSERT_TRUE(request(m, 0));                                    // keeps a started test
  EXPECT_EQ(m.actuators.test, ActuatorTest::Started);
  ASSERT_TRUE(request(m, 1));
  ASSERT_TRUE(request(m, 0x04));
  EXPECT_EQ(m.actuators.running, 0x04);
  EXPECT_TRUE(m.job0[11] & 0x01);  // the internal pump runs
  ASSERT_TRUE(request(m, 0));
  EXPECT_EQ(m.actuators.running, 0);
  EXPECT_FALSE(m.job0[11] & 0x01);
  EXPECT_FALSE(testReported(m));
}

TEST(ControllerActuatorTest, RefusesActuatorsItDoesNotHaveAndRequestsAfterItsEnd) {
  PlantModel m;
  // With the list cut down to {0x04}, the value 0x0D is refused and nothing runs.
  m.actuators.list = {0x04};
  EXPECT_FALSE(request(m, 1));  // no test running
  ASSERT_TRUE(request(m, 0));
  EXPECT_FALSE(request(m, 0x0D));
  EXPECT_EQ(m.actuators.running, 0);
  ASSERT_TRUE(request(m, 0x04));
  // After ACT_EndTest, even a listed actuator is refused.
  ACT_EndTest(m);
  EXPECT_FALSE(request(m, 0x04));
  EXPECT_EQ(m.actuators.running, 0);
}

TEST(ControllerActuatorTest, SilenceEndsTheTest) {
  const ActuatorTable& limits = ACT_DataFileTable();
  const struct {
    const char* what;
    uint8_t lastRequest;
    uint32_t limit;
  } cases[] = {
      {"started, never taken up", 0, limits.keepAliveSeconds},
      {"running, left alone", 0x04, limits.unattendedSeconds},
  };
  // Each case advances to one second before its limit, where the test still shows, then one more
  // second. That second must end the test and stop any running actuator. Which limit applies
  // depends on whether an actuator was requested after the start.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PlantModel m;
    request(m, 0);
    if (c.lastRequest != 0) request(m, c.lastRequest);
    m.advance(c.limit - 1);
    EXPECT_TRUE(testReported(m));
    m.advance(1);
    EXPECT_FALSE(testReported(m));
    EXPECT_EQ(m.actuators.running, 0);
  }
}

// Requesting 1 and waiting 60 s leaves the burner off. Requesting 0x03 then fires it at modulation
// 100.
TEST(ControllerActuatorTest, OnlyTheTestedBurnerActuatorFiresTheBurner) {
  PlantModel m;
  request(m, 0);
  request(m, 1);
  m.advance(60);
  EXPECT_FALSE(m.burner);
  request(m, 0x03);  // full load
  m.advance(60);
  EXPECT_TRUE(m.burner);
  EXPECT_EQ(m.job0[place::kModulation], 100);
}

// The parameters {1, 0xFF, 0, 0, 0} start the flue gas check, shown as bit 0x10 of status byte 7.
// After 600 s at full output, the boiler has risen from 40 past 45. After flueGasCheckSeconds
// more, the check has ended, and a service function whose first byte is 4 is refused.
TEST(ControllerFlueGasCheck, RunsTheBurnerAtFullOutputUntilItEnds) {
  PlantModel m;
  m.boiler = 40;
  const uint8_t on[] = {1, 0xFF, 0, 0, 0};
  ASSERT_TRUE(ACT_ApplyCommand(m, kServiceFunction, on));
  EXPECT_TRUE(m.statusRecord()[7] & 0x10);
  m.advance(600);
  EXPECT_TRUE(m.burner);
  EXPECT_EQ(m.job0[place::kModulation], 100);
  EXPECT_GT(m.boiler, 45);
  m.advance(ACT_DataFileTable().flueGasCheckSeconds);
  EXPECT_FALSE(m.injection.flueGasCheck);  // the controller ends it by itself
  const uint8_t other[] = {4, 0xFF, 0, 0, 0};
  EXPECT_FALSE(ACT_ApplyCommand(m, kServiceFunction, other));
}

}  // namespace
}  // namespace simctl
