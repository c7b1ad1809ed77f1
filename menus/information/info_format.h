// How the information and diagnosis lists print the plant's values: fixed
// rules for temperatures (half degrees rounded away from zero, °C or °F),
// tenths with the language's decimal separator, counters and dates.
#pragma once

#include <cstdint>

#include "kernel/calendar.h"

// Half degrees Celsius to whole degrees, rounded away from zero.
int Info_RoundHalves(int halves);
// A measured temperature: "21°C", "70°F"; "---°C" when the sensor is faulty.
void Info_FormatMeasured(int halves, bool fault, char* out, int size);
// Tenths as "2,5" with the separator given.
void Info_FormatTenths(uint32_t tenths, char separator, char* out, int size);
// A day's solar yield in watt-hours as tenths of kWh: (Wh + 50) / 100.
uint32_t Info_WattHoursToTenths(uint32_t wattHours);
// Dates and times: "Mo 07.12.2026", "Mo 07.12.26", "14:05 Uhr".
void Info_FormatDateLong(const DateTime& d, char* out, int size);
void Info_FormatDateShort(const DateTime& d, char* out, int size);
void Info_FormatTime(const DateTime& d, char* out, int size);
// Weekday abbreviation text of weekday 1 (Monday) .. 7 (Sunday).
uint16_t Info_WeekdayText(uint8_t weekday);
// `value` with `digits` digits (lowest kept, leading zeros) in base 10 or 16.
void Info_FormatFixed(uint32_t value, uint8_t digits, uint8_t base, char* out);
