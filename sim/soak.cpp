#include "sim/soak.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <utility>

#include "data/dis_delivery.h"
#include "platform/key_port.h"
#include "sim/controller/controller_keys.h"
#include "sim/controller/message_model.h"
#include "sim/controller/sim_controller.h"
#include "sim/duration.h"
#include "sim/unit.h"
#include "sim/virtual_time_host.h"

namespace {

constexpr uint64_t kSecond = 1000;
constexpr uint64_t kMinute = 60 * kSecond;
// Longer than any time-out of the menus (service mode: 30 minutes): a
// screen without a refresh for so long no longer reacts.
constexpr uint64_t kStuckAfterMs = 35 * kMinute;
// After a restart or a link drop the unit reads everything again.
constexpr uint64_t kSettleMs = 45 * kSecond;
// Before a disturbance the keys rest until what the user confirmed last has
// reached the controller: longer than the longest held key, and until the
// unit has no telegram left to send. Comparing earlier takes a write still
// on its way for a setting the disturbance changed.
constexpr uint64_t kHandsOffMs = 7 * kSecond;
constexpr uint64_t kDrainPollMs = 500;
constexpr uint64_t kDrainLimitMs = 2 * kMinute;
constexpr size_t kFailuresKept = 20;

// The settings a user confirms on the screens; the controller keeps them.
constexpr const char* kSettings[] = {
    "room-setpoint-hc1",
    "room-setpoint-hc2",
    "room-setpoint-reduced-hc1",
    "room-setpoint-reduced-hc2",
    "hot-water-setpoint",
    "operating-program-hc1",
    "operating-program-hc2",
    "party-hc1",
    "economy-hc1",
    "party-setpoint-hc1",
    "holiday-departure-hc1",
    "holiday-return-hc1",
    "unit",
    "language",
    "contrast",
    "heating-curve-slope-hc1",
    "heating-curve-level-hc1",
    "hot-water-automatic",
};

// Front keys mostly; now and then a combination (service mode, coding 2,
// contrast).
constexpr uint8_t kKeys[] = {kHardkeyBack,   kHardkeyUp,     kHardkeyLeft,  kHardkeyOk,   kHardkeyRight,
                             kHardkeyDown,   kHardkeyHelp,   kHardkeyMenu,  kHardkeyOk,   kHardkeyDown,
                             kHardkeyUp,     kHardkeyOk,     kHardkeyBack,  kHardkeyMenu, kHardkeyOkUp,
                             kHardkeyOkDown, kHardkeyMenuOk, kHardkeyOkBack};

class Soak : public VirtualTimeHost::Listener {
 public:
  explicit Soak(const SoakOptions& options)
      : options_(options), host_(options.startLocalSeconds), random_(options.seed) {}

  SoakSummary run() {
    host_.setListener(this);
    controller_.attachTo(host_);
    scheduleKey(20 * kSecond);
    scheduleController(3 * kMinute);
    scheduleWatch(kMinute);
    host_.schedule(options_.durationMs, [this] { host_.requestStop(); });
    SIM_RunUnit(host_);
    summary_.virtualMs = host_.now();
    return summary_;
  }

  void onTrace(uint64_t timeMs, const char* text) override {
    for (const char* c = text; *c != '\0'; ++c) {
      if (*c != '\n') {
        if (line_.size() < 160) line_ += *c;
        continue;
      }
      checkLine(timeMs);
      line_.clear();
    }
  }
  void onPanelRefreshed(uint64_t timeMs) override { lastRefreshMs_ = timeMs; }
  void onError(uint64_t timeMs, const char* message) override {
    fail(timeMs, std::string("graphics error: ") + message);
  }

 private:
  uint64_t between(uint64_t low, uint64_t high) {
    return std::uniform_int_distribution<uint64_t>(low, high)(random_);
  }
  bool chance(int percent) { return between(1, 100) <= static_cast<uint64_t>(percent); }

  void checkLine(uint64_t timeMs) {
    if (line_.find("FATAL ERROR") != std::string::npos) fail(timeMs, "trace: " + line_);
    if (line_ == " BLA_Laufbalkenanzeige Entry" && ++starts_ > 1) ++summary_.restarts;
  }

