/*
 * Keeps one status per data job, and per circuit for jobs 0..2: wanted, idle, awaited, or queued
 * with a count of its copies. DIS_Request marks jobs wanted, and DIS_QueueNextWantedJob turns the
 * first wanted one in priority order into a data request. The queue functions stamp, push and
 * count telegrams. DIS_SendNextTelegram moves the oldest one into the request or write object and
 * reports it offered to the delivery bookkeeping. After a link reset or restart,
 * DIS_WantUnfinishedAgain and DIS_RecountQueued rebuild the counts.
 */
#include "data/dis_jobs.h"

#include "data/data_fields.h"
#include "data/dis_delivery.h"
#include "data/dis_frame.h"
#include "data/dis_objects.h"
#include "data/dis_queue.h"
#include "data/dis_write_merge.h"
#include "kernel/active_object.h"

namespace {

// Indexed by DIS_StatusIndex; values are the kJob constants, 4 meaning one telegram queued, 5 two,
// and so on.
uint8_t jobStatus[kDisStatusCount];
// Compared with the sequence bits of the request object; DIS_SendNextTelegram sends only while
// they match.
uint8_t currentSequence;

constexpr uint8_t kFirstCircuitIndex = kDisJobCount;
constexpr uint8_t kTelegramParamFirst = 4;

// Indices 27..32 are jobs 0..2 of circuits 1 and 2.
constexpr uint8_t kPriorityOrder[] = {10, 14, 22, 23, 13, 28, 31, 27, 30, 29, 32, 15,
                                      3,  4,  5,  6,  7,  8,  9,  17, 24, 26, 18, 25};

// Job and circuit of a status table index.
void jobOfIndex(uint8_t index, uint8_t* job, uint8_t* circuit) {
  // Index 31 gives job 1 of circuit 2: 31 - 27 = 4, 4 % 3 = 1, 4 / 3 + 1 = 2.
  if (index < kFirstCircuitIndex) {
    *job = index;
    *circuit = 0;
    return;
  }
  *job = static_cast<uint8_t>((index - kFirstCircuitIndex) % kDisCircuitJobs);
  *circuit = static_cast<uint8_t>((index - kFirstCircuitIndex) / kDisCircuitJobs + 1);
}

// The circuit a request of a plain job carries: the time programs are
// fetched for the first configured circuit, the circuit names from circuit 1 or 2.
uint8_t requestCircuit(uint8_t job) {
  // Jobs 3..9 and 25 name circuit 1, or circuit 2 when circuit 1 is absent; other plain jobs carry
  // circuit 0.
  if ((job >= 3 && job <= 9) || job == 25) return DIS_CircuitPresent(1) ? 1 : 2;
  return 0;
}

uint8_t requestPart(uint8_t job) { return job == 25 ? 1 : 0; }

// Sending takes one copy off the queued count: 5 becomes 4, and 4 becomes 3 (awaited); a job not
// counted as queued becomes awaited.
void countSent(uint8_t index) {
  const uint8_t status = jobStatus[index];
  jobStatus[index] = status < kJobQueued ? kJobAwaited : static_cast<uint8_t>(status - 1);
}

// Only an idle job changes; a queued or awaited job is not asked for again here.
void markIdleWanted(uint8_t index) {
  if (jobStatus[index] == kJobIdle) jobStatus[index] = kJobWanted;
}

// A write slot goes to the write object while the request object's bytes 1 and 2 take its job,
// sequence and circuit; any other slot fills the request object alone.
void offerSlot(const uint8_t* slot) {
  uint8_t* request = DIS_RequestBuffer();
  if (slot[0] == kDisWriteSlotMarker) {
    uint8_t* write = DIS_WriteBuffer();
    for (uint8_t i = 0; i < kDisSlotSize; ++i) write[i] = slot[i];
    request[1] = slot[1];
    request[2] = slot[2];
    DIS_PrepareTransmit(kDisWriteObjectId);
    return;
  }
  for (uint8_t i = 0; i < kDisRequestSize; ++i) request[i] = slot[i];
  DIS_PrepareTransmit(kDisRequestObjectId);
}

}  // namespace

