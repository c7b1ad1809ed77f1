// The three day numbers the holiday editor works on (days since
// 1 January 1970) and the rules that every key keeps:
//   today <= departure < return <= departure + 365.
// A key that would break them changes nothing.
#pragma once

#include <cstdint>

struct HolidayDays {
  uint16_t today;
  uint16_t departure;
  uint16_t back;  // the return day
};

// The longest holiday.
constexpr uint16_t kHolidayMaxSpan = 365;
// The last return day whose midnight still fits the 32-bit seconds the
// controller takes (the departure is sent at 23:59:59, so it ends one day
// earlier).
constexpr uint16_t kHolidayLastDay = 49710;

// Departure and return to start editing from: today and tomorrow without a
// holiday program, else the stored days (a return that is no day after the
// departure becomes the day after it).
HolidayDays HD_Load(uint16_t today, bool programSet, uint16_t storedDeparture, bool returnSet,
                    uint16_t storedReturn);

// Each returns true when a day changed.
bool HD_DepartureLater(HolidayDays* d);
bool HD_DepartureEarlier(HolidayDays* d);
bool HD_ReturnLater(HolidayDays* d);
bool HD_ReturnEarlier(HolidayDays* d);
