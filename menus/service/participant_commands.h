// The participant commands of the network (0xF3): the command in byte 4 of
// the telegram and the list index, or the unit's own participant number,
// in byte 8. The answers come as job 16, the check replies in job 15.
#pragma once

#include <cstdint>

enum class ParticipantCommand : uint8_t {
  BuildList = 1,
  FetchEntry = 3,  // the entry after the index given
  Check = 4,
  DeleteList = 5,
  WinkAnswered = 6,
};

void PC_Send(ParticipantCommand command, uint8_t indexOrNumber);