bool DIS_CircuitPresent(uint8_t circuit) {
  if (circuit == 1) return DAT_Get(df::Circuit1Present) != 0;
  if (circuit == 2) return DAT_Get(df::Circuit2Present) != 0;
  return false;
}

uint8_t DIS_StatusIndex(uint8_t job, uint8_t circuit) {
  // Job 1 of circuit 2 is 27 + 3 + 1 = 31; circuit 0, or job 3 and above, leaves the job number as
  // the index.
  if (job < kDisCircuitJobs && circuit >= 1 && circuit <= 3)
    return static_cast<uint8_t>(kFirstCircuitIndex + (circuit - 1) * kDisCircuitJobs + job);
  return job;
}

// Out of range gives 0, which matches none of the kJob values.
uint8_t DIS_GetJobStatus(uint8_t index) { return index < kDisStatusCount ? jobStatus[index] : 0; }

void DIS_SetJobStatus(uint8_t index, uint8_t status) {
  if (index < kDisStatusCount) jobStatus[index] = status;
}

void DIS_ResetJobs() {
  for (uint8_t& status : jobStatus) status = kJobIdle;
  currentSequence = 1;
}

uint8_t DIS_GetCurrentSequence() { return currentSequence; }
void DIS_SetCurrentSequence(uint8_t sequence) { currentSequence = sequence & kDisSequenceMask; }

// For jobs 3 and above the index equals the job, so such a job is requestable only when
// kPriorityOrder lists it.
bool DIS_JobRequestable(uint8_t job) {
  if (job < kDisCircuitJobs) return true;
  for (uint8_t index : kPriorityOrder)
    if (index == job) return true;
  return false;
}

void DIS_Request(uint8_t job) {
  // The status table ends at 35; a larger job number posts an error reset of the unit instead.
  if (job >= kDisStatusCount) {
    AO_Post(AO_BED, SIG_BED_ERROR_RESET, kResetDataRequest);
    return;
  }
  markIdleWanted(job);
  // Jobs 0..2 are also wanted for each present circuit 1 and 2, and their circuit 3 entry is set
  // idle whatever it held.
  if (job >= kDisCircuitJobs) return;
  for (uint8_t circuit = 1; circuit <= 2; ++circuit)
    if (DIS_CircuitPresent(circuit)) markIdleWanted(DIS_StatusIndex(job, circuit));
  jobStatus[DIS_StatusIndex(job, 3)] = kJobIdle;
}

const uint8_t* DIS_BuildTelegram(uint8_t job, uint8_t circuit, uint8_t kind, const uint8_t* params,
                                 uint8_t paramCount) {
  // Every telegram is built in the one telegram buffer, so each call overwrites the previous
  // telegram.
  uint8_t* telegram = DIS_TelegramBuffer();
  telegram[0] = kDisRequestObjectId;
  telegram[1] = DIS_JobAndSequence(job, DIS_TelegramSequence());
  telegram[2] = circuit;
  telegram[3] = kind;
  for (uint8_t i = kTelegramParamFirst; i < kDisTelegramSize; ++i) {
    const uint8_t k = static_cast<uint8_t>(i - kTelegramParamFirst);
    // Parameters beyond the telegram's room are dropped; missing ones become 0.
    telegram[i] = k < paramCount ? params[k] : 0;
  }
  return telegram;
}

bool DIS_QueueJob(uint8_t job, uint8_t circuit, uint8_t kind, const uint8_t* params, uint8_t paramCount) {
  return DIS_QueueTelegram(DIS_BuildTelegram(job, circuit, kind, params, paramCount), kDisTelegramSize);
}

bool DIS_QueueRequest(uint8_t job, uint8_t circuit, uint8_t part) {
  return DIS_QueueJob(job, circuit, kDisKindDataRequest, &part, 1);
}

