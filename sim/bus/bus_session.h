// One controller's turn on the unit's bus: its messages become the bus
// transactions at the unit's entry points, and their answers go back.
//
// A bus master acknowledges the bytes it read; on a byte stream the
// client's next message stands for that acknowledge. A client that leaves
// right after a read has not acknowledged it, so the unit keeps the
// telegram for the next read (its transmit retry), as on the wire.
#pragma once

#include "sim/bus/bus_framing.h"

class BusSession {
 public:
  BusSession() = default;
  BusSession(const BusSession&) = delete;
  BusSession& operator=(const BusSession&) = delete;

  // The answer to `message` (a write's acknowledge or a read's frame).
  busframe::Bytes handle(const busframe::Message& message);
  // The client has gone: a read it did not acknowledge is reported so to
  // the unit. Call it while the unit takes transactions.
  void end();

 private:
  void settleRead(bool acknowledged);

  bool readOpen_ = false;
};
