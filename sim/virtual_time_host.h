// Virtual-time host: the whole unit on one thread, deterministically.
//
// Time moves only inside the firmware's delays. While a delay runs, the
// host fires the tick routines at their due times (1, 10, 20 and 100 ms, in
// that order within one millisecond) and then the host actions scheduled
// for that millisecond (key changes, serial bytes, scenario steps).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/host_services.h"
#include "platform/panel_memory.h"
#include "sim/serial_line.h"

class VirtualTimeHost : public HostServices {
 public:
  struct Listener {
    virtual ~Listener() = default;
    virtual void onTrace(uint64_t /*timeMs*/, const char* /*text*/) {}
    virtual void onSerialTransmit(uint64_t /*timeMs*/, uint8_t /*byte*/) {}
    virtual void onMessageBox(const char* /*text*/, const char* /*title*/) {}
    virtual void onPanelRefreshed(uint64_t /*timeMs*/) {}
    virtual void onError(uint64_t /*timeMs*/, const char* /*message*/) {}
  };

  // `startLocalSeconds` is the local wall-clock time (seconds since 1970) at virtual time 0.
  explicit VirtualTimeHost(int64_t startLocalSeconds);

  void setListener(Listener* listener) { listener_ = listener; }

  // Host-side actions at a virtual time (same-time actions run in the order scheduled).
  void schedule(uint64_t timeMs, std::function<void()> action);
  uint64_t now() const { return nowMs_; }
  void requestStop() { stop_ = true; }
  // A run whose panel nobody reads (no screenshots, texts or listener
  // pictures) can spare the driver the copying.
  void setPanelWatched(bool watched) { panelWatched_ = watched; }

  // What a user or test station does to the unit.
  void setHardkey(uint8_t hardkey, bool pressed);
  // Bytes arrive one after another at the line speed of the port, each
  // once its last bit is in. The unit's bytes reach the listener the same
  // way: a station sees them when a real line would have brought them.
  void receiveSerial(int port, const uint8_t* bytes, size_t count);
  bool serialOpen(int port) const;

  // A byte of the service port (11 bits at 4800 baud) in whole milliseconds, rounded up.
  static constexpr uint32_t kSerialByteTimeMs = 3;

  // HostServices
  void trace(const char* text) override;
  void delayMs(uint32_t ms) override;
  bool stopRequested() override { return stop_; }
  uint32_t milliseconds() override { return static_cast<uint32_t>(nowMs_); }
  HostLocalTime localTime() override;
  InstanceLock acquireSingleInstance(const char*) override { return InstanceLock::Acquired; }
  void messageBox(const char* text, const char* title) override;
  // Nothing to hear: the beep is a trace line.
  void beep() override { trace(kBeepTrace); }
  uint8_t startTickTimers(TickCallback callback) override;
  bool singleThreaded() const override { return true; }
  void setHardkeyCallback(HardkeyCallback callback) override { hardkeyCallback_ = callback; }
  SerialOpenResult serialOpen(int port, const char* deviceName, const SerialSettings& settings,
                              SerialCallbacks callbacks) override;
  void serialSend(int port, uint8_t byte) override;
  void serialStop(int port) override;
  void reportError(const char* message) override;
  PanelMemory* panel() override { return &panel_; }
  void panelRefreshed() override {
    if (listener_ != nullptr) listener_->onPanelRefreshed(nowMs_);
  }
  bool panelWatched() const override { return panelWatched_; }

 private:
  int64_t nowNs() const { return static_cast<int64_t>(nowMs_) * 1000000; }
  void advanceTo(uint64_t targetMs);
  // True when a serial completion has woken the unit; the delay ending at
  // `endMs` is then resumed by the next one.
  bool takeSerialWake(uint64_t endMs);
  uint64_t nextTickDue() const;
  void runDueTicks(uint64_t timeMs);
  // Hands the 10 and 20 ms ticks due up to `untilMs` that would change
  // nothing but counters to the firmware in one call each.
  void skipQuietTicks(uint64_t untilMs);
  void runDueActions(uint64_t timeMs);

  static constexpr int kPorts = 2;

  Listener* listener_ = nullptr;
  int64_t startLocalSeconds_;
  uint64_t nowMs_ = 0;
  bool stop_ = false;
  bool panelWatched_ = true;

  TickCallback tickCallback_ = nullptr;
  uint64_t nextDue_[kTickSourceCount] = {};
  uint64_t last1msTick_ = 0;

  HardkeyCallback hardkeyCallback_ = nullptr;
  SerialCallbacks serial_[kPorts] = {};
  bool serialOpen_[kPorts] = {};
  // Until a port is opened with its settings, its line runs at the service port's.
  SerialLineClock serialIn_[kPorts] = {SerialLineClock(kServicePortCharacterNs),
                                       SerialLineClock(kServicePortCharacterNs)};
  SerialLineClock serialOut_[kPorts] = {SerialLineClock(kServicePortCharacterNs),
                                        SerialLineClock(kServicePortCharacterNs)};
  bool serialWake_ = false;
  uint64_t resumeAtMs_ = 0;

  // A heap ordered by time, then by scheduling order; a vector keeps its
  // room, so scheduling an action allocates nothing once the run is going.
  struct Action {
    uint64_t timeMs;
    uint64_t sequence;
    std::function<void()> run;
  };
  struct RunsLater {
    bool operator()(const Action& a, const Action& b) const {
      return a.timeMs != b.timeMs ? a.timeMs > b.timeMs : a.sequence > b.sequence;
    }
  };
  uint64_t nextActionMs() const;
  std::vector<Action> actions_;
  uint64_t actionSequence_ = 0;

  PanelMemory panel_;
};
