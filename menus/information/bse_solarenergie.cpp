// The solar energy chart of the basic display menu: the yields of today
// and the seven days before as bars, the selected day below.
#include <cstdio>
#include <initializer_list>

#include "data/info_fields.h"
#include "gui/core/gui.h"
#include "gui/core/lcd.h"
#include "kernel/timer_task.h"
#include "menus/framework/menu_screen.h"
#include "menus/framework/menu_state.h"
#include "menus/framework/menu_states.h"
#include "menus/information/info_format.h"
#include "menus/information/info_solar_chart.h"
#include "menus/information/info_text_fit.h"
#include "menus/information/information_states.h"

namespace {

constexpr TextId kTitle = 237;    // "Solarenergie"
constexpr TextId kTextKWh = 156;  // "kWh"
constexpr uint8_t kHelp = 22;
// Today's marker line is shown for 8 and hidden for 4 timer units per blink.
constexpr uint32_t kBlinkShown = 8;   // 800 ms
constexpr uint32_t kBlinkHidden = 4;  // 400 ms
// Answers that bring new solar data: jobs 17 (counters) and 24 (yields).
constexpr Signal kJob17Answer = 171;
// Answers to these jobs redraw the screen at once instead of waiting for the next tick.
constexpr Signal kJob24Answer = 195;

constexpr GUI_Rect kChartRect{0, 28, 239, 106};
constexpr GUI_Rect kScaleRect{0, 36, 35, 80};
constexpr GUI_Rect kRowRect{42, 107, 234, 130};

// Days back from today: 0 is today and the largest is df::kSolarYieldDays - 1. It is kept between
// visits.
uint8_t Selected;  // days before today
bool BlinkShown;

// Reads the yield of a past day and converts it to tenths for the chart and the row.
uint32_t tenthsOf(uint8_t daysBack) { return Info_WattHoursToTenths(DAT_Get(df::SolarYield(daysBack))); }

SolarChartDays days() {
  SolarChartDays d{};
  for (uint8_t k = 0; k < df::kSolarYieldDays; ++k) d.tenths[k] = tenthsOf(k);
  return d;
}

// The day number is the clock's seconds divided by 86400. It is clamped at 0 instead of wrapping:
// with today 20000 and 3 days back, the date of day 19997 is used.
DateTime dayOf(uint8_t daysBack) {
  DateTime d{};
  const uint32_t today = DTM_GetClock() / 86400u;
  CAL_DaysToDate(today >= daysBack ? today - daysBack : 0, &d);
  return d;
}

void hatch(int x0, int y0, int x1, int y1) {
  for (int y = y0; y <= y1; ++y)
    for (int x = x0 + (y % 2 == 0 ? 0 : 2); x <= x1; x += 4) GUI_PutPixel(x, y);
}

void drawBar(const SolarChartDays& d, uint8_t k) {
  const SolarBar bar = SolarChart_Bar(d, k);
  // Only the selected bar is solid and framed; the other bars are hatched down to the baseline.
  if (k == Selected) {
    GUI_FillArea(bar.x0, bar.top, bar.x1, kSolarChartBottom);
    GUI_DrawFrame(bar.x0, bar.top, bar.x1, kSolarChartBottom);
  } else {
    hatch(bar.x0, bar.top, bar.x1, kSolarChartBottom);
  }
  // The weekday label is 4 pixels wider on the left and 5 on the right than its bar, so short
  // names fit centred under narrow bars.
  const GUI_Rect label{static_cast<int16_t>(bar.x0 - 4), kSolarWeekdayRect.y0,
                       static_cast<int16_t>(bar.x1 + 5), kSolarWeekdayRect.y1};
  Menu_DrawText(Info_WeekdayText(dayOf(k).weekday), label, kAlignCentred);
}

void drawBlinkLine(bool shown) {
  // The line sits 2 pixels above today's bar. Its position is worked out from fresh data each
  // time, so it follows the bar's current height.
  const SolarBar bar = SolarChart_Bar(days(), 0);
  const int y = bar.top - 2;
  GUI_ClearArea(bar.x0, y, bar.x1, y);
  if (shown) GUI_DrawHorizontal(y, bar.x0, bar.x1);
  const GUI_Rect line{static_cast<int16_t>(bar.x0), static_cast<int16_t>(y), static_cast<int16_t>(bar.x1),
                      static_cast<int16_t>(y)};
  // Only this one line is sent to the display, so blinking does not repaint the chart.
  LCD_RefreshArea(&line);
}

void drawChart() {
  const SolarChartDays d = days();
  GUI_ClearAreaRect(&kChartRect);
  GUI_DrawVertical(kSolarAxisX, kSolarChartTop, kSolarChartBottom);
  // Tick marks at the top, middle and bottom of the axis; only the top and bottom are labelled,
  // with the maximum and with "0".
  for (int y : {kSolarChartTop, (kSolarChartTop + kSolarChartBottom) / 2, kSolarChartBottom})
    GUI_DrawHorizontal(y, kSolarAxisX - 4, kSolarAxisX);
  char text[24];
  Info_FormatTenths(SolarChart_Maximum(d), TXT_DecimalSeparator(), text, sizeof text);
  GUI_DrawTextInRect(text, &kScaleRect, GUI_TA_RIGHT);
  GUI_DrawTextInRect("0", &kScaleRect, GUI_TA_RIGHT | GUI_TA_BOTTOM);
  for (uint8_t k = 0; k < df::kSolarYieldDays; ++k) drawBar(d, k);
  // Today's line blinks while today is selected and stays shown otherwise.
  drawBlinkLine(Selected != 0 || BlinkShown);
}

void drawRow() {
  GUI_ClearArea(0, kRowRect.y0, 239, kRowRect.y1);
  Menu_DrawText(kTextKWh, kSolarUnitRect, kAlignCentred);
  char text[32];
  const GUI_Rect inner{static_cast<int16_t>(kRowRect.x0 + 1), kRowRect.y0,
                       static_cast<int16_t>(kRowRect.x1 - 1), kRowRect.y1};
  Info_FormatDateLong(dayOf(Selected), text, sizeof text);
  Menu_DrawString(text, inner, kAlignLeft);
  Info_FormatTenths(tenthsOf(Selected), TXT_DecimalSeparator(), text, sizeof text);
  Menu_DrawString(text, inner, kAlignRight);
  // The whole date-and-value row is inverted after it is drawn, so it shows light on dark.
  GUI_InvertArea(kRowRect.x0, kRowRect.y0, kRowRect.x1, kRowRect.y1);
}

void redraw() {
  drawChart();
  drawRow();
  // Unlike drawScreen, this leaves the title and hint alone and refreshes only the content area.
  LCD_RefreshArea(&kContentRect);
}

void drawScreen(uint8_t hint) {
  GUI_ClearScreen();
  Menu_DrawTitle(kTitle);
  Menu_DrawTitleLine();
  drawChart();
  drawRow();
  Menu_ShowHint(hint);
  LCD_Refresh();
}

void startBlink() {
  BlinkShown = true;
  // With today selected the line starts visible and the timer runs for the shown time; for any
  // other day the timer is armed with 0, as SIG_EXIT also does.
  Menu_ArmTimer(SIG_TIMER_A_SET, Selected == 0 ? kBlinkShown : 0);
}

void select(int step) {
  const int next = Selected + step;
  // A step past either end leaves the selection as it was, but the blink, redraw and hint still
  // run. With Selected 0, a step of -1 gives -1 and is ignored.
  if (next >= 0 && next < df::kSolarYieldDays) Selected = static_cast<uint8_t>(next);
  startBlink();
  redraw();
  Menu_ShowHint(kHintFinishOk);
  // Timer C brings back the left/right hint once kHintTimeout has run out.
  Menu_ArmTimer(SIG_TIMER_C_SET, kHintTimeout);
  Menu_FlushHint();
}

void blink() {
  // A timeout that comes after another day was chosen changes nothing.
  if (Selected != 0) return;
  BlinkShown = !BlinkShown;
  drawBlinkLine(BlinkShown);
  Menu_ArmTimer(SIG_TIMER_A_SET, BlinkShown ? kBlinkShown : kBlinkHidden);
}

}  // namespace

