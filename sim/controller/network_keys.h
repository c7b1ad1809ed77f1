// Scenario conditions (`controller:`) and readings (`expect-controller:`)
// of the network: its participants, the participant check and the wink.
#pragma once

#include <string>

#include "sim/controller/controller_keys.h"

namespace simctl {

// `known` tells whether `name` is one of the network keys.
bool NET_SetCondition(PlantModel& m, const std::string& name, const std::string& value, std::string* error,
                      bool* known);
bool NET_Read(const PlantModel& m, const std::string& name, Reading* out);
bool NET_CheckExpected(const std::string& name, const std::string& expected, std::string* error, bool* known);
std::string NET_ConditionNames();
std::string NET_ReadableNames();

}  // namespace simctl
