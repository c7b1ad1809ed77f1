// A simulated boiler controller on a virtual bus: it writes its status
// record, reads the unit's telegrams and answers them, keeps a clock and
// lets the plant move over the day.
//
// The controller does one bus action per call of step(); the caller runs
// it at the returned interval: as scheduled actions of the virtual-time
// host (attachTo) or from a thread of its own (the real-time host).
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "sim/controller/bus_port.h"
#include "sim/controller/controller_keys.h"
#include "sim/controller/plant_model.h"

class VirtualTimeHost;

namespace simctl {

struct Statistics {
  uint64_t framesWritten = 0;
  uint64_t framesRead = 0;
  uint64_t telegramsAnswered = 0;
  uint64_t refusedFrames = 0;
  uint64_t firstIdentificationMs = 0;  // 0 = none yet
};

class SimController {
 public:
  // The unit in this process, or one behind another bus port (a socket).
  explicit SimController(BusPort& bus = BUS_InProcess()) : bus_(&bus) {}

  static constexpr uint32_t kSlotMs = 30;      // after a frame that wants a follow-up
  static constexpr uint32_t kIdlePollMs = 90;  // after a read that found nothing
  // Every second a frame goes to the unit: the status record when it
  // changed, after the unit identified itself and at least every ten
  // seconds, else an empty request mask. A status record every second made
  // the basic display redraw itself every second for nothing.
  static constexpr uint32_t kStatusPeriodMs = 1000;
  static constexpr uint32_t kStatusHeartbeatMs = 10000;
  static constexpr uint32_t kFirstFrameMs = 1500;  // after power-up

  // Back to the start data, as a boiler fresh from the factory: it seeds
  // itself again from the unit's next life. Only while no thread steps it.
  void reset();

  // Takes the start data from the data image now instead of at the first
  // bus action, with the conditions set so far on top.
  void seed();
  // One bus action at unit time `nowMs`; returns the delay to the next.
  uint32_t step(uint64_t nowMs);
  // Schedules step() on the virtual-time host for as long as it runs.
  void attachTo(VirtualTimeHost& host, uint64_t startMs = kFirstFrameMs);

  // Sets a condition by name: the indications ("fault", "maintenance", ...),
  // plant conditions ("hot-water", "circuits", "unit", "remote-control-hc1",
  // ...), values ("room-setpoint-hc1", ...), "silent" (no bus frames) and
  // "answer-delay" (a slow controller: each answer comes this long after
  // the telegram was read).
  // False with `error` set for an unknown name or a value it does not take.
  bool condition(const std::string& name, const std::string& value, std::string* error);
  // An on/off condition; false for an unknown name.
  bool set(const std::string& name, bool on);
  // A value the controller holds, by name (see controller_keys.h).
  bool read(const std::string& name, Reading* out) const;
  // A numeric value (temperatures in degrees Celsius); false for an unknown
  // name or a value that is no number.
  bool value(const std::string& name, double* out) const;
  // Checks names and values of scenario steps before a run.
  static bool isReadable(const std::string& name);
  static bool checkCondition(const std::string& name, const std::string& value, std::string* error);
  static std::string readableNames();

  // A copy of the controller's state, e.g. to let it run on alone and see
  // what it would hold without the unit.
  PlantModel plant() const;

  bool silent() const { return silent_; }
  Statistics statistics() const;

 private:
  void seedOnce();
  void advanceClock(uint64_t nowMs);
  // True when a status record went out.
  bool writeStatusIfDue(uint64_t nowMs);
  // True when a telegram was read.
  bool pollTelegram();
  void writeAnswer();

  mutable std::mutex mutex_;
  BusPort* bus_;
  PlantModel model_;
  bool seeded_ = false;
  std::vector<std::pair<std::string, std::string>> pending_;
  bool silent_ = false;
  uint32_t answerDelayMs_ = 0;
  uint64_t answerDueMs_ = 0;
  uint64_t lastMs_ = 0;
  uint64_t carryMs_ = 0;
  uint64_t nextStatusMs_ = 0;
  uint64_t heartbeatMs_ = 0;
  Bytes lastStatus_;
  Bytes pendingAnswer_;
  Statistics stats_;
};

}  // namespace simctl
