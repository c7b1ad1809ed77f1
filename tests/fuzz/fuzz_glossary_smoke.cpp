// Drives the glossary fuzz target with deterministic inputs: a valid
// glossary cut short, with bytes flipped or replaced by table syntax, and
// files put together from random lines of it.
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

const std::string kSample = R"(# Glossary
## Concepts

| concept | German | kept apart from | implied by |
|---|---|---|---|
| lockout | verriegelt | blocked | |
| blocked | gesperrt, sperren | lockout | |
| set-point | Solltemp | | blocked |

## ES

| concept | term | also counts |
|---|---|---|
| lockout | bloqueo | bloque |
| blocked | deshabilitado | |
| set-point | consigna | CONS., ÄÖÜ |
ES|abcñABCÑ0123456789.:+-_ |
RU|абвгдеёАБВ |
)";

const char* const kLines[] = {
    "## Concepts",
    "## GB",
    "| a | b | c | d |",
    "| a | b | c |",
    "|---|",
    "|",
    "| |",
    "||||",
    "# x",
    "GB|ab|",
    "| lockout | x | y |",
    "| set-point | Soll | | missing |",
    "A...Z, a…z, ÄÖÜ, ß, ., _",
};
constexpr char kSyntax[] = "|,-#\n .…AZaz\xC3\xA9\xD0\x91";

void run(const std::string& text) {
  LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

}  // namespace

int main() {
  std::mt19937 rng(2026);
  int runs = 0;
  run(kSample);
  for (; runs < 800; ++runs) {
    std::string text = kSample;
    switch (runs % 4) {
      case 0:
        text.resize(rng() % text.size());
        break;
      case 1:
        for (int k = 0; k < 3; ++k) text[rng() % text.size()] = static_cast<char>(rng());
        break;
      case 2:
        for (int k = 0; k < 3; ++k) text[rng() % text.size()] = kSyntax[rng() % (sizeof kSyntax - 1)];
        break;
      default:
        text.clear();
        for (int k = 0; k < 20; ++k) text += std::string(kLines[rng() % std::size(kLines)]) + "\n";
        break;
    }
    run(text);
  }
  std::printf("Glossary fuzz smoke: %d files\n", runs + 1);
  return 0;
}
