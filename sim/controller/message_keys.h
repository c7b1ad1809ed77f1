// Scenario conditions (`controller:`) and readings (`expect-controller:`)
// of the controller's messages.
#pragma once

#include <string>

#include "sim/controller/controller_keys.h"

namespace simctl {

// `known` tells whether `name` is one of the message keys.
bool MSG_SetCondition(PlantModel& m, const std::string& name, const std::string& value, std::string* error,
                      bool* known);
bool MSG_Read(const PlantModel& m, const std::string& name, Reading* out);
bool MSG_CheckExpected(const std::string& name, const std::string& expected, std::string* error, bool* known);
std::string MSG_ConditionNames();
std::string MSG_ReadableNames();

}  // namespace simctl
