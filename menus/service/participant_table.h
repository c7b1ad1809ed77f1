// The participants of the network as the participant check lists them:
// the pairs of participant number and list index the controller reports
// while it builds its list, and the result of each one's check.
#pragma once

#include <cstdint>

// A full table ends the build; the check menu shows at most 32 of them.
constexpr uint8_t kParticipantSlots = 33;
constexpr uint8_t kParticipantRows = 32;
// Participant numbers above this one end the controller's list.
constexpr uint8_t kLastParticipantNumber = 254;

enum class CheckResult : uint8_t { Unchecked, Ok, NotOk };

enum class ListUpdate : uint8_t {
  Appended,   // a new pair: fetch the next one
  BuildEnds,  // end of the list, a pair seen before or a full table
};

void PT_Clear();
// Takes one list update of the controller.
ListUpdate PT_Add(uint8_t number, uint8_t index);
uint8_t PT_Count();
// Rows the check menu shows.
uint8_t PT_Rows();
uint8_t PT_Number(uint8_t slot);
uint8_t PT_Index(uint8_t slot);
CheckResult PT_Result(uint8_t slot);
void PT_SetResult(uint8_t slot, CheckResult result);
