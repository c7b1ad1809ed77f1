/*
 * Draws one hardkey as a widget cut to the key's shape and passes left-button presses and releases
 * to the hardkey table. The constructor copies the key's rectangle from the device picture (up)
 * and from the pressed-keys picture (down), and takes the shape from the pressed picture's
 * non-transparent pixels. setZoom rescales both images and the mask, and paintEvent picks the
 * image by the table's state.
 */
#include "host/hardkey_widget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTransform>

#include "host/hardkey_table.h"

QRegion HOST_OpaqueRegion(const QImage& picture, const QRect& area, QRgb transparent) {
  QRegion region;
  const QRect inside = area & picture.rect();
  // Each row is scanned for runs of opaque pixels, and each run is added as a rect one pixel high;
  // the alpha byte is ignored in the comparison. In an area at x 0 where pixels 2..4 are opaque,
  // the row adds a rect at x 2 that is 3 wide.
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    int x = inside.left();
    while (x <= inside.right()) {
      while (x <= inside.right() && (picture.pixel(x, y) & 0xFFFFFF) == (transparent & 0xFFFFFF)) ++x;
      const int start = x;
      while (x <= inside.right() && (picture.pixel(x, y) & 0xFFFFFF) != (transparent & 0xFFFFFF)) ++x;
      if (x > start) region += QRect(start - area.left(), y - area.top(), x - start, 1);
    }
  }
  return region;
}

QRegion HOST_ZoomRegion(const QRegion& region, int zoom) {
  // A whole factor maps each rect onto an exact block of screen pixels. Zoom 1 returns the region
  // as it is.
  return zoom == 1 ? region : QTransform::fromScale(zoom, zoom).map(region);
}

HardkeyWidget::HardkeyWidget(HardkeyTable& table, int number, const QImage& device, const QImage& pressedKeys,
                             QRgb transparent, QWidget* parent)
    : QWidget(parent), table_(table), number_(number) {
  const HardkeyRecord& key = table.record(number);
  // x1 and y1 are inclusive, hence the +1: a key from x 10 to x 19 is 10 pixels wide.
  area_ = QRect(key.x0, key.y0, key.x1 - key.x0 + 1, key.y1 - key.y0 + 1);
  setWindowTitle("Hardkey");
  up_ = device.copy(area_);
  down_ = pressedKeys.copy(area_);
  shape_ = HOST_OpaqueRegion(pressedKeys, area_, transparent);
  setCursor(Qt::PointingHandCursor);
  setZoom(1);
}

void HardkeyWidget::setZoom(int zoom) {
  setGeometry(QRect(area_.topLeft() * zoom, area_.size() * zoom));
  zoomedUp_ = up_.scaled(up_.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  zoomedDown_ = down_.scaled(down_.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  setMask(HOST_ZoomRegion(shape_, zoom));
  update();
}

void HardkeyWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Any nonzero state shows the pressed image.
  painter.drawImage(0, 0, table_.state(number_) != 0 ? zoomedDown_ : zoomedUp_);
}

void HardkeyWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  table_.press(number_);
  update();
}

void HardkeyWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    emit contextMenuRequested(event->globalPosition().toPoint());
    // The method returns here so that a right-button release never releases the key.
    return;
  }
  if (event->button() != Qt::LeftButton) return;
  table_.release(number_);
  update();
}
