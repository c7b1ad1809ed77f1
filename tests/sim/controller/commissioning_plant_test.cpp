// The commissioning request of the simulated controller: set by a scenario,
// ended by the unit's service function 4 off, and carried by job 15.
#include "sim/controller/commissioning_plant.h"

#include <gtest/gtest.h>

#include <string>

#include "sim/controller/controller_keys.h"
#include "sim/controller/plant_model.h"
#include "sim/controller/protocol.h"

namespace {

using simctl::Bytes;
using simctl::PlantModel;

constexpr uint8_t kJob15 = 15;
constexpr uint8_t kRequestBit = 0x20;  // job 15 byte 1

std::string reading(const PlantModel& m) {
  simctl::Reading r;
  EXPECT_TRUE(simctl::CTL_Read(m, "commissioning", &r));
  return r.text;
}

// The unit's command 247 (service function, state), answered with job 15.
Bytes serviceFunction(PlantModel& m, uint8_t function, uint8_t state) {
  const Bytes telegram{20, kJob15 << 3, 0, 247, function, state, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  return simctl::CTL_Answer(m, telegram);
}

bool requestInAnswer(const Bytes& answer) { return (answer.at(2 + 1) & kRequestBit) != 0; }

TEST(CommissioningPlant, FunctionFourOffEndsTheRequestInTheVeryAnswer) {
  PlantModel m;
  std::string error;
  ASSERT_TRUE(simctl::CTL_SetCondition(m, "commissioning", "requested", &error)) << error;
  EXPECT_EQ(reading(m), "requested");

  // Other functions and states leave the request alone.
  EXPECT_TRUE(requestInAnswer(serviceFunction(m, 13, 0)));
  EXPECT_TRUE(requestInAnswer(serviceFunction(m, 4, 0x12)));
  EXPECT_EQ(reading(m), "requested");

  EXPECT_FALSE(requestInAnswer(serviceFunction(m, 4, 0)));
  EXPECT_EQ(reading(m), "done");
  m.advance(1);  // the plant's own step keeps it ended
  EXPECT_EQ(m.job15[1] & kRequestBit, 0);
}

TEST(CommissioningPlant, ScenarioWordsAndTheirErrors) {
  struct Case {
    const char* value;
    bool accepted;
    const char* reads;
  };
  const Case cases[] = {
      {"requested", true, "requested"}, {"done", true, "done"},
      {"on", true, "requested"},        {"off", true, "done"},
      {"maybe", false, "done"},
  };
  for (const Case& c : cases) {
    PlantModel m;
    std::string error;
    EXPECT_EQ(simctl::CTL_SetCondition(m, "commissioning", c.value, &error), c.accepted) << c.value;
    EXPECT_EQ(error.empty(), c.accepted) << c.value;
    EXPECT_EQ(reading(m), c.reads) << c.value;
  }
  std::string error;
  EXPECT_TRUE(simctl::CTL_CheckExpected("commissioning", "done", &error));
  EXPECT_FALSE(simctl::CTL_CheckExpected("commissioning", "on", &error));
  EXPECT_NE(error.find("requested or done"), std::string::npos);
}

}  // namespace
