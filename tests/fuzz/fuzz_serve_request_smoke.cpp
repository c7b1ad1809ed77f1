// Drives the request line fuzz target with deterministic inputs: requests
// of every kind cut short, with bytes flipped or replaced by JSON
// punctuation, deeply nested, and noise.
#include <cstdint>
#include <random>
#include <string>

// Defined in the request line target, which this program is linked with.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {
// One line for each kind of request: steps, a single step, queries, a scenario and quit.
const std::string kSamples[] = {
    R"({"id": 1, "steps": [{"press": "menu"}, {"wait-text": {"text": "Heizung", "inverted": true, "timeout": "1s"}}]})",
    R"({"id": "a", "step": {"hold": {"key": "menu+ok", "for": "4500ms"}}})",
    R"({"step": {"controller": {"fault": "on", "circuits": 2}}})",
    R"({"step": {"expect-controller": {"room-setpoint-hc1": 21}}})",
    R"({"step": {"write-serial": [5, 49]}})",
    R"({"query": "screenshot", "zoom": 2})",
    R"({"query": "controller", "names": ["room-setpoint-hc1"]})",
    R"({"scenario": "a.yaml"})",
    R"({"quit": true})",
};
// JSON structure, the letters of escapes and literals, and two bytes that are not valid UTF-8 on
// their own.
constexpr char kPunctuation[] = "{}[]:,\"\\ntfu0-.e\x80\xff";

void run(const std::string& text) {
  LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}
}  // namespace

int main() {
  std::mt19937 rng(4800);
  for (const std::string& sample : kSamples) run(sample);
  // Nesting this deep must be refused or read without a crash or a hang.
  run(std::string(100000, '[') + std::string(100000, ']'));
  run(std::string(100000, '{'));
  // Deep nesting placed where the steps are expected.
  run(R"({"steps": )" + std::string(50, '[') + std::string(50, ']') + "}");
  for (int runs = 0; runs < 2000; ++runs) {
    // runs % 4 picks the spoiling and runs % 9 picks the sample, so every sample meets every
    // spoiling.
    std::string text = kSamples[runs % std::size(kSamples)];
    switch (runs % 4) {
      case 0:
        // Shorter than the sample, possibly empty.
        text.resize(rng() % text.size());
        break;
      case 1:
        text[rng() % text.size()] = static_cast<char>(rng());
        break;
      case 2:
        for (int i = 0; i < 3; ++i)
          text[rng() % text.size()] = kPunctuation[rng() % (sizeof kPunctuation - 1)];
        break;
      default:
        // Up to 63 random bytes, NUL included, replace the sample.
        text.assign(rng() % 64, 0);
        for (char& c : text) c = static_cast<char>(rng());
    }
    run(text);
  }
  return 0;
}
