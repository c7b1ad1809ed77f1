/*
 * Keeps one list shared by every list menu: up to kListMaxLines lines, each with a drawing
 * function and a shown flag, plus the first line on the page (top), the cursor and the layout.
 * Callers register the lines, set the count and then the layout, which puts top and cursor on the
 * first shown line. BMM_ListEnable hides or shows one line and moves top and cursor so that the
 * page stays filled and the cursor stays on it. Up and Down step over shown lines only, scroll so
 * that one more line stays visible beyond the cursor, and redraw. The Next and Prev helpers return
 * their own argument when no shown line lies that way, and the callers take that as the end.
 */
#include "menus/framework/menu_list.h"

#include "gui/core/gui.h"

namespace {

struct MenuLine {
  MenuLineDrawFn draw;
  uint8_t enabled;
};

struct ListState {
  MenuLine lines[kListMaxLines];
  uint8_t count;
  uint8_t top;
  uint8_t cursor;
  ListLayout layout;
  // Starts at 1 and goes back to 1 at every BMM_ListSetLayout, so a hidden cursor lasts only until
  // the next layout.
  uint8_t cursorVisible = 1;
};

ListState List;

// An index at or past count counts as hidden, so lines left over from a longer list are ignored by
// all navigation and drawing.
bool shown(uint8_t i) { return i < List.count && List.lines[i].enabled != 0; }

uint8_t perPage() { return List.layout.linesPerPage; }

// Counts the shown lines from top through the last shown line, inclusive. A value below perPage
// means the page has empty slots that scrolling back could fill.
uint8_t shownToEnd() { return BMM_ListCountEnabled(List.top, BMM_ListLastEnabled()); }

// Moves `from` by `steps` shown lines backwards, stopping at the first one.
uint8_t stepBack(uint8_t from, int steps) {
  for (; steps > 0; --steps) {
    const uint8_t previous = BMM_ListPrevEnabled(from);
    if (previous == from) break;
    from = previous;
  }
  return from;
}

// Mirror of stepBack: stops at the last shown line when steps run out of lines.
uint8_t stepForward(uint8_t from, int steps) {
  for (; steps > 0; --steps) {
    const uint8_t next = BMM_ListNextEnabled(from);
    if (next == from) break;
    from = next;
  }
  return from;
}

// Runs after line i has just been made shown. A shown line between top and cursor pushes the
// cursor one slot down, so top moves on one line when the lines from top would overfill the page.
// A line shown before top pulls top back when the page was not full.
void showLine(uint8_t i) {
  if (BMM_ListEnabledCount() == 1) {
    List.top = List.cursor = i;
  } else if (i >= List.top && i < List.cursor && shownToEnd() > perPage()) {
    List.top = BMM_ListNextEnabled(List.top);
  } else if (i < List.top && shownToEnd() < perPage()) {
    List.top = BMM_ListPrevEnabled(List.top);
  }
}

// The line's flag is already cleared, so Next and Prev skip it. The cursor moves to the next shown
// line, or to the previous one when it was last. If it stood on top, top follows the cursor.
void hideCursorLine(uint8_t i) {
  const bool wasTop = i == List.top;
  const uint8_t next = BMM_ListNextEnabled(i);
  if (next != i) {
    List.cursor = next;
    if (shownToEnd() < perPage()) List.top = BMM_ListPrevEnabled(List.top);
  } else {
    List.cursor = BMM_ListPrevEnabled(i);
    List.top = BMM_ListPrevEnabled(List.top);
  }
  if (wasTop) List.top = List.cursor;
}

// Branches by where the hidden line stood: none left resets to 0; the cursor line moves the
// cursor; a line between top and cursor moves top back one so the cursor keeps its slot; a hidden
// top moves to the previous shown line, else to the next; any other line pulls top back only when
// the page is no longer full.
void hideLine(uint8_t i) {
  if (BMM_ListEnabledCount() == 0) {
    List.top = List.cursor = 0;
  } else if (i == List.cursor) {
    hideCursorLine(i);
  } else if (i > List.top && i < List.cursor) {
    List.top = BMM_ListPrevEnabled(List.top);
  } else if (i == List.top) {
    const uint8_t previous = BMM_ListPrevEnabled(i);
    List.top = previous != i ? previous : BMM_ListNextEnabled(i);
  } else if (shownToEnd() < perPage()) {
    List.top = BMM_ListPrevEnabled(List.top);
  }
}

// Slot rows are lineHeight pixels tall and span the layout's x0 to x1.
GUI_Rect slotRect(int y) {
  return GUI_Rect{List.layout.x0, static_cast<int16_t>(y), List.layout.x1,
                  static_cast<int16_t>(y + List.layout.lineHeight - 1)};
}

}  // namespace

