// Drives the service port fuzz target with deterministic stations: silent,
// the hardware check request inside and outside the test window, the
// request again and again, a flood at line speed, and noise.
#include <cstdint>
#include <cstdio>
#include <random>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

using Bytes = std::vector<uint8_t>;

constexpr uint8_t kCheckRequest = 5;

// Pairs of (pause in 10 ms steps, byte).
Bytes station(std::initializer_list<std::pair<uint8_t, uint8_t>> sends) {
  Bytes input;
  for (const auto& [pause, byte] : sends) {
    input.push_back(pause);
    input.push_back(byte);
  }
  return input;
}

Bytes flood(size_t count, uint8_t firstPause, uint8_t byte) {
  Bytes input = {firstPause, byte};
  for (size_t i = 1; i < count; ++i) input.insert(input.end(), {0, byte});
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
  run(station({{125, kCheckRequest}}));                                              // inside the test window
  run(station({{250, 4}, {250, kCheckRequest}}));                                    // other byte, then late
  run(station({{100, kCheckRequest}, {200, kCheckRequest}, {200, kCheckRequest}}));  // back each time
  run(flood(400, 30, kCheckRequest));  // line speed through the window
  run(flood(400, 30, 0x55));
  for (int i = 0; i < 12; ++i) {
    Bytes noise(2 * (1 + rng() % 40));
    for (auto& b : noise) b = static_cast<uint8_t>(rng() % (i % 2 == 0 ? 256 : 8));
    run(noise);
  }
  std::printf("%d service port stations ran without a fault\n", runs);
  return 0;
}
