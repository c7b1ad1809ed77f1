// The boiler controller's own state: its data blocks as it answers them,
// and a small plant whose values move over the day.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sim/controller/actuator_model.h"
#include "sim/controller/coding_table.h"
#include "sim/controller/info_plant.h"
#include "sim/controller/message_model.h"
#include "sim/controller/network_model.h"
#include "sim/controller/service_model.h"

namespace simctl {

using Bytes = std::vector<uint8_t>;

constexpr int kCircuits = 2;

// Places of the values the controller keeps in its blocks (temperatures
// in half degrees unless noted).
namespace place {
// Program word bits and values.
constexpr uint8_t kProgramMask = 0x07;
constexpr uint8_t kEconomyBit = 0x08;
constexpr uint8_t kPartyBit = 0x10;
constexpr uint8_t kHolidayBit = 0x20;
constexpr uint8_t kProgramHotWaterOnly = 0;
constexpr uint8_t kProgramHeatingAndHotWater = 3;
constexpr uint8_t kProgramOff = 5;
// Circuit flag bits.
constexpr uint8_t kHeatingEnabled = 0x01;
constexpr uint8_t kRemoteControl = 0x02;
constexpr uint8_t kExternalHookUp = 0x04;
constexpr uint8_t kExternalProgram = 0x08;
// Job 0 block.
constexpr int kBoilerTemperature = 2;
constexpr int kFlowTemperature = 3;
constexpr int kHotWaterSetpoint = 4;  // half degrees, mirrors the set-point of job 1
constexpr int kHotWaterTemperature = 5;
constexpr int kOutdoorTemperature = 6;  // half degrees, signed
// The burner stages are the unit's bits df::BurnerStage1/2 (job 0 byte 0).
constexpr int kModulation = 13;  // percent, the controller's own
// Circuit part of job 0 (3 bytes).
constexpr int kCircuitPhase = 0;  // 1 normal, 0 reduced operation
constexpr int kRoomTemperature = 1;
constexpr int kRoomSetpointNow = 2;
// Circuit part of job 1 (20 bytes): set-points in whole degrees.
constexpr int kProgramWord = 0;  // bits 0..2 program, 3 economy, 4 party, 5 holiday now
constexpr int kRoomSetpointNormal = 1;
constexpr int kRoomSetpointReduced = 2;
constexpr int kSlope = 3;
constexpr int kLevel = 4;
constexpr int kPartySetpoint = 5;
constexpr int kCircuitFlags = 6;       // bit 0 heating enabled, 1 remote control, 2 external
                                       // hook-up, 3 external program
constexpr int kHolidayDeparture = 11;  // 32-bit seconds, 0 = none
constexpr int kHolidayReturn = 15;
// Job 1 block (7 bytes): hot water in whole degrees.
constexpr int kHotWaterSetpointWhole = 0;
constexpr int kHotWaterMinimum = 1;
constexpr int kHotWaterMaximum = 2;
constexpr int kHotWaterFlags = 3;  // bit 0 adjustable at the unit
// Configuration block (job 10).
constexpr int kPlantOptions = 4;  // bit 0 hot-water preparation, bit 1 circulation pump
constexpr uint8_t kCirculationPumpBit = 0x02;
constexpr int kHotWaterStorage = 14;
constexpr int kCircuitsPresent = 23;
// Job 2 short block: bit 0 of byte 0 = degrees Fahrenheit.
constexpr int kUnitFlags = 0;
// Command 247: the temperature unit.
constexpr uint8_t kUnitCelsius = 11;
constexpr uint8_t kUnitFahrenheit = 12;
// Job 15: the clock has not been set since the controller lost it.
constexpr int kClockNotSetByte = 0;
constexpr uint8_t kClockNotSetBit = 0x80;
// Heating curve: slope in tenths, level in kelvin.
constexpr uint8_t kSlopeMinimum = 2;
constexpr uint8_t kSlopeMaximum = 35;
constexpr int kLevelMinimum = -13;
constexpr int kLevelMaximum = 40;
// The heating time program of the basic setting: one phase on every day,
// in 10-minute steps.
constexpr uint8_t kBasicHeatingOn = 36;    // 06:00
constexpr uint8_t kBasicHeatingOff = 132;  // 22:00
}  // namespace place

struct CircuitState {
  std::array<uint8_t, 3> job0{};
  std::array<uint8_t, 20> job1{};
  std::array<uint8_t, 5> job2{};
  // [program][day][period][on/off] in 10-minute steps, 255 = unused.
  uint8_t times[3][7][4][2]{};
  std::u16string name;
  uint8_t nameLanguage = 0;
  // The first telegram of a name (characters 1..10) until its second one
  // arrives: the controller takes a name only whole.
  std::u16string nameHead;
  bool nameHeadPending = false;
  // Whether the time program was in normal operation when party or economy
  // mode was switched on: the mode ends at the program's next switch.
  bool modeStartedNormal = false;
};

// Indications and service states the host can switch on and off.
struct Injection {
  bool fault = false;
  bool maintenance = false;
  bool dailyRestart = false;
  bool resetRequest = false;
  bool lockout = false;
  bool calibration = false;
  bool parametrisation = false;
  bool filling = false;
  bool venting = false;
  bool flueGasCheck = false;
  bool commissioning = false;
  // Set: the burner runs (true) or stays off (false) whatever the demand;
  // a lockout, an actuator test or a service trial still wins.
  std::optional<bool> burner;
};

struct PlantModel {
  Bytes config = Bytes(30);
  Bytes status = Bytes(20);
  Bytes job0 = Bytes(24);
  Bytes job1 = Bytes(7);
  Bytes job2Short = Bytes(10);
  Bytes job2Long = Bytes(11);
  Bytes job13 = Bytes(26);
  Bytes job15 = Bytes(54);
  Bytes job16 = Bytes(37);
  Bytes job17 = Bytes(25);
  Bytes job18 = Bytes(27);
  Bytes job24 = Bytes(29);
  Bytes job26 = Bytes(29);
  Bytes historyA = Bytes(110);
  Bytes historyB = Bytes(110);
  CircuitState circuits[kCircuits];
  Injection injection;
  MessageModel messages;
  NetworkModel network;
  ServiceModel service;
  uint32_t clock = 0;  // local seconds since 1970
  uint8_t lastResetReason = 0;
  uint32_t commandsApplied = 0;
  CodingTable coding;
  ActuatorModel actuators;

