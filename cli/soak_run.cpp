#include "cli/soak_run.h"

#include <chrono>
#include <cstdio>

#include "sim/soak.h"

int CLI_RunSoak(const CliOptions& options) {
  const SoakOptions soak{
      .durationMs = *options.soakMs, .seed = options.seed, .startLocalSeconds = options.startLocalSeconds};
  const auto started = std::chrono::steady_clock::now();
  const SoakSummary summary = SIM_RunSoak(soak);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("%s", SIM_FormatSoak(summary, soak, seconds).c_str());
  return summary.failureCount == 0 ? 0 : 1;
}
