/*
 * Holds the days the holiday screens edit and links them to the data image, the controller and the
 * display. HP_LoadDays fills Days from the clock and the stored dates through HD_Load. The dialogs
 * change Days in place through HP_Days, and HP_SendDays stores and sends them as seconds.
 * FieldWidth is set only by HP_MeasureField, so that call must come before HP_FieldWidth is read.
 */
#include "menus/holiday_party_economy/holiday_program.h"

#include <cstdio>

#include "data/dis_write.h"
#include "data/holiday_dates.h"
#include "gui/core/gui.h"
#include "kernel/calendar.h"
#include "kernel/timer_task.h"
#include "menus/framework/menu_screen.h"
#include "menus/framework/weekday_texts.h"

namespace {

constexpr TextId kTitle = 95;  // "Ferienprogramm"
constexpr uint8_t kDepartureCommand = 217;
constexpr uint8_t kReturnCommand = 218;
constexpr uint8_t kDeleteCommand = 219;
constexpr uint32_t kSecondsPerDay = 86400;

// Indexed by the calendar weekday minus one, so weekday 1 picks the first entry.
constexpr TextId kWeekdays[] = {
    177,  // "Montag"
    68,   // "Dienstag"
    173,  // "Mittwoch"
    72,   // "Donnerstag"
    101,  // "Freitag"
    224,  // "Samstag"
    248,  // "Sonntag"
};
HolidayDays Days;
int FieldWidth;

DateTime dateOf(uint16_t day) {
  DateTime d{};
  CAL_DaysToDate(day, &d);
  return d;
}

uint8_t weekdayIndex(uint16_t day) { return static_cast<uint8_t>(dateOf(day).weekday - 1); }

uint16_t today() {
  const uint32_t days = DTM_GetClock() / kSecondsPerDay;
  // Day counts above UINT16_MAX are clamped to it, and HD_Load clamps them further to the last
  // departure day.
  return days > UINT16_MAX ? UINT16_MAX : static_cast<uint16_t>(days);
}

void sendSeconds(uint8_t command, uint32_t seconds) {
  // Little-endian, lowest byte first: 0x01020304 goes out as 04 03 02 01.
  const uint8_t bytes[4] = {static_cast<uint8_t>(seconds), static_cast<uint8_t>(seconds >> 8),
                            static_cast<uint8_t>(seconds >> 16), static_cast<uint8_t>(seconds >> 24)};
  DIS_SendCommand(command, bytes, sizeof bytes);
}

}  // namespace

HolidayDays& HP_Days() { return Days; }

void HP_LoadDays() {
  Days = HD_Load(today(), DAT_HolidaySet(), DAT_HolidayDay(kHolidayDepartureDate),
                 DAT_HolidayDateSet(kHolidayReturnDate), DAT_HolidayDay(kHolidayReturnDate));
}

bool HP_DaysChanged() {
  // A missing program or return date always counts as a change, so taking the days leads to the
  // feedback.
  return !DAT_HolidaySet() || !DAT_HolidayDateSet(kHolidayReturnDate) ||
         Days.departure != DAT_HolidayDay(kHolidayDepartureDate) ||
         Days.back != DAT_HolidayDay(kHolidayReturnDate);
}

bool HP_TakeOverStored() {
  if (!DAT_HolidaySet() || !DAT_HolidayDateSet(kHolidayReturnDate)) return false;
  const uint16_t departure = DAT_HolidayDay(kHolidayDepartureDate);
  const uint16_t back = DAT_HolidayDay(kHolidayReturnDate);
  // Inverted stored days, or days equal to the shown ones, leave Days untouched. The false result
  // tells the caller not to redraw.
  if (back <= departure || (departure == Days.departure && back == Days.back)) return false;
  Days.departure = departure;
  Days.back = back;
  return true;
}

void HP_SendDays() {
  // The departure goes out as its last second and the return as its midnight. For example,
  // departure day 1 gives 172799 and return day 2 gives 172800.
  const uint32_t departure = Days.departure * kSecondsPerDay + (kSecondsPerDay - 1);
  const uint32_t back = Days.back * kSecondsPerDay;
  DAT_StoreHoliday(departure, back);
  sendSeconds(kDepartureCommand, departure);
  sendSeconds(kReturnCommand, back);
}

void HP_Delete() {
  DAT_ClearHoliday();
  DIS_SendCommand(kDeleteCommand, nullptr, 0);
}

void HP_DrawTitle() { Menu_DrawTitleWithLabel(kTitle); }

void HP_FormatDate(uint16_t day, char* out, int size) {
  const DateTime d = dateOf(day);
  std::snprintf(out, static_cast<size_t>(size), "%02u.%02u.%04u", d.day, d.month, d.year);
}

void HP_FormatShortDate(uint16_t day, char* out, int size) {
  char date[16];
  HP_FormatDate(day, date, sizeof date);
  char weekday[24];
  TXT_GetText(kShortWeekdayTexts[weekdayIndex(day)], weekday, sizeof weekday);
  std::snprintf(out, static_cast<size_t>(size), "%s %s", weekday, date);
}

TextId HP_WeekdayName(uint16_t day) { return kWeekdays[weekdayIndex(day)]; }

void HP_MeasureField() {
  const GUI_Font* previous = TXT_UseFontNormal();
  int widest = 0;
  for (TextId name : kShortWeekdayTexts) {
    const int width = GUI_GetTextWidth(TXT_Text(name));
    if (width > widest) widest = width;
  }
  // The field holds the widest short weekday name, a space, a full date and one pixel, measured in
  // the normal font, which is restored afterwards.
  FieldWidth = widest + GUI_GetTextWidth(" 00.00.0000") + 1;
  GUI_SelectFont(previous);
}

int HP_FieldWidth() { return FieldWidth; }
