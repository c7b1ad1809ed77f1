/*
 * Answers the show-or-hide questions of the information and diagnosis rows from the plant data:
 * most read a flag through DAT_Flag or a value through DAT_Get, a few ask the DIS_ or MF_ helpers.
 * The one/two-stage burner and the own/automatic hot-water program are each built as one test and
 * its negation, so one of each pair always holds. The solar-pump and circulation-program pairs
 * also need the solar plant or the circulation, so both of a pair can be false. Per-circuit
 * conditions read the shown list through Info_Circuit and Info_ListFlags.
 */
#include "menus/information/info_conditions.h"

#include "data/dis_jobs.h"
#include "data/info_fields.h"
#include "menus/framework/menu_conditions.h"
#include "menus/information/info_list.h"

namespace {

// The two df::PlantType values that IC_HotWaterTemperature treats specially; any other type counts
// as having a hot-water temperature.
constexpr uint8_t kPlantTypeStorage = 0;
constexpr uint8_t kPlantTypeNone = 1;

// Any nonzero flag value counts as set.
bool flag(DatField f) { return DAT_Flag(f) != 0; }

}  // namespace

bool IC_Circuit1() { return DIS_CircuitPresent(1); }
bool IC_Circuit2() { return DIS_CircuitPresent(2); }
bool IC_HotWater() { return MF_HotWater(); }
bool IC_Storage() { return flag(df::HotWaterStorage); }
bool IC_Circulation() { return flag(df::CirculationPresent); }

bool IC_HotWaterTemperature() {
  const uint32_t type = DAT_Get(df::PlantType);
  if (type == kPlantTypeStorage) return IC_Storage();
  return type != kPlantTypeNone;
}

bool IC_Solar() { return MF_SolarPlant(); }
bool IC_SolarStatistics() { return IC_Solar() && flag(df::SolarStatistics); }
bool IC_SolarPumpSpeedControlled() { return IC_Solar() && flag(df::SolarPumpSpeedControlled); }
bool IC_SolarPumpSwitched() { return IC_Solar() && !flag(df::SolarPumpSpeedControlled); }
bool IC_OutdoorSensor() { return flag(df::OutdoorSensorPresent); }
bool IC_TwoStageBurner() { return DAT_Test(df::BurnerStages, 1); }
bool IC_OneStageBurner() { return !IC_TwoStageBurner(); }
bool IC_FuelMetering() { return flag(df::FuelMeteringPresent); }
bool IC_HotWaterProgramOwn() { return flag(df::HotWaterProgramOwn); }
bool IC_HotWaterProgramAutomatic() { return !IC_HotWaterProgramOwn(); }
bool IC_CirculationProgramOwn() { return IC_Circulation() && flag(df::CirculationProgramOwn); }
bool IC_CirculationProgramAutomatic() { return IC_Circulation() && !flag(df::CirculationProgramOwn); }

bool IC_ShownCircuit2() { return Info_Circuit() == 2; }
bool IC_Diagnosis() { return (Info_ListFlags() & kInfoDiagnosis) != 0; }
bool IC_RoomTemperature() { return DAT_Get(df::ForCircuit(df::RecordRoomTemperature, Info_Circuit())) != 0; }
bool IC_HolidaySet() { return DAT_Get(df::ForCircuit(df::RecordHolidayDeparture, Info_Circuit())) != 0; }
bool IC_RoomTemperature1() { return IC_Circuit1() && DAT_Get(df::RecordRoomTemperature) != 0; }
bool IC_RoomTemperature2() {
  return IC_Circuit2() && DAT_Get(df::ForCircuit(df::RecordRoomTemperature, 2)) != 0;
}
bool IC_FlowTemperature2() { return IC_Circuit2() && flag(df::ForCircuit(df::RecordFlowSensor, 2)); }
