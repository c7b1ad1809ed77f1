/*
 * Fills ControllerOptions from the command line with CLI11: --connect becomes a bus address,
 * conditions come from --lang, the --conditions YAML file and each --set in that order, and
 * --run-for becomes milliseconds. It returns an exit code to stop with or nullopt to go on; its
 * own errors are printed to stderr with code 2.
 */
#include "tools/controller/controller_options.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "cli/command_line.h"
#include "sim/duration.h"
#include "sim/scenario.h"

namespace {

bool addConditions(const std::string& yamlText, const std::string& source, ControllerOptions* options) {
  std::vector<std::pair<std::string, std::string>> parsed;
  std::string error;
  if (!SIM_ParseControllerConditions(yamlText, source, &parsed, &error)) {
    std::fprintf(stderr, "kalvero-controller: %s\n", error.c_str());
    return false;
  }
  // Conditions are appended, never replaced, so the vector's order is the order they are handed to
  // the controller, and a later one for the same name comes after an earlier one.
  options->conditions.insert(options->conditions.end(), parsed.begin(), parsed.end());
  return true;
}

}  // namespace

std::optional<int> CTLP_ParseOptions(int argc, char** argv, ControllerOptions* options) {
  CLI::App app{
      "kalvero-controller: the simulated boiler controller on the bus of a unit in another program "
      "(kalvero-cli --realtime --bus ..., kalvero-sim --bus ...). Reads commands on standard input: "
      "get NAME..., set CONDITIONS, names, stats, quit."};
  std::string connect, conditionsFile, runFor;
  std::vector<std::string> sets;
  app.add_option("--connect", connect, "The unit's bus: tcp:HOST:PORT, tcp:PORT (127.0.0.1) or unix:PATH");
  // -1 marks --lang as absent, since the transform lets only 0..18 through.
  int language = -1;
  app.add_option("--lang", language, "Language 0..18 the controller reports (the unit shows it); default 0")
      ->transform(CLI_WholeNumberIn(0, 18));
  app.add_option("--conditions", conditionsFile,
                 "YAML file with the controller's conditions, as a scenario's controller: step has them")
      ->check(CLI::ExistingFile);
  app.add_option("--set", sets, "A condition as a controller: step writes it, e.g. 'fault: on' (repeatable)");
  app.add_option("--run-for", runFor, "End after this long (e.g. 30s); default: until interrupted or quit")
      ->check([](const std::string& text) { return SIM_CheckDuration(text, kLongestRunMs, ""); });
  app.allow_extras();  // so that a mistyped option can be named with the one meant
  // A value here, from --help or a usage error, is returned unchanged.
  if (const auto exitCode = CLI_ParseCommandLine(app, argc, argv, "kalvero-controller")) return exitCode;
  if (connect.empty()) {
    std::fprintf(stderr,
                 "kalvero-controller: --connect is required (the unit's bus, e.g. --connect tcp:5555)\n");
    return 2;
  }
  // Before the other conditions, so that a --set language: still wins.
  if (language >= 0) options->conditions.emplace_back("language", std::to_string(language));
  std::string error;
  if (!BUS_ParseAddress(connect, &options->address, &error)) {
    std::fprintf(stderr, "kalvero-controller: %s\n", error.c_str());
    return 2;
  }
  if (!conditionsFile.empty()) {
    // CLI::ExistingFile has already checked the path; the file is read whole and its path is the
    // source named in parse errors.
    std::ifstream in(conditionsFile, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!addConditions(text.str(), conditionsFile, options)) return 2;
  }
  for (const std::string& set : sets)
    if (!addConditions(set, "--set", options)) return 2;
  // The text already passed SIM_CheckDuration at parse time.
  if (!runFor.empty()) options->runForMs = SIM_ParseDurationMs(runFor);
  return std::nullopt;
}
