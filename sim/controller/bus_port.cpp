#include "sim/controller/bus_port.h"

#include <cstddef>

#include "data/dis_frame.h"
#include "kernel/active_object.h"
#include "platform/interrupt.h"

namespace simctl {

namespace {

// Longer than any object: a read stops here whatever the unit says.
constexpr std::size_t kMaxReadFrame = 300;
constexpr std::size_t kUsualReadFrame = 64;

// Reads come faster than writes: their turns leave the link task's queue
// room for its other events (the job answers) and are skipped while it
// fills up.
constexpr uint8_t kReadTurnMaxFill = 4;

class InProcessBus : public BusPort {
 public:
  bool writeObject(uint8_t id, const Bytes& data) override { return BUS_WriteObject(id, data); }
  Bytes readData(uint8_t request) override { return BUS_ReadData(request); }
};

}  // namespace

BusPort& BUS_InProcess() {
  static InProcessBus bus;
  return bus;
}

bool BUS_WriteRaw(const Bytes& frame) {
  bool acknowledged = true;
  IRQ_RunRoutine([&] {
    for (uint8_t byte : frame) acknowledged = DIS_ByteReceived(byte) && acknowledged;
    DIS_FrameEnd(0);
  });
  if (acknowledged) AO_Post(AO_DIS, SIG_DIS_FRAME_COMMITTED, 0);
  return acknowledged;
}

Bytes BUS_EncodeWriteFrame(uint8_t id, const Bytes& data) {
  Bytes frame;
  frame.reserve(data.size() + 3);
  frame = {static_cast<uint8_t>(data.size() + 1), id};
  uint8_t sum = id;
  for (uint8_t byte : data) {
    frame.push_back(byte);
    sum = static_cast<uint8_t>(sum + byte);
  }
  frame.push_back(sum);
  return frame;
}

bool BUS_WriteObject(uint8_t id, const Bytes& data) { return BUS_WriteRaw(BUS_EncodeWriteFrame(id, data)); }

Bytes BUS_ReadUnconfirmed(uint8_t request) {
  Bytes out;
  // Room for the frames of a usual turn, so that a read costs one allocation.
  out.reserve(kUsualReadFrame);
  IRQ_RunRoutine([&] {
    DIS_ByteReceived(request);
    DIS_FrameEnd(kDisFrameEndRead);
    while (DIS_MoreToTransmit() && out.size() < kMaxReadFrame) out.push_back(DIS_ByteToTransmit());
  });
  return out;
}

void BUS_ReadFoundNothing() {
  bool queueHasRoom = false;
  IRQ_RunRoutine([&] { queueHasRoom = AO_GetFill(AO_DIS) < kReadTurnMaxFill; });
  if (queueHasRoom) AO_Post(AO_DIS, SIG_DIS_FRAME_COMMITTED, 0);
}

void BUS_FinishRead(bool acknowledged) {
  IRQ_RunRoutine([&] { DIS_TransmitFinished(acknowledged); });
}

Bytes BUS_Read(uint8_t request) {
  Bytes out = BUS_ReadUnconfirmed(request);
  BUS_FinishRead(true);
  return out;
}

namespace {

// A length byte, the data and a sum that matches.
bool wholeFrame(const Bytes& frame) {
  if (frame.size() < 2 || frame[0] + 2u != frame.size()) return false;
  uint8_t sum = frame[0];
  for (std::size_t i = 1; i + 1 < frame.size(); ++i) sum = static_cast<uint8_t>(sum + frame[i]);
  return sum == frame.back();
}

}  // namespace

Bytes BUS_FrameData(const Bytes& frame) {
  if (!wholeFrame(frame)) return {};
  return Bytes(frame.begin() + 1, frame.end() - 1);
}

Bytes BUS_ReadData(uint8_t request) {
  Bytes frame = BUS_Read(request);
  if (!wholeFrame(frame)) return {};
  // The data taken out in place: a read costs one allocation.
  frame.pop_back();
  frame.erase(frame.begin());
  return frame;
}

}  // namespace simctl
