/*
 * Paints the panel memory into a widget, magnified by the zoom, and repaints only the rectangle of
 * pixels that changed since the last paint. panelChanged paces the looks at the panel with a
 * single-shot timer. poll compares the modification count, and through changedArea the copy kept
 * in painted_, and asks Qt to update that area. paintEvent copies the panel under its mutex into
 * both that copy and the picture, and emits repainted once per new modification count.
 * HOST_PanelImage gives the unmagnified panel for copies and screenshots.
 */
#include "host/lcd_widget.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cstring>

#include "platform/panel_memory.h"

namespace {

// The shortest time between two looks at the panel: 50 pictures a second.
constexpr int kPaceMs = 20;

}  // namespace

LcdWidget::LcdWidget(PanelMemory& panel, int zoom, QWidget* parent)
    : QWidget(parent), panel_(panel), zoom_(zoom) {
  setWindowTitle("LCD window");
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFixedSize(PanelMemory::kWidth * zoom_, PanelMemory::kHeight * zoom_);
  pace_.setSingleShot(true);
  connect(&pace_, &QTimer::timeout, this, &LcdWidget::look);
}

void LcdWidget::panelChanged() {
  if (pace_.isActive()) return;  // the look planned takes this refresh too
  // Before the first look there is no start time, so a full pace is assumed and the first refresh
  // is looked at at once.
  const qint64 sinceLook = sinceLook_.isValid() ? sinceLook_.elapsed() : kPaceMs;
  if (sinceLook >= kPaceMs) {
    look();
    return;
  }
  // E.g. 5 ms after a look, the timer waits the remaining 15 ms; refreshes in between return early
  // above.
  pace_.start(static_cast<int>(kPaceMs - sinceLook));
}

void LcdWidget::look() {
  sinceLook_.start();
  poll();
}

void LcdWidget::setZoom(int zoom) {
  if (zoom < 1 || zoom > 4) return;
  zoom_ = zoom;
  setFixedSize(PanelMemory::kWidth * zoom_, PanelMemory::kHeight * zoom_);
  update();
}

void LcdWidget::poll() {
  // No write since the last paint: no work.
  if (panel_.modificationCount == lastPainted_) return;
  const QRect changed = changedArea();
  if (changed.isEmpty()) {
    // Written again but the same: nothing to paint.
    lastPainted_ = panel_.modificationCount;
    ++freshPaints_;
    emit repainted(lastPainted_);
    return;
  }
  // Panel rectangle scaled to widget pixels: at zoom 3, a change at (10,4) of size 2x1 updates
  // (30,12) of size 6x3.
  update(QRect(changed.topLeft() * zoom_, changed.size() * zoom_));
}

QRect LcdWidget::changedArea() const {
  const std::lock_guard<std::mutex> guard(panel_.mutex);
  // A shade change recolours every pixel, so the whole panel counts as changed.
  if (panel_.darkShade != paintedDark_ || panel_.lightShade != paintedLight_)
    return {0, 0, PanelMemory::kWidth, PanelMemory::kHeight};
  // The box starts empty (top below bottom, left past right), and each differing pixel widens it;
  // memcmp skips equal rows cheaply.
  int top = PanelMemory::kHeight, bottom = -1, left = PanelMemory::kWidth, right = -1;
  for (int y = 0; y < PanelMemory::kHeight; ++y) {
    const uint8_t* now = panel_.pixels[y];
    const uint8_t* was = painted_[y];
    if (std::memcmp(now, was, PanelMemory::kWidth) == 0) continue;
    top = std::min(top, y);
    bottom = y;
    for (int x = 0; x < PanelMemory::kWidth; ++x) {
      if (now[x] == was[x]) continue;
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  // bottom stays -1 only when no row differed.
  if (bottom < 0) return {};
  // A QRect built from two corner points includes both, so one changed pixel at (x,y) gives a 1x1
  // rectangle.
  return QRect(QPoint(left, top), QPoint(right, bottom));
}

QImage HOST_PanelImage(const PanelMemory& panel) {
  QImage image(PanelMemory::kWidth, PanelMemory::kHeight, QImage::Format_RGB32);
  const std::lock_guard<std::mutex> guard(panel.mutex);
  // The top byte is forced opaque over the shade's colour bits.
  const QRgb dark = 0xFF000000u | panel.darkShade;
  const QRgb light = 0xFF000000u | panel.lightShade;
  for (int y = 0; y < PanelMemory::kHeight; ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    // Any non-zero pixel byte is drawn light, zero dark.
    for (int x = 0; x < PanelMemory::kWidth; ++x) row[x] = panel.pixels[y][x] != 0 ? light : dark;
  }
  return image;
}

QImage LcdWidget::picture() const {
  const QImage image = HOST_PanelImage(panel_);
  return zoom_ == 1 ? image
                    : image.scaled(image.size() * zoom_, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

void LcdWidget::paintEvent(QPaintEvent* event) {
  const uint32_t count = panel_.modificationCount;
  // Only the panel pixels under the area to paint, magnified; they are
  // what has been painted from now on.
  const QRect wanted = event->rect();
  // Widget area back to panel pixels, rounding down at both ends, then clipped to the panel: at
  // zoom 2, widget columns 3..8 cover panel columns 1..4.
  const QRect source = QRect(QPoint(wanted.left() / zoom_, wanted.top() / zoom_),
                             QPoint(wanted.right() / zoom_, wanted.bottom() / zoom_))
                           .intersected(QRect(0, 0, PanelMemory::kWidth, PanelMemory::kHeight));
  if (source.isEmpty()) return;
  const uint32_t darkShade = panel_.darkShade;
  const uint32_t lightShade = panel_.lightShade;
  const QRgb dark = 0xFF000000u | darkShade;
  const QRgb light = 0xFF000000u | lightShade;
  QImage part(source.size(), QImage::Format_RGB32);
  // The lock covers only the copy; drawing happens after the unlock, so other holders of
  // panel_.mutex wait only for the copy.
  std::unique_lock<std::mutex> guard(panel_.mutex);
  for (int y = source.top(); y <= source.bottom(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(part.scanLine(y - source.top()));
    for (int x = source.left(); x <= source.right(); ++x) {
      const uint8_t pixel = panel_.pixels[y][x];
      painted_[y][x] = pixel;
      row[x - source.left()] = pixel != 0 ? light : dark;
    }
  }
  guard.unlock();
  // The painted shades count as current only after a full-panel paint; a partial paint leaves
  // them, so changedArea keeps asking for a full repaint.
  if (source.size() == QSize(PanelMemory::kWidth, PanelMemory::kHeight)) {
    paintedDark_ = darkShade;
    paintedLight_ = lightShade;
  }
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(QRect(source.topLeft() * zoom_, source.size() * zoom_), part);
  // repainted fires once per modification count, whether the paint came from poll or from Qt
  // itself (expose, zoom).
  if (count != lastPainted_) {
    lastPainted_ = count;
    ++freshPaints_;
    emit repainted(count);
  }
}

void LcdWidget::mouseReleaseEvent(QMouseEvent* event) {
  // Only a right-button release asks for the context menu, at the click's screen position.
  if (event->button() == Qt::RightButton) emit contextMenuRequested(event->globalPosition().toPoint());
}
