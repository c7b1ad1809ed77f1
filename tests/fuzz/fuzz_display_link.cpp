// Fuzz target for the bus entry points of the display link: the input is a
// program of bus events (received bytes, frame ends, reads, transmit
// results) interleaved with the link's frame processing. A fault shows as
// a crash or, under the sanitizers, as an out-of-bounds access.
#include <cstddef>
#include <cstdint>

#include "data/dis_frame.h"
#include "data/dis_link_control.h"
#include "platform/interrupt.h"
#include "tests/fuzz/link_start.h"

namespace {

class Program {
 public:
  Program(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool done() const { return at_ >= size_; }
  uint8_t next() { return at_ < size_ ? data_[at_++] : 0; }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

void readFrame(uint8_t request, bool acknowledge) {
  IRQ_RunRoutine([&] {
    DIS_ByteReceived(request);
    DIS_FrameEnd(kDisFrameEndRead);
    for (int i = 0; i < 300 && DIS_MoreToTransmit(); ++i) DIS_ByteToTransmit();
    DIS_TransmitFinished(acknowledge);
  });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FUZZ_StartLink();
  Program program(data, size);
  while (!program.done()) {
    const uint8_t op = program.next();
    switch (op % 5) {
      case 0:
      case 1: {  // a run of received bytes
        const uint8_t count = static_cast<uint8_t>(op / 5 + 1);
        IRQ_RunRoutine([&] {
          for (uint8_t i = 0; i < count && !program.done(); ++i) DIS_ByteReceived(program.next());
        });
        break;
      }
      case 2:
        IRQ_RunRoutine([&] { DIS_FrameEnd(program.next()); });
        AO_Post(AO_DIS, SIG_DIS_FRAME_COMMITTED, 0);
        break;
      case 3:
        readFrame(program.next(), (op & 0x80) == 0);
        break;
      default:
        AO_Post(AO_DIS, op & 0x80 ? SIG_DIS_SEND_NOW : SIG_DIS_SUPERVISE, 0);
        AO_Run();
        break;
    }
  }
  AO_Run();
  return 0;
}
