/*
 * Applies one raise or lower step to the switch-on or switch-off time of one phase of the edited
 * day, and proposes the times an empty phase takes when it comes into use. Each public step runs
 * through step(), which first clamps a phase from the controller into the rules, then applies the
 * change and reports whether either time moved. Lowering past a limit stores the phase's times in
 * defaultOn/defaultOff and empties the phase; the next raise on the empty phase copies that pair
 * back. SR_NewPhaseDefaults fills the same pair, so it must run before the first raise of a newly
 * opened phase.
 */
#include "menus/time_programs/switching_rules.h"

namespace {

// Saves the times as the pair a later raise restores, then empties both so that SR_InUse reports
// the phase as unused.
void remember(SwitchingEdit* edit, uint8_t phase) {
  edit->defaultOn = edit->day.on[phase];
  edit->defaultOff = edit->day.off[phase];
  edit->day.on[phase] = kTimeEmpty;
  edit->day.off[phase] = kTimeEmpty;
}

void takeDefaults(SwitchingEdit* edit, uint8_t phase) {
  edit->day.on[phase] = edit->defaultOn;
  edit->day.off[phase] = edit->defaultOff;
}

bool valid(uint8_t phase) { return phase < kPhases; }

// A phase from the controller may break the editing rules (start at 24:00,
// end before it starts). It is kept as sent until the user edits it; the
// first step then clamps it into the rules before stepping.
void bringWithinRules(SwitchingDay& d, uint8_t phase) {
  if (!SR_InUse(d, phase)) return;
  if (d.on[phase] > kLastOnTime) d.on[phase] = kLastOnTime;
  if (d.off[phase] > kLastOffTime) d.off[phase] = kLastOffTime;
  // Example: on 144 and off 10 become on 143 and off 144; on 100 and off 90 become off 101.
  if (d.off[phase] <= d.on[phase]) d.off[phase] = static_cast<uint8_t>(d.on[phase] + 1);
}

// Runs one editing step; it counts as a change when the phase differs
// afterwards, clamping included.
template <typename Change>
bool step(SwitchingEdit* e, uint8_t phase, Change change) {
  if (!valid(phase)) return false;
  SwitchingDay& d = e->day;
  // The snapshot is taken before clamping, so a phase that only the clamp moves still counts as
  // changed.
  const uint8_t on = d.on[phase];
  const uint8_t off = d.off[phase];
  bringWithinRules(d, phase);
  change(d);
  return d.on[phase] != on || d.off[phase] != off;
}

}  // namespace

bool SR_InUse(const SwitchingDay& day, uint8_t phase) {
  return valid(phase) && day.on[phase] != kTimeEmpty && day.off[phase] != kTimeEmpty;
}

bool SR_IncOn(SwitchingEdit* e, uint8_t phase) {
  return step(e, phase, [e, phase](SwitchingDay& d) {
    if (!SR_InUse(d, phase)) {
      takeDefaults(e, phase);
    } else if (d.on[phase] < kLastOnTime) {
      ++d.on[phase];
      // Keeps the end after the start: with on at 99 and off at 100, raising on to 100 pushes off
      // to 101. On stops at 143, so off reaches at most 144.
      if (d.on[phase] >= d.off[phase]) d.off[phase] = static_cast<uint8_t>(d.on[phase] + 1);
    }
  });
}

bool SR_DecOn(SwitchingEdit* e, uint8_t phase) {
  return step(e, phase, [e, phase](SwitchingDay& d) {
    if (!SR_InUse(d, phase)) return;
    if (d.on[phase] > 0) {
      --d.on[phase];
    } else {
      // At 0 a further lowering removes the phase and keeps its times for the next raise.
      remember(e, phase);
    }
  });
}

bool SR_IncOff(SwitchingEdit* e, uint8_t phase) {
  return step(e, phase, [e, phase](SwitchingDay& d) {
    if (!SR_InUse(d, phase)) {
      takeDefaults(e, phase);
    } else if (d.off[phase] < kLastOffTime) {
      ++d.off[phase];
    }
  });
}

bool SR_DecOff(SwitchingEdit* e, uint8_t phase) {
  return step(e, phase, [e, phase](SwitchingDay& d) {
    if (!SR_InUse(d, phase)) return;
    // The phase is removed rather than shrunk when the end would reach the start: with on at 100,
    // off 101 removes the phase, while off 102 lowers to 101.
    if (d.off[phase] < 2 || d.off[phase] - d.on[phase] < 2) {
      remember(e, phase);
    } else {
      --d.off[phase];
    }
  });
}

void SR_NewPhaseDefaults(SwitchingEdit* edit, uint8_t phase, uint8_t on, uint8_t off) {
  if (!valid(phase)) return;
  const SwitchingDay& d = edit->day;
  bool earlier = false;
  bool later = false;
  uint8_t newOn = 0;
  uint8_t newOff = kLastOffTime;
  // Searches downward from `phase` itself for the nearest phase in use whose end leaves room for a
  // start; the new phase then starts one step after that end.
  for (int k = phase; k >= 0 && !earlier; --k) {
    if (SR_InUse(d, static_cast<uint8_t>(k)) && d.off[k] < kLastOnTime) {
      newOn = static_cast<uint8_t>(d.off[k] + 1);
      earlier = true;
    }
  }
  for (uint8_t k = phase; k < kPhases && !later; ++k) {
    // The start must be above 1, so that newOff, one step below it, is at least 1.
    if (SR_InUse(d, k) && d.on[k] > 1) {
      newOff = static_cast<uint8_t>(d.on[k] - 1);
      later = true;
    }
  }
  // Example: an earlier phase ending at 60 and a later one starting at 100 give 61 to 99. With no
  // such neighbour, or with newOn not below newOff, the caller's on/off pair is used.
  const bool computed = (earlier || later) && newOn < newOff;
  edit->defaultOn = computed ? newOn : on;
  edit->defaultOff = computed ? newOff : off;
}
