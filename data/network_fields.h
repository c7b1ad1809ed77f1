// Values of the data image behind the participant check of the network:
// the list entry the controller reports while it builds its participant
// list, and the reply of the participant last checked.
#pragma once

#include "data/data_image.h"

namespace df {

// Job 16 block: the answer to each participant command carries one list
// entry, its participant number (above 254: the list has ended) and its
// index in the controller's list.
inline constexpr DatField ListedParticipantNumber = DAT_Byte(DatBlock::Job16, 0);
inline constexpr DatField ListedParticipantIndex = DAT_Byte(DatBlock::Job16, 1);
// Job 15 byte 29: the reply of the participant last checked; 254 and 255
// mean that no valid reply came.
inline constexpr DatField ParticipantCheckReply = DAT_Byte(DatBlock::Job15, 29);
inline constexpr uint8_t kNoCheckReply = 254;

}  // namespace df
