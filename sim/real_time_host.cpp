#include "sim/real_time_host.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <optional>

#include "platform/trace.h"
#include "sim/unit.h"

namespace {

// How soon a byte the unit refused is offered again.
constexpr int kRefusedRetryMs = 1;

std::chrono::steady_clock::time_point steadyTime(int64_t ns) {
  return std::chrono::steady_clock::time_point(std::chrono::nanoseconds(ns));
}

int64_t steadyNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// A client that opens the pseudo-terminal with even parity cannot change any
// setting afterwards (Linux answers EINVAL), so it must ask for none.
constexpr const char* kPseudoTerminalHint =
    "a pseudo-terminal: open it at 4800 baud, 8 data bits, no parity, 1 stop bit (8N1: it carries no parity "
    "bit, and Linux refuses to change its settings once even parity is set); a real device on --service-port "
    "runs 8E1";

}  // namespace

RealTimeHost::RealTimeHost(Options options, Callbacks callbacks)
    : options_(std::move(options)), callbacks_(std::move(callbacks)) {
  for (auto& port : serial_) {
    if (pipe(port.stopPipe) != 0) port.stopPipe[0] = port.stopPipe[1] = -1;
  }
}

RealTimeHost::~RealTimeHost() {
  stop();
  for (auto& port : serial_)
    for (int fd : port.stopPipe)
      if (fd >= 0) close(fd);
}

void RealTimeHost::log(const std::string& message) {
  if (callbacks_.log) callbacks_.log(message);
}

void RealTimeHost::start() {
  if (appThread_.joinable()) return;
  runAppWork();  // handed over while the unit was stopping
  stopRequested_ = false;
  appEnded_ = false;
  paused_ = false;
  appThread_ = std::thread([this] {
    SIM_RunUnit(*this);
    appEnded_ = true;
    if (callbacks_.applicationEnded) callbacks_.applicationEnded();
  });
}

void RealTimeHost::stop() {
  {
    std::lock_guard<std::mutex> lock(controlMutex_);
    stopRequested_ = true;
    paused_ = false;
  }
  controlChanged_.notify_all();
  if (appThread_.joinable()) appThread_.join();
  ticks_.stop();
  for (int port = 0; port < kPorts; ++port) stopSerial(port);
  HOST_Install(nullptr);
}

void RealTimeHost::pause() {
  {
    std::lock_guard<std::mutex> lock(controlMutex_);
    paused_ = true;
  }
  ticks_.setPaused(true);
}

void RealTimeHost::resume() {
  {
    std::lock_guard<std::mutex> lock(controlMutex_);
    paused_ = false;
  }
  ticks_.setPaused(false);
  controlChanged_.notify_all();
}

void RealTimeHost::setHardkey(uint8_t hardkey, bool pressed) {
  // A key ends the key scan's quiet stretch.
  if (HardkeyCallback callback = hardkeyCallback_; callback != nullptr && running())
    ticks_.changeInput([&] { callback(hardkey, pressed); });
}

void RealTimeHost::trace(const char* text) {
  std::lock_guard<std::mutex> lock(traceMutex_);
  if (callbacks_.trace) callbacks_.trace(text);
}

void RealTimeHost::delayMs(uint32_t ms) {
  const auto realDelay =
      std::chrono::microseconds(uint64_t{ms} * 1000 / static_cast<uint64_t>(speed_.load()));
  const auto now = std::chrono::steady_clock::now();
  // A delay that the service port cut short goes on to its old end, so the
  // run loop keeps its pace.
  const auto end = resumeAt_ > now ? resumeAt_ : now + realDelay;
  resumeAt_ = {};
  // What the run loop just did (a timer set, the ticks switched on) may
  // give a tick work sooner than planned.
  ticks_.replan();
  runAppWork();
  std::unique_lock<std::mutex> lock(controlMutex_);
  for (;;) {
    controlChanged_.wait_until(lock, end,
                               [this] { return stopRequested_.load() || serialWake_ || !appWork_.empty(); });
    if (appWork_.empty()) break;
    lock.unlock();
    runAppWork();
    lock.lock();
  }
  if (serialWake_) {
    serialWake_ = false;
    resumeAt_ = end;
  }
  controlChanged_.wait(lock, [this] { return !paused_ || stopRequested_; });
  lock.unlock();
  ticks_.catchUp();
}

