/*
 * Runs the unit in real time on a RealTimeHost, with an optional terminal view, bus server,
 * simulated controller thread and trace file. The host's callbacks feed the trace log and the
 * state coverage. Log lines and message boxes go to standard error, or to the shared UnitStatus
 * that the view reads while it owns the terminal. The main thread waits in the view or in a 50 ms
 * polling loop until a signal, the host's stop or --run-for ends the run. It then tears down the
 * controller, the bus and the host in that order, and writes the screen, coverage and key-scan
 * outputs.
 */
#include "cli/realtime_run.h"

#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "cli/coverage_output.h"
#include "cli/screen_outputs.h"
#include "cli/terminal_front.h"
#include "gui/core/text.h"
#include "kernel/timer_task.h"
#include "sim/bus/bus_server.h"
#include "sim/controller/controller_thread.h"
#include "sim/real_time_host.h"
#include "sim/state_coverage.h"
#include "sim/trace_log.h"
#include "tools/langpack/languages.h"

namespace {
// The SIGINT/SIGTERM handler sets this flag, and the wait loop and the terminal view poll it.
// Using sig_atomic_t keeps the handler's write well defined.
volatile std::sig_atomic_t interrupted = 0;
void onSignal(int) { interrupted = 1; }

// What the terminal view's status line shows of the unit: read on the
// unit's own thread after each refresh, shown from the view's.
class UnitStatus {
 public:
  // The date and the language are read before the lock is taken, so the lock covers only the
  // string stores that race with read().
  void afterRefresh() {
    DateTime now{};
    DTM_GetDateTime(&now);
    char text[40];
    std::snprintf(text, sizeof text, "%02u.%02u.%04u %02u:%02u:%02u", now.day, now.month, now.year, now.hour,
                  now.minute, now.second);
    const uint8_t language = TXT_GetLanguage();
    std::lock_guard<std::mutex> lock(mutex_);
    unitTime_ = text;
    // A language index outside the packed table is shown as "?" instead of being looked up.
    language_ = language < langpack::kLanguageCount ? langpack::kLanguages[language].name : "?";
  }
  void message(const std::string& text) {
    std::lock_guard<std::mutex> lock(mutex_);
    message_ = text;
  }
  // Before the first refresh the time reads "starting", and an empty service port path reads
  // "none".
  terminal_view::ViewStatus read(const CliOptions& options, const std::string& servicePort) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return {.unitTime = unitTime_.empty() ? "starting" : unitTime_,
            .language = language_,
            .controller = options.controller,
            .servicePort = servicePort.empty() ? "none" : servicePort,
            .message = message_};
  }

 private:
  mutable std::mutex mutex_;
  std::string unitTime_;
  std::string language_ = "?";
  std::string message_;
};
// The address is named on standard error, so that a script or test that
// asked for port 0 learns the port.
std::unique_ptr<BusServer> listenOnBus(const std::string& text, RealTimeHost& host,
                                       const std::function<void(const std::string&)>& log) {
  BusAddress address;
  std::string error;
  // The unitReady lambda holds the host by reference, so the host must outlive the server. It
  // reports ready only while the host runs unpaused.
  auto bus = std::make_unique<BusServer>(BusServer::Callbacks{
      .unitReady = [&host] { return host.running() && !host.paused(); },
      .log = log,
  });
  // A bad address and a failed listen both return nullptr, which makes CLI_RunRealtime leave with
  // 2 before the host starts.
  if (!BUS_ParseAddress(text, &address, &error) || !bus->listen(address, &error)) {
    std::fprintf(stderr, "kalvero-cli: no bus: %s\n", error.c_str());
    return nullptr;
  }
  log("bus listening on " + bus->address() + " (one controller at a time)");
  return bus;
}
}  // namespace

