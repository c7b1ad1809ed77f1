// The corner handle of the borderless device window: dragging it sizes
// the whole device in whole zoom steps, so the LCD's pixels stay sharp.
#pragma once

#include <QPoint>
#include <QSize>
#include <QWidget>

class ZoomGrip : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kSize = 16;

  // `unzoomed`: the device picture's own size.
  ZoomGrip(QSize unzoomed, QWidget* parent);

  // The zoom a drag that started at window size `start` asks for after the
  // pointer moved by `moved`: the nearest whole step, 1..4.
  static int zoomForDrag(QSize unzoomed, QSize start, QPoint moved);

 signals:
  void zoomChosen(int zoom);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QSize unzoomed_;
  bool dragging_ = false;
  QPoint pressedAt_;
  QSize sizeAtPress_;
};
