/*
 * Reads and writes the holiday departure and return of the current circuit as the data image keeps
 * them, both as seconds and as date records. The getters read the records through DAT_CircuitDate
 * and CAL_*. DAT_StoreHoliday writes both forms at once, so the menus see new dates before the
 * controller's answer confirms them.
 */
#include "data/holiday_dates.h"

#include "data/data_fields.h"
#include "data/data_image_store.h"
#include "kernel/calendar.h"

namespace {

constexpr uint16_t kFirstYear = 1970;

const DateTime& kept(uint8_t which) { return *DAT_CircuitDate(which); }

// Dates are converted from seconds, but a cleared image holds zeros.
bool plausible(const DateTime& d) {
  return d.year >= kFirstYear && d.month >= 1 && d.month <= 12 && d.day >= 1 && d.day <= 31;
}

}  // namespace

uint32_t DAT_HolidayDateWord(uint8_t which) { return CAL_FirstWord(&kept(which)); }

bool DAT_HolidayDateSet(uint8_t which) {
  // A zeroed record fails the plausibility test, and a 1 January 1970 record fails the comparison
  // with kHolidayNoDate, so neither counts as a date.
  return plausible(kept(which)) && DAT_HolidayDateWord(which) != kHolidayNoDate;
}

bool DAT_HolidaySet() { return DAT_HolidayDateSet(kHolidayDepartureDate); }

uint16_t DAT_HolidayDay(uint8_t which) {
  if (!DAT_HolidayDateSet(which)) return 0;
  const uint32_t days = CAL_DateToDays(&kept(which));
  // Day counts above 65535 are clamped to UINT16_MAX rather than wrapped.
  return days > UINT16_MAX ? UINT16_MAX : static_cast<uint16_t>(days);
}

void DAT_StoreHoliday(uint32_t departureSeconds, uint32_t returnSeconds) {
  DAT_Set(df::HolidayDepartureSeconds, departureSeconds);
  DAT_Set(df::HolidayReturnSeconds, returnSeconds);
  DataImage& image = DAT_Image();
  CAL_SecondsToRecord(departureSeconds, &image.circuitDates[kHolidayDepartureDate]);
  CAL_SecondsToRecord(returnSeconds, &image.circuitDates[kHolidayReturnDate]);
}

// Zero seconds give 1 January 1970 in both records, which DAT_HolidayDateSet reads as no date.
void DAT_ClearHoliday() { DAT_StoreHoliday(0, 0); }
