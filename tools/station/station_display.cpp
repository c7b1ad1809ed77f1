/*
 * Turns the unit's display memory into pictures and back: each pixel line takes 30 bytes, the
 * leftmost pixel of a byte in its top bit, a set bit dark. testPattern renders a named rule of
 * dark pixels into fresh memory, and displayPicture paints any such memory in two given colours.
 */
#include "tools/station/station_display.h"

#include <algorithm>

#include "tools/station/station_session.h"

namespace station {

namespace {

constexpr int kBytesPerLine = kDisplayWidth / 8;

bool bitAt(const std::vector<uint8_t>& memory, int x, int y) {
  // Pixel (9, 1) sits in byte 1 * 30 + 1 = 31 at shift 7 - 1 = 6, which is the bit 0x40.
  return (memory[static_cast<size_t>(y * kBytesPerLine + x / 8)] >> (7 - x % 8) & 1) != 0;
}

// Which pixels a pattern darkens. The checker's top-left square is lit, as
// in the unit's own display test; "odd-columns" lights the odd columns.
using Dark = bool (*)(int x, int y);

struct Pattern {
  const char* name;
  Dark dark;
};

constexpr Pattern kPatterns[] = {
    {.name = "dark", .dark = [](int, int) { return true; }},
    {.name = "light", .dark = [](int, int) { return false; }},
    {.name = "checker", .dark = [](int x, int y) { return ((x ^ y) & 8) != 0; }},
    {.name = "checker-inverse", .dark = [](int x, int y) { return ((x ^ y) & 8) == 0; }},
    {.name = "odd-columns", .dark = [](int x, int) { return (x & 1) == 0; }},
    {.name = "even-columns", .dark = [](int x, int) { return (x & 1) != 0; }},
    {.name = "frame",
     .dark = [](int x,
                int y) { return x == 0 || y == 0 || x == kDisplayWidth - 1 || y == kDisplayHeight - 1; }},
};

}  // namespace

uint32_t contrastGrey(unsigned contrast) {
  // Contrast 0 gives 0x9C in each of red, green and blue; 99 gives 0x9C + 0x63 = 0xFF, white.
  const uint32_t level = 0x9C + std::min(contrast, 99u);
  return level << 16 | level << 8 | level;
}

panel_image::Image displayPicture(const std::vector<uint8_t>& memory, uint32_t dark, uint32_t light) {
  panel_image::Image image(kDisplayWidth, kDisplayHeight);
  for (int y = 0; y < kDisplayHeight; ++y)
    for (int x = 0; x < kDisplayWidth; ++x) image.setPixel(x, y, bitAt(memory, x, y) ? dark : light);
  return image;
}

std::optional<std::vector<uint8_t>> testPattern(const std::string& name) {
  const auto found = std::find_if(std::begin(kPatterns), std::end(kPatterns),
                                  [&name](const Pattern& p) { return name == p.name; });
  if (found == std::end(kPatterns)) return std::nullopt;
  // Memory starts all clear, that is all lit; only the pattern's dark pixels get their bits set.
  std::vector<uint8_t> memory(kDisplayBytes, 0);
  for (int y = 0; y < kDisplayHeight; ++y)
    for (int x = 0; x < kDisplayWidth; ++x)
      if (found->dark(x, y)) memory[static_cast<size_t>(y * kBytesPerLine + x / 8)] |= 0x80 >> (x % 8);
  return memory;
}

const char* testPatternNames() {
  return "dark, light, checker, checker-inverse, odd-columns, even-columns, frame";
}

}  // namespace station
