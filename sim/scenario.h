// Automation scenarios: a YAML file with a `name` and a list of `steps`.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

enum class StepKind {
  Delay,
  Press,
  Hold,
  Release,
  WaitTrace,
  ExpectTrace,
  FailTrace,
  WriteSerial,
  WaitSerial,
  TakeScreenshot,
  ExpectText,
  ExpectNoText,
  WaitText,
  Controller,
  ExpectController,
};

struct ScenarioStep {
  StepKind kind = StepKind::Delay;
  int line = 0;             // 1-based line in the scenario file
  std::string keyword;      // the step's key as written
  std::string written;      // its value as written (in flow style), for reports
  uint64_t durationMs = 0;  // delay, hold time, or a wait's timeout
  bool holdUntilRelease = false;
  uint8_t hardkey = 0;
  std::string text;
  bool requireInverted = false;
  std::vector<uint8_t> bytes;
  std::string saveTo;
  std::string compareWith;
  // controller: conditions to set; expect-controller: values to compare
  // (name, value as written).
  std::vector<std::pair<std::string, std::string>> controllerFields;
  // The file the step was read from, where it is not its scenario's own
  // (steps sent to a running unit from another scenario file).
  std::string source;

  // "press: ok", "wait-trace: \"x\"" ... as shown in reports.
  std::string describe() const;
};

// What a scenario's `options:` sets for its own run, over the command line.
struct ScenarioOptions {
  std::optional<bool> controller;
  std::optional<int> language;
  std::optional<int64_t> startLocalSeconds;  // `clock:`
};

struct Scenario {
  std::string name;
  std::string file;
  ScenarioOptions options;
  std::string skipReason;  // `skip:`: the scenario is reported, not run
  std::vector<ScenarioStep> steps;
};

constexpr uint64_t kDefaultWaitTimeoutMs = 10000;
constexpr uint64_t kPressDurationMs = 100;

// Loads and checks a scenario. On failure `error` reads "file:line: message".
bool SIM_LoadScenario(const std::string& path, Scenario* scenario, std::string* error);
bool SIM_ParseScenario(const std::string& yamlText, const std::string& fileName, Scenario* scenario,
                       std::string* error);
// Steps on their own, as a list written like the one under `steps:` (or a
// single step); lines count from `firstLine`, and errors read
// "source:line: message" as a scenario's do.
bool SIM_ParseSteps(const std::string& yamlText, const std::string& source, int firstLine,
                    std::vector<ScenarioStep>* steps, std::string* error);
// The steps a scenario may take, as written ("delay", "wait-trace", ...).
std::vector<std::string> SIM_StepKeywords();
// The conditions of a `controller:` step, written as the YAML map that
// follows the key ("{fault: on, circuits: 2}" or a block map), checked as a
// scenario checks them; `source` names the text in errors.
bool SIM_ParseControllerConditions(const std::string& yamlText, const std::string& source,
                                   std::vector<std::pair<std::string, std::string>>* conditions,
                                   std::string* error);
// A key as a scenario names it ("ok", "menu+ok", "14") to its hardkey number.
bool SIM_ParseKey(const std::string& name, uint8_t* hardkey);
// The name a scenario uses for a hardkey ("ok", "menu+down", "14").
std::string SIM_KeyName(uint8_t hardkey);
