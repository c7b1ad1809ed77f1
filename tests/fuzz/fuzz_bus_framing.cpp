// Fuzz target for the bus on a socket: the input is what a client sends,
// cut into the chunks a socket might deliver. Each message the framing lets
// through is carried out at the link's entry points as a session does, with
// the link's frame processing in between. A fault shows as a crash, a
// reply larger than the framing allows or, under the sanitizers, an
// out-of-bounds access.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "sim/bus/bus_framing.h"
#include "sim/bus/bus_session.h"
#include "tests/fuzz/link_start.h"

namespace {

void checkReply(const busframe::Message& message, const busframe::Bytes& reply) {
  const bool fits =
      message.kind == busframe::kWrite ? reply.size() == 1 : reply.size() <= busframe::kLargestReadReply;
  if (!fits) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FUZZ_StartLink();
  busframe::Decoder decoder;
  BusSession session;
  size_t at = 0;
  while (at < size) {
    // The first byte of each chunk says how many bytes the socket delivers.
    const size_t chunk = 1 + data[at++] % 64;
    const size_t take = chunk < size - at ? chunk : size - at;
    decoder.feed(data + at, take);
    at += take;
    // The server counts the whole messages waiting (flood limit, a client
    // gone): never more than the bytes could hold.
    bool partial = false;
    if (decoder.wholeMessages(&partial) * 2 > decoder.pending()) std::abort();
    busframe::Message message;
    std::string error;
    busframe::Decoder::Result result;
    while ((result = decoder.next(&message, &error)) == busframe::Decoder::Result::Message) {
      checkReply(message, session.handle(message));
      AO_Run();
    }
    if (result == busframe::Decoder::Result::Error) {
      if (error.empty()) std::abort();
      break;  // the client is dropped
    }
    if (decoder.pending() > busframe::kLargestMessage)
      std::abort();  // a message never grows past the largest
  }
  session.end();
  AO_Run();
  return 0;
}
