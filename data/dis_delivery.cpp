#include "data/dis_delivery.h"

#include "data/dis_frame.h"
#include "data/dis_jobs.h"
#include "data/dis_queue.h"
#include "data/dis_write_merge.h"

namespace {

constexpr uint8_t kKindAt = 3;
constexpr uint8_t kNamePartAt = 3;
constexpr uint8_t kNameHeadPart = 2;  // characters 1..10
constexpr uint8_t kNameTailPart = 3;  // characters 11..20
constexpr uint8_t kNameCircuits = 2;

struct Offered {
  uint8_t slot[kDisSlotSize];
  uint32_t stamp;
  uint8_t index;
  bool read;
};

// Offered telegrams, oldest first.
Offered OfferedList[kDisOfferedSlots];
uint8_t OfferedCount;

// Stamps: the newest is the stamp of the last confirmed write.
uint32_t NewestStamp;
uint32_t LastWriteStamp[kDisStatusCount];
uint16_t StaleAnswers;

// The first telegram of the last name of each circuit once it has been
// offered, kept until the second one is answered: a name goes to the
// controller whole, so whenever the second telegram has to go again the
// first goes with it.
struct NameHead {
  uint8_t slot[kDisSlotSize];
  uint32_t stamp;  // older than its second telegram's: its own answer stays out of date
  bool awaitingTail;
};
NameHead NameHeads[kNameCircuits];

// The queue being rebuilt after a link reset or a restart.
struct Kept {
  uint8_t slot[kDisSlotSize];
  uint32_t stamp;
};
Kept KeptList[kDisQueueSlots];
uint8_t KeptCount;

struct SessionTelegram {
  uint8_t code;
  uint8_t paramAt = 0;  // 0: any telegram of the code
  uint8_t value = 0;
  uint8_t exceptFirstParamFrom = 0;  // byte 4 values from here to ..To keep the telegram
  uint8_t exceptFirstParamTo = 0;
};

constexpr uint8_t kServiceFunctionCode = 247;
constexpr uint8_t kSwitchedOn = 0xFF;
constexpr uint8_t kTried = 0x55;

constexpr SessionTelegram kSessionTelegrams[] = {
    {.code = 222},  // actuator test
    {.code = 230},  // read of a coding address
    {.code = 240},  // identification: every link start sends its own
    {.code = 243},  // participant check
    {.code = 244},
    {.code = 246},
    // A service function switched on; 11 and 12 (temperature unit) are settings.
    {.code = kServiceFunctionCode,
     .paramAt = 5,
     .value = kSwitchedOn,
     .exceptFirstParamFrom = 11,
     .exceptFirstParamTo = 12},
    {.code = 248, .paramAt = 5, .value = kTried},  // heat output tried
    {.code = 250, .paramAt = 6, .value = kTried},  // blower speed tried
};

bool isName(const uint8_t* slot) { return slot[0] == kDisWriteSlotMarker; }

uint8_t indexOf(const uint8_t* slot) { return DIS_StatusIndex(DIS_JobOf(slot[1]), slot[2]); }

bool isNamePart(const uint8_t* slot, uint8_t part) {
  return isName(slot) && slot[kNamePartAt] == part && slot[2] >= 1 && slot[2] <= kNameCircuits;
}

bool matchesSession(const SessionTelegram& s, const uint8_t* slot) {
  if (slot[kKindAt] != s.code) return false;
  if (s.exceptFirstParamTo != 0 && slot[4] >= s.exceptFirstParamFrom && slot[4] <= s.exceptFirstParamTo)
    return false;
  return s.paramAt == 0 || slot[s.paramAt] == s.value;
}

void copySlot(uint8_t* to, const uint8_t* from) {
  for (uint8_t i = 0; i < kDisSlotSize; ++i) to[i] = from[i];
}

// Whether a telegram offered to the controller or still queued matches.
template <typename Matches>
bool anyOnItsWay(Matches matches) {
  for (uint8_t i = 0; i < OfferedCount; ++i)
    if (matches(OfferedList[i].slot)) return true;
  for (uint8_t age = 0; const uint8_t* slot = DIS_QueueSlotByAge(age); ++age)
    if (matches(slot)) return true;
  return false;
}

void removeOffered(uint8_t at) {
  for (uint8_t i = at; i + 1 < OfferedCount; ++i) OfferedList[i] = OfferedList[i + 1];
  --OfferedCount;
}

bool keptHeadFor(uint8_t circuit) {
  for (uint8_t i = 0; i < KeptCount; ++i)
    if (isNamePart(KeptList[i].slot, kNameHeadPart) && KeptList[i].slot[2] == circuit) return true;
  return false;
}

void keep(const uint8_t* slot, uint32_t stamp) {
  if (KeptCount >= kDisQueueSlots) {
    DIS_CountRefusedWrite();
    return;
  }
  copySlot(KeptList[KeptCount].slot, slot);
  KeptList[KeptCount].stamp = stamp;
  ++KeptCount;
}

void consider(const uint8_t* slot, uint32_t stamp, bool restart) {
  if (!DIS_IsWriteTelegram(slot)) return;
  if (restart && !DIS_CarriedOverRestart(slot)) return;
  if (isNamePart(slot, kNameTailPart)) {
    const NameHead& head = NameHeads[slot[2] - 1];
    if (head.awaitingTail && !keptHeadFor(slot[2])) keep(head.slot, head.stamp);
  }
  keep(slot, stamp);
}

// Offered telegrams first (they were queued before everything that still
// waits), then the queue, each in its order.
void rebuildQueue(bool restart, bool carryWrites) {
  KeptCount = 0;
  if (carryWrites) {
    for (uint8_t i = 0; i < OfferedCount; ++i) consider(OfferedList[i].slot, OfferedList[i].stamp, restart);
    for (uint8_t age = DIS_QueueCount(); age-- > 0;)
      consider(DIS_QueueSlotByAge(age), DIS_QueueStampByAge(age), restart);
  }
  OfferedCount = 0;
  DIS_ClearQueue();
  for (uint8_t i = 0; i < KeptCount; ++i) DIS_QueuePush(KeptList[i].slot, kDisSlotSize, KeptList[i].stamp);
}

}  // namespace

