/*
 * Routes each accepted data job answer into the data image and decides when the menus hear about
 * it. DIS_CopyAnswer dispatches by job number. Circuit jobs fill a plain block and part of the
 * record of the circuit named in answer byte 1. Weekday, history and name jobs gather several
 * answers, chaining their follow-up requests with DIS_QueueRequest, so post signals once per
 * complete round. Every other job is copied through kBlockCopies, and the same tables serve
 * DIS_AnswerPlaces, the reverse lookup from a block byte to its answer bytes.
 */
#include "data/dis_answer_copy.h"

#include "data/data_fields.h"
#include "data/dis_jobs.h"
#include "data/dis_objects.h"
#include "kernel/active_object.h"

namespace {

// A run of answer bytes that lands in a data image block.
struct BlockCopy {
  uint8_t job;
  DatBlock block;
  uint8_t answerOffset;
  uint8_t size;
};

// Blocks longer than an answer object (jobs 15 and 16) take what the
// object holds; their remaining bytes keep their values.
constexpr BlockCopy kBlockCopies[] = {
    {0, DatBlock::Job0, 2, 24},      {1, DatBlock::Job1, 22, 7},    {2, DatBlock::Job2Short, 7, 10},
    {2, DatBlock::Job2Long, 17, 11}, {10, DatBlock::Config, 2, 30}, {13, DatBlock::Job13_14, 2, 25},
    {14, DatBlock::Job13_14, 2, 26}, {15, DatBlock::Job15, 2, 54},  {16, DatBlock::Job16, 2, 37},
    {17, DatBlock::Job17, 2, 25},    {18, DatBlock::Job18, 2, 27},  {24, DatBlock::Job24, 2, 29},
    {26, DatBlock::Job26, 2, 29},
};

// The part of a circuit record each of jobs 0, 1, 2 brings.
struct RecordCopy {
  uint8_t answerOffset;
  uint8_t recordOffset;
  uint8_t size;
};
// Job 0 puts answer bytes 26..28 into record bytes 0..2, job 1 answer bytes 2..21 into record
// bytes 3..22, and job 2 answer bytes 2..6 into record bytes 23..27.
constexpr RecordCopy kRecordCopies[kDisCircuitJobs] = {
    {26, kRecordJob0Offset, kRecordJob0Size},
    {2, kRecordJob1Offset, kRecordJob1Size},
    {2, kRecordJob2Offset, kRecordJob2Size},
};

struct JobSignal {
  uint8_t job;
  uint16_t signal;
};
// Jobs without an entry (11, 12, 19, 20, 21 and any above 26) get signal 0, and post then sends
// nothing.
constexpr JobSignal kJobSignals[] = {
    {0, 178},  {1, 180},  {2, 176},  {3, 182},  {4, 183},  {5, 184},  {6, 185},  {7, 186},
    {8, 187},  {9, 188},  {10, 179}, {13, 175}, {14, 174}, {15, 181}, {16, 172}, {17, 171},
    {18, 173}, {22, 193}, {23, 194}, {24, 195}, {25, 196}, {26, 197},
};

constexpr uint8_t kHistoryLastPart = 4;
// Each history part carries two 11-byte entries, so parts 0..4 of 22 bytes fill the 110 bytes of a
// list exactly.
constexpr uint8_t kHistoryPartSize = 2 * kHistoryEntrySize;
constexpr uint8_t kHistoryPartAt = 2;
constexpr uint8_t kHistoryDataAt = 3;
constexpr uint8_t kNamePartAt = 2;
constexpr uint8_t kNameCountAt = 3;
// Ten 16-bit characters take answer bytes 4..23, so the language follows at byte 24.
constexpr uint8_t kNameCharsAt = 4;
constexpr uint8_t kNameLanguageAt = 24;
constexpr uint8_t kNamePartLength = 10;
constexpr uint8_t kClockAt = 13;

// Stops at whichever comes first: count, the destination size or the end of the answer. Job 15
// wants 54 bytes from offset 2, so only what the answer still holds arrives.
void copyBytes(uint8_t* to, uint16_t toSize, const uint8_t* answer, uint8_t offset, uint16_t count) {
  for (uint16_t i = 0; i < count && i < toSize && offset + i < kDisAnswerSize; ++i)
    to[i] = answer[offset + i];
}

void copyBlocks(uint8_t job, const uint8_t* answer) {
  for (const BlockCopy& copy : kBlockCopies) {
    if (copy.job != job) continue;
    copyBytes(DAT_Block(copy.block), DAT_BlockSize(copy.block), answer, copy.answerOffset, copy.size);
  }
}

void post(uint8_t job) {
  const uint16_t signal = DIS_JobSignal(job);
  if (signal == 0) return;
  AO_Post(AO_DIS, signal, 0);
  AO_Post(AO_BED, signal, 0);
}

// Answer bytes 13..16 as one 32-bit value, low byte first; only job 2 answers are read this way.
uint32_t clockOf(const uint8_t* answer) {
  uint32_t seconds = 0;
  for (uint8_t i = 0; i < 4; ++i) seconds |= static_cast<uint32_t>(answer[kClockAt + i]) << (8 * i);
  return seconds;
}

uint8_t presentCircuitCount() { return static_cast<uint8_t>(DIS_CircuitPresent(1) + DIS_CircuitPresent(2)); }

// A record part is copied only for circuits 1..3, since DAT_CircuitRecord gives nullptr otherwise,
// but the plain blocks are filled whatever the circuit byte. Selecting afterwards lets the current
// circuit record take up the new bytes.
void circuitJob(uint8_t job, const uint8_t* answer) {
  const uint8_t circuit = answer[kDisAnswerCircuit];
  uint8_t* record = DAT_CircuitRecord(circuit);
  const RecordCopy& part = kRecordCopies[job];
  if (record != nullptr)
    copyBytes(record + part.recordOffset, part.size, answer, part.answerOffset, part.size);
  copyBlocks(job, answer);
  if (job == 2) AO_Post(AO_DTM, SIG_DTM_SET_CLOCK, clockOf(answer));
  DAT_SelectCircuit(circuit);
  post(job);
}

// Job 3 is Monday and job 9 Sunday. Circuit 1's answer asks the same job for circuit 2 when it
// exists and holds back the signal, so the menus are told once.
void weekdayJob(uint8_t job, const uint8_t* answer) {
  const uint8_t circuit = answer[kDisAnswerCircuit];
  if (circuit == 1 || circuit == 2)
    DAT_StoreWeekdayAnswer(circuit, static_cast<uint8_t>(job - 3), answer + kDisAnswerData);
  if (circuit == 1 && DIS_CircuitPresent(2)) {
    DIS_QueueRequest(job, 2, 0);
    return;
  }
  post(job);
}

// Without the option bit the unit never asks for jobs 17, 24 and 26:
// whatever their blocks hold (on the host, the demonstration values) has
// no controller behind it and must not show.
constexpr DatBlock kOptionBlocks[] = {DatBlock::Job17, DatBlock::Job24, DatBlock::Job26};

void clearOptionBlocks() {
  for (DatBlock block : kOptionBlocks) {
    uint8_t* bytes = DAT_Block(block);
    for (uint16_t i = 0; i < DAT_BlockSize(block); ++i) bytes[i] = 0;
  }
}

// The present-circuit count is compared before and after the copy; a change makes the link send at
// once.
void configurationJob(const uint8_t* answer) {
  const uint8_t circuitsBefore = presentCircuitCount();
  copyBlocks(10, answer);
  if (DAT_Get(df::OptionFlag) == 0) clearOptionBlocks();
  if (presentCircuitCount() != circuitsBefore) AO_Post(AO_DIS, SIG_DIS_SEND_NOW, 0);
  post(10);
}

// A list arrives in five parts over a few seconds while the menus keep
// drawing from the data image: the parts are gathered aside and the whole
// list replaces the shown one with its last part, so no screen ever sees
// a list half old, half new or half empty.
struct HistoryStaging {
  uint8_t bytes[kHistorySize];
  uint8_t nextPart;  // part expected next; a part out of turn ends the round
};
HistoryStaging Staging[2];

// Part 0 always clears the staging and starts a round, even mid-round. Parts 1..4 are taken only
// in turn, so while nextPart is still 0 after start-up they are dropped. Part p lands at staging
// byte p × 22, e.g. part 4 at 88..109.
void historyJob(uint8_t job, const uint8_t* answer) {
  const uint8_t part = answer[kHistoryPartAt];
  const DatBlock block = job == 22 ? DatBlock::FaultHistoryA : DatBlock::FaultHistoryB;
  HistoryStaging& staging = Staging[job == 22 ? 0 : 1];
  if (part > kHistoryLastPart) return;
  if (part == 0) {
    for (uint8_t& byte : staging.bytes) byte = 0;
  } else if (part != staging.nextPart) {
    return;
  }
  copyBytes(staging.bytes + part * kHistoryPartSize, kHistoryPartSize, answer, kHistoryDataAt,
            kHistoryPartSize);
  if (part < kHistoryLastPart) {
    staging.nextPart = static_cast<uint8_t>(part + 1);
    DIS_QueueRequest(job, 0, staging.nextPart);
    return;
  }
  staging.nextPart = 0;
  uint8_t* shown = DAT_Block(block);
  for (uint16_t i = 0; i < kHistorySize; ++i) shown[i] = staging.bytes[i];
  post(job);
}

// The chain runs circuit 1 part 1, its part 2, then circuit 2 parts 1 and 2 when present; only the
// last answer posts. The count is capped at 10 characters per part.
void circuitNameJob(const uint8_t* answer) {
  const uint8_t circuit = answer[kDisAnswerCircuit];
  const uint8_t part = answer[kNamePartAt];
  if ((circuit != 1 && circuit != 2) || (part != 1 && part != 2)) return;
  const uint8_t count = answer[kNameCountAt] < kNamePartLength ? answer[kNameCountAt] : kNamePartLength;
  DAT_StoreCircuitNamePart(circuit, part, answer + kNameCharsAt, count, answer[kNameLanguageAt]);
  if (part == 1) {
    DIS_QueueRequest(25, circuit, 2);
  } else if (circuit == 1 && DIS_CircuitPresent(2)) {
    DIS_QueueRequest(25, 2, 1);
  } else {
    post(25);
  }
}

}  // namespace