void RealTimeHost::runOnAppThread(std::function<void()> work) {
  if (!running()) {
    work();
    return;
  }
  {
    std::lock_guard<std::mutex> lock(controlMutex_);
    appWork_.push_back(std::move(work));
  }
  controlChanged_.notify_all();
}

void RealTimeHost::runAppWork() {
  std::deque<std::function<void()>> work;
  {
    std::lock_guard<std::mutex> lock(controlMutex_);
    work.swap(appWork_);
  }
  for (auto& w : work) w();
}

void RealTimeHost::wakeRunLoop() {
  {
    std::lock_guard<std::mutex> lock(controlMutex_);
    serialWake_ = true;
  }
  controlChanged_.notify_all();
}

bool RealTimeHost::offerReceivedByte(int port, uint8_t byte) {
  SerialPort& p = serial_[port];
  if (p.callbacks.byteReceived == nullptr) return true;
  // A unit with a full queue refuses the byte; it stays with the host (and
  // the rest in the device's buffer) until the run loop has made room.
  while (!p.callbacks.byteReceived(port, byte)) {
    wakeRunLoop();
    pollfd stopOnly{p.stopPipe[0], POLLIN, 0};
    if (poll(&stopOnly, 1, kRefusedRetryMs) > 0) return false;
  }
  wakeRunLoop();
  return true;
}

uint32_t RealTimeHost::milliseconds() {
  std::lock_guard<std::mutex> lock(speedMutex_);
  const std::chrono::duration<double, std::milli> sinceAnchor =
      std::chrono::steady_clock::now() - speedAnchor_;
  return static_cast<uint32_t>(static_cast<int64_t>(unitAtAnchorMs_ + sinceAnchor.count() * speed_));
}

void RealTimeHost::setSpeedFactor(int factor) {
  if (factor < 1) factor = 1;
  {
    std::lock_guard<std::mutex> lock(speedMutex_);
    const auto now = std::chrono::steady_clock::now();
    const std::chrono::duration<double, std::milli> sinceAnchor = now - speedAnchor_;
    unitAtAnchorMs_ += sinceAnchor.count() * speed_;
    speedAnchor_ = now;
    speed_ = factor;
  }
  ticks_.replan();
}

int64_t RealTimeHost::unitTimeAheadMs() {
  const auto realMs =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - startTime_)
          .count();
  return static_cast<int64_t>(milliseconds()) - realMs;
}

HostLocalTime RealTimeHost::localTime() {
  if (options_.fixedStartClock) return {options_.startLocalSeconds + milliseconds() / 1000, 0, false};
  const time_t now = std::time(nullptr) + static_cast<time_t>(unitTimeAheadMs() / 1000);
  tm local{};
  localtime_r(&now, &local);
  // The firmware adds an hour itself while daylight saving is in effect.
  const long standardOffset = local.tm_gmtoff - (local.tm_isdst > 0 ? 3600 : 0);
  return {static_cast<int64_t>(now), static_cast<int32_t>(-standardOffset / 60), local.tm_isdst > 0};
}

InstanceLock RealTimeHost::acquireSingleInstance(const char* name) {
  if (!options_.singleInstance) return InstanceLock::Acquired;
  return instanceLock_.acquire(name);
}

void RealTimeHost::messageBox(const char* text, const char* title) {
  if (callbacks_.messageBox) callbacks_.messageBox(text, title);
}

void RealTimeHost::beep() {
  trace(kBeepTrace);
  if (callbacks_.beep) callbacks_.beep();
}

void RealTimeHost::panelRefreshed() {
  if (callbacks_.panelRefreshed) callbacks_.panelRefreshed();
}

uint8_t RealTimeHost::startTickTimers(TickCallback callback) {
  constexpr uint8_t kAllSources = (1u << kTickSourceCount) - 1;
  return ticks_.start(callback) ? 0 : kAllSources;
}

RealTimeHost::TickStatistics RealTimeHost::keyScanStatistics() const { return ticks_.keyScanStatistics(); }

