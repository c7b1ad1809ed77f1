/*
 * Runs the unit in virtual time in one of three ways: a suite, the unit alone until the --run-for
 * time, or a single scenario. A RunOutput listener on the host writes trace lines to the trace
 * file, feeds them to state coverage and prints the unit's message boxes on standard error. After
 * a run the trace is closed and the screen and coverage outputs are written. The exit code is 1
 * for a failed scenario, and 2 when a scenario does not load or the trace or coverage cannot be
 * written.
 */
#include "cli/virtual_run.h"

#include <chrono>
#include <cstdio>
#include <memory>

#include "cli/coverage_output.h"
#include "cli/scenario_execution.h"
#include "cli/screen_outputs.h"
#include "cli/suite_run.h"
#include "sim/controller/sim_controller.h"
#include "sim/duration.h"
#include "sim/junit_report.h"
#include "sim/scenario.h"
#include "sim/state_coverage.h"
#include "sim/trace_log.h"
#include "sim/unit.h"
#include "sim/virtual_time_host.h"

namespace {

// Writes the trace file and reports message boxes of the unit.
class RunOutput : public VirtualTimeHost::Listener {
 public:
  TraceLog traceLog;
  StateCoverage coverage;
  // Coverage sees every trace line, whether or not a trace file was asked for.
  void onTrace(uint64_t timeMs, const char* text) override {
    traceLog.write(timeMs, text);
    coverage.onTrace(text);
  }
  void onMessageBox(const char* text, const char* title) override {
    std::fprintf(stderr, "kalvero-cli: message box \"%s\": %s\n", title, text);
  }
};

bool openTrace(const CliOptions& options, RunOutput* output) {
  // No trace file requested is not an error.
  if (options.traceFile.empty()) return true;
  std::string error;
  if (output->traceLog.open(options.traceFile, &error)) return true;
  std::fprintf(stderr, "kalvero-cli: cannot write the trace: %s\n", error.c_str());
  return false;
}

// The trace, screen and coverage outputs at the end of a run; 0 or 2.
int finishOutputs(const CliOptions& options, RunOutput* output, const PanelMemory& panel) {
  output->traceLog.close();
  int result = CLI_FinishScreenOutputs(options, panel);
  // A coverage failure makes the result 2 even when the screen outputs succeeded.
  if (!CLI_WriteCoverage(options, &output->coverage)) result = 2;
  return result;
}

// --run-for without a scenario: the unit on its own.
int runUnattended(const CliOptions& options) {
  RunOutput output;
  if (!openTrace(options, &output)) return 2;
  VirtualTimeHost host(options.startLocalSeconds);
  const auto controller = CLI_ConnectController(host, options.controller, options.language);
  host.setListener(&output);
  // runForMs is dereferenced unchecked, so on this path it must hold a value; the stop fires at
  // that virtual time and ends SIM_RunUnit.
  host.schedule(*options.runForMs, [&host] { host.requestStop(); });
  // Only SIM_RunUnit lies between the two clock readings, so the printed wall time covers just the
  // simulation.
  const auto wallStart = std::chrono::steady_clock::now();
  SIM_RunUnit(host);
  const double wallSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  const int result = finishOutputs(options, &output, *host.panel());
  std::printf("Ran %s of virtual time in %.3f s.\n", SIM_FormatTimeMs(host.now()).c_str(), wallSeconds);
  return result;
}

int runOneScenario(const CliOptions& options, const std::string& file) {
  Scenario scenario;
  std::string error;
  if (!SIM_LoadScenario(file, &scenario, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  // A skipped scenario exits 0 without opening the trace or running anything.
  if (!scenario.skipReason.empty()) {
    std::printf("SKIPPED %s: %s\n", scenario.name.c_str(), scenario.skipReason.c_str());
    return 0;
  }
  RunOutput output;
  if (!openTrace(options, &output)) return 2;
  int outputs = 0;
  const ScenarioExecution run = CLI_ExecuteScenario(
      scenario, CLI_ScenarioSettings(options, scenario.options), &output,
      [&](VirtualTimeHost& host) { outputs = finishOutputs(options, &output, *host.panel()); });
  if (!options.junitFile.empty()) {
    ScenarioReport report{
        .status = run.passed ? ScenarioReport::Status::Passed : ScenarioReport::Status::Failed,
        .name = scenario.name,
        .classname = file,
        .message = run.failure,
        .wallSeconds = run.wallSeconds,
        .virtualMs = run.virtualMs,
        .steps = SIM_StepLog(scenario, run.outcomes)};
    // A failure to write the JUnit report is printed but does not change the exit code.
    if (!SIM_WriteJUnit(options.junitFile, "kalvero-cli", {report}, run.wallSeconds, &error))
      std::fprintf(stderr, "kalvero-cli: cannot write the JUnit report: %s\n", error.c_str());
  }
  // A failed scenario returns 1 even if the outputs also failed.
  if (!run.passed) {
    std::printf("FAILED %s\n%s\n", scenario.name.c_str(), run.failure.c_str());
    return 1;
  }
  std::printf("PASSED %s: %zu steps, %s of virtual time in %.3f s.\n", scenario.name.c_str(),
              scenario.steps.size(), SIM_FormatTimeMs(run.virtualMs).c_str(), run.wallSeconds);
  // A passing scenario returns the outputs' result, so 2 when the coverage could not be written.
  return outputs;
}

}  // namespace

// Otherwise, with no scenario path the unit runs alone, and with paths only the first one runs.
int CLI_RunVirtual(const CliOptions& options) {
  if (CLI_IsSuite(options)) return CLI_RunSuite(options);
  if (options.scenarioPaths.empty()) return runUnattended(options);
  return runOneScenario(options, options.scenarioPaths.front());
}
