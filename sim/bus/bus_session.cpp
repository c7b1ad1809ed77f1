/*
 * Each client message becomes one bus transaction. A write answers with one acknowledge byte, and
 * a read stays open until the client's next message or end() settles it.
 */
#include "sim/bus/bus_session.h"

#include "sim/controller/bus_port.h"

busframe::Bytes BusSession::handle(const busframe::Message& message) {
  settleRead(true);
  if (message.kind == busframe::kWrite)
    return {simctl::BUS_WriteRaw(message.frame) ? busframe::kAcknowledged : busframe::kRefused};
  // Left open on purpose: the client's next message acknowledges this read, and a client that
  // leaves first makes end() report it unacknowledged.
  readOpen_ = true;
  busframe::Bytes reply = simctl::BUS_ReadUnconfirmed(message.request);
  if (simctl::BUS_FrameData(reply).empty()) simctl::BUS_ReadFoundNothing();
  return reply;
}

void BusSession::end() { settleRead(false); }

void BusSession::settleRead(bool acknowledged) {
  if (!readOpen_) return;
  readOpen_ = false;
  simctl::BUS_FinishRead(acknowledged);
}
