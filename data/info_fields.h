// Where the plant values of the information and diagnosis lists live in
// the controller data image. Measured temperatures are in half degrees
// Celsius with a sensor-fault bit; set-points in whole degrees Celsius.
#pragma once

#include "data/data_fields.h"

namespace df {

// Job 0 block: boiler, outdoor and plant values.
inline constexpr DatField CommonFlowTemperature = DAT_Byte(B::Job0, 3);
inline constexpr DatField HotWaterTemperature = DAT_Byte(B::Job0, 5);
inline constexpr DatField OutdoorTemperature = DAT_Byte(B::Job0, 6);        // signed
inline constexpr DatField OutdoorTemperatureDamped = DAT_Byte(B::Job0, 7);  // signed
inline constexpr DatField BoilerSetTemperature = DAT_Byte(B::Job0, 8);
inline constexpr DatField CommonDemandTemperature = DAT_Byte(B::Job0, 9);
// Sensor faults (byte 10; bit 0 is the boiler sensor).
inline constexpr DatField OutdoorSensorFault = DAT_Bit(B::Job0, 10, 1);
inline constexpr DatField CommonFlowSensorFault = DAT_Bit(B::Job0, 10, 2);
inline constexpr DatField HotWaterSensorFault = DAT_Bit(B::Job0, 10, 3);
inline constexpr DatField CollectorSensorFault = DAT_Bit(B::Job0, 10, 4);
inline constexpr DatField SolarStorageSensorFault = DAT_Bit(B::Job0, 10, 5);
// Outputs and inputs of the boiler (byte 11).
inline constexpr DatField InternalPump = DAT_Bit(B::Job0, 11, 0);
inline constexpr DatField InternalOutput = DAT_Bit(B::Job0, 11, 1);
inline constexpr DatField CollectiveFault = DAT_Bit(B::Job0, 11, 2);
inline constexpr DatField RadioClockSignal = DAT_Bit(B::Job0, 11, 3);
inline constexpr DatField ExternalRequest = DAT_Bit(B::Job0, 11, 4);
inline constexpr DatField ExternalLock = DAT_Bit(B::Job0, 11, 5);
inline constexpr DatField StorageChargePump = DAT_Bit(B::Job0, 11, 6);
inline constexpr DatField CirculationPump = DAT_Bit(B::Job0, 11, 7);
inline constexpr DatField ParticipantNumber = DAT_Byte(B::Job0, 14);
inline constexpr DatField ExternalVoltagePercent = DAT_Byte(B::Job0, 15);
inline constexpr DatField FlowSwitch = DAT_Bit(B::Job0, 17, 0);
inline constexpr DatField CodePlug = DAT_Word(B::Job0, 18);

// Configuration (job 10): what the plant has.
inline constexpr DatField OutdoorSensorPresent = DAT_Bit(B::Config, 25, 0);
inline constexpr DatField FuelMeteringPresent = DAT_Bit(B::Config, 25, 1);
inline constexpr DatField SolarConfigured = DAT_Bit(B::Config, 25, 2);
inline constexpr DatField SolarStatistics = DAT_Bit(B::Config, 25, 3);
inline constexpr DatField SolarPumpSpeedControlled = DAT_Bit(B::Config, 25, 4);
inline constexpr DatField HotWaterProgramOwn = DAT_Bit(B::Config, 25, 5);     // else automatic
inline constexpr DatField CirculationProgramOwn = DAT_Bit(B::Config, 25, 6);  // else automatic
inline constexpr DatField BurnerStages = DAT_Byte(B::Config, 26);             // 1 = two-stage
inline constexpr DatField PlantType = DAT_Byte(B::Config, 27);

// Burner counters (job 26).
inline constexpr DatField BurnerHours = DAT_Long(B::Job26, 0);
inline constexpr DatField BurnerHoursStage2 = DAT_Long(B::Job26, 4);
inline constexpr DatField BurnerStarts = DAT_Long(B::Job26, 8);
inline constexpr DatField FuelConsumption = DAT_Long(B::Job26, 12);

// Solar counters (job 17; command 229 resets them one by one).
inline constexpr DatField SolarPumpHours = DAT_Word(B::Job17, 0);
inline constexpr DatField SolarEnergyTotal = DAT_Long(B::Job17, 2);  // kWh
inline constexpr DatField SolarPumpStarts = DAT_Long(B::Job17, 6);
inline constexpr DatField SolarStagnationHours = DAT_Long(B::Job17, 10);
inline constexpr DatField NightCirculationCount = DAT_Long(B::Job17, 14);
inline constexpr DatField DiffTemperatureCount = DAT_Long(B::Job17, 18);

// Solar values (job 24): temperatures as signed 16-bit half degrees, the
// yields of today and the seven days before in watt-hours.
inline constexpr DatField CollectorTemperature = DAT_Word(B::Job24, 2);
inline constexpr DatField SolarStorageTemperature = DAT_Word(B::Job24, 4);
inline constexpr DatField SolarPumpSpeed = DAT_Byte(B::Job24, 6);
inline constexpr DatField SolarPump = DAT_Bit(B::Job24, 7, 0);
inline constexpr DatField ReheatingSuppressed = DAT_Bit(B::Job24, 7, 1);
inline constexpr uint8_t kSolarYieldDays = 8;
inline constexpr uint8_t kSolarYieldAt = 8;
constexpr DatField SolarYield(uint8_t daysBack) {
  return DAT_Word(B::Job24, static_cast<uint8_t>(kSolarYieldAt + 2 * daysBack));
}

// Per-circuit values, read from the record of circuit 1 (the lists of
// circuit 2 read the same places of its record). Byte 10 holds further
// flags of the circuit: with byte 9 they form the circuit's flag word.
inline constexpr DatField RecordRoomTemperature = DAT_Byte(B::CircuitRecord1, 1);  // 0 = no room sensor
inline constexpr DatField RecordPhase = DAT_Byte(B::CircuitRecord1, 0);
inline constexpr DatField RecordProgram = DAT_Bits(B::CircuitRecord1, 3, 0, 3);
inline constexpr DatField RecordEconomy = DAT_Bit(B::CircuitRecord1, 3, 3);
inline constexpr DatField RecordParty = DAT_Bit(B::CircuitRecord1, 3, 4);
inline constexpr DatField RecordHoliday = DAT_Bit(B::CircuitRecord1, 3, 5);
inline constexpr DatField RecordRoomSet = DAT_Byte(B::CircuitRecord1, 4);
inline constexpr DatField RecordRoomSetReduced = DAT_Byte(B::CircuitRecord1, 5);
inline constexpr DatField RecordSlope = DAT_Byte(B::CircuitRecord1, 6);
inline constexpr DatField RecordLevel = DAT_Byte(B::CircuitRecord1, 7);  // signed
inline constexpr DatField RecordExternalHookUp = DAT_Bit(B::CircuitRecord1, 9, 2);
inline constexpr DatField RecordExternalProgram = DAT_Bit(B::CircuitRecord1, 9, 3);
inline constexpr DatField RecordReduced = DAT_Bit(B::CircuitRecord1, 10, 0);
inline constexpr DatField RecordCircuitPump = DAT_Bit(B::CircuitRecord1, 10, 1);
inline constexpr DatField RecordMixerOpening = DAT_Bit(B::CircuitRecord1, 10, 2);
inline constexpr DatField RecordMixerClosing = DAT_Bit(B::CircuitRecord1, 10, 3);
inline constexpr DatField RecordScreed = DAT_Bit(B::CircuitRecord1, 10, 4);
inline constexpr DatField RecordFlowSensor = DAT_Bit(B::CircuitRecord1, 10, 6);  // flag 14 of the word
inline constexpr DatField RecordExternalRoomSet = DAT_Byte(B::CircuitRecord1, 11);
inline constexpr DatField RecordFlowTemperature = DAT_Byte(B::CircuitRecord1, 12);
inline constexpr DatField RecordReturnTemperature = DAT_Byte(B::CircuitRecord1, 13);
inline constexpr DatField RecordHolidayDeparture = DAT_Long(B::CircuitRecord1, kRecordDate1Offset);
inline constexpr DatField RecordHolidayReturn = DAT_Long(B::CircuitRecord1, kRecordDate2Offset);
inline constexpr DatField RecordRoomSensorFault = DAT_Bit(B::CircuitRecord1, 22, 0);
inline constexpr DatField RecordFlowSensorFault = DAT_Bit(B::CircuitRecord1, 22, 1);
inline constexpr DatField RecordReturnSensorFault = DAT_Bit(B::CircuitRecord1, 22, 2);
inline constexpr DatField RecordFlowSet = DAT_Byte(B::CircuitRecord1, 23);
inline constexpr DatField RecordReturnSet = DAT_Byte(B::CircuitRecord1, 24);

// The same place in the record of circuit 1 or 2.
constexpr DatField ForCircuit(DatField field, uint8_t circuit) {
  if (field.block == B::CircuitRecord1 && circuit == 2) field.block = B::CircuitRecord2;
  return field;
}

}  // namespace df
