// Fuzz target for the service port: the input is what a test station sends
// from the unit's power-on on, as pairs (pause, byte) described in
// service_port_station.h. Every input boots the unit afresh in virtual
// time, so a run depends on its input alone. Besides crashes it catches
// the unit wedging: once the station falls silent, the start-up must still
// close its test window and start the link to the controller. Nothing
// after that reads the port, so the run ends there, even while the station
// still has bytes to send. Nobody looks at the panel either, so the run
// spares the copying into it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "sim/unit.h"
#include "sim/virtual_time_host.h"
#include "tests/fuzz/service_port_station.h"

namespace {

constexpr int64_t kStartLocalSeconds = 1796889600;  // 2026-12-10 08:00
// Longest way from the last byte to the link start (a hardware check
// request, then the whole test window), with room to spare.
constexpr uint64_t kSettleMs = 10000;
// A station's bytes count for the first 20 s: time for the test window, a
// check session with several byte time-outs and the restarts they cause.
// Later on the same states only come round again, and the virtual time
// they took was most of a run's.
constexpr uint64_t kStationLimitMs = 20000;
constexpr const char* kLinkStart = " BLA_KommunikationStart Entry";

// Follows the start-up through the trace and ends the run as soon as the
// link has started.
class Watch : public VirtualTimeHost::Listener {
 public:
  explicit Watch(VirtualTimeHost& host) : host_(host) {}

  void onTrace(uint64_t, const char* text) override {
    if (std::strstr(text, "FATAL ERROR") != nullptr) fault("fatal trace", text);
    if (std::strstr(text, kLinkStart) == nullptr) return;
    linkStarted_ = true;
    host_.requestStop();
  }
  void onError(uint64_t, const char*) override {}

  bool linkStarted() const { return linkStarted_; }

  [[noreturn]] static void fault(const char* what, const char* detail) {
    std::fprintf(stderr, "service port: %s: %s\n", what, detail);
    std::abort();
  }

 private:
  VirtualTimeHost& host_;
  bool linkStarted_ = false;
};

// Schedules the station's bytes; returns when the last one has arrived.
uint64_t scheduleBytes(VirtualTimeHost& host, const uint8_t* data, size_t size) {
  uint64_t at = 0;
  for (size_t i = 0; i + 1 < size; i += 2) {
    if (at + SPS_PauseMs(data[i]) > kStationLimitMs) break;
    at += SPS_PauseMs(data[i]);
    const uint8_t byte = data[i + 1];
    host.schedule(at, [&host, byte] { host.receiveSerial(0, &byte, 1); });
    at += VirtualTimeHost::kSerialByteTimeMs;
  }
  return at;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  VirtualTimeHost host(kStartLocalSeconds);
  host.setPanelWatched(false);
  const uint64_t quietFrom = scheduleBytes(host, data, size);
  Watch watch(host);
  host.setListener(&watch);
  host.schedule(quietFrom + kSettleMs, [&host] { host.requestStop(); });
  SIM_RunUnit(host);
  HOST_Install(nullptr);
  if (!watch.linkStarted()) Watch::fault("no link start after the station fell silent", "");
  return 0;
}
