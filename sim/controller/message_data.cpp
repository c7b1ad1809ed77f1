// What the simulated controller reports when a scenario or the desktop asks
// for "a fault" or "a maintenance" without naming one.
#include "sim/controller/message_data.h"

namespace simctl {

const MessageDefaults& MSG_Defaults() {
  static const MessageDefaults defaults{
      // Burner fault, help text "Der Brenner ist gesperrt".
      .fault = {.code = 0x2A, .source = 2, .category = 2, .time = 0},
      .burnerHoursLimit = 2000,
      .intervalMonths = 12,
  };
  return defaults;
}

const std::vector<ScriptedFault>& MSG_ScriptedFaults() {
  static const std::vector<ScriptedFault> faults{
      {"Burner fault", {.code = 0x2A, .source = 2, .category = 2, .time = 0}},
      {"Flow sensor fault", {.code = 0x41, .source = 6, .category = 3, .time = 0}},
      {"Hot-water sensor fault", {.code = 0x43, .source = 8, .category = 4, .time = 0}},
      {"Low water pressure", {.code = 0x60, .source = 4, .category = 6, .time = 0}},
      {"Burner control locked", {.code = 0x1F, .source = 25, .category = 14, .time = 0}},
      {"Remote control missing", {.code = 0x70, .source = 26, .category = 9, .time = 0}},
  };
  return faults;
}

}  // namespace simctl
