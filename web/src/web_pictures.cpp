// The device pictures of the page: the hardkeys found in the pressed-keys
// picture with the desktop's scan, and device pictures a user loads
// ("Device.bmp", "Device1.bmp") read with the desktop's BMP reader.
#include <emscripten.h>

#include <cstdint>
#include <string>
#include <vector>

#include "host/bmp_reader.h"
#include "host/hardkey_table.h"

namespace {

constexpr uint32_t kTransparent = 0x00FF00;

HardkeyTable hardkeys;
int32_t hardkeyRect[4] = {};
RgbImage picture;
std::vector<uint8_t> pictureRgba;
std::string pictureError;

}  // namespace

extern "C" {

// Scans a pressed-keys picture given as RGBA rows; returns the hardkey count.
EMSCRIPTEN_KEEPALIVE int web_scan_hardkeys(const uint8_t* rgba, int width, int height) {
  pictureError.clear();
  hardkeys = HardkeyTable([](const std::string& error) { pictureError = error; });
  RgbImage image;
  image.width = width;
  image.height = height;
  image.pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
  for (size_t i = 0; i < image.pixels.size(); ++i)
    image.pixels[i] = uint32_t{rgba[4 * i]} << 16 | uint32_t{rgba[4 * i + 1]} << 8 | rgba[4 * i + 2];
  hardkeys.scan(image, kTransparent);
  return hardkeys.count();
}

// What the scan reported ("Too many hardkeys ..."); empty when nothing.
EMSCRIPTEN_KEEPALIVE const char* web_scan_error() { return pictureError.c_str(); }

// x0, y0, x1 (one past), y1 (last row) of a hardkey; all 0 for a key without a window.
EMSCRIPTEN_KEEPALIVE const int32_t* web_hardkey_rect(int number) {
  const HardkeyRecord empty;
  const HardkeyRecord& key = number >= 0 && number < hardkeys.count() ? hardkeys.record(number) : empty;
  const bool usable = key.hasWindow();
  hardkeyRect[0] = usable ? key.x0 : 0;
  hardkeyRect[1] = usable ? key.y0 : 0;
  hardkeyRect[2] = usable ? key.x1 : 0;
  hardkeyRect[3] = usable ? key.y1 : 0;
  return hardkeyRect;
}

// Reads a BMP file's bytes; empty on success (the picture is then
// available as RGBA), else the reader's reason.
EMSCRIPTEN_KEEPALIVE const char* web_decode_bmp(const uint8_t* data, int size) {
  pictureError.clear();
  picture = {};
  pictureRgba.clear();
  if (size < 0 || !BMP_Decode(data, static_cast<size_t>(size), &picture, &pictureError))
    return pictureError.c_str();
  pictureRgba.resize(picture.pixels.size() * 4);
  for (size_t i = 0; i < picture.pixels.size(); ++i) {
    pictureRgba[4 * i] = static_cast<uint8_t>(picture.pixels[i] >> 16);
    pictureRgba[4 * i + 1] = static_cast<uint8_t>(picture.pixels[i] >> 8);
    pictureRgba[4 * i + 2] = static_cast<uint8_t>(picture.pixels[i]);
    pictureRgba[4 * i + 3] = 0xFF;
  }
  return pictureError.c_str();
}

EMSCRIPTEN_KEEPALIVE int web_picture_width() { return picture.width; }
EMSCRIPTEN_KEEPALIVE int web_picture_height() { return picture.height; }
EMSCRIPTEN_KEEPALIVE const uint8_t* web_picture_rgba() { return pictureRgba.data(); }

}  // extern "C"
