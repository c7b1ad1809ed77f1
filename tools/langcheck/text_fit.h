// Whether the texts fit the rectangles the menus draw them into, measured
// in the font of each rectangle.
#pragma once

#include <string>
#include <vector>

#include "gui/core/gui_font.h"
#include "tools/langpack/catalog.h"

namespace langcheck {

struct Overflow {
  int id;
  std::string area;
  std::string text;  // the line that is too wide
  int width;
  int room;
};

// Every text of the menus' rectangle table that is wider than its room;
// untranslated texts are measured in German, as the unit shows them.
std::vector<Overflow> checkFit(const langpack::TextArray& texts, const langpack::TextArray& german);

// Word wrap as the menus draw it: greedy, a word that does not fit after
// the previous ones starts the next line.
std::vector<std::string> wrapLine(const GUI_Font& font, const std::string& line, int room);

// The lines a text shows on the display: split at its line breaks, and
// for every word-wrapped rectangle the text is drawn into, as wrapped there.
std::vector<std::vector<std::string>> drawnLines(const std::string& text, int id);

std::string formatOverflows(const std::string& path, const std::vector<Overflow>& overflows);

}  // namespace langcheck
