// The controller's counters and solar plant behind the information lists.
#include "sim/controller/info_plant.h"

#include <gtest/gtest.h>

#include <string>

#include "data/data_fields.h"
#include "sim/controller/controller_keys.h"
#include "sim/controller/plant_model.h"
#include "sim/controller/protocol.h"

namespace {

using simctl::PlantModel;

// Returns the reading's number and fails the test if the name cannot be read.
double value(const PlantModel& m, const char* name) {
  simctl::Reading r;
  EXPECT_TRUE(simctl::CTL_Read(m, name, &r)) << name;
  return r.number;
}

// Fails the test with the controller's error text when a condition is refused.
void set(PlantModel& m, const char* name, const char* v) {
  std::string error;
  EXPECT_TRUE(simctl::CTL_SetCondition(m, name, v, &error)) << name << ": " << error;
}

// Each case uses a fresh plant, sets both conditions and runs one step before checking the
// BurnerStage1 bit at its byte and shift in job 0; the third case shows a lockout keeping the
// flame off even with the burner on.
TEST(InfoPlant, TheBurnerReachesTheStageBitTheUnitReads) {
  const struct {
    const char* burner;
    const char* lockout;
    bool flame;
  } cases[] = {
      {"on", "off", true}, {"off", "off", false}, {"on", "on", false},  // a locked-out burner stays off
  };
  for (const auto& c : cases) {
    PlantModel m;
    set(m, "burner", c.burner);
    set(m, "lockout", c.lockout);
    m.advance(1);
    const DatField stage1 = df::BurnerStage1;
    EXPECT_EQ((m.job0[stage1.byte] >> stage1.shift & 1) != 0, c.flame) << c.burner << " " << c.lockout;
  }
  PlantModel m;
  std::string error;
  // A word other than those the cases use is refused.
  EXPECT_FALSE(simctl::CTL_SetCondition(m, "burner", "maybe", &error));
}

// Trace: the 1 s step with the burner off takes the state over, then 5400 s on (1.5 h), 600 s off
// and 1800 s on (0.5 h) give two off-to-on starts and 2 hours in all.
TEST(InfoPlant, BurnerCountsStartsAndHoursAndResetsZeroThem) {
  PlantModel m;
  m.job0[simctl::place::kModulation] = 100;
  simctl::INFO_Advance(m, 1, 5, 60);  // the plant takes its state over, burner off
  m.burner = true;
  simctl::INFO_Advance(m, 5400, 5, 60);
  m.burner = false;
  simctl::INFO_Advance(m, 600, 5, 60);
  m.burner = true;
  simctl::INFO_Advance(m, 1800, 5, 60);
  EXPECT_EQ(value(m, "burner-starts"), 2);
  EXPECT_EQ(value(m, "burner-hours"), 2);  // 1.5 h + 0.5 h
  EXPECT_EQ(value(m, "fuel-consumption"), 3);
  EXPECT_EQ(value(m, "burner-hours-stage-2"), 0);  // one-stage burner

  // The starts reset leaves the hours alone; only the hours command zeroes them.
  EXPECT_TRUE(simctl::INFO_ApplyCommand(m, 0xE2, 0));
  EXPECT_EQ(value(m, "burner-starts"), 0);
  EXPECT_EQ(value(m, "burner-hours"), 2);
  EXPECT_TRUE(simctl::INFO_ApplyCommand(m, 0xE0, 0));
  EXPECT_EQ(value(m, "burner-hours"), 0);
}

// Each reset row of the reset dialogs, as the unit sends it: the telegram
// zeroes its counter and no other, and the answer carries the 0 back.
TEST(InfoPlant, EveryResetTelegramZeroesItsCounter) {
  // answerAt is given only for the job 17 rows, where the counter's bytes follow the two header
  // bytes of the answer.
  struct Case {
    uint8_t code;
    uint8_t argument;
    uint8_t job;  // the job the unit names for the command
    const char* counter;
    size_t answerAt;  // first byte of the counter in the answer
  } cases[] = {
      {0xE0, 0, 0, "burner-hours", 0},
      {0xE1, 0, 0, "burner-hours-stage-2", 0},
      {0xE2, 0, 0, "burner-starts", 0},
      {0xDF, 0, 0, "fuel-consumption", 0},
      {0xE5, 7, 17, "solar-pump-hours", 2 + 0},
      {0xE5, 8, 17, "solar-energy", 2 + 2},
      {0xE5, 11, 17, "solar-stagnation-hours", 2 + 10},
      {0xE5, 12, 17, "solar-pump-starts", 2 + 6},
      {0xE5, 13, 17, "night-circulation", 2 + 14},
      {0xE5, 14, 17, "diff-temperature-monitoring", 2 + 18},
  };
  // Every counter is set to 300 in each run, so a telegram that zeroes the wrong counter shows as
  // 0 where 300 is expected.
  const char* counters[] = {"burner-hours",           "burner-hours-stage-2",
                            "burner-starts",          "fuel-consumption",
                            "solar-pump-hours",       "solar-energy",
                            "solar-stagnation-hours", "solar-pump-starts",
                            "night-circulation",      "diff-temperature-monitoring"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.counter);
    PlantModel m;
    for (const char* name : counters) set(m, name, "300");
    // The job sits above the low three bits, as job << 3 does elsewhere: job 17 gives 17 * 8 + 2 =
    // 138, which fits a byte.
    const uint8_t jobAndSequence = static_cast<uint8_t>(c.job * 8 + 2);
    const simctl::Bytes answer =
        simctl::CTL_Answer(m, {20, jobAndSequence, 1, c.code, c.argument, 0, 0, 0, 0, 0, 0, 0, 0});
    for (const char* name : counters)
      EXPECT_EQ(value(m, name), std::string(name) == c.counter ? 0 : 300) << name;
    // Each fresh plant must have applied the one command and no more.
    EXPECT_EQ(m.commandsApplied, 1u);
    // ORing the two bytes is 0 only when both are 0.
    if (c.job == 17) {
      ASSERT_GT(answer.size(), c.answerAt + 1);
      EXPECT_EQ(answer[c.answerAt] | answer[c.answerAt + 1], 0);
    }
  }
  // Two more commands: 0xE8 on job 0 zeroes the damped outdoor temperature set to -7.5, and 0xE5
  // with argument 9 is refused.
  PlantModel m;
  set(m, "outdoor-temperature-damped", "-7.5");
  simctl::CTL_Answer(m, {20, 0 * 8 + 2, 1, 0xE8, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(value(m, "outdoor-temperature-damped"), 0);
  EXPECT_FALSE(simctl::INFO_ApplyCommand(m, 0xE5, 9));  // no counter of its own
}

// The clock starts at a whole multiple of 86400 s, a midnight, and the day's yield slot starts at
// 1000 and the seventh at 999 so their changes can be seen.
TEST(InfoPlant, SolarYieldGrowsOverTheDayAndMovesOnAtMidnight) {
  PlantModel m;
  m.clock = 20432 * 86400u;  // a midnight
  set(m, "solar", "on");
  set(m, "solar-statistics", "on");
  set(m, "solar-yield-0", "1000");
  set(m, "solar-yield-7", "999");
  // 1440 one-minute steps, the clock moved before each advance, cover one full day and end on the
  // next midnight.
  for (int minute = 0; minute < 24 * 60; ++minute) {
    m.clock += 60;
    simctl::INFO_Advance(m, 60, 5, 50);
    // At minute 420 the clock reads 07:01, and the day's yield must still be the 1000 it was set
    // to.
    if (minute == 7 * 60) {
      EXPECT_EQ(value(m, "solar-yield-0"), 1000);  // no sun before 8 o'clock
    }
  }
  // After midnight the day's yield has moved to slot 1 and slot 0 starts again at 0.
  const double yesterday = value(m, "solar-yield-1");
  EXPECT_GT(yesterday, 5000);
  EXPECT_EQ(value(m, "solar-yield-0"), 0);
  EXPECT_GT(value(m, "solar-energy"), 4);
  EXPECT_GE(value(m, "solar-pump-starts"), 1);
  EXPECT_GE(value(m, "solar-pump-hours"), 3);
  EXPECT_NE(value(m, "solar-yield-7"), 999);  // the oldest day fell out
}

}  // namespace