  void fail(uint64_t timeMs, const std::string& what) {
    ++summary_.failureCount;
    if (summary_.failures.size() < kFailuresKept)
      summary_.failures.push_back("[" + SIM_FormatTimeMs(timeMs) + "] " + what);
  }

  void condition(const std::string& name, const std::string& value) {
    std::string error;
    if (!controller_.condition(name, value, &error))
      fail(host_.now(), "the controller refused " + name + ": " + value + " (" + error + ")");
  }

  // Mostly quick presses a user makes; sometimes a held key (auto-repeat,
  // long press) or a pause long enough for the time-outs and the saver.
  void scheduleKey(uint64_t delayMs) {
    host_.schedule(host_.now() + delayMs, [this] {
      // The rest may end early (once the writes have arrived): look again soon.
      if (host_.now() < quietUntilMs_)
        return scheduleKey(std::min(quietUntilMs_ - host_.now(), 10 * kSecond) + kSecond);
      const uint8_t key = kKeys[between(0, std::size(kKeys) - 1)];
      const uint64_t hold = chance(8) ? between(1500, 6000) : between(80, 250);
      host_.setHardkey(key, true);
      host_.schedule(host_.now() + hold, [this, key] { host_.setHardkey(key, false); });
      ++summary_.keysPressed;
      scheduleKey(hold + (chance(3) ? between(2 * kMinute, 12 * kMinute) : between(300, 6000)));
    });
  }

  // Something happens at the boiler every few minutes.
  void scheduleController(uint64_t delayMs) {
    host_.schedule(host_.now() + delayMs, [this] {
      if (host_.now() >= quietUntilMs_) controllerEvent();
      scheduleController(between(2 * kMinute, 40 * kMinute));
    });
  }

  void controllerEvent() {
    switch (between(0, 9)) {
      case 0:
      case 1: {
        const auto& faults = simctl::MSG_ScriptedFaults();
        const simctl::FaultRecord& f = faults[between(0, faults.size() - 1)].fault;
        condition("fault", "{code: " + std::to_string(f.code) + ", source: " + std::to_string(f.source) +
                               ", category: " + std::to_string(f.category) + "}");
        // A fault raised while one is pending takes its place.
        ++(faultPending_ ? summary_.faultsReplaced : summary_.faultsRaised);
        faultPending_ = true;
        break;
      }
      case 2:
      case 3:
        condition("fault", "off");
        if (faultPending_) ++summary_.faultsCleared;
        faultPending_ = false;
        break;
      case 4: {
        const bool on = chance(50);
        condition("maintenance", on ? "on" : "off");
        if (on && !maintenancePending_) ++summary_.maintenanceRaised;
        if (!on && maintenancePending_) ++summary_.maintenanceCleared;
        maintenancePending_ = on;
        break;
      }
      case 5: {
        const char* state = chance(50) ? "filling" : "venting";
        condition(state, "on");
        host_.schedule(host_.now() + between(kMinute, 10 * kMinute),
                       [this, state] { condition(state, "off"); });
        ++summary_.serviceStates;
        break;
      }
      case 6:
      case 7: {
        checkSettingsAround(
            between(20 * kSecond, 3 * kMinute), [this] { condition("silent", "on"); },
            [this] { condition("silent", "off"); });
        ++summary_.linkDrops;
        break;
      }
      default:
        checkSettingsAround(
            5 * kSecond, [this] { condition("reset-request", "on"); }, [] {});
        break;
    }
  }

  // Keys rest while the settings are compared before and after `disturb`.
  template <typename Start, typename End>
  void checkSettingsAround(uint64_t lastsMs, Start start, End end) {
    quietUntilMs_ = host_.now() + kDrainLimitMs + lastsMs + kSettleMs;
    if (options_.disturbanceDue) options_.disturbanceDue(controller_);
    whenWritesArrived(host_.now(), [this, lastsMs, start, end] { disturb(lastsMs, start, end); });
  }

