// kalvero-station: a production test station on the unit's service port.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <memory>

#include "cli/command_line.h"
#include "tools/station/station_actions.h"
#include "tools/station/station_unit.h"

int main(int argc, char** argv) {
  CLI::App app{"Test station for the hardware quality check on the unit's service port"};
  std::string port;
  std::vector<std::string> actions;
  int answerMs = 2000;
  int windowMs = 10000;
  std::string unit;
  auto* portOption = app.add_option(
      "--port", port, "Service port: a serial device or the pseudo-terminal kalvero-cli --realtime printed");
  // --unit and --port exclude each other, and the check below demands one of them.
  app.add_option("--unit", unit,
                 "Start the unit yourself: PROGRAM (kalvero-cli) in real time, its service port on a "
                 "pseudo-terminal; the station knocks within the unit's first 3 s and ends it afterwards")
      ->excludes(portOption);
  app.add_option("--timeout", answerMs, "Milliseconds to wait for each answer")
      ->transform(CLI_WholeNumberIn(10, 60000));
  app.add_option("--window", windowMs, "Milliseconds to wait for the unit's start window")
      ->transform(CLI_WholeNumberIn(100, 600000));
  app.add_option("steps", actions, "What to do, in order (see below)")->required();
  app.footer(station::actionHelp());
  app.allow_extras();  // so that a mistyped option can be named with the one meant
  // When this holds a value, parsing has ended the run and main returns that code without running
  // any step.
  if (const auto exitCode = CLI_ParseCommandLine(app, argc, argv, "kalvero-station")) return *exitCode;
  if (port.empty() && unit.empty()) {
    std::fprintf(stderr, "kalvero-station: give --port PORT (a unit already running) or --unit PROGRAM\n");
    return 2;
  }

  // Every step is checked before any port is opened, so a mistyped step stops the run before the
  // unit is touched. Usage errors exit with 2, and failures during the run exit with 1.
  try {
    station::checkActions(actions);
  } catch (const station::Error& e) {
    std::fprintf(stderr, "kalvero-station: %s\n", e.what());
    return 2;
  }
  try {
    // Declared before link, so link is destroyed before the started unit when the block ends.
    std::unique_ptr<station::StartedUnit> started;
    if (!unit.empty()) started = std::make_unique<station::StartedUnit>(unit);
    // With --unit, the port is the one the started program provides.
    station::Link link(started ? started->port() : port);
    station::Session session(
        link, {.answer = station::Milliseconds(answerMs), .window = station::Milliseconds(windowMs)});
    // Steps run in order on this single session, and the first step that throws skips the rest.
    station::runActions(session, actions, stdout);
  } catch (const station::Error& e) {
    std::fprintf(stderr, "kalvero-station: %s\n", e.what());
    return 1;
  }
  return 0;
}
