/*
 * Keeps a ring of kDisQueueSlots telegram slots, each with a 32-bit stamp in a parallel array, and
 * the 13-byte buffer in which the next telegram is built. DIS_QueuePush fills the slot at
 * writeIndex, DIS_QueuePushFront fills the slot just before readIndex so it leaves first, and
 * DIS_QueuePop steps readIndex on. Slots can also be found by age from the newest, so callers can
 * rewrite a queued telegram or its stamp in place.
 */
#include "data/dis_queue.h"

namespace {

uint8_t telegram[kDisTelegramSize];
uint8_t slots[kDisQueueSlots][kDisSlotSize];
uint32_t stamps[kDisQueueSlots];
// writeIndex is the slot the next push fills and readIndex the oldest slot; both wrap at
// kDisQueueSlots.
uint8_t writeIndex;
uint8_t readIndex;
// Only count tells a full queue from an empty one, because writeIndex equals readIndex in both
// states.
uint8_t count;

uint8_t advance(uint8_t index) { return static_cast<uint8_t>((index + 1) % kDisQueueSlots); }
uint8_t back(uint8_t index) { return static_cast<uint8_t>((index + kDisQueueSlots - 1) % kDisQueueSlots); }
// Age 0 is the slot just before writeIndex. For example, writeIndex 2 and age 3 give (2 + 32 - 1 -
// 3) % 32 = 30. A telegram pushed to the front counts here as the oldest, with age count - 1.
uint8_t indexByAge(uint8_t age) {
  return static_cast<uint8_t>((writeIndex + kDisQueueSlots - 1 - age) % kDisQueueSlots);
}

// Bytes past size are zeroed, so a short telegram leaves nothing of the slot's earlier content
// behind; a size above kDisSlotSize copies only kDisSlotSize bytes.
void fill(uint8_t index, const uint8_t* bytes, uint8_t size, uint32_t stamp) {
  uint8_t* slot = slots[index];
  for (uint8_t i = 0; i < kDisSlotSize; ++i) slot[i] = i < size ? bytes[i] : 0;
  stamps[index] = stamp;
}

}  // namespace

uint8_t* DIS_TelegramBuffer() { return telegram; }
uint8_t DIS_TelegramSequence() { return DIS_SequenceOf(telegram[1]); }

// Only the indices and count are reset. Slot bytes and stamps stay in place but can no longer be
// reached, because the age getters check count.
void DIS_ClearQueue() {
  writeIndex = 0;
  readIndex = 0;
  count = 0;
}

bool DIS_QueuePush(const uint8_t* bytes, uint8_t size, uint32_t stamp) {
  if (count >= kDisQueueSlots) return false;
  fill(writeIndex, bytes, size, stamp);
  writeIndex = advance(writeIndex);
  ++count;
  return true;
}

// readIndex steps back one slot (0 wraps to 31) and writeIndex stays put, so the newest telegram
// keeps age 0.
bool DIS_QueuePushFront(const uint8_t* bytes, uint8_t size, uint32_t stamp) {
  if (count >= kDisQueueSlots) return false;
  readIndex = back(readIndex);
  fill(readIndex, bytes, size, stamp);
  ++count;
  return true;
}

uint8_t DIS_QueueCount() { return count; }
const uint8_t* DIS_QueueFront() { return slots[readIndex]; }
uint32_t DIS_QueueFrontStamp() { return stamps[readIndex]; }

uint8_t* DIS_QueueSlotByAge(uint8_t age) {
  if (age >= count) return nullptr;
  return slots[indexByAge(age)];
}

uint32_t DIS_QueueStampByAge(uint8_t age) { return age < count ? stamps[indexByAge(age)] : 0; }

void DIS_QueueSetStampByAge(uint8_t age, uint32_t stamp) {
  if (age < count) stamps[indexByAge(age)] = stamp;
}

void DIS_QueuePop() {
  if (count == 0) return;
  readIndex = advance(readIndex);
  --count;
}
