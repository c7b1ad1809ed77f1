// Values of the data image behind the service functions: what the
// controller offers in service mode.
#pragma once

#include "data/data_image.h"
#include "data/message_fields.h"

namespace df {

// Status record byte 6, next to the network module's flag and state:
// whether the participant check is offered (bit 3) and whether the heat
// output and blower speed can be chosen (bits 4 and 5, nonzero when so).
inline constexpr DatField ParticipantCheckAvailable = DAT_Bit(DatBlock::Status, 6, 3);
inline constexpr DatField HeatOutputSelectable = DAT_Bits(DatBlock::Status, 6, 4, 2);

// Job 15 block, bytes 5..7: the burner's maximum heat output in percent
// as the controller keeps it, and the range it may be set within. The
// heat output request (248) is answered with this block (only its first
// 30 bytes come with an answer).
inline constexpr DatField MaxHeatOutput = DAT_Byte(DatBlock::Job15, 5);
inline constexpr DatField MaxHeatOutputMinimum = DAT_Byte(DatBlock::Job15, 6);
inline constexpr DatField MaxHeatOutputMaximum = DAT_Byte(DatBlock::Job15, 7);

// Job 2 long block, bytes 0..5: the blower's maximum speed in percent for
// burner stage 1 and stage 2, each with its range. The blower speed request
// (250) is answered with job 2.
inline constexpr DatField MaxBlowerSpeed1 = DAT_Byte(DatBlock::Job2Long, 0);
inline constexpr DatField MaxBlowerSpeed1Minimum = DAT_Byte(DatBlock::Job2Long, 1);
inline constexpr DatField MaxBlowerSpeed1Maximum = DAT_Byte(DatBlock::Job2Long, 2);
inline constexpr DatField MaxBlowerSpeed2 = DAT_Byte(DatBlock::Job2Long, 3);
inline constexpr DatField MaxBlowerSpeed2Minimum = DAT_Byte(DatBlock::Job2Long, 4);
inline constexpr DatField MaxBlowerSpeed2Maximum = DAT_Byte(DatBlock::Job2Long, 5);

}  // namespace df