bool DIS_QueueTelegram(const uint8_t* telegram, uint8_t size) {
  const uint32_t stamp = DIS_StampFor(telegram);
  // A replaced telegram is already counted on its job.
  if (DIS_ReplaceQueuedSetting(telegram, size, stamp)) {
    DIS_NoteQueued(telegram, stamp);
    return true;
  }
  // Only a refused write is counted; a refused data request leaves its job's status unchanged.
  if (!DIS_QueuePush(telegram, size, stamp)) {
    if (DIS_IsWriteTelegram(telegram)) DIS_CountRefusedWrite();
    return false;
  }
  DIS_NoteQueued(telegram, stamp);
  DIS_CountQueued(DIS_StatusIndex(DIS_JobOf(telegram[1]), telegram[2]));
  return true;
}

// Never replaces a queued setting, and a telegram the queue refuses is not counted as a refused
// write.
bool DIS_QueueTelegramFirst(const uint8_t* telegram, uint8_t size) {
  const uint32_t stamp = DIS_StampFor(telegram);
  if (!DIS_QueuePushFront(telegram, size, stamp)) return false;
  DIS_NoteQueued(telegram, stamp);
  DIS_CountQueued(DIS_StatusIndex(DIS_JobOf(telegram[1]), telegram[2]));
  return true;
}

bool DIS_QueueHasRoom(uint8_t telegrams) { return DIS_QueueCount() + telegrams <= kDisQueueSlots; }

void DIS_CountQueued(uint8_t index) {
  if (index >= kDisStatusCount) return;
  const uint8_t status = jobStatus[index];
  // A wanted or idle job starts at 4, an awaited one goes to 4, and a queued one adds a copy.
  jobStatus[index] = status > kJobIdle ? static_cast<uint8_t>(status + 1) : kJobQueued;
}

void DIS_RecountQueued() {
  for (uint8_t age = 0; const uint8_t* slot = DIS_QueueSlotByAge(age); ++age)
    DIS_CountQueued(DIS_StatusIndex(DIS_JobOf(slot[1]), slot[2]));
}

void DIS_WantUnfinishedAgain() {
  // Awaited and queued statuses (3 and above) become wanted; wanted and idle ones stay.
  for (uint8_t& status : jobStatus)
    if (status >= kJobAwaited) status = kJobWanted;
}

void DIS_QueueNextWantedJob() {
  for (uint8_t index : kPriorityOrder) {
    if (jobStatus[index] != kJobWanted) continue;
    // Checked only once a wanted job is found, and each call queues at most one request.
    if (DIS_QueueCount() >= kDisQueuedTelegramLimit) return;
    uint8_t job = 0;
    uint8_t circuit = 0;
    jobOfIndex(index, &job, &circuit);
    // Circuit entries keep their own circuit; plain jobs take the circuit requestCircuit picks.
    if (index < kFirstCircuitIndex) circuit = requestCircuit(job);
    // A refused request leaves the job wanted for a later call.
    DIS_QueueRequest(job, circuit, requestPart(job));
    return;
  }
}

void DIS_SendNextTelegram() {
  const uint8_t requestSequence = DIS_SequenceOf(DIS_RequestBuffer()[1]);
  // Nothing is sent while the request object's sequence bits differ from the current sequence or
  // while the queue is empty.
  if (requestSequence != currentSequence || DIS_QueueCount() == 0) return;
  // Every telegram carries the same sequence bits, so after the first
  // answer they no longer hold the next one back: never overwrite an
  // offered telegram that the controller has not read yet.
  if (DIS_TransmitPending()) return;
  uint8_t slot[kDisSlotSize];
  // The slot and its stamp are copied out before the pop, and the local copy is used from then on.
  for (uint8_t i = 0; i < kDisSlotSize; ++i) slot[i] = DIS_QueueFront()[i];
  const uint32_t stamp = DIS_QueueFrontStamp();
  DIS_QueuePop();
  offerSlot(slot);
  // The job's count drops before DIS_NoteOffered, which can put the oldest unanswered write back
  // into the queue and count it again.
  countSent(DIS_StatusIndex(DIS_JobOf(slot[1]), slot[2]));
  DIS_NoteOffered(slot, stamp);
}
