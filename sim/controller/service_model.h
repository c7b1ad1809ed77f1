// The controller's side of the commissioning functions: filling (the water
// pressure rises until it reaches its target, then the controller ends
// filling itself), venting (runs for a fixed time), and the trials of the
// burner's maximum heat output and blower speed. The stored values and
// their limits live in the blocks the unit reads (job 15 bytes 5..7,
// job 2 long block bytes 0..5), so they survive a restart of the unit.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace simctl {

struct PlantModel;

struct ServiceModel {
  double waterPressure = 0.9;         // bar
  double fillingTarget = 1.6;         // bar at which filling ends
  double fillingRate = 0.02;          // bar per second while filling
  uint32_t ventingDuration = 120;     // seconds
  bool fillingRuns = false;           // started by the unit, ends at the target
  uint32_t ventingLeft = 0;           // seconds, 0 = not started by the unit
  int heatOutputTrial = -1;           // percent while the unit tries a value
  int blowerTrial[2] = {-1, -1};      // per stage
  std::vector<uint8_t> blowerStores;  // stages (1, 2) in the order they were stored
};

// Places in the blocks.
namespace place {
constexpr int kMaxHeatOutput = 5;             // job 15: value, minimum, maximum
constexpr int kBlowerStageSize = 3;           // job 2 long block: per stage value, minimum, maximum
constexpr int kServiceFlagsByte = 13;         // job 15: bit 6 filling, bit 5 venting
constexpr int kHeatOutputSelectableByte = 6;  // status: bits 4..5
constexpr uint8_t kHeatOutputSelectableBits = 0x30;
}  // namespace place

// Applies a command of the service functions (247 with function 13 or 14,
// 248, 250); false for other commands and for values it does not take.
bool SVC_ApplyCommand(PlantModel& m, uint8_t code, const std::vector<uint8_t>& telegram);
// The unit identified itself after a start: the heat output and blower
// speed it was trying are given up (their dialogs are gone with its last
// life, and the unit cannot see a trial to end it); the stored values are in
// force again.
void SVC_UnitStarted(PlantModel& m);
// Filling, venting and the burner on trial, after the clock moved.
void SVC_Advance(PlantModel& m, uint32_t seconds);

// The value in force: the tried one while the unit tries, else the stored.
int SVC_HeatOutput(const PlantModel& m);
int SVC_BlowerSpeed(const PlantModel& m, int stage);

}  // namespace simctl
