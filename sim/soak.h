// A monkey soak: random keys, and a controller that raises and clears
// faults and maintenance, drops the link and restarts the unit, for as many
// virtual days as asked. It watches for what must never happen: a FATAL
// trace or an error of the graphics layer, a screen that stops refreshing
// for longer than any of the menus' own time-outs, and a setting that a
// link drop or a restart loses: the controller's values afterwards against
// those of a copy of it left alone from the moment the user's confirmed
// writes had arrived.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace simctl {
class SimController;
}

struct SoakOptions {
  uint64_t durationMs = 0;
  uint32_t seed = 1;
  int64_t startLocalSeconds = 0;
  // For tests of the check itself: called when a link drop or restart is
  // due (keys rest from then on), and once it has begun.
  std::function<void(simctl::SimController&)> disturbanceDue;
  std::function<void(simctl::SimController&)> whileDisturbed;
};

struct SoakSummary {
  uint64_t virtualMs = 0;
  uint64_t keysPressed = 0;
  // A fault or maintenance message raised while none was pending; a fault
  // raised while one was pending replaces it; cleared: one pending ended.
  // So cleared never exceeds raised.
  uint64_t faultsRaised = 0;
  uint64_t faultsReplaced = 0;
  uint64_t faultsCleared = 0;
  uint64_t maintenanceRaised = 0;
  uint64_t maintenanceCleared = 0;
  uint64_t serviceStates = 0;  // filling or venting
  uint64_t linkDrops = 0;
  uint64_t restarts = 0;  // starts of the unit after the first
  uint64_t settingsChecked = 0;
  std::vector<std::string> failures;  // the first ones, with their virtual time
  uint64_t failureCount = 0;
};

SoakSummary SIM_RunSoak(const SoakOptions& options);
// A few lines for the terminal.
std::string SIM_FormatSoak(const SoakSummary& summary, const SoakOptions& options, double wallSeconds);
