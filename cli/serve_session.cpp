/*
 * Runs the drive protocol: one unit on a virtual-time host, driven by JSON requests read line by
 * line from standard input, with one JSON answer line per request on standard output. All
 * requested steps go into one growing Scenario that a ScenarioRunner plays. When the runner goes
 * idle it schedules serveNext at the current virtual time; serveNext answers the finished batch
 * and reads requests until one brings steps, so no virtual time passes while it waits. Queries and
 * refusals are answered at once during that wait. As the runner's forward listener, the session
 * collects trace text, serial bytes and menu state for later queries.
 */
#include "cli/serve_session.h"

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "cli/current_menu_state.h"
#include "cli/scenario_execution.h"
#include "cli/serve_answers.h"
#include "cli/serve_request.h"
#include "sim/panel_checks.h"
#include "sim/scenario_runner.h"
#include "sim/screen_text.h"
#include "sim/trace_log.h"
#include "sim/unit.h"
#include "sim/virtual_time_host.h"

namespace {

using json = nlohmann::json;

// What a script reads back later: trace and serial output since its last
// query of them (the oldest dropped beyond this), and the menu state.
constexpr size_t kTraceKept = 8 << 20;

// A line of standard input; nothing at its end. A line too long to be a
// request is read to its end and handed on cut, to be refused.
std::optional<std::string> readLine() {
  // Reads byte by byte up to the newline. At EOF a partial last line is returned, while an empty
  // one ends the input. The line stops growing at limit+1 bytes, so the parser still sees it as
  // too long.
  std::string line;
  for (int c = std::getchar(); c != '\n'; c = std::getchar()) {
    if (c == EOF) return line.empty() ? std::nullopt : std::optional(line);
    if (line.size() <= kServeRequestLineLimit) line += static_cast<char>(c);
  }
  // A CRLF ending is accepted by dropping the trailing carriage return.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

class ServeSession : public VirtualTimeHost::Listener {
 public:
  // Members are built in declaration order. That puts host_ before the checks, controller and
  // runner that use it, and requests_ before runner_, which plays it.
  explicit ServeSession(const CliOptions& options)
      : options_(options),
        host_(options.startLocalSeconds),
        screen_(*host_.panel(), options.zoom, std::string()),
        controller_(CLI_ConnectController(host_, options.controller)),
        runner_(host_, requests_, &screen_) {
    requests_.file = "stdin";
    requests_.name = "requests on standard input";
  }

  int run() {
    if (!options_.traceFile.empty()) {
      std::string error;
      if (!traceLog_.open(options_.traceFile, &error)) {
        std::fprintf(stderr, "kalvero-cli: cannot write the trace: %s\n", error.c_str());
        return 2;
      }
    }
    runner_.setForward(this);
    runner_.setController(controller_.get());
    // Each time the runner runs out of steps, serveNext is scheduled at the current virtual time,
    // so it runs inside the host's loop without letting time pass.
    runner_.setOnIdle([this] { host_.schedule(host_.now(), [this] { serveNext(); }); });
    host_.setListener(&runner_);
    runner_.begin();
    // This call returns once serveNext asks the host to stop.
    SIM_RunUnit(host_);
    traceLog_.close();
    return 0;
  }

  void onTrace(uint64_t timeMs, const char* text) override {
    traceLog_.write(timeMs, text);
    state_.onTrace(text);
    trace_ += text;
    // When the kept trace passes 8 MiB it is cut down to its newest 4 MiB. For example, 8 MiB plus
    // 100 bytes loses its first 4 MiB plus 100 bytes.
    if (trace_.size() > kTraceKept) trace_.erase(0, trace_.size() - kTraceKept / 2);
  }
  void onSerialTransmit(uint64_t, uint8_t byte) override {
    // Once 8 MiB of serial bytes are held, further bytes are not kept until a serial query clears
    // the buffer.
    if (serial_.size() < kTraceKept) serial_.push_back(byte);
  }
  void onMessageBox(const char* text, const char* title) override {
    std::fprintf(stderr, "kalvero-cli: message box \"%s\": %s\n", title, text);
  }

 private:
  // Between requests no virtual time passes: the unit waits in this call
  // until a request with steps (or the end) comes.
  void serveNext() {
    // running_ marks a batch of steps handed to the runner. Its result is answered before any
    // further line is read, so answers stay in request order.
    if (running_) {
      running_ = false;
      answer(runner_.batchPassed() ? ok() : failure("failed", runner_.failureMessage()));
    }
    bool quit = false;
    while (const std::optional<std::string> line = readLine()) {
      ++lineNumber_;
      // Blank lines get no answer but still count toward the line numbers.
      if (line->find_first_not_of(" \t") == std::string::npos) continue;
      ServeRequest request;
      std::string error;
      const bool parsed = CLI_ParseServeRequest(*line, lineNumber_, &request, &error);
      // id_ is kept even from a refused request, so ok() and failure() echo it.
      id_ = request.id;
      if (!parsed) {
        answer(failure("refused", error));
        continue;
      }
      if (request.kind == ServeRequest::Kind::Query) {
        answer(query(request));
        continue;
      }
      if (request.kind == ServeRequest::Kind::Quit) {
        quit = true;
        break;
      }
      // A scenario that is refused or skipped has already been answered in takeScenario.
      if (request.kind == ServeRequest::Kind::Scenario && !takeScenario(request)) continue;
      for (ScenarioStep& step : request.steps) requests_.steps.push_back(std::move(step));
      running_ = true;
      // Returning lets the runner play the new steps, and serveNext comes back when they are done.
      runner_.resume();
      return;
    }
    // Only a quit is answered: at the end of input the last answer was the last word.
    if (quit) answer(ok());
    // Stopping the host ends SIM_RunUnit in run().
    host_.requestStop();
  }

  // The steps of a scenario file, to run on this unit from where it is.
  bool takeScenario(ServeRequest& request) {
    Scenario scenario;
    std::string error;
    if (!SIM_LoadScenario(request.scenarioPath, &scenario, &error)) {
      answer(failure("refused", "stdin:" + std::to_string(lineNumber_) + ": " + error));
      return false;
    }
    if (!scenario.skipReason.empty()) {
      json skipped = ok();
      skipped["skipped"] = scenario.skipReason;
      answer(skipped);
      return false;
    }
    if (const std::string clash = optionsClash(scenario.options); !clash.empty()) {
      answer(failure("refused", request.scenarioPath + ": the scenario asks for " + clash +
                                    "; start the unit so (it runs on this unit from where it is)"));
      return false;
    }
    // A scenario's save and compare paths are relative to its own folder. They are joined here
    // because the steps are played as requests on this unit.
    const std::filesystem::path folder = std::filesystem::path(request.scenarioPath).parent_path();
    for (ScenarioStep& step : scenario.steps) {
      // The steps carry the scenario's path as their source, so their failures name that file and
      // not stdin.
      step.source = request.scenarioPath;
      if (!step.saveTo.empty()) step.saveTo = (folder / step.saveTo).string();
      if (!step.compareWith.empty()) step.compareWith = (folder / step.compareWith).string();
    }
    request.steps = std::move(scenario.steps);
    return true;
  }

  // Only the options the scenario sets are compared. A scenario with lang 2 on a unit started
  // without --lang clashes, because the unset language differs from 2.
  std::string optionsClash(const ScenarioOptions& own) const {
    if (own.controller && *own.controller != options_.controller)
      return *own.controller ? "the controller" : "no controller";
    if (own.language && own.language != options_.language) return "lang " + std::to_string(*own.language);
    if (own.startLocalSeconds && *own.startLocalSeconds != options_.startLocalSeconds) return "another clock";
    return {};
  }

  json query(const ServeRequest& request) {
    json result = ok();
    const std::string& what = request.query;
    if (what == "texts") {
      result["texts"] = CLI_TextRunsJson(*host_.panel());
    } else if (what == "screen") {
      result["screen"] = screen_text::dump(*host_.panel());
    } else if (what == "screenshot") {
      // A zoom of 0 in the request means the command line's --zoom.
      result["png"] = CLI_PanelPngBase64(*host_.panel(), request.zoom != 0 ? request.zoom : options_.zoom);
    } else if (what == "controller") {
      if (!controller_)
        return failure("failed", "no simulated controller is connected (run with --controller)");
      std::string error;
      if (!CLI_ControllerValuesJson(*controller_, request.names, &result["values"], &error))
        return failure("refused", "stdin:" + std::to_string(lineNumber_) + ": " + error);
    } else if (what == "trace") {
      // The trace is moved out and then cleared, so each trace query returns only what came since
      // the previous one.
      result["trace"] = std::move(trace_);
      trace_.clear();
    } else if (what == "serial") {
      // The bytes go out as a JSON array of numbers, and the buffer is emptied for the next query.
      result["bytes"] = serial_;
      serial_.clear();
    } else if (what == "state") {
      result["state"] = state_.current();
      result["path"] = state_.path();
    }
    return result;
  }

  // Every answer carries the last request's id and the virtual time in milliseconds.
  json ok() const { return {{"id", id_}, {"ok", true}, {"time", host_.now()}}; }
  json failure(const char* kind, const std::string& message) const {
    // kind becomes a key set to true beside the error text, as in {"refused": true}.
    return {{"id", id_}, {"ok", false}, {kind, true}, {"error", message}, {"time", host_.now()}};
  }
  static void answer(const json& message) {
    // Bad UTF-8 is replaced so the dump does not throw. Flushing after each line lets a script
    // that waits for the answer read it at once.
    const std::string line = message.dump(-1, ' ', false, json::error_handler_t::replace) + "\n";
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
  }

  const CliOptions& options_;
  VirtualTimeHost host_;
  PanelChecks screen_;
  std::unique_ptr<simctl::SimController> controller_;
  Scenario requests_;  // every step asked for so far
  ScenarioRunner runner_;
  TraceLog traceLog_;
  CurrentMenuState state_;
  std::string trace_;
  std::vector<uint8_t> serial_;
  int lineNumber_ = 0;
  json id_;
  bool running_ = false;
};

}  // namespace

int CLI_RunServe(const CliOptions& options) {
  ServeSession session(options);
  return session.run();
}
