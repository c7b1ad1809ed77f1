// Drives the bus framing fuzz target with deterministic inputs: a client's
// whole conversation, the same with bytes flipped, cut or repeated, and
// plain noise.
#include <cstdint>
#include <cstdio>
#include <random>
#include <vector>

#include "sim/bus/bus_framing.h"

// Defined in the bus framing target, which this program is linked with.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

using busframe::Bytes;

// Chunks of the target's input: a length byte, then the bytes.
void deliver(Bytes& input, const Bytes& message, std::mt19937& rng) {
  // Each chunk's length byte is chunk - 1, 0 to 7, and the target reads 1 + byte % 64, giving back
  // 1 to 8. When the message ends inside a chunk, the chunk is padded with 'R' bytes. For example,
  // 3 bytes left with a chunk of 8 adds 5 'R' bytes. Those stray bytes stand in the stream before
  // the next message.
  for (size_t at = 0; at < message.size();) {
    const size_t chunk = 1 + rng() % 8;
    input.push_back(static_cast<uint8_t>(chunk - 1));
    for (size_t i = 0; i < chunk; ++i) input.push_back(at < message.size() ? message[at++] : 'R');
  }
}

Bytes conversation(std::mt19937& rng) {
  Bytes input;
  for (int round = 0; round < 30; ++round) {
    Bytes status(20);
    for (auto& b : status) b = static_cast<uint8_t>(rng());
    deliver(input, busframe::EncodeWrite(static_cast<uint8_t>(28 + rng() % 4), status), rng);
    deliver(input, busframe::EncodeRead(static_cast<uint8_t>(rng() % 3 == 0 ? 0x40 : 0)), rng);
    Bytes answer(32);
    // The value is a multiple of 8 plus 2, from 2 to 250; for example, rng() % 32 == 3 gives 26.
    answer[0] = static_cast<uint8_t>((rng() % 32) * 8 + 2);
    answer[1] = static_cast<uint8_t>(rng() % 4);
    for (size_t i = 2; i < answer.size(); ++i) answer[i] = static_cast<uint8_t>(rng());
    deliver(input, busframe::EncodeWrite(static_cast<uint8_t>(16 + rng() % 4), answer), rng);
    // Rounds 0, 5, …, 25 add a two-byte write, six in each conversation.
    if (round % 5 == 0) deliver(input, busframe::EncodeWrite(24, {static_cast<uint8_t>(rng()), 0}), rng);
  }
  return input;
}

}  // namespace

int main() {
  // A fixed seed makes every run feed the same streams, so a fault found here can be repeated.
  std::mt19937 rng(20090427);
  int runs = 0;
  auto run = [&runs](const Bytes& input) {
    LLVMFuzzerTestOneInput(input.data(), input.size());
    ++runs;
  };
  run({});
  for (int i = 0; i < 60; ++i) {
    Bytes input = conversation(rng);
    run(input);
    // From 1 to 8 random bytes are replaced, growing with i. The cut below then keeps a prefix
    // that is shorter than the whole stream and may be empty.
    for (int k = 0; k < 1 + i % 8; ++k) input[rng() % input.size()] = static_cast<uint8_t>(rng());
    run(input);
    run(Bytes(input.begin(), input.begin() + static_cast<std::ptrdiff_t>(rng() % input.size())));
  }
  for (int i = 0; i < 100; ++i) {
    Bytes noise(rng() % 4000);
    for (auto& b : noise) b = static_cast<uint8_t>(rng());
    run(noise);
  }
  std::printf("%d client byte streams ran without a fault\n", runs);
  return 0;
}
