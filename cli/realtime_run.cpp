#include "cli/realtime_run.h"

#include <csignal>
#include <cstdio>
#include <memory>
#include <thread>

#include "cli/coverage_output.h"
#include "cli/screen_outputs.h"
#include "sim/bus/bus_server.h"
#include "sim/controller/controller_thread.h"
#include "sim/real_time_host.h"
#include "sim/state_coverage.h"
#include "sim/trace_log.h"

namespace {
volatile std::sig_atomic_t interrupted = 0;
void onSignal(int) { interrupted = 1; }

// The address is named on standard error, so that a script or test that
// asked for port 0 learns the port.
std::unique_ptr<BusServer> listenOnBus(const std::string& text, RealTimeHost& host) {
  BusAddress address;
  std::string error;
  auto bus = std::make_unique<BusServer>(BusServer::Callbacks{
      .unitReady = [&host] { return host.running() && !host.paused(); },
      .log = [](const std::string& message) { std::fprintf(stderr, "kalvero-cli: %s\n", message.c_str()); },
  });
  if (!BUS_ParseAddress(text, &address, &error) || !bus->listen(address, &error)) {
    std::fprintf(stderr, "kalvero-cli: no bus: %s\n", error.c_str());
    return nullptr;
  }
  std::fprintf(stderr, "kalvero-cli: bus listening on %s (one controller at a time)\n",
               bus->address().c_str());
  return bus;
}
}  // namespace

int CLI_RunRealtime(const CliOptions& options) {
  TraceLog traceLog;
  std::string error;
  if (!options.traceFile.empty() &&
      !traceLog.open(options.traceFile == "-" ? "/dev/stdout" : options.traceFile, &error)) {
    std::fprintf(stderr, "kalvero-cli: cannot write the trace: %s\n", error.c_str());
    return 2;
  }
  StateCoverage coverage;  // fed on the application thread, read after it stopped
  RealTimeHost* hostPointer = nullptr;
  RealTimeHost::Options hostOptions;
  hostOptions.servicePort = options.servicePort;
  RealTimeHost::Callbacks callbacks;
  callbacks.trace = [&traceLog, &hostPointer, &coverage](const char* text) {
    traceLog.write(hostPointer != nullptr ? hostPointer->milliseconds() : 0, text);
    coverage.onTrace(text);
  };
  callbacks.log = [](const std::string& message) {
    std::fprintf(stderr, "kalvero-cli: %s\n", message.c_str());
  };
  callbacks.messageBox = [](const char* text, const char* title) {
    std::fprintf(stderr, "kalvero-cli: message box \"%s\": %s\n", title, text);
  };
  RealTimeHost host(hostOptions, callbacks);
  hostPointer = &host;

  std::unique_ptr<BusServer> bus;
  if (!options.bus.empty() && !(bus = listenOnBus(options.bus, host))) return 2;

  std::signal(SIGINT, onSignal);
  std::signal(SIGTERM, onSignal);
  host.start();
  if (bus) bus->release();
  simctl::SimController controller;
  std::unique_ptr<simctl::ControllerThread> controllerThread;
  if (options.controller) controllerThread = std::make_unique<simctl::ControllerThread>(controller, host);
  const auto started = std::chrono::steady_clock::now();
  while (interrupted == 0 && host.running()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (options.runForMs &&
        std::chrono::steady_clock::now() - started >= std::chrono::milliseconds(*options.runForMs))
      break;
  }
  controllerThread.reset();
  bus.reset();
  host.stop();
  hostPointer = nullptr;
  traceLog.close();
  const int screenResult = CLI_FinishScreenOutputs(options, *host.panel());
  const bool coverageWritten = CLI_WriteCoverage(options, &coverage);
  if (options.tickStatistics) {
    const auto stats = host.keyScanStatistics();
    std::printf("20 ms key scan: %llu periods, mean %.3f ms, largest deviation %.3f ms\n",
                static_cast<unsigned long long>(stats.count), stats.meanPeriodMs, stats.maxDeviationMs);
  }
  return coverageWritten ? screenResult : 2;
}