int CLI_RunRealtime(const CliOptions& options) {
  TraceLog traceLog;
  std::string error;
  if (!options.traceFile.empty() && !traceLog.open(options.traceFile, &error)) {
    std::fprintf(stderr, "kalvero-cli: cannot write the trace: %s\n", error.c_str());
    return 2;
  }
  const bool view = !options.noView && CLI_TerminalViewPossible();
  UnitStatus unitStatus;
  StateCoverage coverage;  // fed on the application thread, read after it stopped
  // The trace callback stamps lines with the host's milliseconds through this pointer. While the
  // pointer is null, before the host exists and after it has stopped, lines are stamped 0.
  RealTimeHost* hostPointer = nullptr;
  RealTimeHost::Options hostOptions;
  hostOptions.servicePort = options.servicePort;
  RealTimeHost::Callbacks callbacks;
  callbacks.trace = [&traceLog, &hostPointer, &coverage](const char* text) {
    traceLog.write(hostPointer != nullptr ? hostPointer->milliseconds() : 0, text);
    coverage.onTrace(text);
  };
  // While the view owns the terminal, messages go to its status line.
  callbacks.log = [view, &unitStatus](const std::string& message) {
    if (view)
      unitStatus.message(message);
    else
      std::fprintf(stderr, "kalvero-cli: %s\n", message.c_str());
  };
  callbacks.messageBox = [view, &unitStatus](const char* text, const char* title) {
    if (view)
      unitStatus.message(std::string("message box \"") + title + "\": " + text);
    else
      std::fprintf(stderr, "kalvero-cli: message box \"%s\": %s\n", title, text);
  };
  // Only the view reads the status, so without a view no refresh callback is set.
  if (view) callbacks.panelRefreshed = [&unitStatus] { unitStatus.afterRefresh(); };
  RealTimeHost host(hostOptions, callbacks);
  hostPointer = &host;

  std::unique_ptr<BusServer> bus;
  // An empty --bus means no server. A bus that is asked for but cannot listen ends the run with 2.
  if (!options.bus.empty() && !(bus = listenOnBus(options.bus, host, callbacks.log))) return 2;

  // The handlers are installed before the host starts, so an interrupt at any point ends the wait
  // below.
  std::signal(SIGINT, onSignal);
  std::signal(SIGTERM, onSignal);
  host.start();
  if (bus) bus->release();
  simctl::SimController controller;
  std::unique_ptr<simctl::ControllerThread> controllerThread;
  if (options.controller) controllerThread = std::make_unique<simctl::ControllerThread>(controller, host);
  const auto started = std::chrono::steady_clock::now();
  // When the view runs, it does the waiting and returns true. A false return, or no view at all,
  // falls through to the polling loop.
  const bool viewed = view && CLI_RunTerminalView(
                                  host, [&] { return unitStatus.read(options, host.servicePortPath()); },
                                  interrupted, options.runForMs);
  // The loop polls every 50 ms. With --run-for 5000, it breaks on the first poll at or past 5 s of
  // wall time after the start.
  while (!viewed && interrupted == 0 && host.running()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (options.runForMs &&
        std::chrono::steady_clock::now() - started >= std::chrono::milliseconds(*options.runForMs))
      break;
  }
  // The controller thread and the bus both use the host, so they go before host.stop(). The
  // pointer is then cleared so that later trace stamps do not reach the stopped host.
  controllerThread.reset();
  bus.reset();
  host.stop();
  hostPointer = nullptr;
  traceLog.close();
  // The outputs are taken from the panel as the stopped host left it. A failed coverage write
  // returns 2; otherwise the screen result (0 or 2) is returned.
  const int screenResult = CLI_FinishScreenOutputs(options, *host.panel());
  const bool coverageWritten = CLI_WriteCoverage(options, &coverage);
  if (options.tickStatistics) {
    const auto stats = host.keyScanStatistics();
    std::printf("20 ms key scan: %llu periods, mean %.3f ms, largest deviation %.3f ms\n",
                static_cast<unsigned long long>(stats.count), stats.meanPeriodMs, stats.maxDeviationMs);
  }
  return coverageWritten ? screenResult : 2;
}
