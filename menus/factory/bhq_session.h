// The hardware quality check's receive state and the steps its command
// states share: the byte timer, the command header, the answer that goes
// out byte by byte and the key ring.
//
// Every request gets its full answer, whatever it asks for: what lies
// outside the display memory or an item reads as 0 and is not written, and
// a write takes every data byte it announces, so that none of them is read
// as a command. A byte that arrives while the unit is still answering is
// not a command: the station has to wait for the whole answer.
#pragma once

#include <cstdint>

#include "kernel/hsm.h"

constexpr uint8_t kBhqDone = 0x00;
constexpr uint8_t kBhqBufferSize = 40;
constexpr uint8_t kBhqKeyRingSize = 8;
constexpr uint16_t kBhqHeaderBytes = 3;  // address high, address low, count

struct BhqSession {
  uint16_t index;  // byte of the current command, counted after the command byte
  uint16_t address;
  uint8_t count;
  uint8_t buffer[kBhqBufferSize];
};

BhqSession& BHQ_Session();
// A fresh command: index 0, the buffer cleared.
void BHQ_BeginCommand();
// Takes a header byte (address high, address low, count); true once the
// count has arrived.
bool BHQ_TakeHeaderByte(uint8_t byte);
// Takes a data byte of a write after the header: `offset` is its place
// in the data. True when it was the last one the count announced.
bool BHQ_TakeDataByte(uint8_t byte, uint16_t* offset);

// The 1 s byte timer: armed on entry of every state of the check and on
// every byte that moves, stopped on exit.
void BHQ_ArmByteTimer();
void BHQ_StopByteTimer();

// The answer: `length` bytes, byte i given by `byteAt`, sent one at a time.
// Starting it sends the first byte (once the port has confirmed the last
// byte of the answer before); an empty answer is complete at once.
using BhqAnswerByte = uint8_t (*)(uint16_t i);
void BHQ_SetAnswer(uint16_t length, BhqAnswerByte byteAt);
void BHQ_SetSingleAnswer(uint8_t byte);
void BHQ_StartAnswer();
// On the port's confirmation of a byte: sends the next one; true when the
// whole answer has gone out.
bool BHQ_TransmitDone();
// Every byte of the answer has been handed to the port and the port has
// confirmed the last of them.
bool BHQ_AnswerSent();
// Forgets the answer under way (the port's transmit state).
void BHQ_ResetTransmit();

// A state that takes the bytes of a request: each byte restarts the byte
// timer and goes to `take`.
StateResult BHQ_HandleRequestState(Hsm* me, const Event* e, void (*take)(Hsm* me, uint8_t byte));

// Entry, exit, confirmations and stray bytes of a state that sends an
// answer; `sent` runs once it has gone out. True when the event was handled.
bool BHQ_HandleAnswerState(Hsm* me, const Event* e, void (*sent)(Hsm* me));
// The answer has gone out: wait for the next command.
void BHQ_BackToWaiting(Hsm* me);
// Selects the state of a command byte; other bytes change nothing.
void BHQ_SelectCommand(Hsm* me, uint8_t byte);

// The last eight keys pressed during the check, codes 1..8.
void BHQ_ClearKeyRing();
void BHQ_RecordKey(uint8_t code);
// Newest first.
uint8_t BHQ_KeyRingNewestFirst(uint8_t i);
