/*
 * Turns scenario text into numbers and back. Durations with a unit suffix become milliseconds, and
 * SIM_CheckDuration checks them against a ceiling, building on SIM_ParseDurationMs and
 * SIM_FormatDays. A local date-time becomes seconds since 1970 through the calendar's day count.
 * SIM_FormatTimeMs writes milliseconds as a clock reading for messages.
 */
#include "sim/duration.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <iterator>
#include <limits>

#include "kernel/calendar.h"

namespace {
// A suffix a duration may carry and the milliseconds one of it stands for; the suffix must match
// exactly, so "m" or "sec" are refused.
struct Unit {
  const char* name;
  uint64_t ms;
};
constexpr Unit kUnits[] = {{"ms", 1}, {"s", 1000}, {"min", 60000}, {"h", 3600000}, {"d", 86400000}};
}  // namespace

std::optional<uint64_t> SIM_ParseDurationMs(const std::string& text) {
  size_t i = 0;
  uint64_t value = 0;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) != 0) {
    const auto digit = static_cast<uint64_t>(text[i] - '0');
    // Stops before value * 10 + digit could pass the uint64 maximum, so a long run of digits gives
    // nullopt instead of wrapping.
    if (value > (std::numeric_limits<uint64_t>::max() - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
    ++i;
  }
  if (i == 0) return std::nullopt;
  // Everything after the digits must be one unit on its own: "1.5s" leaves ".5s" and "5" leaves
  // "", and neither matches.
  const std::string unit = text.substr(i);
  for (const Unit& u : kUnits) {
    if (unit != u.name) continue;
    if (value > std::numeric_limits<uint64_t>::max() / u.ms) return std::nullopt;
    return value * u.ms;
  }
  return std::nullopt;
}

std::string SIM_CheckDuration(const std::string& text, uint64_t longestMs, const std::string& hint) {
  const auto ms = SIM_ParseDurationMs(text);
  if (ms && *ms <= longestMs) return {};
  // A number with a known unit that fails to parse has only overflowed.
  const size_t digits = text.find_first_not_of("0123456789");
  const bool wellFormed = digits > 0 && digits != std::string::npos &&
                          std::any_of(std::begin(kUnits), std::end(kUnits),
                                      [&](const Unit& u) { return text.substr(digits) == u.name; });
  if (ms || wellFormed) return "duration '" + text + "' is longer than " + SIM_FormatDays(longestMs);
  return "bad duration '" + text + "'" + (hint.empty() ? "" : " " + hint);
}

std::string SIM_FormatDays(uint64_t ms) { return std::to_string(ms / 86400000) + " days"; }

std::optional<int64_t> SIM_ParseLocalClock(const std::string& text) {
  unsigned year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  int consumed = 0;
  // The first %n records the end after the minutes, and the second overwrites it only when seconds
  // follow; comparing it with the length then refuses trailing text such as "08:00:".
  const int fields = std::sscanf(text.c_str(), "%4u-%2u-%2uT%2u:%2u%n:%2u%n", &year, &month, &day, &hour,
                                 &minute, &consumed, &second, &consumed);
  if (fields < 5 || static_cast<size_t>(consumed) != text.size()) return std::nullopt;
  if (year < 1970 || year > 2099 || month < 1 || month > 12 || day < 1 || hour > 23 || minute > 59 ||
      second > 59)
    return std::nullopt;
  DateTime date{
      static_cast<uint16_t>(year), static_cast<uint8_t>(month), static_cast<uint8_t>(day), 0, 0, 0, 0};
  DateTime check{};
  CAL_DaysToDate(CAL_DateToDays(&date), &check);
  if (check.day != day || check.month != month) return std::nullopt;  // 31 April and the like
  return int64_t{CAL_DateToDays(&date)} * 86400 + hour * 3600 + minute * 60 + second;
}

std::string SIM_FormatTimeMs(uint64_t ms) {
  char text[48];
  std::snprintf(text, sizeof text, "%02llu:%02llu:%02llu.%03llu",
                static_cast<unsigned long long>(ms / 3600000),
                static_cast<unsigned long long>(ms / 60000 % 60),
                static_cast<unsigned long long>(ms / 1000 % 60), static_cast<unsigned long long>(ms % 1000));
  return text;
}
