/*
 * Merges this run's menu-state coverage into the --coverage report. The earlier report at that
 * path is added before the result is written back, and a summary and the HTML page's path are
 * printed.
 */
#include "cli/coverage_output.h"

#include <cstdio>

bool CLI_WriteCoverage(const CliOptions& options, StateCoverage* coverage) {
  if (options.coverageFile.empty()) return true;
  coverage->finish();
  std::string error;
  if (!coverage->addEarlierReport(options.coverageFile, &error) ||
      !coverage->write(options.coverageFile, &error)) {
    std::fprintf(stderr, "kalvero-cli: coverage: %s\n", error.c_str());
    return false;
  }
  std::printf("Coverage: %s; report in %s\n", coverage->summary().c_str(),
              SIM_CoverageHtmlPath(options.coverageFile).c_str());
  return true;
}
