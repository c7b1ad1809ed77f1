/*
 * Keeps the window zoom between runs and picks the zoom a run starts with. Each call opens a fresh
 * QSettings, either the program's user settings or the given INI file, so nothing is held between
 * calls and a stored value outside 1..4 simply reads as unset.
 */
#include "host/desktop_settings.h"

#include <QScreen>
#include <QSettings>
#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr const char* kZoomKey = "device/zoom";
// The real unit's display: 240 x 160 pixels of about 0.3 mm.
constexpr double kLcdPixelPitchMm = 0.3;
constexpr double kMmPerInch = 25.4;

std::unique_ptr<QSettings> open(const QString& file) {
  if (file.isEmpty()) return std::make_unique<QSettings>("kalvero", "kalvero-sim");
  return std::make_unique<QSettings>(file, QSettings::IniFormat);
}

bool validZoom(int zoom) { return zoom >= kMinZoom && zoom <= kMaxZoom; }

}  // namespace

std::optional<int> DesktopSettings::zoom() const {
  bool ok = false;
  const int zoom = open(file_)->value(kZoomKey).toInt(&ok);
  if (!ok || !validZoom(zoom)) return std::nullopt;
  return zoom;
}

void DesktopSettings::setZoom(int zoom) {
  if (validZoom(zoom)) open(file_)->setValue(kZoomKey, zoom);
}

int HOST_NaturalZoom(double physicalDpi, double devicePixelRatio) {
  // The checks are written as negated comparisons so that NaN, as well as zero or negative values,
  // falls back to the smallest zoom.
  if (!(physicalDpi > 0) || !(devicePixelRatio > 0)) return kMinZoom;
  const double mmPerPixel = kMmPerInch * devicePixelRatio / physicalDpi;
  // One device pixel covers devicePixelRatio screen pixels. At 192 dpi and ratio 1 a pixel is
  // 0.132 mm, and 0.3 / 0.132 rounds to 2.
  return std::clamp(static_cast<int>(std::lround(kLcdPixelPitchMm / mmPerPixel)), kMinZoom, kMaxZoom);
}

int HOST_StartZoom(std::optional<int> asked, const DesktopSettings& settings, const QScreen* screen) {
  if (asked && validZoom(*asked)) return *asked;
  if (const std::optional<int> remembered = settings.zoom()) return *remembered;
  if (screen == nullptr) return kMinZoom;
  return HOST_NaturalZoom(screen->physicalDotsPerInch(), screen->devicePixelRatio());
}
