/*
 * Builds one scenario's settings from the command line with the scenario's own options laid over
 * them. It then runs the scenario on a new VirtualTimeHost with PanelChecks, a ScenarioRunner and
 * an optional simulated controller. The runner is the host's listener and forwards what it does
 * not consume to the caller's output. The unit runs until the scenario or --run-for stops it, and
 * the result collects the pass, the failure, the step outcomes, and the virtual and wall times.
 */
#include "cli/scenario_execution.h"

#include <chrono>
#include <filesystem>
#include <memory>

#include "sim/controller/sim_controller.h"
#include "sim/panel_checks.h"
#include "sim/start_language.h"
#include "sim/unit.h"

ScenarioSettings CLI_ScenarioSettings(const CliOptions& options, const ScenarioOptions& own) {
  ScenarioSettings settings;
  settings.controller = own.controller.value_or(options.controller);
  // The scenario's language wins when it is set. Otherwise the command line's is used, and that
  // one may be unset as well.
  settings.language = own.language ? own.language : options.language;
  settings.startLocalSeconds = own.startLocalSeconds.value_or(options.startLocalSeconds);
  // Run length and zoom come from the command line only, never from the scenario.
  settings.runForMs = options.runForMs;
  settings.zoom = options.zoom;
  return settings;
}

std::unique_ptr<simctl::SimController> CLI_ConnectController(VirtualTimeHost& host, bool wanted,
                                                             std::optional<int> language) {
  if (!wanted) return nullptr;
  auto controller = std::make_unique<simctl::SimController>();
  std::string error;
  // The language is set as a condition before attaching, so the controller already holds it when
  // it joins the host's bus.
  if (language) controller->condition("language", std::to_string(*language), &error);
  controller->attachTo(host);
  return controller;
}

ScenarioExecution CLI_ExecuteScenario(const Scenario& scenario, const ScenarioSettings& settings,
                                      VirtualTimeHost::Listener* output,
                                      const std::function<void(VirtualTimeHost&)>& atEnd) {
  // The language is set before the host is built, so the boot from power-on uses it.
  SIM_SetStartLanguage(settings.language);
  VirtualTimeHost host(settings.startLocalSeconds);
  // Golden pictures live beside the scenario.
  PanelChecks screen(*host.panel(), settings.zoom,
                     std::filesystem::path(scenario.file).parent_path().string());
  const auto controller = CLI_ConnectController(host, settings.controller, settings.language);
  ScenarioRunner runner(host, scenario, &screen);
  runner.setForward(output);
  runner.setController(controller.get());
  host.setListener(&runner);
  runner.begin();
  // With --run-for 60000, a stop is scheduled at virtual 60000 ms and ends the run even in the
  // middle of the scenario.
  if (settings.runForMs) host.schedule(*settings.runForMs, [&host] { host.requestStop(); });

  const auto wallStart = std::chrono::steady_clock::now();
  SIM_RunUnit(host);
  ScenarioExecution result;
  result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  // The runner is told the run is over before its results are read. The message names --run-for as
  // the cause when a scenario is left unfinished.
  runner.abandon("the run ended (--run-for) before the scenario did");
  // atEnd sees the host while it still exists; the host is destroyed when this function returns.
  if (atEnd) atEnd(host);
  result.passed = runner.passed();
  result.failure = runner.failureMessage();
  result.outcomes = runner.outcomes();
  result.virtualMs = host.now();
  return result;
}
