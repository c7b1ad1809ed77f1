// Real-time host: the unit on an application thread of its own, one thread
// for the periodic ticks (1, 10, 20, 100 ms: sim/real_time_ticks.h) and one
// transmit and one receive thread for the service port.
//
// The host program controls the application thread: start, pause (the
// ticks stop, the application thread stops at its next delay point and
// waits), resume, and stop (the application thread leaves its run loop at
// the next delay point; nothing the firmware owns is torn down from another
// thread).
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "platform/host_services.h"
#include "platform/panel_memory.h"
#include "sim/instance_lock.h"
#include "sim/real_time_ticks.h"
#include "sim/serial_device.h"
#include "sim/serial_line.h"

class RealTimeHost : public HostServices {
 public:
  struct Options {
    // "pty" (default): a pseudo-terminal; "none": no service port; else a device path.
    std::string servicePort = "pty";
    // The desktop program allows one simulation at a time; the headless runner does not.
    bool singleInstance = false;
    // Local time at start (seconds since 1970 as local wall-clock); unset: the host's clock.
    bool fixedStartClock = false;
    int64_t startLocalSeconds = 0;
  };
  struct Callbacks {
    std::function<void(const char*)> trace;                    // any thread
    std::function<void(const std::string&)> log;               // host messages
    std::function<void(const char*, const char*)> messageBox;  // text, title
    std::function<void()> beep;  // audible; without one the beep is only its trace line
    std::function<void()> panelRefreshed;
    std::function<void()> applicationEnded;  // app thread, at its end
  };
  using TickStatistics = RealTimeTicks::KeyScanStatistics;

  RealTimeHost(Options options, Callbacks callbacks);
  ~RealTimeHost() override;

  void start();
  void stop();
  void pause();
  void resume();
  bool running() const { return appThread_.joinable() && !appEnded_; }
  bool paused() const { return paused_; }

  // From the host's window thread.
  void setHardkey(uint8_t hardkey, bool pressed);
  const std::string& servicePortPath() const { return servicePortPath_; }
  // Unit time runs `factor` times faster than real time (1 = real time):
  // tick periods and delays shrink, the unit's clock follows. Any thread.
  void setSpeedFactor(int factor);
  int speedFactor() const { return speed_; }
  TickStatistics keyScanStatistics() const;
  // Runs `work` on the application thread at its next delay, between two
  // rounds of the scheduler (or at once when the unit is not running), so
  // that it may change what the firmware reads. Any thread.
  void runOnAppThread(std::function<void()> work);

  // HostServices
  void trace(const char* text) override;
  void delayMs(uint32_t ms) override;
  bool stopRequested() override { return stopRequested_; }
  uint32_t milliseconds() override;
  HostLocalTime localTime() override;
  InstanceLock acquireSingleInstance(const char* name) override;
  void messageBox(const char* text, const char* title) override;
  void beep() override;
  uint8_t startTickTimers(TickCallback callback) override;
  bool singleThreaded() const override { return false; }
  void setHardkeyCallback(HardkeyCallback callback) override { hardkeyCallback_ = callback; }
  SerialOpenResult serialOpen(int port, const char* deviceName, const SerialSettings& settings,
                              SerialCallbacks callbacks) override;
  void serialSend(int port, uint8_t byte) override;
  void serialStop(int port) override;
  PanelMemory* panel() override { return &panel_; }
  void panelRefreshed() override;

 private:
  static constexpr int64_t kNeverNs = INT64_MAX;

  struct SerialPort {
    SerialDevice device;
    SerialCallbacks callbacks{};
    std::thread transmitThread;
    std::thread receiveThread;
    std::mutex mutex;
    std::condition_variable wake;
    bool hasByte = false;
    uint8_t byte = 0;
    bool stopping = false;
    int stopPipe[2] = {-1, -1};
    // A pseudo-terminal passes bytes at once; these give them the line's
    // pace. The transmit side belongs to the transmit thread alone.
    SerialLineClock out{kServicePortCharacterNs};
    SerialLineClock in{kServicePortCharacterNs};
    struct OnLine {
      uint8_t byte;
      int64_t arrivalNs;
    };
    std::deque<OnLine> onLine;
    int64_t confirmAtNs = kNeverNs;
  };

  void transmitLoop(int port);
  void receiveLoop(int port);
  void confirmByteSent(int port);
  void sendToDevice(int port, uint8_t byte);
  // Transmit and receive on a pseudo-terminal at the pace of the line.
  static void putOnLine(SerialPort& p, uint8_t byte);
  static int64_t nextLineEventNs(const SerialPort& p);
  void serveLine(int port);
  bool receiveFromLine(int port, const uint8_t* bytes, size_t count);
  bool waitOrStop(int port, int64_t ns);
  // Ends the run loop's current delay early (the serial interrupts wake the unit).
  void wakeRunLoop();
  // The work handed to the application thread, run on it.
  void runAppWork();
  // Hands a received byte to the unit, waiting while it has no room; false
  // when the port is stopped meanwhile.
  bool offerReceivedByte(int port, uint8_t byte);
  void stopSerial(int port);
  void log(const std::string& message);
  // Unit time in milliseconds minus real time since start.
  int64_t unitTimeAheadMs();

  static constexpr int kPorts = 2;

  Options options_;
  Callbacks callbacks_;
  PanelMemory panel_;
  InstanceLockFile instanceLock_;

  std::thread appThread_;
  std::atomic<bool> appEnded_{false};
  std::atomic<bool> stopRequested_{false};
  std::atomic<bool> paused_{false};
  mutable std::mutex controlMutex_;
  std::condition_variable controlChanged_;
  bool serialWake_ = false;                           // under controlMutex_
  std::deque<std::function<void()>> appWork_;         // under controlMutex_
  std::chrono::steady_clock::time_point resumeAt_{};  // application thread only

  std::mutex traceMutex_;
  std::atomic<HardkeyCallback> hardkeyCallback_{nullptr};

  SerialPort serial_[kPorts];
  std::string servicePortPath_;

  std::chrono::steady_clock::time_point startTime_ = std::chrono::steady_clock::now();

  // Unit time = unitAtAnchorMs_ + (now - speedAnchor_) * speed_.
  std::atomic<int> speed_{1};
  std::mutex speedMutex_;
  std::chrono::steady_clock::time_point speedAnchor_ = startTime_;
  double unitAtAnchorMs_ = 0;
  RealTimeTicks ticks_{speed_};
};
