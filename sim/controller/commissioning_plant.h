// The commissioning request of a fresh boiler: the controller asks the
// unit for its commissioning (job 15) until the unit reports it done
// with service function 4 off. Scenarios set and read the request as
// `commissioning: requested|done`.
#pragma once

#include <string>

#include "sim/controller/controller_keys.h"

namespace simctl {

void COMM_SetRequested(PlantModel& m, bool requested);
// Service function 4 of command 247; false for other commands.
bool COMM_ApplyCommand(PlantModel& m, uint8_t code, const uint8_t* params);

// `known` tells whether `name` is the commissioning key.
bool COMM_SetCondition(PlantModel& m, const std::string& name, const std::string& value, std::string* error,
                       bool* known);
bool COMM_Read(const PlantModel& m, const std::string& name, Reading* out);
bool COMM_CheckExpected(const std::string& name, const std::string& expected, std::string* error,
                        bool* known);

}  // namespace simctl
