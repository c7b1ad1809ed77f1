/*
 * Measures texts against the menus' rectangle table kTextFitAreas, each in its rectangle's font,
 * with the room equal to the rectangle's width minus reservedRight. Plain rectangles measure the
 * whole text or each line. Word-wrapped ones go through checkWrapped, which checks every word
 * against the width and the wrapped line count against the height. wrapLine is the shared greedy
 * wrap, and drawnLines uses it to give the layouts that the typography checks inspect.
 */
#include "tools/langcheck/text_fit.h"

#include <algorithm>
#include <sstream>

#include "menus/framework/menu_text_fit.h"
#include "tools/langcheck/font_metrics.h"

namespace langcheck {

namespace {

// Blanks at the end of a line draw nothing, so they do not count.
std::string withoutTrailingBlanks(std::string line) {
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

std::vector<std::string> linesOf(const std::string& text, bool perLine) {
  if (!perLine) return {withoutTrailingBlanks(text)};
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(withoutTrailingBlanks(line));
  return lines;
}

void checkWrapped(const TextFitArea& area, const GUI_Font& font, int id, const std::string& text, int room,
                  std::vector<Overflow>& overflows) {
  int lines = 0;
  for (const std::string& line : linesOf(text, true)) {
    std::istringstream words(line);
    for (std::string word; words >> word;) {
      const int width = widestLine(font, word);
      // A word wider than the room cannot be wrapped away, so it is reported on its own before the
      // height is checked.
      if (width > room) overflows.push_back({id, area.name, word, width, room});
    }
    // Each hard line wraps separately; an empty line yields no words, so it adds no lines.
    lines += static_cast<int>(wrapLine(font, line, room).size());
  }
  // Coordinates are inclusive: y0 10 and y1 29 give 20 px.
  const int height = area.rect.y1 - area.rect.y0 + 1;
  // Three lines at a font height of 8 need 24 px, more than 20, so the whole text is reported with
  // its line count.
  if (lines * font.height > height)
    overflows.push_back(
        {id, area.name, text + " (" + std::to_string(lines) + " lines)", lines * font.height, height});
}

}  // namespace

std::vector<std::string> wrapLine(const GUI_Font& font, const std::string& line, int room) {
  std::istringstream words(line);
  std::vector<std::string> lines;
  std::string current;
  for (std::string word; words >> word;) {
    const std::string candidate = current.empty() ? word : current + " " + word;
    // The check on current keeps a lone over-wide word on a line of its own rather than emitting
    // an empty line.
    if (!current.empty() && widestLine(font, candidate) > room) {
      lines.push_back(current);
      current = word;
    } else {
      current = candidate;
    }
  }
  if (!current.empty()) lines.push_back(current);
  return lines;
}

std::vector<std::vector<std::string>> drawnLines(const std::string& text, int id) {
  std::vector<std::string> hard;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) hard.push_back(line);
  // The first layout is the text's own lines unwrapped; one more follows for each wrapped
  // rectangle that lists the id.
  std::vector<std::vector<std::string>> layouts{hard};
  for (uint8_t a = 0; a < kTextFitAreaCount; ++a) {
    const TextFitArea& area = kTextFitAreas[a];
    if (!area.wrapped || std::find(area.texts, area.texts + area.count, id) == area.texts + area.count)
      continue;
    // x0 0, x1 99 and reservedRight 10 leave 90 px.
    const int room = area.rect.x1 - area.rect.x0 + 1 - area.reservedRight;
    std::vector<std::string> wrapped;
    for (const std::string& line : hard) {
      for (std::string& part : wrapLine(*MEN_FitFont(area.font), line, room))
        wrapped.push_back(std::move(part));
    }
    layouts.push_back(std::move(wrapped));
  }
  return layouts;
}

std::vector<Overflow> checkFit(const langpack::TextArray& texts, const langpack::TextArray& german) {
  std::vector<Overflow> overflows;
  for (uint8_t a = 0; a < kTextFitAreaCount; ++a) {
    const TextFitArea& area = kTextFitAreas[a];
    const GUI_Font& font = *MEN_FitFont(area.font);
    const int room = area.rect.x1 - area.rect.x0 + 1 - area.reservedRight;
    for (uint8_t i = 0; i < area.count; ++i) {
      const int id = area.texts[i];
      // Untranslated texts fall back to German, so the German template measured against itself
      // checks the originals.
      const std::string& text = texts[id].empty() ? german[id] : texts[id];
      if (area.wrapped) {
        checkWrapped(area, font, id, text, room, overflows);
        continue;
      }
      for (const std::string& line : linesOf(text, area.perLine)) {
        const int width = widestLine(font, line);
        if (width > room) overflows.push_back({id, area.name, line, width, room});
      }
    }
  }
  return overflows;
}

std::string formatOverflows(const std::string& path, const std::vector<Overflow>& overflows) {
  std::ostringstream out;
  for (const Overflow& o : overflows)
    out << path << ": text " << o.id << " \"" << o.text << "\" in the " << o.area << ": " << o.width
        << " px, room " << o.room << " px\n";
  return out.str();
}

}  // namespace langcheck