bool DIS_IsWriteTelegram(const uint8_t* slot) { return isName(slot) || slot[kKindAt] != kDisKindDataRequest; }

bool DIS_CarriedOverRestart(const uint8_t* slot) {
  if (isName(slot)) return true;
  if (!DIS_IsWriteTelegram(slot)) return false;
  for (const SessionTelegram& s : kSessionTelegrams)
    if (matchesSession(s, slot)) return false;
  return true;
}

uint32_t DIS_StampFor(const uint8_t* slot) {
  return DIS_IsWriteTelegram(slot) ? NewestStamp + 1 : NewestStamp;
}

void DIS_NoteQueued(const uint8_t* slot, uint32_t stamp) {
  if (!DIS_IsWriteTelegram(slot)) return;
  NewestStamp = stamp;
  const uint8_t index = indexOf(slot);
  if (index < kDisStatusCount) LastWriteStamp[index] = stamp;
}

void DIS_NoteOffered(const uint8_t* slot, uint32_t stamp) {
  if (OfferedCount >= kDisOfferedSlots) {
    // So many telegrams read and the oldest still not answered: its answer
    // is not coming. A write goes out again next, a data request's job is
    // wanted again, as after a link reset.
    const Offered& oldest = OfferedList[0];
    if (DIS_GetJobStatus(oldest.index) == kJobAwaited) DIS_SetJobStatus(oldest.index, kJobWanted);
    if (DIS_IsWriteTelegram(oldest.slot) && DIS_QueuePushFront(oldest.slot, kDisSlotSize, oldest.stamp))
      DIS_CountQueued(oldest.index);
    removeOffered(0);
  }
  // A telegram is offered only once the one before was read.
  for (uint8_t i = 0; i < OfferedCount; ++i) OfferedList[i].read = true;
  Offered& entry = OfferedList[OfferedCount++];
  copySlot(entry.slot, slot);
  entry.stamp = stamp;
  entry.index = indexOf(slot);
  entry.read = false;
  if (isNamePart(slot, kNameHeadPart)) {
    NameHead& head = NameHeads[slot[2] - 1];
    copySlot(head.slot, slot);
    head.stamp = stamp;
    head.awaitingTail = true;
  }
}

void DIS_NoteRead() {
  // Only the newest can still wait in its object.
  if (OfferedCount > 0 && !DIS_TransmitPending()) OfferedList[OfferedCount - 1].read = true;
}

bool DIS_TakeAnswered(uint8_t index, bool* fresh) {
  for (uint8_t i = 0; i < OfferedCount; ++i) {
    const Offered& entry = OfferedList[i];
    if (entry.index != index || !entry.read) continue;
    *fresh = index >= kDisStatusCount || LastWriteStamp[index] <= entry.stamp;
    if (isNamePart(entry.slot, kNameTailPart)) NameHeads[entry.slot[2] - 1].awaitingTail = false;
    removeOffered(i);
    if (!*fresh) ++StaleAnswers;
    return true;
  }
  return false;
}

bool DIS_AnswerAwaited(uint8_t index) {
  for (uint8_t i = 0; i < OfferedCount; ++i)
    if (OfferedList[i].index == index) return true;
  return false;
}

bool DIS_WriteUndelivered(uint8_t code, uint8_t firstParam) {
  return anyOnItsWay([code, firstParam](const uint8_t* slot) {
    return !isName(slot) && slot[kKindAt] == code && slot[4] == firstParam;
  });
}

bool DIS_WritesOnTheirWay() { return anyOnItsWay(DIS_IsWriteTelegram); }

void DIS_GiveBackAfterLinkReset() {
  DIS_WantUnfinishedAgain();
  rebuildQueue(false, true);
  DIS_RecountQueued();
}

void DIS_KeepAfterRestart(bool carryWrites) { rebuildQueue(true, carryWrites); }

uint16_t DIS_StaleAnswers() { return StaleAnswers; }

void DIS_DeliveryProcessReset() {
  OfferedCount = 0;
  NewestStamp = 0;
  for (uint32_t& stamp : LastWriteStamp) stamp = 0;
  StaleAnswers = 0;
  for (NameHead& head : NameHeads) head.awaitingTail = false;
  KeptCount = 0;
  DIS_ClearQueue();
}
