// The time bar (9 pixels per hour, phases as a checkerboard, the
// highlighted one solid), its scale and the phase lines.
#include <cstdio>

#include "gui/core/gui.h"
#include "gui/core/lcd.h"
#include "kernel/timer_task.h"
#include "menus/framework/menu_list.h"
#include "menus/framework/menu_screen.h"
#include "menus/pictures/pictures.h"
#include "menus/time_programs/schaltuhr.h"
#include "menus/time_programs/schaltuhr_redraw.h"

namespace {

constexpr int kBarLeft = 10;
constexpr int kBarRight = 226;
constexpr int kBarWidth = kBarRight - kBarLeft;  // 216 pixels for 144 steps
// 24 hours of 9 pixels fill the 216-pixel bar exactly; the scale ticks use this, and the phases
// use xOf.
constexpr int kPixelsPerHour = 9;
constexpr int kHours = 24;
// Area sent after a screen bar is drawn; it spans rows 43..55, around the bar rows 46..54 of
// kScreenBar.
constexpr GUI_Rect kBarSendRect{0, 43, 239, 55};

// Vertical places of one bar: rows of the phases, the closing line, the
// ends of the long and short ticks and the top of the labels.
struct BarPlace {
  int top;
  int line;
  int longTick;
  int shortTick;
  int labels;
};
constexpr BarPlace kScreenBar{46, 54, 64, 60, 69};
constexpr int kLabelHeight = 8;  // the small font
// The same layout, starting 16 rows below `y`.
BarPlace dayBarPlace(int y) { return {y + 16, y + 24, y + 32, y + 28, y + 36}; }

// Phase line: the number picture, the two time fields with a dash between,
// the end symbol and the state text.
constexpr int kPictureDy = 3;
// Relative to the line's x0: the on field is 25..82, the dash 83..90 and the off field 91..149.
// The end symbol starts at 150, and the state text runs from 168 to the right edge.
constexpr int kOnField = 25;
constexpr int kOnFieldWidth = 58;
constexpr int kDashWidth = 8;
constexpr int kOffFieldWidth = 59;
constexpr int kSymbolGap = 0;
constexpr int kSymbolWidth = 17;
constexpr int kStateGap = 1;
constexpr TextId kTextEmptyPhase = 0;  // "---"

const GUI_Bitmap* const kPhasePictures[kPhases] = {&SYM_Phase1_18, &SYM_Phase2_18, &SYM_Phase3_18,
                                                   &SYM_Phase4_18};

SwitchField EditField = SwitchField::None;
// kPhases means no phase is being edited; Schaltuhr_SetEditField sets it, and every phase-line
// draw reads it.
uint8_t EditPhase = kPhases;

// Linear map of a step count onto the bar, rounded down: 0 lands on kBarLeft and kLastOffTime on
// kBarRight.
int xOf(uint8_t time) { return time * kBarWidth / kLastOffTime + kBarLeft; }

void drawPhase(const BarPlace& place, uint8_t on, uint8_t off, bool solid) {
  const int x0 = xOf(on);
  const int x1 = xOf(off);
  if (solid) {
    GUI_FillArea(x0, place.top, x1, place.line - 1);
    return;
  }
  // Checkerboard: rows with odd y start one pixel further right, and every second pixel is set up
  // to x1.
  for (int y = place.top; y < place.line; ++y)
    for (int x = x0 + (y % 2); x <= x1; x += 2) GUI_PutPixel(x, y);
}

// Draws the phases of `day` (on and off interleaved), `solid` (0..3) filled.
void drawBar(const BarPlace& place, const uint8_t* day, uint8_t solid) {
  GUI_ClearArea(kBarLeft, place.top, kBarRight, place.line);
  for (uint8_t k = 0; k < kPhases; ++k) {
    const uint8_t on = day[2 * k];
    const uint8_t off = day[2 * k + 1];
    // Unused or malformed phases are skipped: on after the last on time, off after the last off
    // time, or off not after on.
    if (on > kLastOnTime || off > kLastOffTime || off <= on) continue;
    drawPhase(place, on, off, k == solid);
  }
  GUI_DrawHorizontal(place.line, kBarLeft, kBarRight);
}

void drawScale(const BarPlace& place) {
  const GUI_Font* previous = TXT_UseFontSmall();
  const uint16_t align = GUI_SetTextAlign(GUI_TA_LEFT);
  for (int h = 0; h <= kHours; ++h) {
    const int x = kBarLeft + kPixelsPerHour * h;
    GUI_DrawVertical(x, place.line + 1, h % 2 == 0 ? place.longTick : place.shortTick);
    if (h % 2 != 0) continue;
    char label[4];
    std::snprintf(label, sizeof label, "%d", h);
    // Labels go on even hours only, and two-digit ones sit 3 pixels further left than one-digit
    // ones.
    GUI_DrawTextAt(label, x - 2 - (h >= 10 ? 3 : 0), place.labels);
  }
  // Font and alignment are restored so callers keep their settings.
  GUI_SetTextAlign(align);
  GUI_SelectFont(previous);
}

void interleave(const SwitchingDay& day, uint8_t* out) {
  for (uint8_t k = 0; k < kPhases; ++k) {
    out[2 * k] = day.on[k];
    out[2 * k + 1] = day.off[k];
  }
}

GUI_Rect field(const GUI_Rect& r, int from, int width) {
  return {static_cast<int16_t>(r.x0 + from), r.y0, static_cast<int16_t>(r.x0 + from + width - 1), r.y1};
}

void drawTime(uint8_t time, const GUI_Rect& r) {
  char text[12];
  Schaltuhr_FormatTime(time, text, sizeof text);
  Menu_DrawString(text, r, kAlignCentred);
}

// The phase that contains the time of day now; several: the one that
// starts last. kPhases when none does.
uint8_t phaseNow(const uint8_t* day) {
  const uint32_t minutes = DTM_GetClock() % 86400 / 60;
  uint8_t found = kPhases;
  for (uint8_t k = 0; k < kPhases; ++k) {
    const uint8_t on = day[2 * k];
    const uint8_t off = day[2 * k + 1];
    if (on > kLastOnTime || off > kLastOffTime) continue;
    // Both ends count: at 08:00, 480 minutes, a phase with off 48 still contains now.
    if (minutes < on * 10u || minutes > off * 10u) continue;
    // When two phases start at the same time, the later phase wins.
    if (found == kPhases || on >= day[2 * found]) found = k;
  }
  return found;
}

}  // namespace

