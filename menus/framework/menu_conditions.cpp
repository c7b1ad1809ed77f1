/*
 * Turns flags and fields of the controller data image into yes/no conditions and small counts for
 * the menus. Each call reads the image afresh and keeps no state of its own.
 */
#include "menus/framework/menu_conditions.h"

#include "data/dis_jobs.h"
#include "data/info_fields.h"
#include "menus/framework/menu_state.h"

bool MF_FaultPending() { return DAT_Flag(df::FaultIndication) != 0; }
bool MF_AnyFaultIndication() { return MF_FaultPending() || DAT_Flag(df::SecondFaultIndication) != 0; }
bool MF_MaintenanceDue() {
  return DAT_Flag(df::MaintenanceIndication) != 0 || DAT_Flag(df::MaintenanceNotReset) != 0;
}
bool MF_HotWater() { return DAT_Flag(df::HotWaterPresent) != 0 || DAT_Flag(df::HotWaterStorage) != 0; }
bool MF_Solar() { return DAT_Test(df::SolarModuleId, df::kSolarModulePresent); }
bool MF_SolarPlant() { return MF_Solar() && DAT_Flag(df::SolarConfigured) != 0; }
bool MF_OperationLocked() { return DAT_Test(df::OperationLockField, df::kOperationLocked); }
bool MF_LockedForUser() { return MF_OperationLocked() && MEN_Flags().serviceMode == 0; }
// Menus may open only while the lock byte is below 16.
bool MF_MenusMayOpen() { return DAT_Get(df::LockByte) < 16; }
bool MF_BurnerOn() { return DAT_Flag(df::BurnerStage1) != 0 || DAT_Flag(df::BurnerStage2) != 0; }
bool MF_Fahrenheit() { return DAT_Flag(df::FahrenheitUnit) != 0; }

uint8_t MF_CircuitCount() {
  // Counts circuits 1 and 2 only, so the result is 0, 1 or 2.
  return static_cast<uint8_t>((DIS_CircuitPresent(1) ? 1 : 0) + (DIS_CircuitPresent(2) ? 1 : 0));
}

uint8_t MF_DefaultCircuit() {
  // Every value other than 2, 0 included, gives circuit 1.
  const uint32_t circuit = DAT_Get(df::DefaultCircuit);
  return static_cast<uint8_t>(circuit == 2 ? 2 : 1);
}

int MF_BoilerCelsius() {
  const int halves = static_cast<int>(DAT_Get(df::BoilerTemperature));
  // The image holds half degrees, and adding 1 rounds halves up: 121 gives 61, and 120 gives 60.
  return (halves + 1) / 2;
}

bool MF_BoilerValid() { return DAT_Flag(df::BoilerSensorFault) == 0; }
