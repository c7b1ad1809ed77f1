#include "sim/soak_grid.h"

#include <cstdio>
#include <limits>
#include <optional>

#include "sim/controller/sim_controller.h"
#include "sim/duration.h"
#include "sim/panel_checks.h"
#include "sim/scenario.h"
#include "sim/scenario_runner.h"
#include "sim/start_language.h"
#include "sim/unit.h"
#include "sim/virtual_time_host.h"

namespace {

constexpr size_t kFailuresKept = 30;
constexpr size_t kNone = std::numeric_limits<size_t>::max();
// A change made at the controller reaches the unit with its slow requests
// (every minute).
constexpr const char* kFollowDelay = "delay: 70s";
// The key that started a mode is still held when its screen shows; a second
// press of it before its release would be no press. Offsets of the end
// count from then.
constexpr const char* kStartKeyReleased = "delay: 100ms";

// A trial's steps as scenario text, with the indices of the steps that
// tell its outcome apart.
class Script {
 public:
  void step(const std::string& yaml) {
    text_ += "  - " + yaml + "\n";
    ++count_;
  }
  void key(const std::string& name) {
    step("delay: 300ms");
    step("press: " + name);
  }
  void keys(const std::string& name, int times) {
    for (int i = 0; i < times; ++i) key(name);
  }
  void waitTrace(const std::string& text, const char* timeout) {
    step("wait-trace: {text: \"" + text + "\", timeout: " + timeout + "}");
  }
  void waitText(const std::string& text, const char* timeout, bool inverted = false) {
    step("wait-text: {text: \"" + text + "\", timeout: " + timeout + (inverted ? ", inverted: true}" : "}"));
  }
  void delayMs(uint64_t ms) {
    if (ms > 0) step("delay: " + std::to_string(ms) + "ms");
  }
  size_t next() const { return count_; }
  std::string yaml(const std::string& name) const {
    return "name: \"" + name + "\"\nsteps:\n  - fail-trace: \"FATAL ERROR\"\n" + text_;
  }

 private:
  std::string text_;
  size_t count_ = 1;  // after the fail-trace
};

enum class TrialKind { Write, Follow, EndedMode, LeftRunning };

struct Trial {
  std::string group;  // what the trial does, without its offset
  uint64_t offset = 0;
  TrialKind kind = TrialKind::Write;
  std::string yaml;
  size_t moment = kNone;   // the step that waits for the moment the offset counts from
  size_t check = kNone;    // first step of the checks
  bool mayRefuse = false;  // a write made while the link is down may be refused instead of confirmed

