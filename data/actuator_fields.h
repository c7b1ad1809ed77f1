// Values of the data image behind the actuator test and the chimney
// sweep's flue gas check.
#pragma once

#include <cstdint>

#include "data/data_image.h"

namespace df {

// Status record byte 5, next to calibration and parametrisation: the
// controller runs its actuator test. The unit also sets it as soon as the
// controller's actuator list has arrived.
inline constexpr DatField ActuatorTestActive = DAT_Bit(DatBlock::Status, 5, 2);

}  // namespace df

// The controller's actuator list, the answer to an actuator test request
// (job 13): up to 25 actuator codes, ended by 0.
inline constexpr uint8_t kActuatorListSize = 25;
