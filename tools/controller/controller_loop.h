// kalvero-controller's run: the simulated controller's bus actions at the
// pace it asks for, and the console's lines in between.
#pragma once

#include <cstdint>
#include <optional>

#include "sim/bus/socket_bus.h"
#include "sim/controller/sim_controller.h"
#include "tools/controller/controller_console.h"

// Runs until quit, `runForMs`, an interrupt (SIGINT, SIGTERM) or the end of
// the connection. Returns the exit code: 0, or 1 when the unit closed the
// bus or dropped the controller.
int CTLP_Run(simctl::SimController& controller, SocketBus& bus, ControllerConsole& console,
             std::optional<uint64_t> runForMs);
