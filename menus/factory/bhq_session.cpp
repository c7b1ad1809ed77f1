/*
 * Holds the state the quality-check commands share: the parsed request, the outgoing answer and
 * the key ring. A request state passes each received byte to its take function through
 * BHQ_HandleRequestState. Header bytes build a big-endian address and a count, and data bytes go
 * to the buffer. An answer is set with BHQ_SetAnswer or BHQ_SetSingleAnswer and started with
 * BHQ_StartAnswer. It then advances by one byte per transmit confirmation through
 * BHQ_TransmitDone, and BHQ_HandleAnswerState calls its callback once the last byte is confirmed.
 * Every received or confirmed byte rearms the byte timer.
 */
#include "menus/factory/bhq_session.h"

#include "menus/framework/menu_screen.h"
#include "menus/framework/menu_states.h"
#include "platform/uart.h"

namespace {

constexpr uint32_t kByteTimerTicks = 10;  // 1 s

BhqSession Session;

struct Answer {
  uint16_t length;
  // Counts bytes handed to the port, not confirmed ones; BHQ_AnswerSent also needs ByteInFlight to
  // be clear.
  uint16_t handedOver;  // bytes given to the port
  // Called with each byte's index, so an answer such as the display read can be computed byte by
  // byte.
  BhqAnswerByte byteAt;
  uint8_t single;
};
Answer Outgoing;
// The port takes one byte at a time: the next one only after the
// confirmation of the last.
bool ByteInFlight;

struct Command {
  uint8_t byte;
  StateHandler state;
};

constexpr Command kCommands[] = {
    {.byte = 0x04, .state = &BHQ_HWQCTestStop},     {.byte = 0x05, .state = &BHQ_HWQCTestStart},
    {.byte = 0x31, .state = &BHQ_WriteLCDCache},    {.byte = 0x32, .state = &BHQ_ReadLCDCache},
    {.byte = 0x3E, .state = &BHQ_SpecialFunctions}, {.byte = 0xF4, .state = &BHQ_WriteVirtual},
    {.byte = 0xF7, .state = &BHQ_ReadVirtual},
};

uint8_t KeyRing[kBhqKeyRingSize];
uint8_t KeyRingNext;

// The index is ignored because a single answer has length 1.
uint8_t singleByte(uint16_t) { return Outgoing.single; }

void sendNext() {
  // Sends nothing while a byte awaits confirmation or once all bytes are handed over, so extra
  // calls change nothing.
  if (ByteInFlight || Outgoing.handedOver >= Outgoing.length) return;
  ByteInFlight = true;
  UART_Send(kServicePort, Outgoing.byteAt(Outgoing.handedOver));
  ++Outgoing.handedOver;
}

}  // namespace

BhqSession& BHQ_Session() { return Session; }

// Value-initialisation zeroes the index, address and count, so header parsing starts at byte 0.
void BHQ_BeginCommand() { Session = BhqSession{}; }

bool BHQ_TakeHeaderByte(uint8_t byte) {
  // The index advances on every call: byte 0 is the high address byte and byte 1 the low one, so
  // 0x01 then 0x2C gives address 0x012C.
  switch (Session.index++) {
    case 0:
      Session.address = static_cast<uint16_t>(byte << 8);
      return false;
    case 1:
      Session.address = static_cast<uint16_t>(Session.address | byte);
      return false;
    default:
      Session.count = byte;
      // Each later header byte overwrites the count; only the byte that brings the index to
      // kBhqHeaderBytes returns true.
      return Session.index == kBhqHeaderBytes;
  }
}

bool BHQ_TakeDataByte(uint8_t byte, uint16_t* offset) {
  *offset = static_cast<uint16_t>(Session.index - kBhqHeaderBytes);
  ++Session.index;
  // Bytes past the buffer are taken and dropped.
  if (*offset < kBhqBufferSize) Session.buffer[*offset] = byte;
  // With count 3, offsets 0, 1 and 2 are taken and offset 2 reports the last byte; a count of 0
  // makes the first data byte the last.
  return *offset + 1u >= Session.count;
}

void BHQ_ArmByteTimer() { Menu_ArmTimer(SIG_TIMER_H_SET, kByteTimerTicks); }
void BHQ_StopByteTimer() { Menu_ArmTimer(SIG_TIMER_H_SET, 0); }

