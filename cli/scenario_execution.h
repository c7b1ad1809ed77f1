// One scenario on a fresh unit in this process: what the single run and
// every job of a suite share.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli_options.h"
#include "sim/controller/sim_controller.h"
#include "sim/scenario.h"
#include "sim/scenario_runner.h"
#include "sim/virtual_time_host.h"

// The command line's settings with the scenario's own `options:` over them.
struct ScenarioSettings {
  bool controller = false;
  std::optional<int> language;
  int64_t startLocalSeconds = 0;
  std::optional<uint64_t> runForMs;
  int zoom = 1;
};
ScenarioSettings CLI_ScenarioSettings(const CliOptions& options, const ScenarioOptions& own);

// The simulated controller on the host's bus when `wanted`, else none. A
// language given starts the controller in it too: the controller reports
// its language at every start, and the unit shows the one reported.
std::unique_ptr<simctl::SimController> CLI_ConnectController(VirtualTimeHost& host, bool wanted,
                                                             std::optional<int> language);

struct ScenarioExecution {
  bool passed = false;
  std::string failure;  // "file:line: step N (...) failed at T: message"
  std::vector<StepOutcome> outcomes;
  uint64_t virtualMs = 0;
  double wallSeconds = 0;
};

// Boots the unit from power-on with the settings, runs the scenario and
// gives `atEnd` the host before it goes (screenshots of the last screen).
// `output` hears everything the runner does not consume itself.
ScenarioExecution CLI_ExecuteScenario(const Scenario& scenario, const ScenarioSettings& settings,
                                      VirtualTimeHost::Listener* output,
                                      const std::function<void(VirtualTimeHost&)>& atEnd = {});
