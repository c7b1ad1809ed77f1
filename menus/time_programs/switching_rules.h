// The editing rules of one day's switching phases: times in 10-minute
// steps, clamped without wrap-around; lowering a time past its limit
// removes the phase and raising it again brings the same times back.
#pragma once

#include <cstdint>

constexpr uint8_t kPhases = 4;
constexpr uint8_t kTimeEmpty = 255;
constexpr uint8_t kLastOnTime = 143;   // 23:50
constexpr uint8_t kLastOffTime = 144;  // 24:00
constexpr uint8_t kNewPhaseOn = 36;    // 06:00
constexpr uint8_t kNewPhaseOff = 132;  // 22:00

struct SwitchingDay {
  uint8_t on[kPhases];
  uint8_t off[kPhases];
};

// The edit buffer: the day being edited, its copy from before the phase was
// opened, and the pair an empty phase takes when it is brought into use.
struct SwitchingEdit {
  SwitchingDay day;
  SwitchingDay backup;
  uint8_t defaultOn;
  uint8_t defaultOff;
};

bool SR_InUse(const SwitchingDay& day, uint8_t phase);

// Each returns whether a time changed. A phase the controller sent outside
// the rules (starting at 24:00, ending before it starts) is clamped into
// them by the first step on it, and by nothing else.
bool SR_IncOn(SwitchingEdit* edit, uint8_t phase);
bool SR_DecOn(SwitchingEdit* edit, uint8_t phase);
bool SR_IncOff(SwitchingEdit* edit, uint8_t phase);
bool SR_DecOff(SwitchingEdit* edit, uint8_t phase);

// The pair an empty `phase` proposes: from the end of the nearest earlier
// phase to the start of the nearest later one, else `on` to `off`.
void SR_NewPhaseDefaults(SwitchingEdit* edit, uint8_t phase, uint8_t on, uint8_t off);
