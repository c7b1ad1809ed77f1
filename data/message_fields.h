// Values of the data image behind the fault and maintenance messages: what
// the controller allows, what its maintenance is counted by, and the
// network module the service pin message needs.
#pragma once

#include "data/data_image.h"

namespace df {

// Job 15 block, byte 24: what the controller accepts and counts.
inline constexpr DatField FaultAcknowledgeable = DAT_Bit(DatBlock::Job15, 24, 0);
inline constexpr DatField MaintenanceAcknowledgeable = DAT_Bit(DatBlock::Job15, 24, 1);
inline constexpr DatField MaintenanceByBurnerHours = DAT_Bit(DatBlock::Job15, 24, 2);
inline constexpr DatField MaintenanceByInterval = DAT_Bit(DatBlock::Job15, 24, 3);
// Burner hours and interval in months after which maintenance falls due.
inline constexpr DatField MaintenanceBurnerHours = DAT_Word(DatBlock::Job15, 25);
inline constexpr DatField MaintenanceIntervalMonths = DAT_Byte(DatBlock::Job15, 27);

// Status record byte 6: network module present and its two-bit state
// (0 = ready).
inline constexpr DatField NetworkModulePresent = DAT_Bit(DatBlock::Status, 6, 0);
inline constexpr DatField NetworkModuleState = DAT_Bits(DatBlock::Status, 6, 1, 2);

// Fault records of the current fault list (job 22) and the fault history
// (job 23): ten records of 11 bytes.
inline constexpr uint8_t kFaultRecords = 10;
inline constexpr uint8_t kFaultRecordSize = 11;
inline constexpr uint8_t kFaultCodeAt = 0;
inline constexpr uint8_t kFaultSourceAt = 1;
inline constexpr uint8_t kFaultCategoryAt = 5;
inline constexpr uint8_t kFaultTimeAt = 7;

}  // namespace df
