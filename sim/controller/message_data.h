// The simulated controller's message data: its default fault and
// maintenance settings and the faults a user can inject on the desktop.
#pragma once

#include <vector>

#include "sim/controller/message_model.h"

namespace simctl {

struct MessageDefaults {
  FaultRecord fault;  // "fault: on"
  uint16_t burnerHoursLimit;
  uint8_t intervalMonths;
};

const MessageDefaults& MSG_Defaults();

}  // namespace simctl
