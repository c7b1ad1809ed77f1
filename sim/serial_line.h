// The timing of a serial line: how long a character takes at the port's
// settings, and when each character of one direction has fully arrived.
// Both hosts pace the service port with it, so a test station sees the
// timing of the device on a pseudo-terminal and in virtual time alike.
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

class SerialLineClock {
 public:
  explicit SerialLineClock(int64_t characterNs) : characterNs_(characterNs) {}

  // A character put on the line at `nowNs`: the time its last bit is on the
  // far side. It starts when the line is free. One handed over within a
  // millisecond of the end of the one before follows that one without a
  // gap, as a UART's holding register would have taken it early: neither
  // the virtual host's whole milliseconds nor the real host's thread
  // wake-ups then stretch a run of characters.
  int64_t characterEnd(int64_t nowNs);

  int64_t characterNs() const { return characterNs_; }

 private:
  static constexpr int64_t kFollowOnNs = 1000000;

  int64_t characterNs_;
  int64_t freeFromNs_ = INT64_MIN / 2;
};
