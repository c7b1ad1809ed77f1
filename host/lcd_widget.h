// The LCD window: the panel memory, painted in the panel's two shades,
// magnified by the zoom. The unit tells of every refresh (panelChanged);
// the window then repaints the pixels that changed, at once for the first
// refresh after a quiet spell and at most every 20 ms while refreshes
// follow each other, so a quiet panel never wakes the program.
#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <cstdint>

#include "platform/panel_memory.h"

// The panel in its two shades, unmagnified.
QImage HOST_PanelImage(const PanelMemory& panel);

class LcdWidget : public QWidget {
  Q_OBJECT
 public:
  LcdWidget(PanelMemory& panel, int zoom, QWidget* parent = nullptr);

  void setZoom(int zoom);
  int zoom() const { return zoom_; }
  // The display as shown now, at the current zoom.
  QImage picture() const;
  // Number of repaints that showed a new panel state.
  uint64_t freshPaints() const { return freshPaints_; }
  // The unit refreshed the panel (window thread).
  void panelChanged();

 signals:
  void contextMenuRequested(const QPoint& globalPos);
  void repainted(uint32_t modificationCount);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void look();
  void poll();
  // The pixels that differ from what was painted last, in panel pixels;
  // empty when nothing differs.
  QRect changedArea() const;

  PanelMemory& panel_;
  int zoom_;
  // A refresh within 20 ms of the last look at the panel waits for this
  // timer; a refresh after that is looked at at once.
  QTimer pace_;
  QElapsedTimer sinceLook_;
  uint32_t lastPainted_ = ~0u;
  uint64_t freshPaints_ = 0;
  // The panel as painted last: pixels and the two shades.
  uint8_t painted_[PanelMemory::kHeight][PanelMemory::kWidth] = {};
  uint32_t paintedDark_ = ~0u;
  uint32_t paintedLight_ = ~0u;
};
