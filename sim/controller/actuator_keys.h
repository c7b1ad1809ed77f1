// The scenario name of one actuator's state in the actuator test.
#pragma once

#include <string>

namespace simctl {

// The name under which `actuator: {name: internal-pump, state: on}` is read.
std::string ACT_ReadingName(const std::string& actuator);

}  // namespace simctl
