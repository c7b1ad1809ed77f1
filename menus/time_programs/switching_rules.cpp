#include "menus/time_programs/switching_rules.h"

namespace {

void remember(SwitchingEdit* edit, uint8_t phase) {
  edit->defaultOn = edit->day.on[phase];
  edit->defaultOff = edit->day.off[phase];
  edit->day.on[phase] = kTimeEmpty;
  edit->day.off[phase] = kTimeEmpty;
}

bool takeDefaults(SwitchingEdit* edit, uint8_t phase) {
  edit->day.on[phase] = edit->defaultOn;
  edit->day.off[phase] = edit->defaultOff;
  return true;
}

bool valid(uint8_t phase) { return phase < kPhases; }

}  // namespace

bool SR_InUse(const SwitchingDay& day, uint8_t phase) {
  return valid(phase) && day.on[phase] != kTimeEmpty && day.off[phase] != kTimeEmpty;
}

void SR_Normalise(SwitchingDay* day) {
  for (uint8_t k = 0; k < kPhases; ++k) {
    if (!SR_InUse(*day, k)) {
      day->on[k] = kTimeEmpty;
      day->off[k] = kTimeEmpty;
      continue;
    }
    if (day->on[k] > kLastOnTime) day->on[k] = kLastOnTime;
    if (day->off[k] > kLastOffTime) day->off[k] = kLastOffTime;
    if (day->off[k] <= day->on[k]) day->off[k] = static_cast<uint8_t>(day->on[k] + 1);
  }
}

bool SR_IncOn(SwitchingEdit* edit, uint8_t phase) {
  if (!valid(phase)) return false;
  SwitchingDay& d = edit->day;
  if (!SR_InUse(d, phase)) return takeDefaults(edit, phase);
  if (d.on[phase] >= kLastOnTime) return false;
  ++d.on[phase];
  if (d.on[phase] >= d.off[phase]) d.off[phase] = static_cast<uint8_t>(d.on[phase] + 1);
  return true;
}

bool SR_DecOn(SwitchingEdit* edit, uint8_t phase) {
  if (!SR_InUse(edit->day, phase)) return false;
  if (edit->day.on[phase] > 0) {
    --edit->day.on[phase];
  } else {
    remember(edit, phase);
  }
  return true;
}

bool SR_IncOff(SwitchingEdit* edit, uint8_t phase) {
  if (!valid(phase)) return false;
  SwitchingDay& d = edit->day;
  if (!SR_InUse(d, phase)) return takeDefaults(edit, phase);
  if (d.off[phase] >= kLastOffTime) return false;
  ++d.off[phase];
  return true;
}

bool SR_DecOff(SwitchingEdit* edit, uint8_t phase) {
  if (!SR_InUse(edit->day, phase)) return false;
  SwitchingDay& d = edit->day;
  if (d.off[phase] < 2 || d.off[phase] - d.on[phase] < 2) {
    remember(edit, phase);
  } else {
    --d.off[phase];
  }
  return true;
}

void SR_NewPhaseDefaults(SwitchingEdit* edit, uint8_t phase, uint8_t on, uint8_t off) {
  if (!valid(phase)) return;
  const SwitchingDay& d = edit->day;
  bool earlier = false;
  bool later = false;
  uint8_t newOn = 0;
  uint8_t newOff = kLastOffTime;
  for (int k = phase; k >= 0 && !earlier; --k) {
    if (SR_InUse(d, static_cast<uint8_t>(k)) && d.off[k] < kLastOnTime) {
      newOn = static_cast<uint8_t>(d.off[k] + 1);
      earlier = true;
    }
  }
  for (uint8_t k = phase; k < kPhases && !later; ++k) {
    if (SR_InUse(d, k) && d.on[k] > 1) {
      newOff = static_cast<uint8_t>(d.on[k] - 1);
      later = true;
    }
  }
  const bool computed = (earlier || later) && newOn < newOff;
  edit->defaultOn = computed ? newOn : on;
  edit->defaultOff = computed ? newOff : off;
}
