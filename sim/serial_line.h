// The timing of a serial line: how long a character takes at the port's
// settings, when each character of one direction has arrived, and when the
// sender may hand over its next one. Both hosts pace the service port with
// it, so a test station sees the timing of the device on a pseudo-terminal
// and in virtual time alike.
#pragma once

#include <cstdint>

#include "platform/host_services.h"

// Start bit, data bits, parity bit (if any) and stop bits at the baud rate.
constexpr int64_t SIM_CharacterNanoseconds(const SerialSettings& settings) {
  if (settings.baud == 0) return 0;
  const int64_t bits = 1 + settings.dataBits + (settings.parity == 'N' ? 0 : 1) + settings.stopBits;
  return (bits * 1000000000 + settings.baud / 2) / settings.baud;
}

// The service port runs 4800 baud, 8E1: 11 bits a character.
constexpr int64_t kServicePortCharacterNs =
    SIM_CharacterNanoseconds({.baud = 4800, .parity = 'E', .dataBits = 8, .stopBits = 1});
static_assert(kServicePortCharacterNs == 2291667);

// The transmit FIFO of a PC's UART: the sender's byte is confirmed while
// fewer characters than this are still to go out, so a unit that is a
// little late with its next byte (a thread wake-up on a busy host) still
// keeps the line busy.
constexpr int kTransmitFifoCharacters = 16;

struct CharacterTimes {
  int64_t confirmNs;  // the sender may hand over its next character
  int64_t arrivalNs;  // its stop bit is in on the far side
};

class SerialLineClock {
 public:
  explicit SerialLineClock(int64_t characterNs) : characterNs_(characterNs) {}

  // A character handed to the line at `nowNs`: it starts when the line is
  // free, right after the characters before it.
  CharacterTimes next(int64_t nowNs);

 private:
  int64_t characterNs_;
  int64_t freeFromNs_ = 0;
};