// A registered line starts shown; top and cursor are not adjusted here.
void BMM_ListSetLine(uint8_t index, MenuLineDrawFn draw) {
  if (index >= kListMaxLines) return;
  List.lines[index] = MenuLine{draw, 1};
}

// Clamps the count, e.g. 40 gives 33.
void BMM_ListSetCount(uint8_t n) { List.count = n <= kListMaxLines ? n : kListMaxLines; }

void BMM_ListEnable(uint8_t index, bool on) {
  // Leaves early when the flag would not change, because showLine and hideLine assume a real
  // change. The flag is set before they run so their Next and Prev calls see it.
  if (index >= List.count || (List.lines[index].enabled != 0) == on) return;
  List.lines[index].enabled = on ? 1 : 0;
  if (on) {
    showLine(index);
  } else {
    hideLine(index);
  }
}

bool BMM_ListIsEnabled(uint8_t index) { return shown(index); }

void BMM_ListSetLayout(uint8_t x0, uint8_t x1, uint8_t y0, uint8_t lineHeight, uint8_t lineGap,
                       uint8_t linesPerPage) {
  BMM_ListSetLayout(ListLayout{x0, x1, y0, lineHeight, lineGap, linesPerPage});
}

// Call after lines and count are set, as the position is taken from the shown flags at this
// moment.
void BMM_ListSetLayout(const ListLayout& layout) {
  List.layout = layout;
  List.top = List.cursor = BMM_ListFirstEnabled();
  List.cursorVisible = 1;
}

void BMM_ListDraw() {
  const ListLayout& l = List.layout;
  int y = l.y0;
  uint8_t index = List.top;
  for (uint8_t slot = 0; slot < l.linesPerPage;) {
    const GUI_Rect r = slotRect(y);
    if (index >= List.count) {
      GUI_ClearAreaRect(&r);
    } else if (!shown(index)) {
      ++index;
      continue;
    } else {
      GUI_ClearAreaRect(&r);
      // The line draws one pixel in from each side, while the cursor inverts the whole slot.
      const GUI_Rect inner{static_cast<int16_t>(l.x0 + 1), r.y0, static_cast<int16_t>(l.x1 - 1), r.y1};
      if (List.lines[index].draw != nullptr) List.lines[index].draw(&inner, index);
      if (List.cursorVisible != 0 && index == List.cursor) GUI_InvertArea(r.x0, r.y0, r.x1, r.y1);
      ++index;
    }
    ++slot;
    y += l.lineHeight + l.lineGap;
  }
}

bool BMM_ListDown() {
  const uint8_t next = BMM_ListNextEnabled(List.cursor);
  if (next == List.cursor) return false;
  List.cursor = next;
  const uint8_t onPage = BMM_ListCountEnabled(List.top, List.cursor);
  const bool last = List.cursor == BMM_ListLastEnabled();
  if ((!last && onPage >= perPage()) || (last && onPage > perPage())) {
    List.top = BMM_ListNextEnabled(List.top);
  }
  BMM_ListDraw();
  return true;
}

// On the first shown line, top goes to it. When the cursor reaches top, top steps back one so a
// line above stays visible: top 3, cursor 4 to 3 gives top 2.
bool BMM_ListUp() {
  const uint8_t previous = BMM_ListPrevEnabled(List.cursor);
  if (previous == List.cursor) return false;
  List.cursor = previous;
  if (List.cursor == BMM_ListFirstEnabled()) {
    List.top = List.cursor;
  } else if (List.cursor <= List.top) {
    List.top = BMM_ListPrevEnabled(List.top);
  }
  BMM_ListDraw();
  return true;
}

