// The named values of the controller data image: where each one lives.
// Read them with DAT_Get / DAT_Flag / DAT_Test and write them with DAT_Set.
// A new value the menus need is one more line here.
#pragma once

#include "data/data_image.h"

namespace df {

using B = DatBlock;

// Status record.
inline constexpr DatField StatusWord = DAT_Word(B::Status, 0);
inline constexpr DatField FaultIndication = DAT_Bit(B::Status, 0, 1);
inline constexpr DatField EventReported = DAT_Bit(B::Status, 0, 3);          // reported by signal 198
inline constexpr DatField DailyRestartRequest = DAT_Bit(B::Status, 1, 5);    // status word bit 13
inline constexpr DatField MaintenanceIndication = DAT_Bit(B::Status, 1, 6);  // bit 14
inline constexpr DatField ResetRequest = DAT_Bit(B::Status, 1, 7);           // bit 15
inline constexpr DatField BurnerParametrisation = DAT_Bit(B::Status, 5, 0);
inline constexpr DatField Calibration = DAT_Bit(B::Status, 5, 1);
inline constexpr DatField StatusByte7 = DAT_Byte(B::Status, 7);
inline constexpr DatField StatusByte7Value = DAT_Bits(B::Status, 7, 0, 4);
inline constexpr DatField FlueGasCheck = DAT_Bit(B::Status, 7, 4);
inline constexpr DatField SecondFaultIndication = DAT_Bit(B::Status, 0, 2);
inline constexpr DatField MaintenanceNotReset = DAT_Bit(B::Status, 0, 4);
inline constexpr DatField StatusEventBit = DAT_Bit(B::Status, 7, 5);
inline constexpr DatField PreviousStatusWord = DAT_Word(B::PreviousStatusWord, 0);
inline constexpr DatField PreviousStatusByte7 = DAT_Byte(B::PreviousStatusByte7, 0);
inline constexpr DatField BurnerLockedOut = DAT_Bit(B::PreviousStatusByte7, 0, 5);

// Boiler values (job 0): temperature in half degrees Celsius.
inline constexpr DatField BoilerTemperature = DAT_Byte(B::Job0, 2);
inline constexpr DatField BoilerSensorFault = DAT_Bit(B::Job0, 10, 0);
inline constexpr DatField BurnerStage1 = DAT_Bit(B::Job0, 0, 0);
inline constexpr DatField BurnerStage2 = DAT_Bit(B::Job0, 0, 1);

// Settings blocks of jobs 1 and 2.
inline constexpr DatField BrightnessValue1 = DAT_Byte(B::Job1, 5);
inline constexpr DatField BrightnessValue2 = DAT_Byte(B::Job1, 6);
inline constexpr DatField ReportedContrast = DAT_Byte(B::Job2Short, 4);
inline constexpr DatField MenuLanguage = DAT_Byte(B::Job2Short, 5);
inline constexpr DatField ControllerClock = DAT_Long(B::Job2Short, 6);
// Unit settings: temperature unit, set = Fahrenheit.
inline constexpr DatField FahrenheitUnit = DAT_Bit(B::Job2Short, 0, 0);

// Configuration (job 10).
inline constexpr DatField Circuit1Present = DAT_Bits(B::Config, 23, 0, 2);
inline constexpr DatField Circuit2Present = DAT_Bits(B::Config, 23, 2, 2);
inline constexpr DatField OptionFlag = DAT_Bit(B::Config, 23, 7);
inline constexpr DatField ConfigByte24 = DAT_Byte(B::Config, 24);
inline constexpr DatField OperationLockField = DAT_Bits(B::Config, 5, 4, 4);
inline constexpr uint8_t kOperationLocked = 1;
inline constexpr DatField LockByte = DAT_Byte(B::Config, 5);
inline constexpr DatField HotWaterPresent = DAT_Bit(B::Config, 4, 0);
inline constexpr DatField HotWaterStorage = DAT_Bit(B::Config, 14, 0);
inline constexpr DatField DefaultCircuit = DAT_Byte(B::Config, 20);

// Solar module identification (job 24).
inline constexpr DatField SolarModuleId = DAT_Byte(B::Job24, 1);
inline constexpr uint8_t kSolarModulePresent = 0x63;

inline constexpr DatField CirculationPresent = DAT_Bit(B::Config, 4, 1);

// Hot water (job 1 block): set temperature and its limits in whole degrees
// Celsius, and whether it may be set at this unit.
inline constexpr DatField HotWaterSetTemperature = DAT_Byte(B::Job1, 0);
inline constexpr DatField HotWaterMinimum = DAT_Byte(B::Job1, 1);
inline constexpr DatField HotWaterMaximum = DAT_Byte(B::Job1, 2);
inline constexpr DatField HotWaterAdjustable = DAT_Bit(B::Job1, 3, 0);

// Current circuit record. Byte 0 (job 0): 1 = normal heating now, 0 =
// reduced operation. Bytes 3..22 (job 1): the operating program word,
// set-points in whole degrees Celsius, circuit flags, the holiday dates as
// seconds since 1970 (departure day 23:59:59, return day 00:00:00; 0 = none).
inline constexpr DatField CircuitPhase = DAT_Byte(B::CurrentCircuitRecord, 0);
inline constexpr uint8_t kPhaseNormal = 1;
inline constexpr DatField ProgramWord = DAT_Byte(B::CurrentCircuitRecord, 3);
inline constexpr DatField OperatingProgram = DAT_Bits(B::CurrentCircuitRecord, 3, 0, 3);
inline constexpr DatField EconomyMode = DAT_Bit(B::CurrentCircuitRecord, 3, 3);
inline constexpr DatField PartyMode = DAT_Bit(B::CurrentCircuitRecord, 3, 4);
inline constexpr DatField HolidayActive = DAT_Bit(B::CurrentCircuitRecord, 3, 5);
inline constexpr DatField RoomSetTemperature = DAT_Byte(B::CurrentCircuitRecord, 4);
inline constexpr DatField RoomSetTemperatureReduced = DAT_Byte(B::CurrentCircuitRecord, 5);
inline constexpr DatField PartySetTemperature = DAT_Byte(B::CurrentCircuitRecord, 8);
inline constexpr DatField HeatingEnabled = DAT_Bit(B::CurrentCircuitRecord, 9, 0);
inline constexpr DatField RemoteControl = DAT_Bit(B::CurrentCircuitRecord, 9, 1);
inline constexpr DatField ExternalHookUp = DAT_Bit(B::CurrentCircuitRecord, 9, 2);
inline constexpr DatField ExternalProgram = DAT_Bit(B::CurrentCircuitRecord, 9, 3);
inline constexpr DatField HolidayDepartureSeconds = DAT_Long(B::CurrentCircuitRecord, kRecordDate1Offset);
inline constexpr DatField HolidayReturnSeconds = DAT_Long(B::CurrentCircuitRecord, kRecordDate2Offset);

// Values of the operating program (bits 0..2 of the program word).
inline constexpr uint8_t kProgramHotWaterOnly = 0;
inline constexpr uint8_t kProgramHeatingAndHotWater = 3;
inline constexpr uint8_t kProgramHeatingAndHotWaterAlt = 4;
inline constexpr uint8_t kProgramOff = 5;

// Job 15 block.
inline constexpr DatField ClockNotSet = DAT_Bit(B::Job15, 0, 7);
inline constexpr DatField CommissioningPending = DAT_Bit(B::Job15, 1, 5);
inline constexpr DatField VentingActive = DAT_Bit(B::Job15, 13, 5);
inline constexpr DatField FillingActive = DAT_Bit(B::Job15, 13, 6);

// Local state.
inline constexpr DatField CurrentCircuit = DAT_Byte(B::Local, kLocalCurrentCircuit);
inline constexpr DatField DayGroup = DAT_Byte(B::Local, kLocalDayGroup);
inline constexpr DatField TimeProgram = DAT_Byte(B::Local, kLocalProgram);
inline constexpr DatField SelectedPeriod = DAT_Byte(B::Local, kLocalPeriod);
inline constexpr DatField FaultMessage = DAT_Byte(B::Local, kLocalFaultMessage);
inline constexpr DatField MaintenanceMessage = DAT_Byte(B::Local, kLocalMaintenanceMessage);
inline constexpr DatField FaultSuppress = DAT_Byte(B::Local, kLocalFaultSuppress);
inline constexpr DatField MaintenanceSuppress = DAT_Byte(B::Local, kLocalMaintenanceSuppress);
inline constexpr DatField EventSuppress = DAT_Byte(B::Local, kLocalEventSuppress);

// Time programs: bit 6 of the program word = hot-water program "Automatik",
// bit 7 = circulation program "Automatik" (they follow the heating program);
// configuration byte 24 bit 4 = one hot-water program shared by both circuits.
inline constexpr DatField HotWaterAutomatic = DAT_Bit(B::CurrentCircuitRecord, 3, 6);
inline constexpr DatField CirculationAutomatic = DAT_Bit(B::CurrentCircuitRecord, 3, 7);
inline constexpr DatField HotWaterProgramsShared = DAT_Bit(B::Config, 24, 4);
// Heating curve of the current circuit (job 1): slope in tenths (2..35),
// level in kelvin as a signed byte (-13..40).
inline constexpr DatField HeatingCurveSlope = DAT_Byte(B::CurrentCircuitRecord, 6);
inline constexpr DatField HeatingCurveLevel = DAT_Byte(B::CurrentCircuitRecord, 7);

}  // namespace df
