// The borderless device window: the device picture, shaped by its
// transparent colour, with the LCD window and one window per hardkey.
// The left button drags it, the right button opens the context menu and
// the PC keyboard drives the hardkeys. The whole device (picture, LCD and
// keys) is shown at a whole zoom of 1..4; the corner grip chooses it too.
#pragma once

#include <QLabel>
#include <QPoint>
#include <QWidget>
#include <vector>

#include "host/device_pictures.h"

class HardkeyTable;
class HardkeyWidget;
class LcdWidget;
class ZoomGrip;
struct PanelMemory;

class DeviceWindow : public QWidget {
  Q_OBJECT
 public:
  DeviceWindow(const DevicePictures& pictures, HardkeyTable& table, QRgb transparent, PanelMemory& panel,
               QPoint lcdPosition, QWidget* parent = nullptr);

  LcdWidget* lcd() const { return lcd_; }
  HardkeyWidget* hardkeyWidget(int number) const;
  const std::vector<HardkeyWidget*>& hardkeyWidgets() const { return keys_; }
  // Shows or hides the badge that says the unit's time runs faster.
  void showSpeed(int factor);
  // Repaints the key windows after a key changed without the mouse.
  void refreshKeys();
  void setZoom(int zoom);
  int zoom() const { return zoom_; }

 signals:
  void contextMenuRequested(const QPoint& globalPos);
  // The corner grip was dragged to another size.
  void zoomChosen(int zoom);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void placeSpeedBadge();

  QImage picture_;
  QImage zoomedPicture_;
  QRegion shape_;  // empty: the picture is rectangular
  QPoint lcdPosition_;
  int zoom_ = 1;
  LcdWidget* lcd_;
  ZoomGrip* grip_;
  std::vector<HardkeyWidget*> keys_;
  QLabel* speedBadge_;
  bool dragging_ = false;
  QPoint dragOffset_;
};
