// Scenario names of the coding table: `expect-controller:` and
// `controller:` take `coding: {level: 1, group: 1, address: 0x07, value: 2}`
// (the runner passes it as the name "coding{level=1,group=1,address=0x07}"
// and the value 2); `controller:` also takes `coding-level-2: unlocked`.
#pragma once

#include <string>

#include "sim/controller/controller_keys.h"
#include "sim/controller/plant_model.h"

namespace simctl {

// False for a name that is not a coding name or names no address.
bool CODING_Read(const PlantModel& model, const std::string& name, Reading* out);
// False when the name is not a coding condition (`known` false) or the
// value does not fit it (`known` true, `error` set).
bool CODING_Condition(PlantModel& model, const std::string& name, const std::string& value,
                      std::string* error, bool* known);

inline constexpr const char* kCodingReadNames = "coding{level,group,address}";
inline constexpr const char* kCodingConditionNames = "coding-level-2, coding{level,group,address}";

}  // namespace simctl
