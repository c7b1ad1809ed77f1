#include "sim/virtual_time_host.h"

#include <algorithm>
#include <limits>

#include "platform/cpu_timer.h"

VirtualTimeHost::VirtualTimeHost(int64_t startLocalSeconds) : startLocalSeconds_(startLocalSeconds) {}

void VirtualTimeHost::schedule(uint64_t timeMs, std::function<void()> action) {
  actions_.push_back({std::max(timeMs, nowMs_), actionSequence_++, std::move(action)});
  std::push_heap(actions_.begin(), actions_.end(), RunsLater{});
}

uint64_t VirtualTimeHost::nextActionMs() const {
  return actions_.empty() ? std::numeric_limits<uint64_t>::max() : actions_.front().timeMs;
}

void VirtualTimeHost::setHardkey(uint8_t hardkey, bool pressed) {
  if (hardkeyCallback_ != nullptr) hardkeyCallback_(hardkey, pressed);
}

namespace {

constexpr int64_t kNsPerMs = 1000000;

uint64_t msNotBefore(int64_t ns) { return static_cast<uint64_t>((ns + kNsPerMs - 1) / kNsPerMs); }

}  // namespace

void VirtualTimeHost::receiveSerial(int port, const uint8_t* bytes, size_t count) {
  if (port < 0 || port >= kPorts) return;
  for (size_t i = 0; i < count; ++i) {
    const uint8_t byte = bytes[i];
    schedule(msNotBefore(serialIn_[port].next(nowNs()).arrivalNs), [this, port, byte] {
      if (!serialOpen_[port] || serial_[port].byteReceived == nullptr) return;
      // Bytes come a character time apart and each one wakes the run loop,
      // so the unit always has room for the next: a refusal cannot happen here.
      serial_[port].byteReceived(port, byte);
      serialWake_ = true;
    });
  }
}

bool VirtualTimeHost::serialOpen(int port) const { return port >= 0 && port < kPorts && serialOpen_[port]; }

void VirtualTimeHost::trace(const char* text) {
  if (listener_ != nullptr) listener_->onTrace(nowMs_, text);
}

void VirtualTimeHost::reportError(const char* message) {
  if (listener_ != nullptr) listener_->onError(nowMs_, message);
}

void VirtualTimeHost::messageBox(const char* text, const char* title) {
  if (listener_ != nullptr) listener_->onMessageBox(text, title);
}

HostLocalTime VirtualTimeHost::localTime() {
  return HostLocalTime{startLocalSeconds_ + static_cast<int64_t>(nowMs_ / 1000), 0, false};
}

uint8_t VirtualTimeHost::startTickTimers(TickCallback callback) {
  tickCallback_ = callback;
  for (int i = 0; i < kTickSourceCount; ++i) nextDue_[i] = nowMs_ + kTickPeriodMs[i];
  last1msTick_ = nowMs_;
  return 0;
}

SerialOpenResult VirtualTimeHost::serialOpen(int port, const char*, const SerialSettings& settings,
                                             SerialCallbacks callbacks) {
  if (port < 0 || port >= kPorts) return SerialOpenResult::DeviceFailed;
  serialIn_[port] = SerialLineClock(SIM_CharacterNanoseconds(settings));
  serialOut_[port] = SerialLineClock(SIM_CharacterNanoseconds(settings));
  serial_[port] = callbacks;
  serialOpen_[port] = true;
  return SerialOpenResult::Opened;
}

void VirtualTimeHost::serialSend(int port, uint8_t byte) {
  if (!serialOpen(port)) return;
  const CharacterTimes times = serialOut_[port].next(nowNs());
  schedule(msNotBefore(times.confirmNs), [this, port] {
    if (!serialOpen_[port] || serial_[port].byteSent == nullptr) return;
    serial_[port].byteSent(port);
    serialWake_ = true;
  });
  schedule(msNotBefore(times.arrivalNs), [this, port, byte] {
    if (serialOpen_[port] && listener_ != nullptr) listener_->onSerialTransmit(nowMs_, byte);
  });
}

void VirtualTimeHost::serialStop(int port) {
  if (port >= 0 && port < kPorts) serialOpen_[port] = false;
}

void VirtualTimeHost::delayMs(uint32_t ms) {
  // A delay that the service port cut short goes on to its old end, so the
  // run loop keeps its pace.
  const uint64_t end = resumeAtMs_ > nowMs_ ? resumeAtMs_ : nowMs_ + ms;
  resumeAtMs_ = 0;
  advanceTo(end);
}

bool VirtualTimeHost::takeSerialWake(uint64_t endMs) {
  if (!serialWake_) return false;
  serialWake_ = false;
  if (nowMs_ < endMs) resumeAtMs_ = endMs;
  return true;
}

uint64_t VirtualTimeHost::nextTickDue() const {
  if (tickCallback_ == nullptr) return std::numeric_limits<uint64_t>::max();
  // The 1 ms source is handed over in batches, so only the others set the pace.
  return std::min({nextDue_[1], nextDue_[2], nextDue_[3]});
}

void VirtualTimeHost::runDueTicks(uint64_t timeMs) {
  if (tickCallback_ == nullptr) return;
  tim_timer1msBatch(static_cast<uint32_t>(timeMs - last1msTick_));
  last1msTick_ = timeMs;
  for (int i = 1; i < kTickSourceCount; ++i) {
    if (nextDue_[i] != timeMs) continue;
    tickCallback_(static_cast<TickSource>(i));
    nextDue_[i] += kTickPeriodMs[i];
  }
}

void VirtualTimeHost::runDueActions(uint64_t timeMs) {
  while (!actions_.empty() && actions_.front().timeMs <= timeMs) {
    std::pop_heap(actions_.begin(), actions_.end(), RunsLater{});
    const std::function<void()> action = std::move(actions_.back().run);
    actions_.pop_back();
    action();  // may schedule more
  }
}

void VirtualTimeHost::skipQuietTicks(uint64_t untilMs) {
  if (tickCallback_ == nullptr) return;
  for (const int i : {1, 2}) {
    if (nextDue_[i] > untilMs) continue;
    const uint64_t due = std::min<uint64_t>((untilMs - nextDue_[i]) / kTickPeriodMs[i] + 1,
                                            std::numeric_limits<uint32_t>::max());
    const uint32_t skipped = tim_skipDueQuietTicks(static_cast<TickSource>(i), static_cast<uint32_t>(due));
    nextDue_[i] += uint64_t{skipped} * kTickPeriodMs[i];
  }
}

void VirtualTimeHost::advanceTo(uint64_t targetMs) {
  // Actions scheduled for the current instant (by the firmware's own run) go first.
  runDueActions(nowMs_);
  if (takeSerialWake(targetMs)) return;
  while (!stop_ && nowMs_ < targetMs) {
    // Ticks up to the next host action that would only count are handed
    // over at once: nothing but the firmware's counters sees them, and the
    // firmware runs again only after this delay, when they are all due.
    skipQuietTicks(std::min(targetMs, nextActionMs()));
    uint64_t next = std::min(targetMs, nextTickDue());
    next = std::min(next, nextActionMs());
    nowMs_ = next;
    runDueTicks(nowMs_);
    runDueActions(nowMs_);
    // A byte in or out of the service port wakes the unit, as the UART's
    // interrupt wakes the device, so an answer need not wait for the next
    // pass of the run loop.
    if (takeSerialWake(targetMs)) return;
  }
}
