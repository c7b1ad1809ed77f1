/*
 * Tests of the LCD layer, run in the GfxTest fixture, whose host records refreshes, reported
 * errors and the panel memory. Each test writes through LCD_ calls and then reads back one of two
 * things: the panel pixels that a refresh copied out, or the frame buffer itself through
 * LCD_GetPixelIndex, lit and litCount. The cases cover when a refresh touches the panel, how
 * bounds faults are reported, contrast and shade, the mapping of display bytes to pixels, the test
 * patterns and the configuration answers. A last randomized test checks the frame buffer against a
 * plain copy.
 */
#include "gui/core/lcd.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "gui/core/gui_context.h"
#include "gui/core/lcd_frame_buffer.h"
#include "platform/panel_memory.h"
#include "tests/gui/core/gfx_fixture.h"

namespace {

class LcdTest : public GfxTest {
 protected:
  // The panel array is indexed row first, so the x,y arguments are swapped when indexing.
  uint8_t panelPixel(int x, int y) { return host.panel()->pixels[y][x]; }
};

TEST_F(LcdTest, RefreshShowsZeroDarkAndEveryOtherValueLight) {
  // Both 0xFFFFFF and 1 must reach the panel as the same nonzero value, while 0 stays 0; the
  // single refresh raises modificationCount by exactly one.
  LCD_SetPixelIndex(0, 0, 0xFFFFFF);
  LCD_SetPixelIndex(1, 0, 1);
  LCD_SetPixelIndex(2, 0, 0);
  const uint32_t before = host.panel()->modificationCount;
  LCD_Refresh();
  EXPECT_EQ(panelPixel(0, 0), panelPixel(1, 0));
  EXPECT_NE(panelPixel(0, 0), 0);
  EXPECT_EQ(panelPixel(2, 0), 0);
  EXPECT_EQ(host.panel()->modificationCount, before + 1);
  EXPECT_EQ(host.refreshes, 1);
}

// The rectangle's corners are inclusive: (12,21) is copied, but column 13 and row 22 are not. A
// rectangle far beyond the panel is clipped, so its last pixel (239,159) is still copied without
// writing outside.
TEST_F(LcdTest, RefreshAreaCopiesOnlyItsRectangleAndStaysInsideThePanel) {
  LCD_FillFrameBuffer(1);
  const GUI_Rect area{10, 20, 12, 21};
  LCD_RefreshArea(&area);
  EXPECT_EQ(panelPixel(10, 20), 1);
  EXPECT_EQ(panelPixel(12, 21), 1);
  EXPECT_EQ(panelPixel(13, 21), 0);
  EXPECT_EQ(panelPixel(10, 22), 0);
  const GUI_Rect beyond{-50, -50, 500, 500};
  LCD_RefreshArea(&beyond);
  EXPECT_EQ(panelPixel(239, 159), 1);
}

TEST_F(LcdTest, RefreshLeavesThePanelAloneWhenNobodyWatchesIt) {
  // With the panel unwatched, a refresh copies nothing, leaves modificationCount alone and counts
  // no refresh.
  host.setPanelWatched(false);
  LCD_FillFrameBuffer(1);
  const uint32_t before = host.panel()->modificationCount;
  LCD_Refresh();
  EXPECT_EQ(panelPixel(0, 0), 0);
  EXPECT_EQ(host.panel()->modificationCount, before);
  EXPECT_EQ(host.refreshes, 0);
}

TEST_F(LcdTest, HorizontalLinesOutsideTheBufferAreReportedAndNotWritten) {
  // Each line reaches one step past the 240x160 buffer: row 160, row -1, x -1 or x 240. Each must
  // add exactly one host error and no buffer write.
  const struct {
    int x0, y, x1;
  } outside[] = {{.x0 = 0, .y = 160, .x1 = 239},
                 {.x0 = 0, .y = -1, .x1 = 239},
                 {.x0 = -1, .y = 0, .x1 = 10},
                 {.x0 = 230, .y = 159, .x1 = 240}};
  LCD_FillFrameBuffer(0);
  const uint64_t writes = LCD_FrameBufferWrites();
  for (const auto& line : outside) LCD_DrawHLine(line.x0, line.y, line.x1);
  EXPECT_EQ(host.errors.size(), std::size(outside));
  EXPECT_EQ(LCD_FrameBufferWrites(), writes);
  EXPECT_EQ(litCount(0, 0, 239, 159), 0);
  // x1 below x0 draws nothing and reports nothing, unlike an out-of-range line.
  LCD_DrawHLine(5, 3, 4);  // empty, not a fault
  LCD_DrawHLine(0, 159, 239);
  EXPECT_EQ(host.errors.size(), std::size(outside));
  EXPECT_EQ(litCount(0, 159, 239, 159), 240);
}

// Contrast 150 clamps to the maximum 99, which gives a light shade of 0xFFFFFF. ContrastUp from 99
// wraps to 0 (0x9C9C9C), and ContrastDown from 0 wraps back to 99. The default contrast gives
// 0xCECECE. The test expects three refreshes across these contrast calls.
TEST_F(LcdTest, ContrastClampsWrapsAndSetsTheLightShade) {
  LCD_SetContrast(150);
  EXPECT_EQ(LCD_GetContrast(), 99);
  EXPECT_EQ(host.panel()->lightShade, 0xFFFFFFu);
  EXPECT_EQ(LCD_ContrastUp(), 0);
  EXPECT_EQ(host.panel()->lightShade, 0x9C9C9Cu);
  EXPECT_EQ(LCD_ContrastDown(), 99);
  EXPECT_EQ(LCD_ContrastDown(), 98);
  EXPECT_EQ(host.refreshes, 3);
  LCD_SetContrast(LCD_GetContrastDefault());
  EXPECT_EQ(LCD_GetContrastMax(), 99);
  EXPECT_EQ(host.panel()->lightShade, 0xCECECEu);
}

// A row holds 30 bytes of 8 pixels, 240 in all, with the most significant bit leftmost. Byte 29
// covers x 232..239 of row 0. Byte 30 starts row 1, and 0xA5 lights x 0 and x 7 but not x 1. Byte
// 4799 is 159*30+29, and its bit 0x01 is pixel (239,159).
TEST_F(LcdTest, DisplayBytesMapOntoRowsOfThirtyBytes) {
  LCD_WriteDisplayByte(29, 0xFF);
  EXPECT_EQ(litCount(232, 0, 239, 0), 8);
  EXPECT_EQ(litCount(0, 0, 231, 0), 0);
  LCD_WriteDisplayByte(30, 0xA5);
  EXPECT_EQ(LCD_ReadDisplayByte(30), 0xA5);
  EXPECT_TRUE(lit(0, 1));
  EXPECT_FALSE(lit(1, 1));
  EXPECT_EQ(LCD_GetPixelIndex(7, 1), 1u);
  LCD_WriteDisplayByte(4799, 0x01);
  EXPECT_TRUE(lit(239, 159));
  // Beyond the last row nothing is written or read.
  LCD_WriteDisplayByte(4800, 0xFF);
  // 4800 is 160*30, the first byte past the buffer, so the read gives 0 and the preceding write is
  // dropped.
  EXPECT_EQ(LCD_ReadDisplayByte(4800), 0);
}

TEST_F(LcdTest, TestPatternsFillTheWholeScreenAndRefresh) {
  struct Case {
    void (*pattern)();
    int x, y;
    bool light;
  };
  // Each entry names one pixel and whether it is lit. The checker entries (7,7) lit, (8,0) dark
  // and (8,8) lit fit squares of 8 pixels. The inverse pattern flips them, and the column patterns
  // light odd or even x.
  const Case cases[] = {
      {LCD_TestChecker, 7, 7, true},        {LCD_TestChecker, 8, 0, false},
      {LCD_TestChecker, 8, 8, true},        {LCD_TestCheckerInverse, 0, 0, false},
      {LCD_TestCheckerInverse, 8, 0, true}, {LCD_TestOddColumns, 1, 5, true},
      {LCD_TestOddColumns, 2, 5, false},    {LCD_TestEvenColumns, 238, 159, true},
      {LCD_TestAllLight, 239, 159, true},   {LCD_TestAllDark, 120, 80, false},
  };
  for (const Case& c : cases) {
    c.pattern();
    EXPECT_EQ(panelPixel(c.x, c.y) != 0, c.light) << c.x << "," << c.y;
  }
  // Ten pattern calls, ten refreshes: each pattern refreshes on its own.
  EXPECT_EQ(host.refreshes, 10);
}

TEST_F(LcdTest, ConfigurationAnswers) {
  // Pairs of config index and expected answer. An index of 4096 plus a value echoes that value, up
  // to 0xFFFFFF; 0x1000000 is past that and gives 0.
  const std::pair<int, int32_t> answers[] = {{0, 0x1000000},
                                             {1, 240},
                                             {2, 160},
                                             {3, 240},
                                             {4, 160},
                                             {5, 0},
                                             {7, 7529},
                                             {8, 24},
                                             {4096 + 0x123456, 0x123456},
                                             {4096 + 0x1000000, 0}};
  for (const auto& [index, answer] : answers) EXPECT_EQ(LCD_GetConfig(index), answer) << index;
  EXPECT_EQ(LCD_GetXSizeEx(0) * LCD_GetXMagEx(0), 240);
  // Display 1 does not exist, so its size and magnification answer 0.
  EXPECT_EQ(LCD_GetXSizeEx(1), 0);
  EXPECT_EQ(LCD_GetYMagEx(1), 0);
  EXPECT_EQ(LCD_GetNumDisplays(), 1);
  EXPECT_EQ(LCD_GetFixedPalette(), 888);
}

}  // namespace

