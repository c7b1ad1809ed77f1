/*
 * Builds the escape text for one terminal frame: the braille picture of the panel, the panel's
 * texts beside or below it, and the status, message and key-help lines. TerminalScreen keeps what
 * it last drew (picture, shades, lines and size), so a frame sends only the cells and lines that
 * changed. The first frame or a size change clears the screen and redraws everything. frame picks
 * the smallest scale that fits and then calls drawPicture and drawLine. takeSnapshot copies the
 * panel under its mutex, so drawing works on a copy.
 */
#include "cli/terminal_screen.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "cli/terminal_keys.h"

namespace terminal_view {

namespace {

constexpr int kTextGap = 2;
constexpr int kNarrowestTextColumn = 16;
constexpr int kWidestTextColumn = 40;
constexpr int kLargestScale = 4;
constexpr char kResetPen[] = "\x1b[0m";
constexpr char kReverse[] = "\x1b[7m";

// ANSI cursor position, which is 1-based, from 0-based row and column.
std::string moveTo(int row, int column) {
  return "\x1b[" + std::to_string(row + 1) + ";" + std::to_string(column + 1) + "H";
}

// Splits 24-bit colour for ANSI: 0x336699 gives "51;102;153".
std::string rgb(uint32_t colour) {
  return std::to_string((colour >> 16) & 0xFF) + ";" + std::to_string((colour >> 8) & 0xFF) + ";" +
         std::to_string(colour & 0xFF);
}

// Truecolour foreground, then background.
std::string pen(uint32_t foreground, uint32_t background) {
  return "\x1b[38;2;" + rgb(foreground) + "m\x1b[48;2;" + rgb(background) + "m";
}

// Code points in UTF-8 text: the columns it takes (the panel's texts have
// no double-width characters).
size_t columnsOf(const std::string& text) {
  // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx).
  size_t n = 0;
  for (const char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

// Cuts at the first byte of code point number `columns`, so a multibyte character is never split.
std::string cutToColumns(const std::string& text, size_t columns) {
  size_t n = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    if (n++ == columns) return text.substr(0, i);
  }
  return text;
}

// Cut with a mark: what does not fit ends in "…", so a reader knows there is more.
std::string fitToColumns(const std::string& text, size_t columns) {
  if (columnsOf(text) <= columns) return text;
  // For example, "Temperature" in 6 columns becomes "Tempe…"; zero columns gives an empty string.
  return columns == 0 ? std::string() : cutToColumns(text, columns - 1) + "\u2026";
}

}  // namespace

void takeSnapshot(const PanelMemory& panel, PanelSnapshot* snapshot) {
  std::lock_guard<std::mutex> lock(panel.mutex);
  // Copies the whole pixel array; textRunCount is also capped at kMaxTextRuns.
  std::copy(&panel.pixels[0][0], &panel.pixels[0][0] + sizeof panel.pixels, &snapshot->pixels[0][0]);
  snapshot->darkShade = panel.darkShade;
  snapshot->lightShade = panel.lightShade;
  snapshot->texts.clear();
  for (int i = 0; i < panel.textRunCount && i < PanelMemory::kMaxTextRuns; ++i) {
    const PanelTextRun& run = panel.textRuns[i];
    snapshot->texts.push_back({run.x0, run.y0, run.y1, run.inverted, run.text});
  }
}

// Tries scale 1 upward and takes the first at which the picture plus kLinesBelow lines fit;
// otherwise it uses the largest scale even if it does not fit.
int scaleFor(int columns, int rows) {
  for (int scale = 1; scale < kLargestScale; ++scale)
    if (columnsAt(scale) <= columns && rowsAt(scale) + kLinesBelow <= rows) return scale;
  return kLargestScale;
}

std::string TerminalScreen::statusLine(const ViewStatus& status) const {
  return status.unitTime + " | " + status.language + " | controller " + status.controller +
         " | service port " + status.servicePort;
}

std::string TerminalScreen::scaleNotice() const {
  // Empty at full size, and frame then shows no notice.
  if (picture_.scale == 1) return {};
  return "shown at 1:" + std::to_string(picture_.scale) + ", full size needs " +
         std::to_string(columnsAt(1)) + " x " + std::to_string(rowsAt(1) + kLinesBelow);
}

// The panel's texts at the height they have on the panel, left to right.
std::vector<std::string> TerminalScreen::textColumn(const PanelSnapshot& panel, int width) const {
  // Puts each text on the picture row at its vertical middle, so it sits beside what it labels.
  // For example, y0 8 and y1 16 at scale 1 give 12 / 4, row 3. Texts on one row are joined by two
  // spaces, and each is cut to the room left.
  std::vector<std::string> column(static_cast<size_t>(picture_.rows));
  if (width < kNarrowestTextColumn) return column;
  std::vector<PanelSnapshot::Text> texts = panel.texts;
  std::sort(texts.begin(), texts.end(),
            [](const auto& a, const auto& b) { return a.y0 != b.y0 ? a.y0 < b.y0 : a.x0 < b.x0; });
  std::map<int, std::vector<const PanelSnapshot::Text*>> byRow;
  const int cellHeight = kDotsDown * picture_.scale;
  for (const auto& text : texts)
    byRow[std::clamp((text.y0 + text.y1) / 2 / cellHeight, 0, picture_.rows - 1)].push_back(&text);
  for (auto& [row, onRow] : byRow) {
    std::sort(onRow.begin(), onRow.end(), [](const auto* a, const auto* b) { return a->x0 < b->x0; });
    std::string line;
    size_t used = 0;
    for (const auto* text : onRow) {
      const size_t room =
          static_cast<size_t>(width) - std::min(static_cast<size_t>(width), used + (used ? 2 : 0));
      if (room == 0) break;
      const std::string shown = fitToColumns(text->text, room);
      line += (used ? "  " : "") + (text->inverted ? kReverse + shown + kResetPen : shown);
      used += (used ? 2 : 0) + columnsOf(shown);
    }
    column[static_cast<size_t>(row)] = line;
  }
  return column;
}

// Flows all texts in panel order into lines of at most `width` columns, joined by " | ". It starts
// a new line when the next text would overflow and stops at `rows` lines.
std::vector<std::string> TerminalScreen::textLines(const PanelSnapshot& panel, int width, int rows) const {
  std::vector<std::string> lines;
  if (rows <= 0 || width < kNarrowestTextColumn) return lines;
  std::vector<PanelSnapshot::Text> texts = panel.texts;
  std::sort(texts.begin(), texts.end(),
            [](const auto& a, const auto& b) { return a.y0 != b.y0 ? a.y0 < b.y0 : a.x0 < b.x0; });
  std::string line;
  size_t used = 0;
  for (const auto& text : texts) {
    // The separator counts only when the text is not first on its line.
    const size_t wanted = columnsOf(text.text) + (used ? 3 : 0);
    if (used > 0 && used + wanted > static_cast<size_t>(width)) {
      if (static_cast<int>(lines.size()) + 1 == rows) {
        // The last line: what no longer fits is marked, not dropped silently.
        line += " \u2026";
        break;
      }
      lines.push_back(line);
      line.clear();
      used = 0;
    }
    // A text alone on its line is cut to the full width.
    const std::string shown = fitToColumns(text.text, static_cast<size_t>(width) - (used ? used + 3 : 0));
    line += (used ? " | " : "") + (text.inverted ? kReverse + shown + kResetPen : shown);
    used += (used ? 3 : 0) + columnsOf(shown);
  }
  if (!line.empty() && static_cast<int>(lines.size()) < rows) lines.push_back(line);
  return lines;
}

void TerminalScreen::drawPicture(const Picture& picture, const PanelSnapshot& panel, std::string* out) {
  // Everything is redrawn when nothing was drawn yet or the scale or either shade changed, since
  // every cell's place or colour then differs.
  const bool all =
      !drawn_ || picture.scale != picture_.scale || panel.darkShade != dark_ || panel.lightShade != light_;
  for (int row = 0; row < picture.rows; ++row) {
    int column = 0;
    while (column < picture.columns) {
      // Unchanged cells produce no output; each run of changed cells is written after a single
      // cursor move.
      if (!all && picture.at(column, row) == picture_.at(column, row)) {
        ++column;
        continue;
      }
      *out += moveTo(row, column);
      bool lightGround = !picture.at(column, row).lightGround;  // forces the first pen
      for (; column < picture.columns && (all || !(picture.at(column, row) == picture_.at(column, row)));
           ++column) {
        const Cell& cell = picture.at(column, row);
        if (cell.lightGround != lightGround) {
          lightGround = cell.lightGround;
          *out +=
              lightGround ? pen(panel.darkShade, panel.lightShade) : pen(panel.lightShade, panel.darkShade);
        }
        *out += utf8(cell.glyph);
      }
      *out += kResetPen;
    }
  }
  // Kept for the next frame's comparison.
  picture_ = picture;
  dark_ = panel.darkShade;
  light_ = panel.lightShade;
}

void TerminalScreen::drawLine(int row, int column, const std::string& text, std::string* out) {
  // Ignores rows outside the terminal, grows lines_ as needed and sends nothing for an unchanged
  // line; \x1b[K clears whatever the old line left to the right.
  if (row < 0 || row >= rows_) return;
  if (static_cast<size_t>(row) >= lines_.size()) lines_.resize(static_cast<size_t>(row) + 1);
  if (drawn_ && lines_[static_cast<size_t>(row)] == text) return;
  lines_[static_cast<size_t>(row)] = text;
  *out += moveTo(row, column) + text + kResetPen + "\x1b[K";
}

std::string TerminalScreen::frame(const PanelSnapshot& panel, const ViewStatus& status, int columns,
                                  int rows) {
  std::string out;
  // A size change forces a full redraw, which starts by resetting the pen and clearing the screen.
  if (columns != columns_ || rows != rows_) drawn_ = false;
  if (!drawn_) {
    out += "\x1b[0m\x1b[2J";
    lines_.clear();
    columns_ = columns;
    rows_ = rows;
  }
  const Picture picture = render(panel.pixels, scaleFor(columns, rows));
  const int textStart = picture.columns + kTextGap;
  // The text column starts two columns right of the picture and is at most 40 wide; below 16 the
  // texts go under the picture instead.
  const int textWidth = std::min(kWidestTextColumn, columns - textStart);
  drawPicture(picture, panel, &out);
  const bool textsBeside = textWidth >= kNarrowestTextColumn;
  if (textsBeside) {
    const std::vector<std::string> texts = textColumn(panel, textWidth);
    for (int row = 0; row < picture.rows; ++row)
      drawLine(row, textStart, texts[static_cast<size_t>(row)], &out);
  }
  // One column short of the edge, so that no terminal wraps or scrolls.
  const auto lineWidth = static_cast<size_t>(std::max(1, columns - 1));
  const auto fit = [lineWidth](const std::string& line) { return fitToColumns(line, lineWidth); };
  // The notice of a smaller picture takes the line below the help when there is one.
  int below = picture.rows + kLinesBelow;
  const std::string notice = scaleNotice();
  // The notice gets its own line when a row is free below the four fixed lines; otherwise it is
  // put in front of the status line.
  const bool noticeBelow = !notice.empty() && below < rows;
  drawLine(picture.rows, 0,
           fit(noticeBelow || notice.empty() ? statusLine(status) : notice + " | " + statusLine(status)),
           &out);
  drawLine(picture.rows + 1, 0, fit(status.message.empty() ? "" : "message: " + status.message), &out);
  drawLine(picture.rows + 2, 0, fit(TerminalKeys::help()), &out);
  drawLine(picture.rows + 3, 0, fit(TerminalKeys::comboHelp(lineWidth)), &out);
  if (noticeBelow) drawLine(below++, 0, fit(notice), &out);
  // Without room beside the picture, the panel's texts take the rows left below.
  if (!textsBeside) {
    // The width is columns - 1 so the lines stay short of the edge.
    const std::vector<std::string> lines = textLines(panel, columns - 1, rows - below);
    for (int row = below; row < rows; ++row) {
      const size_t i = static_cast<size_t>(row - below);
      drawLine(row, 0, i < lines.size() ? lines[i] : std::string(), &out);
    }
  }
  // Set last, so drawPicture and drawLine still saw a full redraw throughout this frame.
  drawn_ = true;
  return out;
}

}  // namespace terminal_view
