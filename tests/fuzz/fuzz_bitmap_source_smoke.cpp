// Drives the picture source fuzz target with deterministic inputs: plain
// and raw bitmaps and PNG pictures, each cut short, with bytes replaced by
// header syntax or noise, and headers claiming sizes around the limit.
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

#include "tests/fuzz/png_samples.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

using fuzz_png::Bytes;

Bytes text(const std::string& s) { return Bytes(s.begin(), s.end()); }

// Each row is padded to whole bytes, so the data holds (width + 7) / 8 * height random bytes; for
// 13 by 7 that is 2 bytes a row, 14 in all, and random bits cover both inks.
Bytes rawBitmap(int width, int height, std::mt19937& rng) {
  Bytes b = text("P4\n# raw\n" + std::to_string(width) + " " + std::to_string(height) + "\n");
  for (int i = 0; i < (width + 7) / 8 * height; ++i) b.push_back(static_cast<uint8_t>(rng()));
  return b;
}

// Characters of PBM header syntax: magic digits, comment sign, blanks and digits; sizeof minus one
// below keeps the closing NUL out.
constexpr char kSyntax[] = "P14# \n\t01 9";

}  // namespace

int main() {
  std::mt19937 rng(1024);
  int runs = 0;
  auto run = [&runs](const Bytes& input) {
    LLVMFuzzerTestOneInput(input.data(), input.size());
    ++runs;
  };
  run({});
  const Bytes valid[] = {
      text("P1\n# plain, blanks optional\n5 3\n1 0 1 0 1\n01010\n1\n1 1 1 1\n"),
      rawBitmap(13, 7, rng),
      rawBitmap(1024, 2, rng),
      fuzz_png::makePng(13, 7, fuzz_png::kGrey, rng),
      fuzz_png::makePng(9, 4, fuzz_png::kRgb, rng),
  };
  for (const Bytes& source : valid) {
    run(source);
    // The 60 variants of each valid source take the three kinds of spoiling in turn, 20 each.
    for (int i = 0; i < 60; ++i) {
      Bytes spoilt = source;
      switch (i % 3) {
        case 0:
          // The new length is below the old one, so every cut input is shorter than the valid one
          // and may be empty.
          spoilt.resize(rng() % spoilt.size());
          break;
        case 1:
          for (int k = 0; k < 3; ++k) spoilt[rng() % spoilt.size()] = kSyntax[rng() % (sizeof kSyntax - 1)];
          break;
        default:
          for (int k = 0; k < 3; ++k) spoilt[rng() % spoilt.size()] = static_cast<uint8_t>(rng());
          break;
      }
      run(spoilt);
    }
  }
  // One past the side limit either way, a zero side, a width too large for any integer, and
  // exactly the limit with a single data byte, so it is cut short.
  for (const char* size : {"1025 1", "1 1025", "0 5", "99999999999999999999 1", "1024 1024"})
    run(text(std::string("P4\n") + size + "\n\x01"));
  for (const uint32_t side : {1025u, 1000000u, 0x7FFFFFFFu})
    run(fuzz_png::makePng(13, 7, fuzz_png::kGrey, rng, side, 7));
  std::printf("%d picture sources read without a fault\n", runs);
  return 0;
}