// Takes a saved position whose lines may have been hidden since. A hidden cursor falls back to the
// first shown line; a hidden top, or one below the cursor, is placed perPage - 1 shown lines above
// the cursor.
void BMM_ListRestore(uint8_t top, uint8_t cursor) {
  if (!shown(cursor)) {
    List.top = List.cursor = BMM_ListFirstEnabled();
    return;
  }
  List.cursor = cursor;
  if (!shown(top) || top > cursor) {
    List.top = stepBack(cursor, perPage() - 1);
    return;
  }
  List.top = top;
  const int onPage = BMM_ListCountEnabled(top, cursor);
  // Example with four slots, all shown, ten lines: top 0 and cursor 6 give onPage 7, so top steps
  // forward 3 to 3; top 8 and cursor 9 give toEnd 2, so top steps back 2 to 6.
  if (onPage <= perPage()) {
    const int toEnd = shownToEnd();
    if (toEnd < perPage()) List.top = stepBack(top, perPage() - toEnd);
  } else {
    List.top = stepForward(top, onPage - perPage());
  }
}

uint8_t BMM_ListCursor() { return List.cursor; }
bool BMM_ListCursorShown() { return shown(List.cursor); }
uint8_t BMM_ListTop() { return List.top; }

GUI_Rect BMM_ListCursorRect() {
  const ListLayout& l = List.layout;
  // The slot is the count of shown lines from top to cursor less one, clamped at 0. The x range is
  // fixed at 1 to 238, not taken from the layout.
  const int slot = BMM_ListCountEnabled(List.top, List.cursor) - 1;
  const int y = l.y0 + (l.lineHeight + l.lineGap) * (slot < 0 ? 0 : slot);
  return GUI_Rect{1, static_cast<int16_t>(y), 238, static_cast<int16_t>(y + l.lineHeight - 1)};
}

GUI_Rect BMM_ListArea() {
  const ListLayout& l = List.layout;
  // All slots without the gap after the last: height 20, gap 2 and four lines give 86 rows.
  const int height = l.linesPerPage * (l.lineHeight + l.lineGap) - l.lineGap;
  return GUI_Rect{l.x0, l.y0, l.x1, static_cast<int16_t>(l.y0 + height - 1)};
}

void BMM_ListShowCursor(bool on) { List.cursorVisible = on ? 1 : 0; }

// The zero test keeps count - 1 from wrapping to 255.
uint8_t BMM_ListEnabledCount() { return List.count == 0 ? 0 : BMM_ListCountEnabled(0, List.count - 1); }

uint8_t BMM_ListFirstEnabled() {
  for (uint8_t i = 0; i < List.count; ++i)
    if (shown(i)) return i;
  return 0;
}

uint8_t BMM_ListLastEnabled() {
  for (uint8_t i = List.count; i > 0; --i)
    if (shown(static_cast<uint8_t>(i - 1))) return static_cast<uint8_t>(i - 1);
  return 0;
}

uint8_t BMM_ListNextEnabled(uint8_t i) {
  for (uint8_t j = static_cast<uint8_t>(i + 1); j < List.count; ++j)
    if (shown(j)) return j;
  return i;
}

uint8_t BMM_ListPrevEnabled(uint8_t i) {
  for (uint8_t j = i; j > 0; --j)
    if (shown(static_cast<uint8_t>(j - 1))) return static_cast<uint8_t>(j - 1);
  return i;
}

// Inclusive at both ends; from above to gives 0. The int loop index lets `to` be 255 without
// wrapping.
uint8_t BMM_ListCountEnabled(uint8_t from, uint8_t to) {
  uint8_t n = 0;
  for (int i = from; i <= to && i < List.count; ++i)
    if (shown(static_cast<uint8_t>(i))) ++n;
  return n;
}
