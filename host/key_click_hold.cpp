/*
 * Keeps each key's last press time and a press counter, and tells a release how long it must wait
 * until the press has lasted long enough.
 */
#include "host/key_click_hold.h"

#include <algorithm>

void KeyClickHold::pressed(int key, Clock::time_point now) {
  if (!valid(key)) return;
  pressedAt_[key] = now;
  ++presses_[key];
}

int KeyClickHold::releaseDelayMs(int key, Clock::time_point now, int speed) const {
  if (!valid(key) || presses_[key] == 0) return 0;
  const auto held = std::chrono::duration_cast<std::chrono::milliseconds>(now - pressedAt_[key]).count();
  // E.g. speed 4: 60/4 = 15 ms needed, so a press held 5 ms waits 10 more; at speed 61 or above
  // the division gives 0, and 1 ms is still needed.
  const int needed = std::max(1, kMinimumPressMs / std::max(1, speed));
  return held >= needed ? 0 : static_cast<int>(needed - held);
}

uint32_t KeyClickHold::pressCount(int key) const { return valid(key) ? presses_[key] : 0; }
