#include "gui/core/lcd_frame_buffer.h"

#include <algorithm>

#include "gui/core/gui.h"
#include "gui/core/gui_context.h"

namespace {

uint32_t FrameBuffer[LCD_YSIZE][LCD_XSIZE];
// Counts the writes, so that a drawer can tell that nobody else drew since its last frame.
uint64_t WriteCount;

// Per row the value most of it has and the span that may differ from it:
// every pixel outside [first, last] holds `base`. A clear then writes only
// the span, which on the saver's mostly empty screen is a small part of it.
struct RowSpan {
  uint32_t base = 0;
  int first = LCD_XSIZE;  // first > last: the whole row holds `base`
  int last = -1;
};
RowSpan Spans[LCD_YSIZE];

void widenSpan(RowSpan& span, int x0, int x1) {
  span.first = std::min(span.first, x0);
  span.last = std::max(span.last, x1);
}

// Pixels x0..x1 of row y became `base`: the span loses an end they cover.
void narrowSpan(RowSpan& span, int x0, int x1) {
  if (x0 <= span.first && x1 >= span.last) {
    span.first = LCD_XSIZE;
    span.last = -1;
  } else if (x0 <= span.first && x1 >= span.first) {
    span.first = x1 + 1;
  } else if (x1 >= span.last && x0 <= span.last) {
    span.last = x0 - 1;
  }
}

bool xorMode() { return (GUI_Ctx.drawMode & DM_XOR) != 0; }
bool transMode() { return (GUI_Ctx.drawMode & DM_TRANS) != 0; }

bool insideBuffer(int x0, int y, int x1) { return y >= 0 && y < LCD_YSIZE && x0 >= 0 && x1 < LCD_XSIZE; }

// Pixels x0..x1 of a row that LCD_DrawHLine has checked against the buffer.
// Clearing the screen fills every row and is the unit's most frequent
// drawing: with the check done once here, the sanitizer builds need not
// check each pixel of it again.
__attribute__((no_sanitize("address", "undefined"))) void fillRow(uint32_t* row, int x0, int x1,
                                                                  uint32_t value) {
  for (int x = x0; x <= x1; ++x) row[x] = value;
}

}  // namespace

uint32_t LCD_PackedPixel(const uint8_t* row, int i, int bitsPerPixel) {
  switch (bitsPerPixel) {
    case 1:
    case 2:
    case 4: {
      const int bit = i * bitsPerPixel;
      const int shift = 8 - bitsPerPixel - (bit & 7);
      return (row[bit >> 3] >> shift) & ((1u << bitsPerPixel) - 1);
    }
    case 8:
      return row[i];
    // Wider pixels are words in the unit's (little-endian) memory order.
    case 16:
      return row[2 * i] | static_cast<uint32_t>(row[2 * i + 1]) << 8;
    default:
      return row[4 * i] | static_cast<uint32_t>(row[4 * i + 1]) << 8 |
             static_cast<uint32_t>(row[4 * i + 2]) << 16 | static_cast<uint32_t>(row[4 * i + 3]) << 24;
  }
}

namespace {

// Pixel value v of a bitmap into row[x] as the draw mode has it; false when
// the mode leaves the pixel alone. The caller counts the writes and widens
// the row's span once per row: texts are drawn pixel by pixel.
bool writeBitmapPixel(uint32_t* row, int x, uint32_t v, int bitsPerPixel, const uint32_t* table) {
  if (bitsPerPixel == 1) {
    if (v != 0 && xorMode()) {
      row[x] = GUI_INVERT(row[x]);
      return true;
    }
    if (v != 0 || (!transMode() && !xorMode())) {
      row[x] = table[v];
      return true;
    }
    return false;
  }
  if (v == 0 && transMode()) return false;
  // 2- and 4-bit rows have nothing to invert with.
  if (xorMode() && bitsPerPixel < 8) return false;
  const bool mapped = table != nullptr && bitsPerPixel <= 8;
  row[x] = mapped ? table[v] : v;
  return true;
}

}  // namespace

uint32_t LCD_GetPixelIndex(int x, int y) { return FrameBuffer[y][x]; }
const uint32_t* LCD_GetRow(int y) { return FrameBuffer[y]; }
uint64_t LCD_FrameBufferWrites() { return WriteCount; }

