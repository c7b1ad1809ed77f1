// The controller's counters and solar plant behind the information lists.
#include "sim/controller/info_plant.h"

#include <gtest/gtest.h>

#include <string>

#include "sim/controller/controller_keys.h"
#include "sim/controller/plant_model.h"

namespace {

using simctl::PlantModel;

double value(const PlantModel& m, const char* name) {
  simctl::Reading r;
  EXPECT_TRUE(simctl::CTL_Read(m, name, &r)) << name;
  return r.number;
}

void set(PlantModel& m, const char* name, const char* v) {
  std::string error;
  EXPECT_TRUE(simctl::CTL_SetCondition(m, name, v, &error)) << name << ": " << error;
}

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

  EXPECT_TRUE(simctl::INFO_ApplyCommand(m, 0xE2, 0));
  EXPECT_EQ(value(m, "burner-starts"), 0);
  EXPECT_EQ(value(m, "burner-hours"), 2);
  EXPECT_TRUE(simctl::INFO_ApplyCommand(m, 0xE0, 0));
  EXPECT_EQ(value(m, "burner-hours"), 0);
  set(m, "solar-energy", "1530");
  EXPECT_FALSE(simctl::INFO_ApplyCommand(m, 229, 9));  // no counter of its own
  EXPECT_TRUE(simctl::INFO_ApplyCommand(m, 229, 8));
  EXPECT_EQ(value(m, "solar-energy"), 0);
}

TEST(InfoPlant, SolarYieldGrowsOverTheDayAndMovesOnAtMidnight) {
  PlantModel m;
  m.clock = 20432 * 86400u;  // a midnight
  set(m, "solar", "on");
  set(m, "solar-statistics", "on");
  set(m, "solar-yield-0", "1000");
  set(m, "solar-yield-7", "999");
  for (int minute = 0; minute < 24 * 60; ++minute) {
    m.clock += 60;
    simctl::INFO_Advance(m, 60, 5, 50);
    if (minute == 7 * 60) {
      EXPECT_EQ(value(m, "solar-yield-0"), 1000);  // no sun before 8 o'clock
    }
  }
  const double yesterday = value(m, "solar-yield-1");
  EXPECT_GT(yesterday, 5000);
  EXPECT_EQ(value(m, "solar-yield-0"), 0);
  EXPECT_GT(value(m, "solar-energy"), 4);
  EXPECT_GE(value(m, "solar-pump-starts"), 1);
  EXPECT_GE(value(m, "solar-pump-hours"), 3);
  EXPECT_NE(value(m, "solar-yield-7"), 999);  // the oldest day fell out
}

}  // namespace