SerialOpenResult RealTimeHost::serialOpen(int port, const char* deviceName, const SerialSettings& settings,
                                          SerialCallbacks callbacks) {
  if (port < 0 || port >= kPorts) return SerialOpenResult::DeviceFailed;
  SerialPort& p = serial_[port];
  // Only the service port is wired to a host device.
  if (port != 0) return SerialOpenResult::DeviceFailed;
  if (options_.servicePort == "none") {
    // A port with nothing plugged in: open, and what the unit sends goes
    // nowhere. Asked for, so no failure.
    log("Service port disabled.");
    return SerialOpenResult::Opened;
  }
  std::string error;
  const bool opened = options_.servicePort == "pty"
                          ? p.device.openPseudoTerminal(settings, &error)
                          : p.device.openDevice(options_.servicePort, settings, &error);
  if (!opened) {
    log(std::string("Service port ") + deviceName + ": " + error);
    return SerialOpenResult::DeviceFailed;
  }
  servicePortPath_ = p.device.path();
  log("Service port (4800 baud, 8E1) on " + servicePortPath_);
  if (p.device.isPseudoTerminal()) log(std::string("Service port: ") + kPseudoTerminalHint);
  p.out = SerialLineClock(SIM_CharacterNanoseconds(settings));
  p.in = SerialLineClock(SIM_CharacterNanoseconds(settings));
  p.callbacks = callbacks;
  p.stopping = false;
  p.hasByte = false;
  try {
    p.transmitThread = std::thread(&RealTimeHost::transmitLoop, this, port);
    p.receiveThread = std::thread(&RealTimeHost::receiveLoop, this, port);
  } catch (const std::system_error&) {
    stopSerial(port);
    return SerialOpenResult::ThreadFailed;
  }
  return SerialOpenResult::Opened;
}

void RealTimeHost::serialSend(int port, uint8_t byte) {
  if (port < 0 || port >= kPorts) return;
  SerialPort& p = serial_[port];
  {
    std::lock_guard<std::mutex> lock(p.mutex);
    if (!p.transmitThread.joinable()) return;
    p.byte = byte;
    p.hasByte = true;
  }
  p.wake.notify_one();
}

void RealTimeHost::serialStop(int port) { stopSerial(port); }

void RealTimeHost::stopSerial(int port) {
  SerialPort& p = serial_[port];
  {
    std::lock_guard<std::mutex> lock(p.mutex);
    p.stopping = true;
  }
  p.wake.notify_all();
  if (p.stopPipe[1] >= 0) {
    const char wakeByte = 1;
    [[maybe_unused]] ssize_t n = write(p.stopPipe[1], &wakeByte, 1);
  }
  if (p.transmitThread.joinable()) p.transmitThread.join();
  if (p.receiveThread.joinable()) p.receiveThread.join();
  if (p.stopPipe[0] >= 0) {
    char drain[16];
    while (true) {
      pollfd pfd{p.stopPipe[0], POLLIN, 0};
      if (poll(&pfd, 1, 0) <= 0) break;
      if (read(p.stopPipe[0], drain, sizeof drain) <= 0) break;
    }
  }
  p.device.close();
}

void RealTimeHost::transmitLoop(int port) {
  SerialPort& p = serial_[port];
  const bool paced = p.device.isPseudoTerminal();
  for (;;) {
    std::optional<uint8_t> handed;
    {
      std::unique_lock<std::mutex> lock(p.mutex);
      const auto ready = [&p] { return p.hasByte || p.stopping; };
      const int64_t dueNs = paced ? nextLineEventNs(p) : kNeverNs;
      if (dueNs == kNeverNs) {
        p.wake.wait(lock, ready);
      } else {
        p.wake.wait_until(lock, steadyTime(dueNs), ready);
      }
      if (p.stopping) break;
      if (p.hasByte) handed = p.byte;
      p.hasByte = false;
    }
    if (handed && !paced) sendToDevice(port, *handed);
    if (handed && paced) putOnLine(p, *handed);
    if (paced) serveLine(port);
  }
  TRC_Printf("\nWin32_Uart_%d: com_trmThread terminated", port);
}

void RealTimeHost::confirmByteSent(int port) {
  if (serial_[port].callbacks.byteSent != nullptr) serial_[port].callbacks.byteSent(port);
  // The transmit interrupt wakes the unit for its next byte.
  wakeRunLoop();
}

