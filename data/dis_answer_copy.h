// What each accepted data job answer does: the data image blocks it fills,
// the follow-up requests of multi-part jobs and the signal that tells the
// menus.
#pragma once

#include <cstdint>

#include "data/data_image.h"

// Answer layout: byte 0 = job × 8 + sequence, byte 1 = circuit, data from byte 2.
constexpr uint8_t kDisAnswerCircuit = 1;
constexpr uint8_t kDisAnswerData = 2;

// Copies the answer of `job` (32 bytes) into the data image and posts the
// job's signal to the link and to the menus once the job is complete.
void DIS_CopyAnswer(uint8_t job, const uint8_t* answer);

// The signal of a job's answer; 0 for jobs without one.
uint16_t DIS_JobSignal(uint8_t job);

// Where a byte of a data image block arrives: job and answer byte. Blocks
// filled by two jobs (13 and 14) or per circuit have one place per job;
// returns the number of places written (0 for bytes no answer carries).
struct DisAnswerPlace {
  uint8_t job;
  uint8_t answerByte;
};
uint8_t DIS_AnswerPlaces(DatBlock block, uint8_t blockByte, DisAnswerPlace* places, uint8_t capacity);
