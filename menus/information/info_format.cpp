/*
 * Turns raw plant values into row text: temperatures in half degrees, tenths, watt-hours, dates,
 * times and fixed-width numbers. Each function writes into the caller's buffer. The snprintf-based
 * ones are bounded by size, while Info_FormatFixed needs room for digits plus a terminator.
 */
#include "menus/information/info_format.h"

#include <cstdio>

#include "gui/core/text.h"
#include "menus/framework/menu_screen.h"
#include "menus/framework/weekday_texts.h"

namespace {

constexpr TextId kTextClock = 271;  // "Uhr"

}  // namespace

// C++ division truncates toward zero, so adding or subtracting 1 before halving rounds away from
// it: 5 halves give 3, 4 give 2, -5 give -3.
int Info_RoundHalves(int halves) { return halves >= 0 ? (halves + 1) / 2 : (halves - 1) / 2; }

void Info_FormatMeasured(int halves, bool fault, char* out, int size) {
  Menu_FormatTemperature(Info_RoundHalves(halves), !fault, out, size);
}

void Info_FormatTenths(uint32_t tenths, char separator, char* out, int size) {
  std::snprintf(out, static_cast<size_t>(size), "%u%c%u", static_cast<unsigned>(tenths / 10), separator,
                static_cast<unsigned>(tenths % 10));
}

uint32_t Info_WattHoursToTenths(uint32_t wattHours) {
  // Adding 50 rounds to the nearest tenth: 1249 Wh gives 12, 1250 gives 13. Inputs above
  // UINT32_MAX - 50 would wrap in the sum, so they get 42949673, the value the unwrapped sum
  // gives.
  return wattHours > UINT32_MAX - 50 ? (UINT32_MAX - 50) / 100 + 1 : (wattHours + 50) / 100;
}

uint16_t Info_WeekdayText(uint8_t weekday) {
  // A weekday outside 1..7 falls back to index 0 instead of indexing by an unchecked value.
  return kShortWeekdayTexts[weekday >= 1 && weekday <= 7 ? weekday - 1 : 0];
}

void Info_FormatDateLong(const DateTime& d, char* out, int size) {
  char day[8];
  TXT_GetText(Info_WeekdayText(d.weekday), day, sizeof day);
  std::snprintf(out, static_cast<size_t>(size), "%s %02u.%02u.%04u", day, d.day % 100u, d.month % 100u,
                d.year % 10000u);
}

void Info_FormatDateShort(const DateTime& d, char* out, int size) {
  char day[8];
  TXT_GetText(Info_WeekdayText(d.weekday), day, sizeof day);
  std::snprintf(out, static_cast<size_t>(size), "%s %02u.%02u.%02u", day, d.day % 100u, d.month % 100u,
                d.year % 100u);
}

void Info_FormatTime(const DateTime& d, char* out, int size) {
  // Languages that write the time alone leave the word empty: then no blank
  // follows the minutes, which would shift a right-aligned value.
  char clock[16] = " ";
  TXT_GetText(kTextClock, clock + 1, sizeof clock - 1);
  if (clock[1] == '\0') clock[0] = '\0';
  std::snprintf(out, static_cast<size_t>(size), "%02u:%02u%s", d.hour % 100u, d.minute % 100u, clock);
}

void Info_FormatFixed(uint32_t value, uint8_t digits, uint8_t base, char* out) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  const uint32_t b = base == 16 ? 16 : 10;
  for (int i = digits - 1; i >= 0; --i) {
    out[i] = kDigits[value % b];
    value /= b;
  }
  out[digits] = 0;
}
