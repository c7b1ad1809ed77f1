// The controller's end of the two-wire bus: frames handed to the unit's
// bus entry points exactly as its bus driver would, inside the
// interrupt-routine frame.
#pragma once

#include <cstdint>
#include <vector>

namespace simctl {

using Bytes = std::vector<uint8_t>;

// What the controller's bus actions go through: the unit's entry points in
// this process, or a socket to a unit in another one.
class BusPort {
 public:
  virtual ~BusPort() = default;
  // Writes object `id` with `data`; true when the unit acknowledged every byte.
  virtual bool writeObject(uint8_t id, const Bytes& data) = 0;
  // The data of a read with request byte `request`; empty when the unit had
  // nothing or the answer's length or checksum was wrong.
  virtual Bytes readData(uint8_t request) = 0;
};

// The unit running in this process.
BusPort& BUS_InProcess();

// Writes object `id` with `data`. Answers whether the unit acknowledged
// every byte; a committed frame is followed by signal 130 to the link task.
bool BUS_WriteObject(uint8_t id, const Bytes& data);
// A write frame as it goes on the bus: length (data + 1), object id, data, checksum of id and data.
Bytes BUS_EncodeWriteFrame(uint8_t id, const Bytes& data);
// Writes `frame` as it is (length, id, data, checksum or anything else).
bool BUS_WriteRaw(const Bytes& frame);
// Writes `request` and reads the unit's answer: length, data, checksum.
Bytes BUS_Read(uint8_t request);
// As BUS_Read, but the transmission stays unconfirmed until
// BUS_FinishRead: a controller that vanishes before it confirmed leaves the
// telegram with the unit for the next read.
Bytes BUS_ReadUnconfirmed(uint8_t request);
void BUS_FinishRead(bool acknowledged);
// After a read that found nothing: signal 130 to the link task (while its
// queue has room), the turn a frame end gives it to offer its next
// telegram, so that a controller that only reads is not kept waiting for
// its next write.
void BUS_ReadFoundNothing();
// The data of a read answer `frame` whose length and checksum are right; empty otherwise.
Bytes BUS_FrameData(const Bytes& frame);
// The data of a read answer whose length and checksum are right; empty otherwise.
Bytes BUS_ReadData(uint8_t request);

}  // namespace simctl
