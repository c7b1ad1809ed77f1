/*
 * Keeps the reported participant pairs in a fixed table that fills from the front. PT_Add appends
 * pairs in the order they arrive, and Count marks the used slots. Every getter and PT_SetResult
 * ignore a slot at or past Count, and the getters give 0 or Unchecked for it. PT_Clear resets
 * every slot and the count.
 */
#include "menus/service/participant_table.h"

namespace {

struct Participant {
  uint8_t number;
  uint8_t index;
  CheckResult result;
};

Participant Table[kParticipantSlots];
uint8_t Count;

// Searches only the used slots, and a pair counts as seen only when both its number and its index
// match.
bool listed(uint8_t number, uint8_t index) {
  for (uint8_t i = 0; i < Count; ++i)
    if (Table[i].number == number && Table[i].index == index) return true;
  return false;
}

}  // namespace

void PT_Clear() {
  for (Participant& p : Table) p = {.number = 0, .index = 0, .result = CheckResult::Unchecked};
  Count = 0;
}

ListUpdate PT_Add(uint8_t number, uint8_t index) {
  // Example: once 33 pairs are listed, a 34th is refused and the build ends. A repeat of an
  // earlier pair ends it the same way.
  if (number > kLastParticipantNumber || Count >= kParticipantSlots || listed(number, index))
    return ListUpdate::BuildEnds;
  Table[Count++] = {.number = number, .index = index, .result = CheckResult::Unchecked};
  return ListUpdate::Appended;
}

uint8_t PT_Count() { return Count; }
// A full table of 33 pairs shows only 32 rows.
uint8_t PT_Rows() { return Count < kParticipantRows ? Count : kParticipantRows; }
uint8_t PT_Number(uint8_t slot) { return slot < Count ? Table[slot].number : 0; }
uint8_t PT_Index(uint8_t slot) { return slot < Count ? Table[slot].index : 0; }
CheckResult PT_Result(uint8_t slot) { return slot < Count ? Table[slot].result : CheckResult::Unchecked; }

void PT_SetResult(uint8_t slot, CheckResult result) {
  if (slot < Count) Table[slot].result = result;
}
