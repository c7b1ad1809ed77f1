/*
 * Draws a small corner handle of three diagonal ridges and turns a left-button drag on it into a
 * zoom step. The step is emitted on every pointer move, not only on release. The press fixes the
 * base: the pointer position and the window size at that moment. Each step is therefore computed
 * from the whole movement since the press, not from the size the window has at that instant.
 */
#include "host/zoom_grip.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "host/desktop_settings.h"

ZoomGrip::ZoomGrip(QSize unzoomed, QWidget* parent) : QWidget(parent), unzoomed_(unzoomed) {
  setFixedSize(kSize, kSize);
  setCursor(Qt::SizeFDiagCursor);
  setToolTip("Drag to size the device (1x to 4x)");
}

// Example: the picture is 200x300, the drag starts at 1x (200x300) and the pointer moves by
// (150,100). That gives (350+400)/500 = 1.5, which lround rounds to 2. Any result outside 1..4 is
// clamped.
int ZoomGrip::zoomForDrag(QSize unzoomed, QSize start, QPoint moved) {
  // Along the diagonal, so that a drag in either direction counts.
  const double wanted = static_cast<double>(start.width() + moved.x() + start.height() + moved.y()) /
                        (unzoomed.width() + unzoomed.height());
  return std::clamp(static_cast<int>(std::lround(wanted)), kMinZoom, kMaxZoom);
}

void ZoomGrip::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // Ridges sit 4, 8 and 12 pixels in from the corner. Each one is a light line with a darker line
  // one pixel further out beside it.
  for (int i = 0; i < 3; ++i) {
    const int d = 4 + 4 * i;
    painter.setPen(QPen(QColor(255, 255, 255, 150), 1.5));
    painter.drawLine(kSize - 2, kSize - d, kSize - d, kSize - 2);
    painter.setPen(QPen(QColor(0, 0, 0, 110), 1.5));
    painter.drawLine(kSize - 1, kSize - d + 1, kSize - d + 1, kSize - 1);
  }
}

void ZoomGrip::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  dragging_ = true;
  pressedAt_ = event->globalPosition().toPoint();
  sizeAtPress_ = window()->size();
}

// The same zoom may be emitted many times during one drag, so receivers should tolerate repeats.
void ZoomGrip::mouseMoveEvent(QMouseEvent* event) {
  if (!dragging_) return;
  emit zoomChosen(zoomForDrag(unzoomed_, sizeAtPress_, event->globalPosition().toPoint() - pressedAt_));
}

void ZoomGrip::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) dragging_ = false;
}
