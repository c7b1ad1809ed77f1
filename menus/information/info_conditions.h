// What the plant has, as the information and diagnosis lists show or hide
// their rows. Conditions of one circuit read the circuit the list shows.
#pragma once

bool IC_Circuit1();
bool IC_Circuit2();
bool IC_HotWater();
bool IC_Storage();
bool IC_Circulation();
// The hot-water temperature row, by the plant type.
bool IC_HotWaterTemperature();
bool IC_Solar();
bool IC_SolarStatistics();
bool IC_SolarPumpSwitched();
bool IC_SolarPumpSpeedControlled();
bool IC_OutdoorSensor();
bool IC_TwoStageBurner();
bool IC_OneStageBurner();
bool IC_FuelMetering();
bool IC_HotWaterProgramAutomatic();
bool IC_HotWaterProgramOwn();
bool IC_CirculationProgramAutomatic();
bool IC_CirculationProgramOwn();
// The circuit the rows read, and whether they belong to the diagnosis.
bool IC_ShownCircuit2();
bool IC_Diagnosis();
bool IC_RoomTemperature();
bool IC_HolidaySet();
// Rows of circuit 1 or 2 in a list of both.
bool IC_RoomTemperature1();
bool IC_RoomTemperature2();
bool IC_FlowTemperature2();
