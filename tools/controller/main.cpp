// kalvero-controller: the simulated boiler controller as a program of its
// own, on the bus of a unit that listens on a socket.
#include <cstdio>

#include "sim/bus/socket_bus.h"
#include "sim/controller/sim_controller.h"
#include "tools/controller/controller_console.h"
#include "tools/controller/controller_loop.h"
#include "tools/controller/controller_options.h"
#include "tools/controller/start_data.h"

int main(int argc, char** argv) {
  ControllerOptions options;
  if (const auto exitCode = CTLP_ParseOptions(argc, argv, &options)) return *exitCode;
  CTLP_LoadStartData();
  SocketBus bus;
  std::string error;
  if (!bus.connect(options.address, &error)) {
    std::fprintf(stderr, "kalvero-controller: %s\n", error.c_str());
    return 2;
  }
  std::fprintf(stderr, "kalvero-controller: connected to %s\n", BUS_FormatAddress(options.address).c_str());
  simctl::SimController controller(bus);
  for (const auto& [name, value] : options.conditions) controller.condition(name, value, &error);
  controller.seed();  // values can be read from the start
  ControllerConsole console(controller);
  return CTLP_Run(controller, bus, console, options.runForMs);
}
