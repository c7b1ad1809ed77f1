// The holiday program of the current circuit. The controller keeps the
// departure and return as seconds in the circuit record; the data image
// also keeps them as dates (year in the low 16 bits, then month and day),
// converted at every circuit selection. 1 January 1970 means no date.
#pragma once

#include <cstdint>

constexpr uint32_t kHolidayNoDate = 0x010107B2;  // 1970-01-01 as a date word

enum HolidayDateIndex : uint8_t { kHolidayDepartureDate = 0, kHolidayReturnDate = 1 };

// The kept date as its 32-bit word.
uint32_t DAT_HolidayDateWord(uint8_t which);
// Whether the kept date is a date (and not 1 January 1970).
bool DAT_HolidayDateSet(uint8_t which);
// A holiday program is set when its departure day is a date.
bool DAT_HolidaySet();
// Days since 1 January 1970 of the kept date; 0 when it is no date.
uint16_t DAT_HolidayDay(uint8_t which);
// Stores departure and return (seconds since 1970) in the circuit record
// and the kept dates at once, before the controller's answer confirms them.
void DAT_StoreHoliday(uint32_t departureSeconds, uint32_t returnSeconds);
// Both dates become 1 January 1970.
void DAT_ClearHoliday();