void LCD_SetPixelIndex(int x, int y, uint32_t value) {
  ++WriteCount;
  FrameBuffer[y][x] = value;
  if (value != Spans[y].base) widenSpan(Spans[y], x, x);
}

void LCD_XorPixel(int x, int y) {
  ++WriteCount;
  FrameBuffer[y][x] = GUI_INVERT(FrameBuffer[y][x]);
  widenSpan(Spans[y], x, x);
}

void LCD_DrawPixel(int x, int y) {
  if (xorMode()) {
    LCD_XorPixel(x, y);
  } else {
    LCD_SetPixelIndex(x, y, GUI_ForegroundIndex());
  }
}

namespace {

// One checked line into row y, in the draw mode's way (`invert`) or in `value`.
// Inlined: the saver's frames are mostly lines a few pixels long.
[[gnu::always_inline]] inline void drawRow(int x0, int y, int x1, bool invert, uint32_t value) {
  ++WriteCount;
  uint32_t* row = FrameBuffer[y];
  RowSpan& span = Spans[y];
  if (invert) {
    for (int x = x0; x <= x1; ++x) row[x] = GUI_INVERT(row[x]);
    widenSpan(span, x0, x1);
  } else if (value == span.base) {
    // Outside the span the row already holds the value.
    const int from = std::max(x0, span.first);
    const int to = std::min(x1, span.last);
    if (from <= to) fillRow(row, from, to, value);
    narrowSpan(span, x0, x1);
  } else if (x0 == 0 && x1 == LCD_XSIZE - 1) {
    fillRow(row, x0, x1, value);
    span = RowSpan{.base = value};
  } else {
    fillRow(row, x0, x1, value);
    widenSpan(span, x0, x1);
  }
}

// The callers clip; a line outside would be their fault, reported rather
// than written next to the buffer.
bool lineFits(int x0, int y, int x1) {
  if (insideBuffer(x0, y, x1)) return true;
  GUI_ReportError("LCD_DrawHLine: line outside the frame buffer");
  return false;
}

}  // namespace

void LCD_DrawHLine(int x0, int y, int x1) {
  if (x0 > x1 || !lineFits(x0, y, x1)) return;
  drawRow(x0, y, x1, xorMode(), GUI_ForegroundIndex());
}

void LCD_DrawHLines(const GUI_Rect* lines, int count) {
  const bool invert = xorMode();
  const uint32_t value = GUI_ForegroundIndex();
  for (const GUI_Rect* line = lines; line != lines + count; ++line) {
    if (line->x0 > line->x1 || !lineFits(line->x0, line->y0, line->x1)) continue;
    drawRow(line->x0, line->y0, line->x1, invert, value);
  }
}

void LCD_DrawVLine(int x, int y0, int y1) {
  for (int y = y0; y <= y1; ++y) LCD_DrawPixel(x, y);
}

void LCD_FillRect(int x0, int y0, int x1, int y1) {
  if (x0 > x1 || y0 > y1) return;
  if (!insideBuffer(x0, y0, x1) || !insideBuffer(x0, y1, x1)) {
    for (int y = y0; y <= y1; ++y) LCD_DrawHLine(x0, y, x1);  // reports the rows outside
    return;
  }
  const bool invert = xorMode();
  const uint32_t value = GUI_ForegroundIndex();
  for (int y = y0; y <= y1; ++y) drawRow(x0, y, x1, invert, value);
}

void LCD_DrawBitmap(int x0, int y0, int width, int height, int bitsPerPixel, int bytesPerLine,
                    const uint8_t* data, int diff, const uint32_t* table) {
  for (int row = 0; row < height; ++row, data += bytesPerLine) {
    const int y = y0 + row;
    uint64_t written = 0;
    for (int i = 0; i < width; ++i) {
      const uint32_t v = LCD_PackedPixel(data, diff + i, bitsPerPixel);
      written += writeBitmapPixel(FrameBuffer[y], x0 + diff + i, v, bitsPerPixel, table) ? 1 : 0;
    }
    if (written == 0) continue;
    WriteCount += written;
    widenSpan(Spans[y], x0 + diff, x0 + diff + width - 1);
  }
}

void LCD_FillFrameBuffer(uint32_t value) {
  ++WriteCount;
  for (auto& row : FrameBuffer)
    for (auto& pixel : row) pixel = value;
  for (auto& span : Spans) span = RowSpan{.base = value};
}
