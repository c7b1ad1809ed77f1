/*
 * Runs the fault grid, the timed soak, or both, timing each against the steady clock and printing
 * its formatted summary. The exit code is 0 only when no run that took place reported a failure.
 */
#include "cli/soak_run.h"

#include <chrono>
#include <cstdio>

#include "sim/soak.h"
#include "sim/soak_grid.h"

namespace {

double secondsSince(std::chrono::steady_clock::time_point started) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

bool runGrid(const CliOptions& options) {
  const SoakGridOptions grid{.startLocalSeconds = options.startLocalSeconds};
  const auto started = std::chrono::steady_clock::now();
  const SoakGridSummary summary = SIM_RunSoakGrid(grid);
  std::printf("%s", SIM_FormatSoakGrid(summary, grid, secondsSince(started)).c_str());
  std::fflush(stdout);
  return summary.failureCount == 0;
}

bool runDays(const CliOptions& options) {
  const SoakOptions soak{
      .durationMs = *options.soakMs, .seed = options.seed, .startLocalSeconds = options.startLocalSeconds};
  const auto started = std::chrono::steady_clock::now();
  const SoakSummary summary = SIM_RunSoak(soak);
  std::printf("%s", SIM_FormatSoak(summary, soak, secondsSince(started)).c_str());
  return summary.failureCount == 0;
}

}  // namespace

int CLI_RunSoak(const CliOptions& options) {
  bool passed = true;
  if (options.soakGrid) passed = runGrid(options);
  // runDays is called before the && so the days still run after a failed grid, and a failed grid
  // still fails the result.
  if (options.soakMs) passed = runDays(options) && passed;
  return passed ? 0 : 1;
}
