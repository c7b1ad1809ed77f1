// Write telegrams of the time programs: one switching time (command 214)
// and the "Automatik" / "Individuell" choice of the hot-water and
// circulation programs (215/237, 216/238).
#pragma once

#include <cstdint>

constexpr uint8_t kCmdSwitchingTime = 214;
constexpr uint8_t kCmdHotWaterAutomatic = 215;
constexpr uint8_t kCmdHotWaterIndividual = 237;
constexpr uint8_t kCmdCirculationAutomatic = 216;
constexpr uint8_t kCmdCirculationIndividual = 238;

// Bytes 4..8 of a switching-time telegram.
enum SwitchingTimeParam : uint8_t {
  kSwitchParamEdge,     // 0 switch-on, 1 switch-off
  kSwitchParamPhase,    // 0..3
  kSwitchParamGroup,    // group code: 0 week, 0x15 Monday..Friday, 0x67 weekend, 1..7 one day
  kSwitchParamProgram,  // 0 heating, 1 hot water, 2 circulation
  kSwitchParamTime,     // hours × 8 + tens of minutes; 255 = no time
  kSwitchParamCount
};

constexpr uint8_t kGroupCodeWorkdays = 0x15;
constexpr uint8_t kGroupCodeWeekend = 0x67;

// Group code on the link of a day-group selector (0, 8, 9, 1..7).
uint8_t DIS_GroupCode(uint8_t group);
// A count of 10-minute steps as the link carries it; 145 and more give 255.
uint8_t DIS_TimeCode(uint8_t steps);

// Queues command 214 for the current circuit. Its answer is the weekday
// data of the group's first day (jobs 3..9), so the telegram goes out as
// that job.
bool DIS_SendSwitchingTime(uint8_t edge, uint8_t phase, uint8_t group, uint8_t program, uint8_t time);
