/*
 * Applies the unit's service commands to the plant model and moves the running functions on with
 * the clock. Command 247 switches filling or venting and mirrors both into job 15 byte 13 at once.
 * Commands 248 and 250 try, store or end a heat output or a blower speed, kept within the limits
 * stored beside the value. SVC_Advance raises the pressure while filling and counts venting down,
 * ending each by itself, and holds the burner on during any trial. SVC_UnitStarted drops the
 * trials and leaves the stored values.
 */
#include <algorithm>

#include "sim/controller/plant_model.h"
#include "sim/controller/service_model.h"

namespace simctl {

namespace {

constexpr uint8_t kServiceFunction = 247;
constexpr uint8_t kHeatOutput = 248;
constexpr uint8_t kBlowerSpeed = 250;
constexpr uint8_t kFunctionFilling = 13;
constexpr uint8_t kFunctionVenting = 14;
// Modes of commands 248 and 250; any other mode is refused.
constexpr uint8_t kTry = 0x55;
constexpr uint8_t kStore = 0xAA;
constexpr uint8_t kEnd = 0;
constexpr uint8_t kFillingBit = 0x40;
constexpr uint8_t kVentingBit = 0x20;

void setFlag(uint8_t& byte, uint8_t mask, bool on) {
  byte = static_cast<uint8_t>(on ? byte | mask : byte & ~mask);
}

// The filling and venting bits answer the unit at once, not only after
// the next second of the plant.
void publishFlags(PlantModel& m) {
  setFlag(m.job15[place::kServiceFlagsByte], kFillingBit, m.injection.filling);
  setFlag(m.job15[place::kServiceFlagsByte], kVentingBit, m.injection.venting);
}

bool serviceFunction(PlantModel& m, uint8_t function, bool on) {
  ServiceModel& s = m.service;
  // Filling runs until SVC_Advance sees the target pressure, and venting counts down from
  // ventingDuration; an unknown function changes nothing, not even the flags.
  if (function == kFunctionFilling) {
    m.injection.filling = on;
    s.fillingRuns = on;
  } else if (function == kFunctionVenting) {
    m.injection.venting = on;
    s.ventingLeft = on ? s.ventingDuration : 0;
  } else {
    return false;
  }
  publishFlags(m);
  return true;
}

// value, minimum, maximum at `at`; a trial or a store keeps within them.
bool output(uint8_t* setting, int* trial, uint8_t value, uint8_t mode) {
  const uint8_t minimum = setting[1];
  // A maximum below the minimum is raised to it, which also keeps std::clamp's lower bound at or
  // below its upper: minimum 30, maximum 20 and value 50 give 30.
  const uint8_t maximum = std::max(setting[1], setting[2]);
  const uint8_t kept = std::clamp(value, minimum, maximum);
  // Try only records the trial, store writes the kept value and ends the trial, and end drops the
  // trial without touching the stored value; an unknown mode changes nothing.
  switch (mode) {
    case kTry:
      *trial = kept;
      return true;
    case kStore:
      setting[0] = kept;
      *trial = -1;
      return true;
    case kEnd:
      *trial = -1;
      return true;
    default:
      return false;
  }
}

}  // namespace

// The telegram needs bytes 4 and 5, plus byte 6 for 250: 247 carries function and on/off, 248
// value and mode, and 250 stage (0 or 1), value and mode.
bool SVC_ApplyCommand(PlantModel& m, uint8_t code, const std::vector<uint8_t>& t) {
  ServiceModel& s = m.service;
  switch (code) {
    case kServiceFunction:
      return serviceFunction(m, t[4], t[5] != 0);
    case kHeatOutput:
      return output(&m.job15[place::kMaxHeatOutput], &s.heatOutputTrial, t[4], t[5]);
    case kBlowerSpeed: {
      if (t[4] > 1) return false;
      const int stage = t[4];
      if (!output(&m.job2Long[stage * place::kBlowerStageSize], &s.blowerTrial[stage], t[5], t[6]))
        return false;
      // Only a successful store is recorded, as stage 1 or 2.
      if (t[6] == kStore) s.blowerStores.push_back(static_cast<uint8_t>(stage + 1));
      return true;
    }
    default:
      return false;
  }
}

void SVC_UnitStarted(PlantModel& m) {
  m.service.heatOutputTrial = -1;
  m.service.blowerTrial[0] = -1;
  m.service.blowerTrial[1] = -1;
}

void SVC_Advance(PlantModel& m, uint32_t seconds) {
  ServiceModel& s = m.service;
  if (s.fillingRuns) {
    // The pressure rises by fillingRate per second, capped at the target: from 0.9 bar at 0.02
    // bar/s the 1.6 bar target is reached after 35 seconds, and filling then ends itself and
    // clears its flag.
    s.waterPressure = std::min(s.fillingTarget, s.waterPressure + s.fillingRate * seconds);
    if (s.waterPressure >= s.fillingTarget) serviceFunction(m, kFunctionFilling, false);
  }
  if (s.ventingLeft > 0) {
    // The count saturates at 0 so a long step cannot wrap it: 120 seconds left and a 200-second
    // step give 0, which ends venting.
    s.ventingLeft = seconds >= s.ventingLeft ? 0 : s.ventingLeft - seconds;
    if (s.ventingLeft == 0) serviceFunction(m, kFunctionVenting, false);
  }
  // On trial the burner runs at the tried output whatever the demand.
  const bool trial = s.heatOutputTrial >= 0 || s.blowerTrial[0] >= 0 || s.blowerTrial[1] >= 0;
  // Under a lockout the burner is left as it is; a blower trial alone turns the burner on without
  // touching the modulation.
  if (!trial || m.injection.lockout) return;
  m.burner = true;
  if (s.heatOutputTrial >= 0) m.job0[place::kModulation] = static_cast<uint8_t>(s.heatOutputTrial);
}

int SVC_HeatOutput(const PlantModel& m) {
  return m.service.heatOutputTrial >= 0 ? m.service.heatOutputTrial : m.job15[place::kMaxHeatOutput];
}

// `stage` must be 0 or 1.
int SVC_BlowerSpeed(const PlantModel& m, int stage) {
  const int trial = m.service.blowerTrial[stage];
  return trial >= 0 ? trial : m.job2Long[stage * place::kBlowerStageSize];
}

}  // namespace simctl