  // Boiler and hot water state of the simulation (degrees Celsius).
  double boiler = 50;
  double hotWater = 52;
  double rooms[kCircuits] = {21, 19};
  bool burner = false;
  bool hotWaterCharging = false;
  // Counters and solar plant of the information lists.
  InfoPlant info;

  // Starts from the demonstration data set the unit holds right now.
  void seedFromDataImage();
  // Moves the clock and the plant forward by `seconds`.
  void advance(uint32_t seconds);
  // Whether the heating of `circuit` (0..1) runs at its normal set-point
  // now: the time program, overridden by party, economy and holiday.
  bool heatingNormal(int circuit) const;
  // Whether the heating time program alone is in its normal phase now.
  bool timeProgramNormal(int circuit) const;
  bool holidayNow(int circuit) const;
  // Party or economy mode on, the other one off (exclusive).
  void setPartyMode(int circuit, bool on);
  void setEconomyMode(int circuit, bool on);
  // The heating time program of the basic setting for `circuit` (0..1).
  void resetHeatingProgram(int circuit);
  // The 20-byte status record with the injected indications.
  Bytes statusRecord() const;
};

// 32-bit values of the blocks, low byte first.
uint32_t PL_ReadLong(const uint8_t* bytes);
void PL_WriteLong(uint8_t* bytes, uint32_t value);

}  // namespace simctl
