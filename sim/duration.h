// Durations as scenario files and options write them: "250ms", "5s", "2min", "24h".
#pragma once

#include <cstdint>
#include <optional>
#include <string>

std::optional<uint64_t> SIM_ParseDurationMs(const std::string& text);
// The longest delay, hold or timeout a scenario step may ask for: no real
// scenario needs more, and a slip beyond it would keep the unit busy for good.
constexpr uint64_t kLongestStepMs = uint64_t{400} * 86400000;
// "2026-12-10T08:00" or "2026-12-10T08:00:30" as local seconds since 1970
// (years 1970..2099; dates that do not exist are refused).
std::optional<int64_t> SIM_ParseLocalClock(const std::string& text);
// The unit's local time at start when nothing else sets it: runs are
// repeatable, whatever the day.
constexpr const char* kDefaultClock = "2026-12-10T08:00";
// "1h 02min 03.250s" style, for messages.
std::string SIM_FormatTimeMs(uint64_t ms);
