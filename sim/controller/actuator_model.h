// The controller's actuator test and the chimney sweep's flue gas check:
// which actuators the boiler has, which one runs, and how both take the
// burner over.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace simctl {

struct PlantModel;

struct ActuatorInfo {
  uint8_t code = 0;
  std::string name;
  bool fitted = false;
};

// The data file: the actuators and the controller's time limits.
struct ActuatorTable {
  uint32_t keepAliveSeconds = 30;
  uint32_t unattendedSeconds = 1800;
  uint32_t flueGasCheckSeconds = 1800;
  std::vector<ActuatorInfo> actuators;
};

// Parses a table; false with `error` set for a malformed one.
bool ACT_Parse(const std::string& yamlText, ActuatorTable* out, std::string* error);
// The table of the data file, parsed once.
const ActuatorTable& ACT_DataFileTable();
// The entry with that name or code; nullptr for none.
const ActuatorInfo* ACT_Find(const std::string& name);
const ActuatorInfo* ACT_Find(uint8_t code);

// Off; started by the unit and waiting to be taken up; running (its list
// shown at the unit, perhaps one actuator on).
enum class ActuatorTest : uint8_t { Off, Started, Running };

struct ActuatorModel {
  ActuatorModel();
  std::vector<uint8_t> list;  // codes the controller answers, at most 25
  ActuatorTest test = ActuatorTest::Off;
  uint8_t running = 0;        // code of the actuator on, 0 = none
  uint32_t lastRequest = 0;   // controller clock of the last request
  uint32_t flueGasSince = 0;  // controller clock when the check started, 0 = off
};

// Applies an actuator test request (0xDE) or service function 1 (0xF7);
// false for other commands and for requests the controller refuses.
bool ACT_ApplyCommand(PlantModel& m, uint8_t code, const uint8_t* params);
// The burner as the flue gas check or the actuator test want it: true when
// they decide, with the modulation in percent.
bool ACT_TakeOverBurner(const PlantModel& m, bool* burner, int* modulation);
// Time limits and the outputs of the running actuator, after the clock moved.
void ACT_Advance(PlantModel& m, uint32_t seconds);
// Writes the list and the test state into the blocks the unit reads.
void ACT_Publish(PlantModel& m);
// Ends the test as the controller does on its own.
void ACT_EndTest(PlantModel& m);

}  // namespace simctl
