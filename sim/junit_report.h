// JUnit XML as CI servers read it: one test suite per run, one test case
// per scenario, the steps in the test case's standard output.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sim/scenario.h"
#include "sim/scenario_runner.h"

struct ScenarioReport {
  enum class Status { Passed, Failed, Error, Skipped };
  Status status = Status::Passed;
  std::string name;       // the scenario's `name:`
  std::string classname;  // its file, relative to the folder it was found in
  std::string message;    // why it failed, could not run, or was skipped
  double wallSeconds = 0;
  uint64_t virtualMs = 0;
  std::string steps;  // each step and how it went
};

// "[00:00:01.050] passed  press: menu  (file.yaml:7)", a line per step.
std::string SIM_StepLog(const Scenario& scenario, const std::vector<StepOutcome>& outcomes);

std::string SIM_JUnitXml(const std::string& suiteName, const std::vector<ScenarioReport>& reports,
                         double wallSeconds);
// Whether a report can be written at `path` (its folder exists and takes
// files), checked before a run so that a CI job learns it at once.
bool SIM_JUnitPathWritable(const std::string& path, std::string* error);
bool SIM_WriteJUnit(const std::string& path, const std::string& suiteName,
                    const std::vector<ScenarioReport>& reports, double wallSeconds, std::string* error);
