// The controller's time programs: its table of switching times (2 circuits
// × 3 programs × 7 days × 4 phases), the write telegrams that change it and
// the "Automatik" bits of the hot-water and circulation programs, and the
// scenario keys that read and set them.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "sim/controller/controller_keys.h"
#include "sim/controller/plant_model.h"

namespace simctl {

namespace place {
constexpr uint8_t kHotWaterAutomaticBit = 0x40;     // program word
constexpr uint8_t kCirculationAutomaticBit = 0x80;  // program word
constexpr int kConfigByte24 = 24;
constexpr uint8_t kHotWaterProgramsShared = 0x10;  // configuration byte 24
}  // namespace place

// The programs the controller starts with, on every day.
void TP_LoadStartPrograms(CircuitState* circuit);

// Applies commands 214 (one switching time for every day of its group),
// 215/237 and 216/238 ("Automatik" / "Individuell"). False for other codes
// and for a switching time it refuses.
bool TP_ApplyCommand(PlantModel& model, uint8_t code, int circuit, const Bytes& telegram);

// Scenario keys (the family kTimeProgramKeys): `time-program` (given as a
// map {circuit, program, day, phases}, turned into one name and value by
// TP_KeyFromFields), `hot-water-automatic`, `circulation-automatic`
// (-hc1/-hc2) and `hot-water-programs-shared`.
// `fields` of a time-program map → the key's name and its phases. Phases
// are "HH:MM-HH:MM" separated by commas; an empty item keeps its phase
// empty when setting ("06:00-08:00,,17:00-22:00"), and an expected value
// leaves empty phases out, as the reading does.
bool TP_KeyFromFields(const std::vector<std::pair<std::string, std::string>>& fields, bool expected,
                      std::string* name, std::string* value, std::string* error);
std::string TP_Names();

}  // namespace simctl
