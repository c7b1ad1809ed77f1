// Drives the golden picture fuzz target with deterministic inputs: valid
// pictures of the panel's size and others, headers that claim sizes up to
// the decoder's limit, pictures cut short, and noise.
#include <cstdint>
#include <cstdio>
#include <random>

#include "tests/fuzz/png_samples.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main() {
  using namespace fuzz_png;
  std::mt19937 rng(240160);
  int runs = 0;
  auto run = [&runs](const Bytes& input) {
    LLVMFuzzerTestOneInput(input.data(), input.size());
    ++runs;
  };
  run({});
  const Bytes valid[] = {makePng(240, 160, kRgb, rng), makePng(240, 160, kGrey, rng),
                         makePng(13, 7, kRgb, rng)};
  for (const Bytes& png : valid) {
    run(png);
    for (int i = 0; i < 30; ++i) run(Bytes(png.begin(), png.begin() + rng() % png.size()));
  }
  // A header may claim any size up to the decoder's limit of a million pixels a side.
  const uint32_t claims[][2] = {{240, 1000000}, {1000000, 160}, {1000000, 1000000}, {65536, 65536}};
  for (const auto& claim : claims) run(makePng(13, 7, kRgb, rng, claim[0], claim[1]));
  for (int i = 0; i < 100; ++i) {
    Bytes noisy = valid[i % 3];
    for (int k = 0; k < 1 + i % 4; ++k) noisy[8 + rng() % (noisy.size() - 8)] = static_cast<uint8_t>(rng());
    run(noisy);
  }
  std::printf("%d golden pictures loaded without a fault\n", runs);
  return 0;
}
