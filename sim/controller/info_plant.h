// The controller's counters and the solar plant behind the information and
// diagnosis lists: burner hours and starts, fuel, the damped outdoor
// temperature, the circuits' pumps and mixer, the collector, the solar
// storage and the yields of the last eight days. The values live in the
// controller's blocks (the same places as in the unit's data image); this
// keeps only what moves between them.
#pragma once

#include <cstdint>
#include <string>

namespace simctl {

struct PlantModel;

struct InfoPlant {
  bool seeded = false;
  double damped = 0;  // °C
  double collector = 20;
  double solarStorage = 40;
  double burnerCarry = 0;  // seconds not yet a whole hour
  double stage2Carry = 0;
  double fuelCarry = 0;
  double pumpCarry = 0;
  double stagnationCarry = 0;
  double yieldCarry = 0;   // Wh of today not yet counted
  double energyCarry = 0;  // Wh not yet a whole kWh
  uint32_t day = 0;        // day number of yield 0
  bool burnerWas = false;
  bool pumpWas = false;
};

// Moves the counters and the solar plant on by `seconds`; `outdoor` and
// `flowTarget` are the plant's outdoor temperature and flow set-point now.
void INFO_Advance(PlantModel& m, uint32_t seconds, double outdoor, double flowTarget);
// Applies the counter resets 0xDF, 0xE0, 0xE1, 0xE2, 0xE8 and 0xE5 with 7,
// 8, 11..14; false for any other command.
bool INFO_ApplyCommand(PlantModel& m, uint8_t code, uint8_t argument);

// Their scenario keys are the family kInfoKeys (see README).

}  // namespace simctl