// The device's own line sets the pace; the byte counts as sent once the
// driver's queue has room as a UART's FIFO would.
void RealTimeHost::sendToDevice(int port, uint8_t byte) {
  const int fd = serial_[port].device.fd();
  if (write(fd, &byte, 1) != 1) {
    TRC_Printf("\ntrmThread: %d, WriteFileExFailed().", port);
    return;
  }
  int queued = 0;
  while (ioctl(fd, TIOCOUTQ, &queued) == 0 && queued >= kTransmitFifoCharacters)
    std::this_thread::sleep_for(std::chrono::nanoseconds(kServicePortCharacterNs));
  confirmByteSent(port);
}

void RealTimeHost::putOnLine(SerialPort& p, uint8_t byte) {
  const CharacterTimes times = p.out.next(steadyNs());
  p.onLine.push_back({.byte = byte, .arrivalNs = times.arrivalNs});
  p.confirmAtNs = times.confirmNs;
}

int64_t RealTimeHost::nextLineEventNs(const SerialPort& p) {
  int64_t due = p.confirmAtNs;
  if (!p.onLine.empty() && (due == kNeverNs || p.onLine.front().arrivalNs < due))
    due = p.onLine.front().arrivalNs;
  return due;
}

// A pseudo-terminal passes bytes at once: each goes to the station when a
// line at the port's rate would have brought it.
void RealTimeHost::serveLine(int port) {
  SerialPort& p = serial_[port];
  const int64_t now = steadyNs();
  if (p.confirmAtNs != kNeverNs && p.confirmAtNs <= now) {
    p.confirmAtNs = kNeverNs;
    confirmByteSent(port);
  }
  while (!p.onLine.empty() && p.onLine.front().arrivalNs <= now) {
    if (write(p.device.fd(), &p.onLine.front().byte, 1) != 1)
      TRC_Printf("\ntrmThread: %d, WriteFileExFailed().", port);
    p.onLine.pop_front();
  }
}

// Waits until `ns` on the steady clock; false when the port is stopped meanwhile.
bool RealTimeHost::waitOrStop(int port, int64_t ns) {
  for (;;) {
    const int64_t left = ns - steadyNs();
    if (left <= 0) return true;
    const timespec timeout{.tv_sec = static_cast<time_t>(left / 1000000000),
                           .tv_nsec = static_cast<long>(left % 1000000000)};
    pollfd stopOnly{serial_[port].stopPipe[0], POLLIN, 0};
    if (ppoll(&stopOnly, 1, &timeout, nullptr) > 0) return false;
  }
}

// What a pseudo-terminal holds came in one burst from the station: the
// bytes follow each other on the line from the moment they were read.
bool RealTimeHost::receiveFromLine(int port, const uint8_t* bytes, size_t count) {
  SerialPort& p = serial_[port];
  const int64_t readNs = steadyNs();
  for (size_t i = 0; i < count; ++i) {
    if (!waitOrStop(port, p.in.next(readNs).arrivalNs)) return false;
    if (!offerReceivedByte(port, bytes[i])) return false;
  }
  return true;
}

void RealTimeHost::receiveLoop(int port) {
  SerialPort& p = serial_[port];
  for (;;) {
    pollfd fds[2] = {{p.device.fd(), POLLIN, 0}, {p.stopPipe[0], POLLIN, 0}};
    const int ready = poll(fds, 2, -1);
    if (ready < 0) continue;
    if (fds[1].revents != 0) break;
    if ((fds[0].revents & POLLIN) != 0) {
      uint8_t bytes[64];
      const ssize_t n = read(p.device.fd(), bytes, p.device.isPseudoTerminal() ? sizeof bytes : 1);
      if (n > 0) {
        if (p.device.isPseudoTerminal() ? !receiveFromLine(port, bytes, static_cast<size_t>(n))
                                        : !offerReceivedByte(port, bytes[0]))
          break;
        continue;
      }
      TRC_Printf("\ncomRecThread: ReadFileEx failed.");
    }
    if ((fds[0].revents & (POLLERR | POLLHUP | POLLNVAL)) != 0) {
      // A device that went away: wait for the stop instead of spinning.
      pollfd stopOnly{p.stopPipe[0], POLLIN, 0};
      poll(&stopOnly, 1, 200);
      if (stopOnly.revents != 0) break;
    }
  }
  TRC_Printf("\nWin32_Uart_%d: com_recThread terminated", port);
}
