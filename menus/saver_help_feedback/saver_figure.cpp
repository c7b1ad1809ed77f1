// Frames of the screen saver's figure.
//
// Consecutive frames differ only near the four ends of the bands, a few dozen
// of 5,600 pixels. Each frame's pixels are kept as a mask made once by the
// same scan that draws a band. A frame that follows one of ours, with the
// frame buffer, the panel and the drawing context untouched since, writes and
// refreshes only the pixels whose mask bit changed; the screen then holds
// exactly what clearing the rectangle and drawing both bands would leave.
// Any other frame clears and draws the whole figure.
#include "menus/saver_help_feedback/saver_figure.h"

#include <bit>
#include <cstdint>

#include "gui/core/gui.h"
#include "gui/core/gui_arc_band.h"
#include "gui/core/gui_context.h"
#include "gui/core/gui_text_runs.h"
#include "gui/core/lcd.h"
#include "gui/core/lcd_frame_buffer.h"
#include "platform/host_services.h"

namespace {

constexpr int kCentreX = 119;
constexpr int kCentreY = 79;
constexpr int kRadius = 30;
constexpr uint8_t kPenWidth = 7;

constexpr GUI_Rect kRect = kSaverFigureRect;
constexpr int kRows = kRect.y1 - kRect.y0 + 1;
constexpr int kColumns = kRect.x1 - kRect.x0 + 1;
constexpr int kWords = (kColumns + 63) / 64;
// The saver turns in steps of 2 degrees from 0 to 180: one mask per even angle.
constexpr int kMaskCount = 91;

struct FigureMask {
  bool made;
  bool inside;  // every run of both bands lies in the figure's rectangle
  uint64_t bits[kRows][kWords];
};

FigureMask Masks[kMaskCount];

void addRun(void* context, int y, int x0, int x1) {
  auto* mask = static_cast<FigureMask*>(context);
  if (y < kRect.y0 || y > kRect.y1 || x0 < kRect.x0 || x1 > kRect.x1) {
    mask->inside = false;
    return;
  }
  for (int x = x0 - kRect.x0; x <= x1 - kRect.x0; ++x) mask->bits[y - kRect.y0][x / 64] |= 1ull << (x % 64);
}

void drawBands(int angle) {
  GUI_DrawArcBand(kCentreX, kCentreY, kRadius, kRadius, angle, angle + 90);
  GUI_DrawArcBand(kCentreX, kCentreY, kRadius, kRadius, angle + 180, angle + 270);
}

// The mask of a frame, made on first use (with the saver's pen selected); nullptr for an odd angle.
const FigureMask* maskOf(int angle) {
  if (angle < 0 || angle > 2 * (kMaskCount - 1) || angle % 2 != 0) return nullptr;
  FigureMask& mask = Masks[angle / 2];
  if (!mask.made) {
    mask = FigureMask{};
    mask.inside = true;
    GUI_ScanArcBand(kCentreX, kCentreY, kRadius, kRadius, angle, angle + 90, &addRun, &mask);
    GUI_ScanArcBand(kCentreX, kCentreY, kRadius, kRadius, angle + 180, angle + 270, &addRun, &mask);
    mask.made = true;
  }
  return mask.inside ? &mask : nullptr;
}

// What a frame's pixels depend on besides its angle.
struct Surroundings {
  uint64_t frameBufferWrites;
  const PanelMemory* panel;
  uint32_t colours[2];
  DrawMode mode;
  GUI_Rect clip;
  bool outerClip;
  GUI_Rect outer;
};

bool sameRect(const GUI_Rect& a, const GUI_Rect& b) {
  return a.x0 == b.x0 && a.y0 == b.y0 && a.x1 == b.x1 && a.y1 == b.y1;
}

bool same(const Surroundings& a, const Surroundings& b) {
  return a.frameBufferWrites == b.frameBufferWrites && a.panel == b.panel && a.colours[0] == b.colours[0] &&
         a.colours[1] == b.colours[1] && a.mode == b.mode && sameRect(a.clip, b.clip) &&
         a.outerClip == b.outerClip && (!a.outerClip || sameRect(a.outer, b.outer));
}

Surroundings now() {
  const GUI_Rect* outer = GUI_Ctx.outerClip;
  return Surroundings{LCD_FrameBufferWrites(),
                      HOST().panel(),
                      {GUI_Ctx.colorSlot[0], GUI_Ctx.colorSlot[1]},
                      GUI_Ctx.drawMode,
                      GUI_Ctx.clipRect,
                      outer != nullptr,
                      outer != nullptr ? *outer : GUI_Rect{}};
}

// Whether every pixel of the rectangle gets drawn as the mask says: nothing clipped, no XOR
// (which would invert a pixel that both bands covered twice).
bool drawnUnclipped(const Surroundings& s) {
  const GUI_Rect& c = s.clip;
  const bool insideClip = c.x0 <= kRect.x0 && c.y0 <= kRect.y0 && c.x1 >= kRect.x1 && c.y1 >= kRect.y1;
  const bool insideOuter = !s.outerClip || (s.outer.y0 <= kRect.y0 && s.outer.y1 >= kRect.y1);
  return insideClip && insideOuter && (s.mode & DM_XOR) == 0;
}

struct LastFrame {
  bool valid;
  const FigureMask* shown;  // what the rectangle holds
  Surroundings after;       // as the frame left them
};

LastFrame Last;

// A cleared rectangle, the start of the first frame after a cleared screen.
constexpr FigureMask kCleared{true, true, {}};

// Calls run(x0, x1) for every run of set bits of one mask word.
template <typename Run>
void forEachRun(int word, uint64_t bits, Run run) {
  while (bits != 0) {
    const int start = std::countr_zero(bits);
    const int length = std::countr_one(bits >> start);
    const int x0 = kRect.x0 + 64 * word + start;
    run(x0, x0 + length - 1);
    bits = length == 64 ? 0 : bits & ~(((1ull << length) - 1) << start);
  }
}

// Calls run(y, x0, x1) for every run of pixels that `after` has and `before` lacks.
template <typename Run>
void forEachGained(const FigureMask& before, const FigureMask& after, Run run) {
  for (int row = 0; row < kRows; ++row) {
    const int y = kRect.y0 + row;
    for (int w = 0; w < kWords; ++w)
      forEachRun(w, after.bits[row][w] & ~before.bits[row][w], [y, &run](int x0, int x1) { run(y, x0, x1); });
  }
}

// The runs in which one frame differs from the one before: the pixels it gains, then those it
// loses, each run also the rectangle to refresh. A turn by one step changes a few dozen runs;
// the first frame on a cleared screen has more than the room here.
constexpr int kMaxChangedRuns = 64;

struct FrameChanges {
  const FigureMask* before;  // the frame they lead from; nullptr: not made yet
  int gained;
  int count;
  GUI_Rect runs[kMaxChangedRuns];
};

// Per frame the changes from the frame before it, kept, since the saver turns the same way
// round and round.
FrameChanges Changes[kMaskCount];

GUI_Rect rowRun(int y, int x0, int x1) {
  return GUI_Rect{static_cast<int16_t>(x0), static_cast<int16_t>(y), static_cast<int16_t>(x1),
                  static_cast<int16_t>(y)};
}

// The changes from `before` to the mask of `angle`; nullptr when there is no room for them.
const FrameChanges* changesTo(int angle, const FigureMask& before, const FigureMask& after) {
  // The first frame on a cleared screen has more runs than there is room
  // for; it must not take the place of the step that usually leads here.
  if (&before == &kCleared) return nullptr;
  FrameChanges& c = Changes[angle / 2];
  if (c.before == &before) return &c;
  c.before = nullptr;
  c.count = 0;
  bool fits = true;
  auto note = [&c, &fits](int y, int x0, int x1) {
    if (c.count == kMaxChangedRuns) {
      fits = false;
    } else {
      c.runs[c.count++] = rowRun(y, x0, x1);
    }
  };
  forEachGained(before, after, note);
  c.gained = c.count;
  forEachGained(after, before, note);
  if (!fits) return nullptr;
  c.before = &before;
  return &c;
}

// Lines drawn in batches of the room above, in the order they are added.
class LineBatch {
 public:
  void add(int y, int x0, int x1) {
    if (count_ == kMaxChangedRuns) flush();
    lines_[count_++] = rowRun(y, x0, x1);
  }
  void flush() {
    GUI_DrawHorizontals(lines_, count_, kRect);
    count_ = 0;
  }