  std::string name() const { return group + ", " + std::to_string(offset) + " ms"; }
};

// --- Faults --------------------------------------------------------------

void settleAfterRestart(Script& s) {
  s.waitTrace(" BGA_Grundanzeige Init", "20s");
  s.step("delay: 15s");
}

// The reset request and the daily restart as the link task forwards them
// from the status record (hardkeys 14 and 13 of the key task): at once, where
// the controller's status record would bring them up to a second later.
void resetRequest(Script& s) {
  s.step("press: 14");
  s.waitTrace("*RESTARTING", "3s");
  settleAfterRestart(s);
}

// Refused while nobody has left the unit alone long enough for the saver.
void dailyRestart(Script& s) {
  s.step("press: 13");
  s.step("delay: 15s");
}

// Two link resets, then the restart with code 32.
void longSilence(Script& s) {
  s.step("controller: {silent: on}");
  s.waitTrace("*RESTARTING", "75s");
  s.step("delay: 5s");
  s.step("controller: {silent: off}");
  settleAfterRestart(s);
}

// One link reset, no restart.
void linkSilence(Script& s) {
  s.step("controller: {silent: on}");
  s.step("delay: 32s");
  s.step("controller: {silent: off}");
  s.step("delay: 15s");
}

struct Fault {
  const char* name;
  void (*add)(Script&);
};

constexpr Fault kFaults[] = {
    {"reset request", &resetRequest},
    {"daily restart", &dailyRestart},
    {"long silence", &longSilence},
    {"link silence", &linkSilence},
};
constexpr Fault kRestarts[] = {kFaults[0], kFaults[2]};

// --- Ways to the screens -------------------------------------------------

void basicDisplay(Script& s) {
  s.waitTrace(" BGA_GrundanzeigeMenue Init", "15s");
  s.step("delay: 2s");
}

void serviceMenu(Script& s) {
  basicDisplay(s);
  s.step("hold: {key: menu+ok, for: 4500ms}");
  s.waitTrace(" BSVM_Servicemenue Init", "1s");
}

void serviceFunctions(Script& s) {
  serviceMenu(s);
  s.keys("down", 4);
  s.key("ok");
  s.waitTrace(" BIF_InbetriebnahmeMenue Init", "1s");
}

// From anywhere in the menus to the room set-point dialog of circuit 1.
void roomSetpointDialog(Script& s) {
  s.key("menu");
  s.waitText("Heizung", "1s", true);
  s.key("ok");
  s.waitText("Raum-Solltemperatur", "1s", true);
  s.key("ok");
  s.waitTrace(" BRT_RaumtemperaturTag Init", "1s");
}

// From anywhere in the menus to circuit 1's heating menu, titled with its name.
void heatingMenu(Script& s) {
  s.key("menu");
  s.waitText("Heizung", "1s", true);
  s.key("ok");
  s.waitTrace(" BHKM_HKMenue Init", "1s");
}

// --- Writes ----------------------------------------------------------------

struct Write {
  const char* name;
  void (*confirm)(Script&, const std::function<void(Script&)>& beforeOk);
  void (*check)(Script&);
  void (*follow)(Script&);
};

void confirmRoomSetpoint(Script& s, const std::function<void(Script&)>& beforeOk) {
  basicDisplay(s);
  roomSetpointDialog(s);
  s.waitText("20°C", "1s", true);
  s.key("up");
  s.waitText("21°C", "1s", true);
  beforeOk(s);
  s.step("press: ok");
}

void checkRoomSetpoint(Script& s) {
  s.step("expect-controller: {room-setpoint-hc1: 21}");
  roomSetpointDialog(s);
  s.waitText("21°C", "1s", true);
  s.key("back");
}

void followRoomSetpoint(Script& s) {
  s.step("controller: {room-setpoint-hc1: 24}");
  s.step(kFollowDelay);
  roomSetpointDialog(s);
  s.waitText("24°C", "1s", true);
}

// "Erdgeschoss" becomes "Frdgeschoss": eleven characters, two telegrams.
void confirmName(Script& s, const std::function<void(Script&)>& beforeOk) {
  basicDisplay(s);
  s.key("menu");
  s.keys("down", 5);
  s.key("ok");
  s.waitTrace(" BEM_EinstellungenMenue Init", "1s");
  s.keys("down", 5);
  s.waitText("Heizkreisbeschriftung", "1s", true);
  s.key("ok");
  s.waitTrace(" BHKW_HKWahl Init", "1s");
  s.key("ok");
  s.waitTrace(" BBHK_BeschriftungDialog Init", "1s");
  s.key("up");
  s.waitText("Wählen mit", "1s");
  s.step("delay: 300ms");
  beforeOk(s);
  s.step("press: ok");
}

void checkName(Script& s) {
  s.step("expect-controller: {circuit-name-hc1: Frdgeschoss}");
  heatingMenu(s);
  s.step("expect-text: Frdgeschoss");
}

void followName(Script& s) {
  s.step("controller: {circuit-name-hc1: Keller}");
  s.step(kFollowDelay);
  heatingMenu(s);
  s.waitText("Keller", "1s");
}

constexpr Write kWrites[] = {
    {"room set-point", &confirmRoomSetpoint, &checkRoomSetpoint, &followRoomSetpoint},
    {"circuit name", &confirmName, &checkName, &followName},
};

// After the fault, the trial checks either that the write was delivered or
// that the unit still follows a change made at the controller.
Trial writeTrial(const Write& write, const Fault& fault, uint64_t offset, TrialKind kind) {
  Trial t{.group = std::string(write.name) + ", " + fault.name + " after Übernommen" +
                   (kind == TrialKind::Follow ? ", then a change at the controller" : ""),
          .offset = offset,
          .kind = kind};
  Script s;
  write.confirm(s, [](Script&) {});
  t.moment = s.next();
  s.waitText("Übernommen", "1s");
  s.delayMs(offset);
  fault.add(s);
  t.check = s.next();
  (kind == TrialKind::Follow ? write.follow : write.check)(s);
  t.yaml = s.yaml(t.name());
  return t;
}

// Confirmed while the link is down, then the unit restarts after the long silence.
Trial writeDuringSilenceTrial(const Write& write, uint64_t offset) {
  Trial t{.group = std::string(write.name) + ", confirmed into a long silence",
          .offset = offset,
          .kind = TrialKind::Write,
          .mayRefuse = true};
  Script s;
  write.confirm(s, [offset](Script& during) {
    during.step("controller: {silent: on}");
    during.delayMs(offset);
  });
  t.moment = s.next();
  s.waitText("Übernommen", "1s");
  s.waitTrace("*RESTARTING", "75s");
  s.step("delay: 5s");
  s.step("controller: {silent: off}");
  settleAfterRestart(s);
  t.check = s.next();
  write.check(s);
  t.yaml = s.yaml(t.name());
  return t;
}

// --- Special modes ---------------------------------------------------------

struct Mode {
  const char* name;
  // Up to the moment the mode runs on its screen; returns nothing, the
  // last step waits for that moment.
  void (*start)(Script&);
  const char* endKey;
  // After the end key: the screen it leads to, the screens that must not come
  // back, and what the controller must hold afterwards.
  const char* leadsTo;
  const char* screens[2];
  const char* off;
  // A condition the controller must show before the mode can be started.
  const char* needs = nullptr;
  // Lives only while its screen shows: a restart cuts it off.
  bool screenBound = false;
};

void startActuatorTest(Script& s) {
  serviceMenu(s);
  s.key("down");
  s.key("ok");
  s.waitTrace(" BAT_AktorenMenue Init", "3s");
  s.key("ok");
  s.waitTrace(" BAT_TestAktor Init", "1s");
}

void startFilling(Script& s) {
  serviceFunctions(s);
  s.key("ok");
  s.waitTrace(" BBF_BefuellungAbfrage Init", "5s");
  s.key("up");
  s.key("ok");
  s.waitTrace(" BBF_BefuellungAktiv Init", "1s");
}

// Filling started at the boiler: the basic display shows its message; to
// the help page and back, and the message, chosen again, is ended.
void startFillingMessageBackFromHelp(Script& s) {
  s.step("controller: {filling: on}");
  s.waitTrace(" BMA_BefuellungAktiv Init", "15s");
  s.step("delay: 1s");
  s.step("press: help");
  s.waitTrace(" BHA_Hilfeanzeige Init", "1s");
  s.key("back");
  s.waitTrace(" BMA_BefuellungAktiv Init", "1s");
}

void startVenting(Script& s) {
  serviceFunctions(s);
  s.key("down");
  s.key("ok");
  s.waitTrace(" BEG_EntlueftungAbfrage Init", "5s");
  s.key("up");
  s.key("ok");
  s.waitTrace(" BEG_EntlueftungAktiv Init", "1s");
}

void startFlueGasCheck(Script& s) {
  basicDisplay(s);
  s.keys("down", 4);
  s.waitText("Prüfbetrieb", "1s", true);
  s.key("ok");
  s.waitTrace(" BAP_Startabfrage Init", "1s");
  s.key("up");
  s.key("ok");
  s.waitTrace(" BAP_Abgasmessung Init", "1s");
}

void startCommissioning(Script& s) {
  s.step("controller: {commissioning: requested}");
  s.waitTrace(" BES_EinstellungSprache Init", "15s");
  s.key("ok");
  s.waitText("Übernommen", "1s");
  s.key("ok");
  s.waitTrace(" BIA_InbetriebnahmeAssistent Init", "1s");
  s.key("ok");
  s.waitTrace(" BUD_UhrzeitDialog Init", "1s");
  s.key("ok");
  s.waitTrace(" BUD_DatumDialog Init", "1s");
  s.key("ok");
  s.waitTrace(" BIA_InbetriebnahmeAssistent Init", "1s");
}

void startHeatOutputTrial(Script& s) {
  serviceFunctions(s);
  s.keys("down", 2);
  s.waitText("Maximale Heizleistung", "1s", true);
  s.key("ok");
  s.waitTrace(" BMH_Startabfrage Init", "1s");
  s.key("up");
  s.key("ok");
  s.waitTrace(" BMH_HeizleistungDialog Init", "1s");
  s.key("up");
  s.waitText("86%", "1s");
}

constexpr Mode kModes[] = {
    {.name = "actuator test",
     .start = &startActuatorTest,
     .endKey = "menu",
     .leadsTo = " BGM_Grundmenue Init",
     .screens = {" BAT_TestAktor Init", " BAT_AktorenMenue Init"},
     .off = "{actuator-test: off}",
     .screenBound = true},
    {.name = "filling",
     .start = &startFilling,
     .endKey = "ok",
     .leadsTo = " BIF_InbetriebnahmeMenue Init",
     .screens = {" BBF_BefuellungAktiv Init", " BMA_BefuellungAktiv Init"},
     .off = "{filling: off}"},
    {.name = "filling message back from help",
     .start = &startFillingMessageBackFromHelp,
     .endKey = "ok",
     .leadsTo = " BGA_GrundanzeigeMenue Init",
     .screens = {" BMA_BefuellungAktiv Init", " BBF_BefuellungAktiv Init"},
     .off = "{filling: off}"},
    {.name = "venting",
     .start = &startVenting,
     .endKey = "ok",
     .leadsTo = " BIF_InbetriebnahmeMenue Init",
     .screens = {" BEG_EntlueftungAktiv Init", " BMA_EntlueftungAktiv Init"},
     .off = "{venting: off}"},
    {.name = "flue gas check",
     .start = &startFlueGasCheck,
     .endKey = "ok",
     .leadsTo = " BGA_GrundanzeigeMenue Init",
     .screens = {" BAP_Abgasmessung Init", " BAP_Startabfrage Init"},
     .off = "{flue-gas-check: off}"},
    {.name = "commissioning",
     .start = &startCommissioning,
     .endKey = "ok",
     .leadsTo = " BGA_GrundanzeigeMenue Init",
     .screens = {" BIA_InbetriebnahmeAssistent Init", " BES_EinstellungSprache Init"},
     .off = "{commissioning: done}"},
    {.name = "heat output",
     .start = &startHeatOutputTrial,
     .endKey = "back",
     .leadsTo = " BIF_InbetriebnahmeMenue Init",
     .screens = {" BMH_HeizleistungDialog Init", " BMH_Startabfrage Init"},
     .off = "{heat-output-trial: off, max-heat-output: 85}",
     .needs = "controller: {heat-output-selectable: on}",
     .screenBound = true},
};

// Up to the moment the mode runs, which the trial's offset counts from.
void startMode(Script& s, const Mode& mode, Trial& t) {
  if (mode.needs != nullptr) s.step(mode.needs);
  mode.start(s);
  t.moment = s.next() - 1;
}

Trial endedTrial(const Mode& mode, uint64_t offset) {
  Trial t{.group = std::string(mode.name) + ", ended after it started",
          .offset = offset,
          .kind = TrialKind::EndedMode};
  Script s;
  startMode(s, mode, t);
  s.step(kStartKeyReleased);
  s.delayMs(offset);
  s.step(std::string("press: ") + mode.endKey);
  t.check = s.next();
  s.waitTrace(mode.leadsTo, "3s");
  for (const char* screen : mode.screens) s.step(std::string("fail-trace: \"") + screen + "\"");
  s.step("delay: 15s");
  s.step(std::string("expect-controller: ") + mode.off);
  t.yaml = s.yaml(t.name());
  return t;
}

Trial leftRunningTrial(const Mode& mode, const Fault& fault, uint64_t offset) {
  Trial t{.group = std::string(mode.name) + ", " + fault.name + " after it started",
          .offset = offset,
          .kind = TrialKind::LeftRunning};
  Script s;
  startMode(s, mode, t);
  s.delayMs(offset);
  fault.add(s);
  t.check = s.next();
  s.step(std::string("expect-controller: ") + mode.off);
  t.yaml = s.yaml(t.name());
  return t;
}

std::vector<Trial> allTrials(const SoakGridOptions& o) {
  std::vector<Trial> trials;
  for (uint64_t offset = 0; offset <= o.lastOffsetMs; offset += o.stepMs) {
    for (const Write& write : kWrites) {
      for (const Fault& fault : kFaults) {
        trials.push_back(writeTrial(write, fault, offset, TrialKind::Write));
        trials.push_back(writeTrial(write, fault, offset, TrialKind::Follow));
      }
      trials.push_back(writeDuringSilenceTrial(write, offset));
    }
    for (const Mode& mode : kModes) trials.push_back(endedTrial(mode, offset));
    for (const Mode& mode : kModes)
      if (mode.screenBound)
        for (const Fault& fault : kRestarts) trials.push_back(leftRunningTrial(mode, fault, offset));
  }
  return trials;
}

// --- Running and counting --------------------------------------------------

struct TrialRun {
  bool passed = false;
  size_t failedStep = kNone;
  std::string message;
  uint64_t virtualMs = 0;
};

TrialRun run(const Trial& trial, const SoakGridOptions& o) {
  TrialRun result;
  Scenario scenario;
  std::string error;
  if (!SIM_ParseScenario(trial.yaml, "grid", &scenario, &error)) {
    result.message = "cannot read the trial: " + error;
    result.failedStep = 0;
    return result;
  }
  VirtualTimeHost host(o.startLocalSeconds);
  PanelChecks screen(*host.panel(), 1, ".");
  simctl::SimController controller;
  controller.attachTo(host);
  ScenarioRunner runner(host, scenario, &screen);
  runner.setController(&controller);
  host.setListener(&runner);
  runner.begin();
  SIM_RunUnit(host);
  runner.abandon("the unit stopped before the trial ended");
  result.passed = runner.passed();
  result.message = runner.failureMessage();
  result.virtualMs = host.now();
  const auto& outcomes = runner.outcomes();
  for (size_t i = 0; i < outcomes.size(); ++i)
    if (outcomes[i].state == StepOutcome::State::Failed) {
      result.failedStep = i;
      break;
    }
  return result;
}

class Counter {
 public:
  explicit Counter(SoakGridSummary& s) : s_(s) {}

