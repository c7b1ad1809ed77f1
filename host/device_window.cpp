/*
 * Builds the borderless device window from the device picture and keeps its child widgets in step
 * with one zoom. The constructor creates the LCD, a key widget for each hardkey record that has a
 * window, the speed badge and the corner grip, then applies zoom 1. setZoom rescales the picture,
 * resizes the window, moves and zooms each child and scales the window mask. A left-button drag
 * moves the window by the offset taken at the press.
 */
#include "host/device_window.h"

#include <QMouseEvent>
#include <QPainter>

#include "host/desktop_settings.h"
#include "host/hardkey_table.h"
#include "host/hardkey_widget.h"
#include "host/lcd_widget.h"
#include "host/zoom_grip.h"

namespace {

constexpr int kGripInset = 3;

}  // namespace

DeviceWindow::DeviceWindow(const DevicePictures& pictures, HardkeyTable& table, QRgb transparent,
                           PanelMemory& panel, QPoint lcdPosition, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      picture_(pictures.device),
      lcdPosition_(lcdPosition) {
  setWindowTitle("Target device");
  move(10, 20);
  setFocusPolicy(Qt::StrongFocus);
  lcd_ = new LcdWidget(panel, 1, this);
  connect(lcd_, &LcdWidget::contextMenuRequested, this, &DeviceWindow::contextMenuRequested);
  for (int n = 0; n < kMaxHardkeys; ++n) {
    if (!table.record(n).hasWindow()) continue;
    auto* key = new HardkeyWidget(table, n, pictures.device, pictures.pressedKeys, transparent, this);
    connect(key, &HardkeyWidget::contextMenuRequested, this, &DeviceWindow::contextMenuRequested);
    keys_.push_back(key);
  }
  const QRegion shape = HOST_OpaqueRegion(picture_, picture_.rect(), transparent);
  // A picture with no transparent pixel leaves shape_ empty, and setZoom then sets no mask at all.
  if (shape != QRegion(picture_.rect())) shape_ = shape;

  speedBadge_ = new QLabel(this);
  speedBadge_->setStyleSheet(
      "QLabel { background: #f07d1e; color: white; font-weight: bold; border-radius: 4px; padding: 1px 6px; "
      "}");
  speedBadge_->hide();
  grip_ = new ZoomGrip(picture_.size(), this);
  connect(grip_, &ZoomGrip::zoomChosen, this, &DeviceWindow::zoomChosen);
  // zoom_ is cleared first so that setZoom(1) does not return early on the default of 1, and the
  // whole layout is done once.
  zoom_ = 0;
  setZoom(1);
}

void DeviceWindow::setZoom(int zoom) {
  // The same zoom, or one out of range, is ignored and keeps the current layout.
  if (zoom == zoom_ || zoom < kMinZoom || zoom > kMaxZoom) return;
  zoom_ = zoom;
  // Whole steps and no smoothing: every picture pixel becomes a square of
  // screen pixels, so the keys' shapes (and where they hit) scale exactly.
  zoomedPicture_ = picture_.scaled(picture_.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  setFixedSize(zoomedPicture_.size());
  lcd_->setZoom(zoom);
  // lcdPosition_ is in picture pixels, so at zoom 3 a position of (20, 10) lands at (60, 30).
  lcd_->move(lcdPosition_ * zoom);
  for (HardkeyWidget* key : keys_) key->setZoom(zoom);
  // Inside the rounded corner of the picture, where the body is opaque.
  const int inset = kGripInset * zoom;
  grip_->move(width() - grip_->width() - inset, height() - grip_->height() - inset);
  if (!shape_.isEmpty()) setMask(HOST_ZoomRegion(shape_, zoom));
  // The badge is placed after the LCD has moved and grown, because its place is taken from the
  // LCD's geometry.
  placeSpeedBadge();
  update();
}

HardkeyWidget* DeviceWindow::hardkeyWidget(int number) const {
  for (HardkeyWidget* key : keys_)
    if (key->number() == number) return key;
  return nullptr;
}

void DeviceWindow::showSpeed(int factor) {
  speedBadge_->setText(QString("Unit time %1x").arg(factor));
  speedBadge_->adjustSize();
  placeSpeedBadge();
  // Text and place are updated even while the badge is hidden. At 1x it stays hidden.
  speedBadge_->setVisible(factor != 1);
}

void DeviceWindow::placeSpeedBadge() {
  speedBadge_->move(lcd_->x() + lcd_->width() - speedBadge_->width(), lcd_->y() + lcd_->height() + 2);
}

void DeviceWindow::refreshKeys() {
  for (HardkeyWidget* key : keys_) key->update();
}

void DeviceWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, zoomedPicture_);
}

void DeviceWindow::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  dragging_ = true;
  // The offset from the frame's top-left corner to the cursor keeps the grabbed point under the
  // cursor while moving.
  dragOffset_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
}

void DeviceWindow::mouseMoveEvent(QMouseEvent* event) {
  if (dragging_) move(event->globalPosition().toPoint() - dragOffset_);
}

void DeviceWindow::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) dragging_ = false;
  // The right button acts on release; its press returns early above and does not start a drag.
  if (event->button() == Qt::RightButton) emit contextMenuRequested(event->globalPosition().toPoint());
}
