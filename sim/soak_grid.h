// The soak's fault grid: the awkward moments, one trial each, in virtual
// time against the simulated controller. A setting is confirmed on its
// screen, or a special mode is started or ended, and a restart (reset
// request, daily restart, long silence) or a link silence follows at an
// offset on a grid (0..2 s in 25 ms steps); each trial then checks the
// controller's state and the screen:
// - a confirmed setting is delivered: the controller holds it and the
//   screen shows it; in a twin trial, a change made at the controller after
//   the fault reaches the screen (the unit still follows the controller);
// - a mode the user ended does not come back, neither on the screen nor in
//   the controller, when it was ended at each offset after it started;
// - a mode left running by a restart (actuator test, heat output on trial)
//   is off in the controller once the link is back.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct SoakGridOptions {
  uint64_t lastOffsetMs = 2000;
  uint64_t stepMs = 25;
  int64_t startLocalSeconds = 0;
  // Called after each trial with its name and result (progress, tests).
  std::function<void(const std::string& trial, bool passed)> afterTrial;
  // Only the trials whose name contains this (tests; empty: all).
  std::string only;
};

// How often one kind of trial failed, and between which offsets.
struct SoakGridTally {
  std::string what;
  uint64_t count = 0;
  uint64_t firstOffsetMs = 0;
  uint64_t lastOffsetMs = 0;
};

struct SoakGridSummary {
  uint64_t trials = 0;
  uint64_t virtualMs = 0;
  // Settings confirmed on the screen before the fault; delivered: held by
  // the controller and shown afterwards.
  uint64_t confirmed = 0;
  uint64_t delivered = 0;
  uint64_t lost = 0;
  // After the fault, a change made at the controller did (not) reach the screen.
  uint64_t followed = 0;
  uint64_t stale = 0;
  // Special modes the user ended; came back: on the screen or in the controller.
  uint64_t ended = 0;
  uint64_t cameBack = 0;
  // Modes a restart interrupted; still on: in the controller once the link was back.
  uint64_t leftRunning = 0;
  uint64_t stillOn = 0;
  // Trials that did not reach their moment (a fault of the trial or of the unit).
  uint64_t broken = 0;
  std::vector<SoakGridTally> byTrial;
  std::vector<std::string> failures;  // the first ones, with trial and step
  uint64_t failureCount = 0;
};

SoakGridSummary SIM_RunSoakGrid(const SoakGridOptions& options);
std::string SIM_FormatSoakGrid(const SoakGridSummary& summary, const SoakGridOptions& options,
                               double wallSeconds);
