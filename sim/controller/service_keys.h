// Scenario conditions (`controller:`) and readings (`expect-controller:`)
// of the commissioning functions: filling and venting, maximum heat output
// and blower speed.
#pragma once

#include <string>

#include "sim/controller/controller_keys.h"

namespace simctl {

// `known` tells whether `name` is one of these keys.
bool SVC_SetCondition(PlantModel& m, const std::string& name, const std::string& value, std::string* error,
                      bool* known);
bool SVC_Read(const PlantModel& m, const std::string& name, Reading* out);
bool SVC_CheckExpected(const std::string& name, const std::string& expected, std::string* error, bool* known);
std::string SVC_ConditionNames();
std::string SVC_ReadableNames();

}  // namespace simctl