// For Job13_14 byte 0 this gives (13, 2) and (14, 2); byte 25 gives only (14, 27), since job 13
// fills 25 bytes. A record block's byte 5 gives job 1 answer byte 4. Places past the answer or
// past capacity are left out.
uint8_t DIS_AnswerPlaces(DatBlock block, uint8_t blockByte, DisAnswerPlace* places, uint8_t capacity) {
  uint8_t found = 0;
  auto add = [&](uint8_t job, uint32_t answerByte) {
    if (found < capacity && answerByte < kDisAnswerSize)
      places[found++] = {job, static_cast<uint8_t>(answerByte)};
  };
  for (const BlockCopy& copy : kBlockCopies)
    if (copy.block == block && blockByte < copy.size) add(copy.job, copy.answerOffset + blockByte);
  const bool record = block == DatBlock::CurrentCircuitRecord || block == DatBlock::CircuitRecord1 ||
                      block == DatBlock::CircuitRecord2 || block == DatBlock::CircuitRecord3;
  for (uint8_t job = 0; record && job < kDisCircuitJobs; ++job) {
    const RecordCopy& part = kRecordCopies[job];
    if (blockByte >= part.recordOffset && blockByte < part.recordOffset + part.size)
      add(job, part.answerOffset + blockByte - part.recordOffset);
  }
  return found;
}

uint16_t DIS_JobSignal(uint8_t job) {
  for (const JobSignal& entry : kJobSignals)
    if (entry.job == job) return entry.signal;
  return 0;
}

void DIS_CopyAnswer(uint8_t job, const uint8_t* answer) {
  if (job < kDisCircuitJobs) {
    circuitJob(job, answer);
  } else if (job >= 3 && job <= 9) {
    weekdayJob(job, answer);
  } else if (job == 10) {
    configurationJob(answer);
  } else if (job == 22 || job == 23) {
    historyJob(job, answer);
  } else if (job == 25) {
    circuitNameJob(answer);
  } else {
    copyBlocks(job, answer);
    post(job);
  }
}
