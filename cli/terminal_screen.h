// The view in the terminal: the panel in braille cells, the panel's texts
// beside it when there is room, and below it a status line and the key
// help. Each frame writes only what changed since the one before.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cli/terminal_picture.h"
#include "platform/panel_memory.h"

namespace terminal_view {

// A consistent copy of the panel, taken under its lock.
struct PanelSnapshot {
  uint8_t pixels[PanelMemory::kHeight][PanelMemory::kWidth] = {};
  uint32_t darkShade = 0;
  uint32_t lightShade = 0;
  struct Text {
    int x0, y0, y1;
    bool inverted;
    std::string text;
  };
  std::vector<Text> texts;
};
void takeSnapshot(const PanelMemory& panel, PanelSnapshot* snapshot);

struct ViewStatus {
  std::string unitTime;  // "Thu 10.12.2026 08:00:05"
  std::string language;
  std::string controller = "off";  // "on", "off", "on the bus: 127.0.0.1:48794", ...
  std::string servicePort;
  std::string message;  // the host's last message
};

// Lines below the picture: status, the last message, keys, combinations.
constexpr int kLinesBelow = 4;

// The largest picture that fits: 1 (full size, 120 x 40 cells) to 4.
int scaleFor(int columns, int rows);

class TerminalScreen {
 public:
  // What to write to bring the terminal from the last frame to this one.
  std::string frame(const PanelSnapshot& panel, const ViewStatus& status, int columns, int rows);
  // The next frame draws everything (after a resize or when the terminal was disturbed).
  void invalidate() { drawn_ = false; }

 private:
  std::string statusLine(const ViewStatus& status) const;
  std::string scaleNotice() const;
  std::vector<std::string> textColumn(const PanelSnapshot& panel, int width) const;
  // The panel's texts flowed into `rows` lines of `width` columns (when
  // there is no room beside the picture).
  std::vector<std::string> textLines(const PanelSnapshot& panel, int width, int rows) const;
  void drawPicture(const Picture& picture, const PanelSnapshot& panel, std::string* out);
  void drawLine(int row, int column, const std::string& text, std::string* out);

  bool drawn_ = false;
  int columns_ = 0;
  int rows_ = 0;
  uint32_t dark_ = 0;
  uint32_t light_ = 0;
  Picture picture_;
  std::vector<std::string> lines_;  // the text column's and the status lines, by terminal row
};

}  // namespace terminal_view
