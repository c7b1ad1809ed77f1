/*
 * Sends one participant command as a five-byte block, with the command first and the index or
 * number last.
 */
#include "menus/service/participant_commands.h"

#include "data/dis_write.h"

namespace {

constexpr uint8_t kParticipantCommandCode = 0xF3;

}  // namespace

void PC_Send(ParticipantCommand command, uint8_t indexOrNumber) {
  const uint8_t params[5] = {static_cast<uint8_t>(command), 0, 0, 0, indexOrNumber};
  DIS_SendCommand(kParticipantCommandCode, params, sizeof params);
}
