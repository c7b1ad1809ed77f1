// Drives the service port fuzz target with deterministic stations: silent,
// the hardware check request inside and outside the test window, the
// request again and again, a session through every command, a flood at
// line speed, and noise.
#include <cstdint>
#include <cstdio>
#include <random>
#include <vector>

#include "tests/fuzz/service_port_station.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

using Bytes = std::vector<uint8_t>;

constexpr uint8_t kCheckRequest = 5;

// Pairs of (pause in ms, byte).
Bytes station(std::initializer_list<std::pair<uint64_t, uint8_t>> sends) {
  Bytes input;
  for (const auto& [pauseMs, byte] : sends) {
    input.push_back(SPS_PauseByte(pauseMs));
    input.push_back(byte);
  }
  return input;
}

Bytes flood(size_t count, uint64_t firstPauseMs, uint8_t byte) {
  Bytes input = {SPS_PauseByte(firstPauseMs), byte};
  for (size_t i = 1; i < count; ++i) input.insert(input.end(), {0, byte});
  return input;
}

// Bytes 20 ms apart, after the check request inside the test window.
Bytes session(std::initializer_list<uint8_t> bytes) {
  Bytes input = station({{1250, kCheckRequest}});
  for (const uint8_t byte : bytes) input.insert(input.end(), {SPS_PauseByte(20), byte});
  return input;
}

}  // namespace

int main() {
  std::mt19937 rng(4800);
  int runs = 0;
  auto run = [&runs](const Bytes& input) {
    LLVMFuzzerTestOneInput(input.data(), input.size());
    ++runs;
  };
  run({});
  run(station({{1250, kCheckRequest}}));             // inside the test window
  run(station({{2500, 4}, {2500, kCheckRequest}}));  // other byte, then late
  run(station({{1000, kCheckRequest}, {2000, kCheckRequest}, {2000, kCheckRequest}}));  // back each time
  // Display memory read and write, virtual read and write, a special
  // function, then the stop.
  run(session({0x32, 0x00, 0x00, 0x04, 0x31, 0x00, 0x10, 0x02, 0xAA, 0x55, 0xF7,
               0x08, 0xF8, 0x04, 0xF4, 0x08, 0x54, 0x01, 0x05, 0x3E, 0x13, 0x04}));
  run(flood(400, 300, kCheckRequest));  // line speed through the window
  run(flood(400, 300, 0x55));
  for (int i = 0; i < 12; ++i) {
    Bytes noise(2 * (1 + rng() % 40));
    for (auto& b : noise) b = static_cast<uint8_t>(rng() % (i % 2 == 0 ? 256 : 8));
    run(noise);
  }
  std::printf("%d service port stations ran without a fault\n", runs);
  return 0;
}
