// The panel as terminal text: braille cells of 2 x 4 dots, each dot one
// panel pixel at full size or a square of them when the terminal is too
// small. A cell takes the shade most of its pixels have as its ground and
// draws the other shade's pixels as dots, so both light text on the dark
// ground and dark text in a highlighted (light) line stay readable.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct PanelMemory;

namespace terminal_view {

struct Cell {
  char32_t glyph = U' ';
  bool lightGround = false;  // ground in the light shade, dots in the dark one
  bool operator==(const Cell&) const = default;
};

struct Picture {
  int scale = 1;  // panel pixels per dot, each way
  int columns = 0;
  int rows = 0;
  std::vector<Cell> cells;  // row by row
  const Cell& at(int column, int row) const { return cells[static_cast<size_t>(row) * columns + column]; }
};

constexpr int kDotsAcross = 2;
constexpr int kDotsDown = 4;
// Cells the panel needs at a scale.
int columnsAt(int scale);
int rowsAt(int scale);

// `pixels` as PanelMemory holds them: 0 dark, anything else light.
Picture render(const uint8_t (*pixels)[240], int scale);

// One cell's text in UTF-8.
std::string utf8(char32_t glyph);

}  // namespace terminal_view
