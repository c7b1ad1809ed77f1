// A click on a device key shorter than the key scan's debounce (a quick
// tap, `xdotool click`) would never reach the unit, yet the user meant a
// press: the release then waits until the press has lasted long enough
// for the 20 ms key scan to take it.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>

class KeyClickHold {
 public:
  using Clock = std::chrono::steady_clock;
  // Three scans of the unit's time: past the debounce with a scan to spare.
  static constexpr int kMinimumPressMs = 60;

  void pressed(int key, Clock::time_point now);
  // Real milliseconds the release of `key` must wait at `speed` (the unit's
  // time runs that many times faster); 0 when it may pass at once.
  int releaseDelayMs(int key, Clock::time_point now, int speed) const;
  // Changes with each press: a waiting release of an earlier press lets a
  // new one stand.
  uint32_t pressCount(int key) const;

 private:
  static constexpr int kKeys = 128;
  static bool valid(int key) { return key >= 0 && key < kKeys; }
  std::array<Clock::time_point, kKeys> pressedAt_{};
  std::array<uint32_t, kKeys> presses_{};
};
