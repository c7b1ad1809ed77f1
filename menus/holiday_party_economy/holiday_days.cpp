/*
 * Pure day arithmetic for the holiday editor, with no display or data access. HD_Load builds the
 * starting days, and each step function moves one day while keeping the rules of the header.
 */
#include "menus/holiday_party_economy/holiday_days.h"

namespace {

// The departure needs a following return day, so it ends one day before the last day.
constexpr uint16_t kLastDepartureDay = kHolidayLastDay - 1;

uint16_t atMost(uint16_t day, uint16_t last) { return day > last ? last : day; }

}  // namespace

HolidayDays HD_Load(uint16_t today, bool programSet, uint16_t storedDeparture, bool returnSet,
                    uint16_t storedReturn) {
  HolidayDays d{};
  // Both today and a stored departure are clamped to the last departure day.
  d.today = atMost(today, kLastDepartureDay);
  d.departure = programSet ? atMost(storedDeparture, kLastDepartureDay) : d.today;
  const bool returnUsable = programSet && returnSet && storedReturn > d.departure;
  d.back = returnUsable ? atMost(storedReturn, kHolidayLastDay) : static_cast<uint16_t>(d.departure + 1);
  return d;
}

bool HD_DepartureLater(HolidayDays* d) {
  const HolidayDays before = *d;
  // At the end both days go to their last values; for example, departure 49709 gives return 49710.
  if (d->departure >= kLastDepartureDay) {
    d->departure = kLastDepartureDay;
    d->back = kHolidayLastDay;
  } else {
    ++d->departure;
    if (d->departure >= d->back) d->back = static_cast<uint16_t>(d->departure + 1);
  }
  return d->departure != before.departure || d->back != before.back;
}

bool HD_DepartureEarlier(HolidayDays* d) {
  if (d->departure == 0 || d->departure - 1 < d->today) return false;
  --d->departure;
  // Keeps the span: with departure 100 and return 465, one day earlier gives 99 and a span of 366,
  // so the return becomes 464.
  if (d->back - d->departure > kHolidayMaxSpan) --d->back;
  return true;
}

bool HD_ReturnLater(HolidayDays* d) {
  const int later = d->back + 1;
  if (later > d->departure + kHolidayMaxSpan || later > kHolidayLastDay) return false;
  d->back = static_cast<uint16_t>(later);
  return true;
}

bool HD_ReturnEarlier(HolidayDays* d) {
  if (d->back - 1 > d->departure) {
    --d->back;
    return true;
  }
  // When the return is already the day after the departure, both move one day earlier, if today
  // allows it. For example, today 5, departure 10, return 11 gives return 10 and departure 9.
  if (d->departure > d->today) {
    --d->back;
    d->departure = static_cast<uint16_t>(d->back - 1);
    return true;
  }
  return false;
}
