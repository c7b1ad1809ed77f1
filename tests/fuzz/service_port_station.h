// What a test station sends in the service port fuzz target: pairs of
// (pause, byte). A pause below 128 counts in milliseconds, fine enough for
// a byte that overtakes the unit's answer (2.3 ms a byte at 4800 baud); from
// 128 on it counts in 25 ms steps up to 3.2 s, far enough for the 1 s byte
// timer and the 3 s test window. Random pauses thus mostly keep a check
// session going instead of ending it.
#pragma once

#include <cstdint>

constexpr uint8_t kFinePauses = 128;
constexpr uint64_t kCoarsePauseStepMs = 25;

constexpr uint64_t SPS_PauseMs(uint8_t pause) {
  return pause < kFinePauses ? pause : (pause - kFinePauses + 1u) * kCoarsePauseStepMs;
}

// The pause byte for `ms`, the nearest shorter one where the coarse steps
// cannot hit it exactly.
constexpr uint8_t SPS_PauseByte(uint64_t ms) {
  if (ms < kFinePauses) return static_cast<uint8_t>(ms);
  const uint64_t steps = ms / kCoarsePauseStepMs;
  return static_cast<uint8_t>(steps > 128 ? 255 : kFinePauses - 1 + steps);
}

static_assert(SPS_PauseMs(SPS_PauseByte(1250)) == 1250);
static_assert(SPS_PauseMs(255) == 3200);
