// The families of scenario keys the simulated controller answers, each
// defined beside the part of the plant it reads and sets.
#pragma once

#include "sim/controller/key_table.h"

namespace simctl {

extern const KeyFamily kPlantKeys;          // set-points, programs, holidays, indications
extern const KeyFamily kTimeProgramKeys;    // switching times and "Automatik" bits
extern const KeyFamily kInfoKeys;           // counters, sensors, the solar plant
extern const KeyFamily kMessageKeys;        // faults, maintenance, the clock
extern const KeyFamily kNetworkKeys;        // participants, the check and the wink
extern const KeyFamily kActuatorKeys;       // the actuator test and the flue gas check
extern const KeyFamily kServiceKeys;        // heat output, blower speed, water pressure
extern const KeyFamily kCommissioningKeys;  // the commissioning request
extern const KeyFamily kCodingKeys;         // the coding table

}  // namespace simctl
