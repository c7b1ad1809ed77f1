// Command line of kalvero-controller.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sim/bus/bus_address.h"

struct ControllerOptions {
  BusAddress address;
  // Conditions (name, value) from --conditions FILE and --set, in that order.
  std::vector<std::pair<std::string, std::string>> conditions;
  std::optional<uint64_t> runForMs;
};

// An exit code to leave with (0 after --help, 2 on a usage error), or nothing to go on.
std::optional<int> CTLP_ParseOptions(int argc, char** argv, ControllerOptions* options);
