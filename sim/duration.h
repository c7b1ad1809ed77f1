// Durations as scenario files and options write them: "250ms", "5s", "2min", "24h".
#pragma once

#include <cstdint>
#include <optional>
#include <string>

std::optional<uint64_t> SIM_ParseDurationMs(const std::string& text);
// The longest delay, hold or timeout a scenario step may ask for: no real
// scenario needs more, and a slip beyond it would keep the unit busy for good.
constexpr uint64_t kLongestStepMs = uint64_t{400} * 86400000;
// The longest a whole run (--run-for, --soak) may take in virtual time: the
// same bound, so that every duration a user writes has one limit.
constexpr uint64_t kLongestRunMs = kLongestStepMs;
// "" when `text` is a duration of at most `longestMs`; otherwise the error:
// "duration '99999999h' is longer than 400 days" (also for one too long to
// count) or "bad duration '5q'" followed by a blank and `hint`.
std::string SIM_CheckDuration(const std::string& text, uint64_t longestMs, const std::string& hint);
// "400 days"
std::string SIM_FormatDays(uint64_t ms);
// "2026-12-10T08:00" or "2026-12-10T08:00:30" as local seconds since 1970
// (years 1970..2099; dates that do not exist are refused).
std::optional<int64_t> SIM_ParseLocalClock(const std::string& text);
// The unit's local time at start when nothing else sets it: runs are
// repeatable, whatever the day.
constexpr const char* kDefaultClock = "2026-12-10T08:00";
// "1h 02min 03.250s" style, for messages.
std::string SIM_FormatTimeMs(uint64_t ms);
