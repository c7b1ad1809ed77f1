// Coding requests to the controller: read the record at an address (the
// controller answers the nearest address that exists in the browse
// direction), write a value, reset the coding to the basic settings.
#pragma once

#include <cstdint>

// The coding record of job 14 as a whole.
struct CodingRecord {
  uint8_t address;
  int16_t value;
  int16_t minimum;
  int16_t maximum;
};

constexpr uint8_t kCodingReadCommand = 0xE6;
constexpr uint8_t kCodingWriteCommand = 0xE4;
constexpr uint8_t kCodingResetCommand = 0xE5;
constexpr uint8_t kCodingResetBasicSettings = 2;
constexpr uint8_t kCodingJob = 14;

// Keeps address and direction in the data image and asks for the record
// of the level and group the data image holds.
bool DIS_CodingRead(uint8_t address, uint8_t direction);
// Sends the value and puts it into the data image's record at once.
bool DIS_CodingWrite(uint8_t address, uint8_t direction, int16_t value);
bool DIS_CodingReset();
// Asks again for the configuration and (with solar) the solar block,
// which coding values change.
void DIS_CodingRefreshPlant();

CodingRecord DIS_CodingRecord();
// Whether the last coding request has been answered.
bool DIS_CodingRecordValid();
// A request of the coding job is queued or awaits its answer.
bool DIS_CodingRequestUnderWay();
