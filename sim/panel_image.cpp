// Pictures of the panel in memory: rendering and comparison (no files).
#include "sim/panel_image.h"

#include <algorithm>

#include "platform/panel_memory.h"

namespace panel_image {

namespace {

constexpr uint32_t kDiffRed = 0xFF0000;

// Keeps the picture recognisable behind the red marks.
uint32_t dimmed(uint32_t rgb) { return (rgb >> 2) & 0x3F3F3F; }

}  // namespace

// Three bytes per pixel, row by row: in a 10-pixel-wide image, (2,1) starts at byte (1*10+2)*3 =
// 36.
uint32_t Image::pixel(int x, int y) const {
  const size_t i = (static_cast<size_t>(y) * width + x) * 3;
  return static_cast<uint32_t>(rgb[i]) << 16 | static_cast<uint32_t>(rgb[i + 1]) << 8 | rgb[i + 2];
}

void Image::setPixel(int x, int y, uint32_t rgb24) {
  const size_t i = (static_cast<size_t>(y) * width + x) * 3;
  rgb[i] = static_cast<uint8_t>(rgb24 >> 16);
  rgb[i + 1] = static_cast<uint8_t>(rgb24 >> 8);
  rgb[i + 2] = static_cast<uint8_t>(rgb24);
}

// An out-of-range zoom is clamped rather than refused. The shades are read atomically before the
// lock, which is held only while the pixels are copied.
Image render(const PanelMemory& panel, int zoom) {
  zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
  const uint32_t dark = panel.darkShade.load();
  const uint32_t light = panel.lightShade.load();
  Image image(PanelMemory::kWidth * zoom, PanelMemory::kHeight * zoom);
  const std::lock_guard<std::mutex> guard(panel.mutex);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x)
      image.setPixel(x, y, panel.pixels[y / zoom][x / zoom] != 0 ? light : dark);
  }
  return image;
}

long compare(const Image& expected, const Image& actual, Image* diff) {
  // A size mismatch returns before diff is touched, so it keeps what it held.
  if (expected.width != actual.width || expected.height != actual.height) return -1;
  if (diff != nullptr) *diff = Image(actual.width, actual.height);
  long differing = 0;
  for (int y = 0; y < actual.height; ++y) {
    for (int x = 0; x < actual.width; ++x) {
      const bool differs = expected.pixel(x, y) != actual.pixel(x, y);
      differing += differs ? 1 : 0;
      // Unchanged pixels are dimmed to a quarter per channel, white 0xFFFFFF becoming 0x3F3F3F.
      if (diff != nullptr) diff->setPixel(x, y, differs ? kDiffRed : dimmed(actual.pixel(x, y)));
    }
  }
  return differing;
}

}  // namespace panel_image