  void count(const Trial& t, const TrialRun& r) {
    ++s_.trials;
    s_.virtualMs += r.virtualMs;
    const bool reached = r.passed || r.failedStep > t.moment;
    if (!reached) {
      if (!t.mayRefuse) broken(t, r, "did not reach its moment");
      return;
    }
    if (!r.passed && r.failedStep < t.check) return broken(t, r, "broke off before its checks");
    const bool ok = r.passed;
    switch (t.kind) {
      case TrialKind::Write:
        ++s_.confirmed;
        ++(ok ? s_.delivered : s_.lost);
        if (!ok) fail(t, r, "lost");
        break;
      case TrialKind::Follow:
        ++(ok ? s_.followed : s_.stale);
        if (!ok) fail(t, r, "stale");
        break;
      case TrialKind::EndedMode:
        ++s_.ended;
        if (!ok) ++s_.cameBack, fail(t, r, "came back");
        break;
      case TrialKind::LeftRunning:
        ++s_.leftRunning;
        if (!ok) ++s_.stillOn, fail(t, r, "still on");
        break;
    }
  }

 private:
  void broken(const Trial& t, const TrialRun& r, const std::string& what) {
    ++s_.broken;
    fail(t, r, what);
  }

  void fail(const Trial& t, const TrialRun& r, const std::string& what) {
    ++s_.failureCount;
    if (s_.failures.size() < kFailuresKept) s_.failures.push_back(t.name() + ": " + what + ": " + r.message);
    const std::string key = t.group + ": " + what;
    for (SoakGridTally& tally : s_.byTrial)
      if (tally.what == key) {
        ++tally.count;
        tally.lastOffsetMs = t.offset;
        return;
      }
    s_.byTrial.push_back({.what = key, .count = 1, .firstOffsetMs = t.offset, .lastOffsetMs = t.offset});
  }

