// The commissioning request of a fresh boiler: the controller asks the
// unit for its commissioning (job 15) until the unit reports it done
// with service function 4 off. Scenarios set and read the request as
// `commissioning: requested|done`.
#pragma once

#include <cstdint>

#include "sim/controller/plant_model.h"

namespace simctl {

void COMM_SetRequested(PlantModel& m, bool requested);
// Service function 4 of command 247; false for other commands.
bool COMM_ApplyCommand(PlantModel& m, uint8_t code, const uint8_t* params);

}  // namespace simctl