// Lines, pixels, bitmaps, inversions and whole-buffer fills in a random order, each
// also applied to a plain copy: the buffer, which leaves out writes it knows
// change nothing, must always equal the copy.
TEST_F(LcdTest, WritesThatChangeNothingMayBeLeftOutButTheBufferStaysExact) {
  // Static keeps the 160x240 array of 32-bit pixels, about 150 KB, off the stack.
  static uint32_t expected[LCD_YSIZE][LCD_XSIZE];
  LCD_FillFrameBuffer(0);
  for (auto& row : expected)
    for (auto& pixel : row) pixel = 0;
  uint32_t seed = 12345;
  // A fixed-seed linear congruential generator, so a failure repeats with the same step number.
  auto random = [&seed](int n) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 8) % static_cast<uint32_t>(n));
  };
  const uint32_t values[] = {0, 0xFFFFFF, 7};
  for (int step = 0; step < 20000; ++step) {
    const int y = random(LCD_YSIZE);
    int x0 = random(LCD_XSIZE);
    // x1 is either the last column, one time in four, or up to 11 pixels past x0, clipped to the
    // right edge.
    int x1 = random(4) == 0 ? LCD_XSIZE - 1 : std::min(LCD_XSIZE - 1, x0 + random(12));
    // Forcing x0 to 0 now and then exercises lines that start at the row's first pixel.
    if (random(6) == 0) x0 = 0;
    const uint32_t value = values[random(3)];
    const bool invert = random(8) == 0;
    GUI_Ctx.drawMode = invert ? DM_XOR : DM_NORMAL;
    GUI_Ctx.colorSlot[kForegroundSlot] = value;
    switch (random(6)) {
      case 0:
        LCD_SetPixelIndex(x0, y, value);
        expected[y][x0] = value;
        break;
      case 1:
        LCD_DrawPixel(x0, y);
        expected[y][x0] = invert ? GUI_INVERT(expected[y][x0]) : value;
        break;
      // The two bytes give 12 bits, most significant first. A set bit paints table[1], or inverts
      // the pixel under XOR. A clear bit paints table[0] only in normal mode; transparent and XOR
      // modes leave it.
      case 3: {  // one row of a 1-bit bitmap, 12 pixels from x0
        const uint8_t bits[2] = {static_cast<uint8_t>(random(256)), static_cast<uint8_t>(random(256))};
        const uint32_t table[2] = {values[random(3)], value};
        const bool transparent = !invert && random(2) == 0;
        GUI_Ctx.drawMode = invert ? DM_XOR : transparent ? DM_TRANS : DM_NORMAL;
        // The width is cut at the right edge, so a bitmap near x 239 never runs past the row.
        const int width = std::min(12, LCD_XSIZE - x0);
        LCD_DrawBitmap(x0, y, width, 1, 1, 2, bits, 0, table);
        for (int i = 0; i < width; ++i) {
          const int bit = (bits[i / 8] >> (7 - i % 8)) & 1;
          uint32_t& pixel = expected[y][x0 + i];
          if (bit != 0) {
            pixel = invert ? GUI_INVERT(pixel) : table[1];
          } else if (!invert && !transparent) {
            pixel = table[0];
          }
        }
        break;
      }
      // One time in 50, the whole buffer is filled; otherwise the case falls through to a line.
      case 2:
        if (random(50) == 0) {
          LCD_FillFrameBuffer(value);
          for (auto& row : expected)
            for (auto& pixel : row) pixel = value;
          break;
        }
        [[fallthrough]];
      default: {
        const GUI_Rect line{static_cast<int16_t>(x0), static_cast<int16_t>(y), static_cast<int16_t>(x1),
                            static_cast<int16_t>(y)};
        if (random(2) == 0) {
          LCD_DrawHLine(x0, y, x1);
        } else {
          LCD_DrawHLines(&line, 1);
        }
        for (int x = x0; x <= x1; ++x) expected[y][x] = invert ? GUI_INVERT(expected[y][x]) : value;
      }
    }
    // Every 97th step, a full-screen rectangle in normal mode paints the current foreground value,
    // which resets the whole copy.
    if (step % 97 == 0) {
      GUI_Ctx.drawMode = DM_NORMAL;
      LCD_FillRect(0, 0, LCD_XSIZE - 1, LCD_YSIZE - 1);
      for (auto& row : expected)
        for (auto& pixel : row) pixel = value;
    }
    // After a whole-screen fill every row, else the row written.
    const bool whole = step % 97 == 0;
    // Only the row touched this step can have changed, so only that row is compared unless the
    // whole screen was filled.
    for (int row = whole ? 0 : y; row <= (whole ? LCD_YSIZE - 1 : y); ++row)
      for (int x = 0; x < LCD_XSIZE; ++x)
        ASSERT_EQ(LCD_GetPixelIndex(x, row), expected[row][x])
            << "step " << step << ", x " << x << ", y " << row;
  }
}
