/*
 * Converts the shown LCD to RGB555 for the clipboard: first to 32-bit RGB, so every source format
 * reads alike, then each channel to 5 bits.
 */
#include "host/clipboard_picture.h"

#include <cstdint>

namespace {

// 8 bits to 5, rounded to the nearest step.
uint16_t fiveBits(int channel) { return static_cast<uint16_t>((channel * 31 + 127) / 255); }

}  // namespace

QImage HOST_ClipboardPicture(const QImage& lcd) {
  const QImage rgb = lcd.convertToFormat(QImage::Format_RGB32);
  QImage out(rgb.size(), QImage::Format_RGB555);
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    auto* row = reinterpret_cast<uint16_t*>(out.scanLine(y));
    // Example: a channel of 200 gives (6200 + 127) / 255 = 24.
    for (int x = 0; x < rgb.width(); ++x)
      row[x] = static_cast<uint16_t>(fiveBits(qRed(in[x])) << 10 | fiveBits(qGreen(in[x])) << 5 |
                                     fiveBits(qBlue(in[x])));
  }
  return out;
}
