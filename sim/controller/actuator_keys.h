// Scenario conditions (`controller:`) and readings (`expect-controller:`)
// of the actuator test and the flue gas check.
#pragma once

#include <string>

#include "sim/controller/controller_keys.h"

namespace simctl {

// `known` tells whether `name` is one of these keys.
bool ACT_SetCondition(PlantModel& m, const std::string& name, const std::string& value, std::string* error,
                      bool* known);
bool ACT_Read(const PlantModel& m, const std::string& name, Reading* out);
bool ACT_CheckExpected(const std::string& name, const std::string& expected, std::string* error, bool* known);
// The name under which `actuator: {name: internal-pump, state: on}` is read.
std::string ACT_ReadingName(const std::string& actuator);
std::string ACT_ConditionNames();
std::string ACT_ReadableNames();

}  // namespace simctl
