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

}  // namespace df
