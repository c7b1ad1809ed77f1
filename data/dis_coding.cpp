/*
 * Turns coding reads, writes and resets into controller commands and reads the result back from
 * the data image. send first stores address and direction in the coding fields, then packs five
 * parameter bytes: level and group, address, the 16-bit value low byte first, direction. A write
 * also stores its value and requests the configuration job, plus the solar job when the solar
 * module is present, whether or not the command went out.
 */
#include "data/dis_coding.h"

#include "data/coding_fields.h"
#include "data/data_fields.h"
#include "data/dis_jobs.h"
#include "data/dis_write.h"

namespace {

constexpr uint8_t kLevelGroupAt = 0;  // parameter bytes from telegram byte 4
constexpr uint8_t kAddressAt = 1;
constexpr uint8_t kValueAt = 2;
constexpr uint8_t kDirectionAt = 4;
constexpr uint8_t kRequestSize = 5;
constexpr uint8_t kJobConfiguration = 10;
constexpr uint8_t kJobSolar = 17;

// Byte 4: group in the upper four bits, level in the lower four.
uint8_t levelAndGroup() {
  // Group 3 and level 2 give 0x32; each is cut to four bits.
  return static_cast<uint8_t>(((DAT_Get(df::CodingGroup) & 0x0F) << 4) | (DAT_Get(df::CodingLevel) & 0x0F));
}

bool send(uint8_t command, uint8_t address, uint8_t direction, int16_t value) {
  DAT_Set(df::CodingAddress, address);
  DAT_Set(df::CodingDirection, direction);
  uint8_t params[kRequestSize] = {};
  params[kLevelGroupAt] = levelAndGroup();
  params[kAddressAt] = address;
  // A value of -2 goes out as 0xFE, 0xFF.
  params[kValueAt] = static_cast<uint8_t>(static_cast<uint16_t>(value) & 0xFF);
  params[kValueAt + 1] = static_cast<uint8_t>(static_cast<uint16_t>(value) >> 8);
  params[kDirectionAt] = direction;
  return DIS_SendCommand(command, params, kRequestSize);
}

}  // namespace

bool DIS_CodingRead(uint8_t address, uint8_t direction) {
  return send(kCodingReadCommand, address, direction, 0);
}

bool DIS_CodingWrite(uint8_t address, uint8_t direction, int16_t value) {
  DAT_Set(df::CodingValue, static_cast<uint16_t>(value));
  const bool sent = send(kCodingWriteCommand, address, direction, value);
  DIS_CodingRefreshPlant();
  return sent;
}

// A coding value may change the plant's configuration and solar data.
void DIS_CodingRefreshPlant() {
  DIS_Request(kJobConfiguration);
  if (DAT_Test(df::SolarModuleId, df::kSolarModulePresent)) DIS_Request(kJobSolar);
}

bool DIS_CodingReset() { return DIS_SendCommandValue(kCodingResetCommand, kCodingResetBasicSettings); }

CodingRecord DIS_CodingRecord() {
  return {static_cast<uint8_t>(DAT_Get(df::CodingAddress)), static_cast<int16_t>(DAT_Get(df::CodingValue)),
          static_cast<int16_t>(DAT_Get(df::CodingMinimum)), static_cast<int16_t>(DAT_Get(df::CodingMaximum))};
}

bool DIS_CodingRecordValid() { return DIS_GetJobStatus(DIS_StatusIndex(kCodingJob, 0)) == kJobIdle; }

bool DIS_CodingRequestUnderWay() { return DIS_GetJobStatus(DIS_StatusIndex(kCodingJob, 0)) >= kJobAwaited; }