void Schaltuhr_SetEditField(SwitchField f, uint8_t phase) {
  EditField = f;
  EditPhase = phase;
}

void Schaltuhr_DrawScale() { drawScale(kScreenBar); }

// A highlight of kPhases or more matches no phase, so nothing is drawn solid.
void Schaltuhr_DrawBar(uint8_t highlight) {
  uint8_t day[2 * kPhases];
  interleave(Schaltuhr_Edit().day, day);
  drawBar(kScreenBar, day, highlight);
  LCD_RefreshArea(&kBarSendRect);
}

void Schaltuhr_DrawPhaseLine(const GUI_Rect* r, uint8_t phase, bool selected, TextId stateText) {
  if (phase >= kPhases) return;
  const SwitchingDay& day = Schaltuhr_Edit().day;
  GUI_DrawIcon(kPhasePictures[phase], r->x0, r->y0 + kPictureDy);
  const GUI_Rect on = field(*r, kOnField, kOnFieldWidth);
  const GUI_Rect dash = field(*r, kOnField + kOnFieldWidth, kDashWidth);
  const GUI_Rect off = field(*r, kOnField + kOnFieldWidth + kDashWidth, kOffFieldWidth);
  drawTime(day.on[phase], on);
  Menu_DrawString("-", dash, kAlignCentred);
  drawTime(day.off[phase], off);
  const int symbolX = off.x1 + 1 + kSymbolGap;
  GUI_DrawIcon(&SYM_Phasenende17, symbolX, r->y0 + kPictureDy);
  const GUI_Rect state{static_cast<int16_t>(symbolX + kSymbolWidth + kStateGap), r->y0, r->x1, r->y1};
  Menu_DrawText(SR_InUse(day, phase) ? stateText : kTextEmptyPhase, state, kAlignRight);
  // The inversion comes after the text, so the edited field shows its time inverted.
  if (phase == EditPhase && EditField != SwitchField::None) {
    const GUI_Rect& edited = EditField == SwitchField::On ? on : off;
    GUI_InvertArea(edited.x0, edited.y0, edited.x1, edited.y1);
  }
  // A selected line redraws and sends the bar with its own phase solid.
  if (selected) Schaltuhr_DrawBar(phase);
}

void Schaltuhr_DrawDayBar(int y, const uint8_t* phases) {
  const BarPlace place = dayBarPlace(y);
  // Clears the full width from the bar's top through the bottom of the labels before drawing.
  GUI_ClearArea(0, place.top, LCD_XSIZE - 1, place.labels + kLabelHeight - 1);
  drawBar(place, phases, phaseNow(phases));
  drawScale(place);
}

// After an edit step, draws the bar with the phase solid, then the whole list, and sends the list
// area.
void SU_RedrawPhase(uint8_t phase) {
  Schaltuhr_DrawBar(phase);
  BMM_ListDraw();
  const GUI_Rect list = BMM_ListArea();
  LCD_RefreshArea(&list);
}