StateResult BSE_Solarenergie(Hsm* me, const Event* e) {
  HSM_TraceState("BSE_Solarenergie", e->sig);
  switch (e->sig) {
    case SIG_ENTRY:
      return nullptr;
    case SIG_INIT:
      // A fresh entry, or a kept value out of range, starts at today. A return keeps the last day
      // chosen.
      if (e->par == kInitFresh || Selected >= df::kSolarYieldDays) Selected = 0;
      startBlink();
      drawScreen(kHintSelectLeftRight);
      return nullptr;
    case SIG_EXIT:
      // Arming timer A with 0 on exit, alongside the common exit.
      Menu_ArmTimer(SIG_TIMER_A_SET, 0);
      Menu_CommonExit();
      return nullptr;
    case SIG_KEY0_PRESS:
    case SIG_KEY6_PRESS:
      select(-1);
      return nullptr;
    case SIG_KEY2_PRESS:
    case SIG_KEY5_PRESS:
      select(1);
      return nullptr;
    case SIG_TIMER_C_TIMEOUT:
      Menu_ShowHint(kHintSelectLeftRight);
      Menu_FlushHint();
      return nullptr;
    case SIG_TIMER_A_TIMEOUT:
      blink();
      return nullptr;
    case SIG_KEY1_PRESS:
    case SIG_KEY3_PRESS:
      // Keys 1 and 3 go back to the basic display through BKE_Kontrasteinstellung.
      HSM_Tran(me, &BKE_Kontrasteinstellung, &BGA_Grundanzeige, kInitReturn);
      return nullptr;
    case SIG_MENU_TICK:
    case kJob17Answer:
    case kJob24Answer:
      redraw();
      return nullptr;
    case SIG_MENU_MONITOR_REQUEST:
      // Help is opened with this screen's help number as its parameter.
      HSM_Tran(me, &BKE_Kontrasteinstellung, &BHA_Hilfeanzeige, kHelp);
      return nullptr;
    default:
      break;
  }
  return &BMM_Menuemonitor;
}
