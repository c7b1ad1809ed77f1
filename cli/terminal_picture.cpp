/*
 * Turns the panel's pixel grid into braille text cells. render walks the cell grid row by row.
 * renderCell counts light pixels in each dot's scale-by-scale square via countDot, picks the
 * cell's ground shade by majority, and sets a dot for each square mostly in the other shade. utf8
 * then encodes each cell's code point for the terminal.
 */
#include "cli/terminal_picture.h"

#include "platform/panel_memory.h"

namespace terminal_view {

namespace {

constexpr int kWidth = PanelMemory::kWidth;
constexpr int kHeight = PanelMemory::kHeight;
// Braille dot bits by (column, row) within the cell.
constexpr uint8_t kDotBit[kDotsDown][kDotsAcross] = {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};

// Light pixels of the square that one dot stands for, and all its pixels.
struct DotCount {
  int light = 0;
  int total = 0;
};

// Squares at the right or bottom edge are clipped to the panel, so total can be below scale
// squared, or zero.
DotCount countDot(const uint8_t (*pixels)[kWidth], int x0, int y0, int scale) {
  DotCount count;
  for (int y = y0; y < y0 + scale && y < kHeight; ++y) {
    for (int x = x0; x < x0 + scale && x < kWidth; ++x) {
      ++count.total;
      count.light += pixels[y][x] != 0 ? 1 : 0;
    }
  }
  return count;
}

Cell renderCell(const uint8_t (*pixels)[kWidth], int column, int row, int scale) {
  DotCount dots[kDotsDown][kDotsAcross];
  int light = 0, total = 0;
  for (int dy = 0; dy < kDotsDown; ++dy) {
    for (int dx = 0; dx < kDotsAcross; ++dx) {
      dots[dy][dx] =
          countDot(pixels, (column * kDotsAcross + dx) * scale, (row * kDotsDown + dy) * scale, scale);
      light += dots[dy][dx].light;
      total += dots[dy][dx].total;
    }
  }
  Cell cell;
  // The ground is light only when more than half the cell's pixels are light; a tie stays dark.
  cell.lightGround = light * 2 > total;
  uint8_t bits = 0;
  for (int dy = 0; dy < kDotsDown; ++dy) {
    for (int dx = 0; dx < kDotsAcross; ++dx) {
      const DotCount& d = dots[dy][dx];
      const int ink = cell.lightGround ? d.total - d.light : d.light;
      // At full size a dot is its pixel; scaled down, a stroke of one pixel
      // still shows (half of the square).
      if (d.total > 0 && ink * 2 >= d.total) bits |= kDotBit[dy][dx];
    }
  }
  // A cell with no dots stays a space; otherwise it is the braille pattern U+2800 plus the dot
  // bits.
  if (bits != 0) cell.glyph = 0x2800 + bits;
  return cell;
}

}  // namespace

// Ceiling division, so a partial cell at the edge still counts. At scale 2 a cell spans 4 pixels
// across, so 240 pixels give 60 columns.
int columnsAt(int scale) { return (kWidth + kDotsAcross * scale - 1) / (kDotsAcross * scale); }
int rowsAt(int scale) { return (kHeight + kDotsDown * scale - 1) / (kDotsDown * scale); }

Picture render(const uint8_t (*pixels)[kWidth], int scale) {
  Picture picture;
  // A scale below 1 is treated as 1.
  picture.scale = scale < 1 ? 1 : scale;
  picture.columns = columnsAt(picture.scale);
  picture.rows = rowsAt(picture.scale);
  picture.cells.reserve(static_cast<size_t>(picture.columns) * picture.rows);
  for (int row = 0; row < picture.rows; ++row)
    for (int column = 0; column < picture.columns; ++column)
      picture.cells.push_back(renderCell(pixels, column, row, picture.scale));
  return picture;
}

std::string utf8(char32_t glyph) {
  std::string out;
  // One to three bytes, covering code points up to U+FFFF, which includes the space and the
  // braille block.
  if (glyph < 0x80) {
    out += static_cast<char>(glyph);
  } else if (glyph < 0x800) {
    out += static_cast<char>(0xC0 | (glyph >> 6));
    out += static_cast<char>(0x80 | (glyph & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (glyph >> 12));
    out += static_cast<char>(0x80 | ((glyph >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (glyph & 0x3F));
  }
  return out;
}

}  // namespace terminal_view
