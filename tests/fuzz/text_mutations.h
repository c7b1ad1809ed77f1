// Deterministic inputs for the smoke drivers of text formats: a valid
// sample cut short, with bytes flipped or replaced by the format's syntax
// characters, and files put together from random lines of the format.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fuzz_text {

struct TextFormat {
  std::string sample;
  std::vector<std::string> lines;  // lines of the format, put together at random
  std::string syntax;              // characters that mean something in it
  int linesPerFile;
};

inline void run(const std::string& text) {
  LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

// Runs the sample and `count` mutations of it; returns the number of inputs.
inline int runMutations(const TextFormat& format, uint32_t seed, int count) {
  std::mt19937 rng(seed);
  run(format.sample);
  for (int n = 0; n < count; ++n) {
    std::string text = format.sample;
    switch (n % 4) {
      case 0:
        text.resize(rng() % text.size());
        break;
      case 1:
        for (int k = 0; k < 3; ++k) text[rng() % text.size()] = static_cast<char>(rng());
        break;
      case 2:
        for (int k = 0; k < 3; ++k) text[rng() % text.size()] = format.syntax[rng() % format.syntax.size()];
        break;
      default:
        text.clear();
        for (int k = 0; k < format.linesPerFile; ++k)
          text += format.lines[rng() % format.lines.size()] + "\n";
        break;
    }
    run(text);
  }
  return count + 1;
}

}  // namespace fuzz_text
