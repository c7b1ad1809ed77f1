// Drives the UTF-8 text fuzz target with deterministic inputs: texts of the
// unit (umlauts, key symbols, line breaks) in every font, alignment and
// wrapping, then the same cut inside a character, with illegal and
// four-byte sequences, and noise.
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

const std::string kTexts[] = {
    "Heizkreis 1",
    "Wählen des Menüs, Blättern\nim Menü, Ändern von\nEinstellungen.",
    "♰ OK ♳ ? ♴ ♬ HK ♭",
    "Обогрев помещения: 21,5 °C",
    std::string(300, 'W'),
    "   \n\n  ",
    "a\xC3",             // cut at the end
    "\xE2\x99",          // cut inside a three-byte character
    "\x80\xBF\xFF A",    // continuation bytes and 0xFF as leads
    "\xF0\x9F\x98\x80",  // four bytes: not a character of the unit
    "\xC0\x80 overlong zero",
    "line\xC0\x8A"
    "break\xE0\x80\x8A"
    "again",  // overlong line breaks: wrapped text hung on them
};

void run(uint8_t setup, uint8_t box, const std::string& text) {
  std::string input = {static_cast<char>(setup), static_cast<char>(box)};
  input += text;
  LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
}

}  // namespace

int main() {
  std::mt19937 rng(0xC3A4);
  int runs = 0;
  for (const std::string& text : kTexts) {
    for (int setup = 0; setup < 256; setup += 17, ++runs)
      run(static_cast<uint8_t>(setup), static_cast<uint8_t>(rng()), text);
    for (int i = 0; i < 10; ++i, ++runs)
      run(static_cast<uint8_t>(rng()), static_cast<uint8_t>(rng()),
          text.substr(0, rng() % (text.size() + 1)));
  }
  for (int i = 0; i < 200; ++i, ++runs) {
    std::string noise(rng() % 200, '\0');
    for (char& c : noise) c = static_cast<char>(i % 2 == 0 ? rng() : 0x80 + rng() % 0x70);
    run(static_cast<uint8_t>(rng()), static_cast<uint8_t>(rng()), noise);
  }
  std::printf("%d texts decoded and drawn without a fault\n", runs);
  return 0;
}