  SoakGridSummary& s_;
};

}  // namespace

SoakGridSummary SIM_RunSoakGrid(const SoakGridOptions& options) {
  SoakGridSummary summary;
  Counter counter(summary);
  const std::optional<int> language = SIM_StartLanguage();
  SIM_SetStartLanguage(0);  // the trials read German texts
  for (const Trial& trial : allTrials(options)) {
    if (!options.only.empty() && trial.name().find(options.only) == std::string::npos) continue;
    const TrialRun result = run(trial, options);
    counter.count(trial, result);
    if (options.afterTrial) options.afterTrial(trial.name(), result.passed);
  }
  SIM_SetStartLanguage(language);
  return summary;
}

std::string SIM_FormatSoakGrid(const SoakGridSummary& s, const SoakGridOptions& o, double wallSeconds) {
  char line[200];
  std::string out;
  std::snprintf(
      line, sizeof line,
      "Fault grid, offsets 0..%llu ms in %llu ms steps: %llu trials, %s of virtual time in %.1f s:\n",
      static_cast<unsigned long long>(o.lastOffsetMs), static_cast<unsigned long long>(o.stepMs),
      static_cast<unsigned long long>(s.trials), SIM_FormatTimeMs(s.virtualMs).c_str(), wallSeconds);
  out += line;
  const auto n = [](uint64_t v) { return std::to_string(v); };
  out += "  settings          confirmed " + n(s.confirmed) + ", delivered " + n(s.delivered) + ", lost " +
         n(s.lost) + "\n";
  out += "  after the fault   followed the controller " + n(s.followed) + ", stale " + n(s.stale) + "\n";
  out += "  special modes     ended " + n(s.ended) + ", came back " + n(s.cameBack) + "\n";
  out += "  cut off by faults left running " + n(s.leftRunning) + ", still on " + n(s.stillOn) + "\n";
  out += "  broken trials     " + n(s.broken) + "\n";
  out += "  failures          " + n(s.failureCount) + "\n";
  for (const SoakGridTally& t : s.byTrial)
    out += "    " + t.what + ": " + n(t.count) + " offsets, " + n(t.firstOffsetMs) + ".." +
           n(t.lastOffsetMs) + " ms\n";
  if (!s.failures.empty()) out += "  first failures:\n";
  for (const std::string& failure : s.failures) out += "    " + failure + "\n";
  if (s.failureCount > s.failures.size()) out += "    ...\n";
  return out;
}
