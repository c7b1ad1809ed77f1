// The virtual-time host of the headless runner, paced by the browser's
// wall clock: before each delay of the firmware the unit waits (giving the
// page's event loop back) until the wall clock has caught up with unit
// time, times the chosen speed. The delay itself then runs in virtual time
// as on the command line, so the page shows exactly what a replay shows.
#pragma once

#include <cstdint>
#include <functional>

#include "sim/virtual_time_host.h"

class WebHost : public VirtualTimeHost {
 public:
  explicit WebHost(int64_t startLocalSeconds);

  // Unit time runs this many times faster than the wall clock (1, 10, 60).
  void setSpeed(int factor);
  void setPaused(bool paused);
  bool paused() const { return paused_; }
  // A key went down: the unit keeps pace closely again (see keepPace).
  void keyPressed();

  void delayMs(uint32_t ms) override;
  void beep() override;

  // Work the page hands to the unit (a scenario to take over), done on the
  // unit's own stack before each wait, where it may give the page's event
  // loop back (breathe) in the middle of it.
  void setChores(std::function<void()> chores) { chores_ = std::move(chores); }
  // Gives the page's event loop back for a moment; only from the unit's own
  // stack (a delay or its chores).
  static void breathe();

 private:
  void keepPace();
  void anchor();

  int speed_ = 1;
  bool paused_ = false;
  double wallAnchorMs_ = 0;
  uint64_t unitAnchorMs_ = 0;
  double lastWaitEndMs_ = 0;
  double lastKeyMs_ = 0;
  bool ranAhead_ = false;
  std::function<void()> chores_;
};
