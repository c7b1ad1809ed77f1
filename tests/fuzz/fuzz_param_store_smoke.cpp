// Drives the parameter store fuzz target with deterministic inputs: write
// programs on the delivered image, on images whose device block lies over
// the header, at or past the end or wraps around, and on noise.
#include <cstdint>
#include <cstdio>
#include <random>
#include <vector>

#include "data/param_store_image.h"
#include "data/param_store_layout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

namespace L = ps_layout;

using Bytes = std::vector<uint8_t>;

Bytes program(std::mt19937& rng, const Bytes& image) {
  const size_t ops = 1 + rng() % 31;
  Bytes input = {static_cast<uint8_t>(ops)};
  for (size_t i = 0; i < 4 * ops; ++i) input.push_back(static_cast<uint8_t>(rng()));
  input.insert(input.end(), image.begin(), image.end());
  return input;
}

Bytes withBlockAt(Bytes image, uint32_t block) {
  for (uint32_t k = 0; k < 4; ++k)
    image[L::kDeviceBlockOffsetAt + k] = static_cast<uint8_t>(block >> (8 * k));
  return image;
}

}  // namespace

int main() {
  const Bytes delivered(PS_DeliveredImage, PS_DeliveredImage + PS_DeliveredImageSize);
  const auto size = static_cast<uint32_t>(delivered.size());
  const Bytes images[] = {
      delivered,
      Bytes(delivered.begin(), delivered.begin() + L::kDeliveredDeviceBlock + 100),  // block cut short
      withBlockAt(delivered, 0),                                                     // over the header
      withBlockAt(delivered, size - 50),
      withBlockAt(delivered, size),
      withBlockAt(delivered, 0xFFFFFFF0u),  // wraps around to the header
      Bytes(L::kDeviceBlockOffsetAt + 2, 0),
  };
  std::mt19937 rng(20090427);
  int runs = 0;
  auto run = [&runs](const Bytes& input) {
    LLVMFuzzerTestOneInput(input.data(), input.size());
    ++runs;
  };
  run({});
  for (const Bytes& image : images)
    for (int i = 0; i < 40; ++i) run(program(rng, image));
  for (int i = 0; i < 100; ++i) {
    Bytes noise(rng() % 600);
    for (auto& b : noise) b = static_cast<uint8_t>(rng());
    run(noise);
  }
  std::printf("%d store write programs ran without a fault\n", runs);
  return 0;
}