  void whenWritesArrived(uint64_t sinceMs, std::function<void()> then) {
    host_.schedule(host_.now() + kDrainPollMs, [this, sinceMs, then] {
      const uint64_t waited = host_.now() - sinceMs;
      const bool drained = !DIS_WritesOnTheirWay();
      if ((waited >= kHandsOffMs && drained) || waited >= kDrainLimitMs) return then();
      whenWritesArrived(sinceMs, then);
    });
  }

  // The controller goes on by itself meanwhile (party and economy end at
  // the next switch of the time program, a holiday is forgotten after its
  // return day): a copy of it left alone from the start of the disturbance
  // says what it must hold afterwards. What differs, the unit changed.
  template <typename Start, typename End>
  void disturb(uint64_t lastsMs, Start start, End end) {
    auto alone = std::make_shared<simctl::PlantModel>(controller_.plant());
    quietUntilMs_ = host_.now() + lastsMs + kSettleMs;
    start();
    if (options_.whileDisturbed) options_.whileDisturbed(controller_);
    host_.schedule(host_.now() + lastsMs, end);
    host_.schedule(quietUntilMs_, [this, alone] { compareWith(*alone); });
  }

  void compareWith(simctl::PlantModel& alone) {
    const simctl::PlantModel now = controller_.plant();
    while (alone.clock < now.clock) alone.advance(1);
    for (const char* name : kSettings) {
      simctl::Reading expected;
      simctl::Reading actual;
      if (!simctl::CTL_Read(alone, name, &expected) || !simctl::CTL_Read(now, name, &actual)) continue;
      ++summary_.settingsChecked;
      if (actual.text != expected.text)
        fail(host_.now(),
             std::string("lost setting ") + name + ": " + expected.text + " became " + actual.text);
    }
  }

  void scheduleWatch(uint64_t delayMs) {
    host_.schedule(host_.now() + delayMs, [this] {
      if (host_.now() - lastRefreshMs_ > kStuckAfterMs && !stuckReported_) {
        fail(host_.now(), "no refresh of the panel since " + SIM_FormatTimeMs(lastRefreshMs_));
        stuckReported_ = true;
      }
      if (host_.now() - lastRefreshMs_ <= kStuckAfterMs) stuckReported_ = false;
      scheduleWatch(kMinute);
    });
  }

  SoakOptions options_;
  VirtualTimeHost host_;
  simctl::SimController controller_;
  std::mt19937 random_;
  SoakSummary summary_;
  std::string line_;
  uint64_t starts_ = 0;
  uint64_t lastRefreshMs_ = 0;
  uint64_t quietUntilMs_ = 0;
  bool stuckReported_ = false;
  bool faultPending_ = false;
  bool maintenancePending_ = false;
};

std::string thousands(uint64_t n) {
  std::string digits = std::to_string(n), out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

}  // namespace

SoakSummary SIM_RunSoak(const SoakOptions& options) { return Soak(options).run(); }

std::string SIM_FormatSoak(const SoakSummary& s, const SoakOptions& options, double wallSeconds) {
  char head[160];
  std::snprintf(head, sizeof head, "Soak of %s of virtual time (seed %u) in %.1f s:\n",
                SIM_FormatTimeMs(s.virtualMs).c_str(), options.seed, wallSeconds);
  std::string out = head;
  out += "  keys pressed      " + thousands(s.keysPressed) + "\n";
  out += "  faults            raised " + thousands(s.faultsRaised) + ", replaced by another " +
         thousands(s.faultsReplaced) + ", cleared " + thousands(s.faultsCleared) + "\n";
  out += "  maintenance       raised " + thousands(s.maintenanceRaised) + ", cleared " +
         thousands(s.maintenanceCleared) + "\n";
  out += "  filling/venting   " + thousands(s.serviceStates) + "\n";
  out += "  link drops        " + thousands(s.linkDrops) + "\n";
  out += "  restarts          " + thousands(s.restarts) + "\n";
  out += "  settings checked  " + thousands(s.settingsChecked) + "\n";
  out += "  failures          " + thousands(s.failureCount) + "\n";
  for (const std::string& failure : s.failures) out += "    " + failure + "\n";
  if (s.failureCount > s.failures.size()) out += "    ...\n";
  return out;
}
