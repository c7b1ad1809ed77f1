#include "tools/controller/controller_loop.h"

#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>

namespace {

volatile std::sig_atomic_t interrupted = 0;
void onSignal(int) { interrupted = 1; }

// Without SA_RESTART a signal ends a wait for the unit's answer at once.
void catchInterrupts() {
  struct sigaction action {};
  action.sa_handler = onSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

// Standard input, cut into lines; at its end the program goes on without it.
class LineInput {
 public:
  // Waits up to `ms` for input and hands each complete line to `onLine`.
  template <typename OnLine>
  void wait(int ms, OnLine onLine) {
    pollfd p{.fd = open_ ? STDIN_FILENO : -1, .events = POLLIN, .revents = 0};
    if (poll(&p, 1, ms) <= 0 || (p.revents & (POLLIN | POLLHUP)) == 0) return;
    char buffer[1024];
    const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
    if (n <= 0) {
      open_ = false;
      return;
    }
    pending_.append(buffer, static_cast<size_t>(n));
    for (size_t end; (end = pending_.find('\n')) != std::string::npos; pending_.erase(0, end + 1))
      onLine(pending_.substr(0, end));
  }

 private:
  bool open_ = true;
  std::string pending_;
};

}  // namespace

int CTLP_Run(simctl::SimController& controller, SocketBus& bus, ControllerConsole& console,
             std::optional<uint64_t> runForMs) {
  using Clock = std::chrono::steady_clock;
  catchInterrupts();
  const auto start = Clock::now();
  auto elapsedMs = [start] {
    return static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
  };
  // Like a boiler switched on with the unit, the controller keeps the bus
  // quiet for its power-up time.
  uint64_t nextStepMs = simctl::SimController::kFirstFrameMs;
  LineInput input;
  while (interrupted == 0 && !console.quitRequested()) {
    const uint64_t now = elapsedMs();
    if (runForMs && now >= *runForMs) break;
    if (now >= nextStepMs) {
      nextStepMs = now + controller.step(now);
      if (bus.failed()) break;
      continue;
    }
    input.wait(static_cast<int>(nextStepMs - now), [&console](const std::string& line) {
      std::fputs(console.execute(line).c_str(), stdout);
      std::fflush(stdout);
    });
  }
  if (interrupted != 0 || !bus.failed()) return 0;
  std::fprintf(stderr, "kalvero-controller: %s\n", bus.error().c_str());
  return 1;
}