void BHQ_SetAnswer(uint16_t length, BhqAnswerByte byteAt) {
  // handedOver restarts at 0, so a new answer replaces any unsent rest of the previous one.
  Outgoing = Answer{.length = length, .handedOver = 0, .byteAt = byteAt, .single = 0};
}

void BHQ_SetSingleAnswer(uint8_t byte) {
  Outgoing = Answer{.length = 1, .handedOver = 0, .byteAt = &singleByte, .single = byte};
}

void BHQ_StartAnswer() { sendNext(); }

bool BHQ_TransmitDone() {
  // The confirmation clears the in-flight flag before the next byte goes out, and the result is
  // true only when nothing is left to send.
  ByteInFlight = false;
  sendNext();
  return BHQ_AnswerSent();
}

bool BHQ_AnswerSent() { return Outgoing.handedOver >= Outgoing.length && !ByteInFlight; }

void BHQ_ResetTransmit() {
  // Cleared on leaving the check, so no pending answer resumes when it is entered again.
  Outgoing = Answer{.length = 0, .handedOver = 0, .byteAt = &singleByte, .single = 0};
  ByteInFlight = false;
}

StateResult BHQ_HandleRequestState(Hsm* me, const Event* e, void (*take)(Hsm* me, uint8_t byte)) {
  switch (e->sig) {
    case SIG_ENTRY:
      BHQ_ArmByteTimer();
      return nullptr;
    case SIG_INIT:
      return nullptr;
    case SIG_EXIT:
      BHQ_StopByteTimer();
      return nullptr;
    case SIG_SER_RX:
      BHQ_ArmByteTimer();
      // The timer is rearmed before take, because take may transition to another state.
      take(me, static_cast<uint8_t>(e->par));
      return nullptr;
    default:
      return &BHQ_HardwareQualityCheck;
  }
}

bool BHQ_HandleAnswerState(Hsm* me, const Event* e, void (*sent)(Hsm* me)) {
  switch (e->sig) {
    case SIG_ENTRY:
      BHQ_ArmByteTimer();
      BHQ_StartAnswer();
      return true;
    case SIG_INIT:
      // An empty answer has nothing to wait for.
      if (BHQ_AnswerSent()) sent(me);
      return true;
    case SIG_EXIT:
      BHQ_StopByteTimer();
      return true;
    case SIG_SER_TX_DONE:
      BHQ_ArmByteTimer();
      if (BHQ_TransmitDone()) sent(me);
      return true;
    case SIG_SER_RX:
      // The station spoke before the answer was out: no command, but a
      // sign of life.
      BHQ_ArmByteTimer();
      return true;
    default:
      // false lets the calling state pass the event on to BHQ_HardwareQualityCheck.
      return false;
  }
}

void BHQ_BackToWaiting(Hsm* me) { HSM_Tran(me, &BHQ_HardwareQualityCheck, &BHQ_WaitingForCommand); }

void BHQ_SelectCommand(Hsm* me, uint8_t byte) {
  for (const Command& c : kCommands) {
    if (c.byte != byte) continue;
    // The session is cleared only for a known command byte, just before its state is entered.
    BHQ_BeginCommand();
    HSM_Tran(me, &BHQ_HardwareQualityCheck, c.state);
    return;
  }
  // Not a command: the unit keeps waiting.
}

void BHQ_ClearKeyRing() {
  for (uint8_t& code : KeyRing) code = 0;
  KeyRingNext = 0;
}

void BHQ_RecordKey(uint8_t code) {
  KeyRing[KeyRingNext] = code;
  // Wraps around, overwriting the oldest code.
  KeyRingNext = static_cast<uint8_t>((KeyRingNext + 1) % kBhqKeyRingSize);
}

uint8_t BHQ_KeyRingNewestFirst(uint8_t i) {
  // i = 0 is the newest code; with KeyRingNext at 0 it reads the last slot. i is taken modulo the
  // ring size.
  return KeyRing[(KeyRingNext + kBhqKeyRingSize - 1u - i % kBhqKeyRingSize) % kBhqKeyRingSize];
}
