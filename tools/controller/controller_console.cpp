/*
 * Turns each console line into the text to print: execute splits off the first word as the command
 * and passes the rest to get, set or stats, which read from or write to the simulated controller,
 * while quit only raises the flag the run loop polls.
 */
#include "tools/controller/controller_console.h"

#include <sstream>
#include <utility>
#include <vector>

#include "sim/scenario.h"

namespace {

std::string trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r");
  // A line of only blanks gives an empty string, so execute prints nothing for it.
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

std::string ControllerConsole::execute(const std::string& line) {
  const std::string text = trimmed(line);
  const size_t space = text.find(' ');
  const std::string command = text.substr(0, space);
  // With no space the whole text is the command and rest stays empty; "get  fault circuits" gives
  // "get" and "fault circuits".
  const std::string rest = space == std::string::npos ? std::string() : trimmed(text.substr(space + 1));
  if (command.empty()) return {};
  if (command == "get") return get(rest);
  if (command == "set") return set(rest);
  if (command == "names") return simctl::SimController::readableNames() + "\n";
  if (command == "stats") return statistics();
  if (command == "quit") {
    quit_ = true;
    return {};
  }
  return "error: unknown command '" + command + "' (get NAME..., set CONDITIONS, names, stats, quit)\n";
}

std::string ControllerConsole::get(const std::string& names) const {
  std::istringstream words(names);
  std::string name, out;
  while (words >> name) {
    simctl::Reading reading;
    if (!controller_.read(name, &reading)) {
      // An unknown name adds an error line and the remaining names are still read.
      out += "error: unknown controller value '" + name + "' (see names)\n";
      continue;
    }
    out += name + ": " + reading.text + "\n";
  }
  return out.empty() ? "error: get needs a name (see names)\n" : out;
}

std::string ControllerConsole::set(const std::string& conditions) {
  std::vector<std::pair<std::string, std::string>> parsed;
  std::string error;
  // All conditions are parsed before any is applied, so a syntax error changes nothing; a
  // condition the controller refuses stops the loop, with the earlier ones already in effect.
  if (!SIM_ParseControllerConditions(conditions, "set", &parsed, &error)) return "error: " + error + "\n";
  for (const auto& [name, value] : parsed)
    if (!controller_.condition(name, value, &error)) return "error: " + name + ": " + error + "\n";
  return "ok\n";
}

std::string ControllerConsole::statistics() const {
  const simctl::Statistics s = controller_.statistics();
  return "frames-written: " + std::to_string(s.framesWritten) +
         "\nframes-read: " + std::to_string(s.framesRead) +
         "\ntelegrams-answered: " + std::to_string(s.telegramsAnswered) +
         "\nrefused-frames: " + std::to_string(s.refusedFrames) + "\n";
}