 private:
  GUI_Rect lines_[kMaxChangedRuns];
  int count_ = 0;
};

// Draws the runs of pixels that `after` has and `before` lacks.
void drawGained(const FigureMask& before, const FigureMask& after) {
  LineBatch batch;
  forEachGained(before, after, [&batch](int y, int x0, int x1) { batch.add(y, x0, x1); });
  batch.flush();
}

// Turns the figure on the screen from `before` into `after`: what a clear of the rectangle
// and both bands would change, and nothing else. The clear would also drop the texts the
// rectangle covers from the table. `changes` lists the runs, or is nullptr.
void drawChanges(const FigureMask& before, const FigureMask& after, const FrameChanges* changes) {
  GUI_TextRunsCover(kRect);
  if (changes != nullptr) {
    GUI_DrawHorizontals(changes->runs, changes->gained, kRect);
  } else {
    drawGained(before, after);
  }
  // The lost pixels take the colour a clear writes.
  const DrawMode previous = GUI_SelectDrawMode(DM_REV);
  if (changes != nullptr) {
    GUI_DrawHorizontals(changes->runs + changes->gained, changes->count - changes->gained, kRect);
  } else {
    drawGained(after, before);
  }
  GUI_SelectDrawMode(previous);
}

}  // namespace

void SAV_ForgetFigure() { Last.valid = false; }

void SAV_ClearScreen() {
  GUI_ClearScreen();
  // The refresh below writes nothing into the frame buffer, and the panel then shows it.
  Last = LastFrame{true, &kCleared, now()};
  LCD_Refresh();
}

void SAV_ShowFigure(int angle) {
  const uint8_t previousPen = GUI_SelectPenSize(kPenWidth);
  const Surroundings before = now();
  const FigureMask* from = Last.valid && same(before, Last.after) ? Last.shown : nullptr;
  const FigureMask* to = from != nullptr && drawnUnclipped(before) ? maskOf(angle) : nullptr;
  const FrameChanges* changes = to != nullptr ? changesTo(angle, *from, *to) : nullptr;
  if (to != nullptr) {
    drawChanges(*from, *to, changes);
  } else {
    GUI_ClearAreaRect(&kRect);
    drawBands(angle);
  }
  // The mask of an angle that has none (odd, or reaching out of the rectangle) stays unknown.
  const FigureMask* shown = maskOf(angle);
  GUI_SelectPenSize(previousPen);
  // Taken before the refresh: whatever the host does when told belongs to the next frame's check.
  Last = LastFrame{shown != nullptr, shown, now()};
  if (changes != nullptr) {
    LCD_RefreshAreas(changes->runs, changes->count);
  } else {
    LCD_RefreshArea(&kRect);
  }
}
