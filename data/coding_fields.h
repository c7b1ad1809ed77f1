// The coding record the controller answers a coding request with (job 14),
// and what the unit keeps of the coding address being browsed.
#pragma once

#include "data/data_image.h"

namespace df {

// Record: byte 0 is the controller's own, then address, value, minimum
// and maximum (signed 16 bits, low byte first).
inline constexpr DatField CodingAddress = DAT_Byte(DatBlock::Job13_14, 1);
inline constexpr DatField CodingValue = DAT_Word(DatBlock::Job13_14, 2);
inline constexpr DatField CodingMinimum = DAT_Word(DatBlock::Job13_14, 4);
inline constexpr DatField CodingMaximum = DAT_Word(DatBlock::Job13_14, 6);

inline constexpr DatField CodingLevel = DAT_Byte(DatBlock::Local, kLocalCodingLevel);
inline constexpr DatField CodingGroup = DAT_Byte(DatBlock::Local, kLocalCodingGroup);
inline constexpr DatField CodingDirection = DAT_Byte(DatBlock::Local, kLocalCodingDirection);

inline constexpr uint8_t kCodingUpward = 1;
inline constexpr uint8_t kCodingDownward = 0xFF;

}  // namespace df
