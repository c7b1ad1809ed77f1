// The holiday editor's day rules: today <= departure < return <=
// departure + 365, kept by every key; a key that would break them changes
// nothing.
#include "menus/holiday_party_economy/holiday_days.h"

#include <gtest/gtest.h>

namespace {

// Fixed day number used as today; every case gives its days as offsets from it.
constexpr uint16_t T = 20432;  // 2025-12-10, "today" of the cases

enum class Key { DepartureLater, DepartureEarlier, ReturnLater, ReturnEarlier };

// Turns a Key into its HD_ call, so the cases can list keys as data, and passes on the call's
// changed flag.
bool press(Key key, HolidayDays* d) {
  switch (key) {
    case Key::DepartureLater:
      return HD_DepartureLater(d);
    case Key::DepartureEarlier:
      return HD_DepartureEarlier(d);
    case Key::ReturnLater:
      return HD_ReturnLater(d);
    case Key::ReturnEarlier:
      return HD_ReturnEarlier(d);
  }
  // Gives the function a value on every path, since the switch has no default.
  return false;
}

// Each case presses one key on {today, departure, back}. From {T, T+4, T+5}, DepartureLater moves
// the departure to T+5, equal to the return, so the return is pushed to T+6. From {T, T+10,
// T+375}, DepartureEarlier gives T+9 and pulls the return to T+374, so the span stays at 365 days.
TEST(HolidayDays, OneKeyPress) {
  const struct {
    const char* what;
    HolidayDays before;
    Key key;
    uint16_t departure;
    uint16_t back;
  } cases[] = {
      {"departure later", {T, T, T + 5}, Key::DepartureLater, T + 1, T + 5},
      {"departure onto the return pushes it", {T, T + 4, T + 5}, Key::DepartureLater, T + 5, T + 6},
      {"departure earlier", {T, T + 3, T + 5}, Key::DepartureEarlier, T + 2, T + 5},
      {"departure stops at today", {T, T, T + 5}, Key::DepartureEarlier, T, T + 5},
      {"departure earlier keeps the span", {T, T + 10, T + 375}, Key::DepartureEarlier, T + 9, T + 374},
      {"a past departure stays", {T, T - 3, T + 2}, Key::DepartureEarlier, T - 3, T + 2},
      {"return later", {T, T, T + 1}, Key::ReturnLater, T, T + 2},
      {"return stops 365 days on", {T, T, T + 365}, Key::ReturnLater, T, T + 365},
      {"return earlier", {T, T, T + 5}, Key::ReturnEarlier, T, T + 4},
      {"return onto the departure pushes it back", {T, T + 3, T + 4}, Key::ReturnEarlier, T + 2, T + 3},
      {"return stops the day after today", {T, T, T + 1}, Key::ReturnEarlier, T, T + 1},
      {"departure at the last day",
       {T, kHolidayLastDay - 1, kHolidayLastDay},
       Key::DepartureLater,
       kHolidayLastDay - 1,
       kHolidayLastDay},
      {"return at the last day",
       {T, kHolidayLastDay - 2, kHolidayLastDay},
       Key::ReturnLater,
       kHolidayLastDay - 2,
       kHolidayLastDay},
  };
  for (const auto& c : cases) {
    HolidayDays d = c.before;
    const bool changed = press(c.key, &d);
    EXPECT_EQ(d.departure, c.departure) << c.what;
    EXPECT_EQ(d.back, c.back) << c.what;
    // The returned flag must match whether a day actually moved, so a key blocked at a limit
    // reports false.
    EXPECT_EQ(changed, d.departure != c.before.departure || d.back != c.before.back) << c.what;
    EXPECT_EQ(d.today, T) << c.what;
  }
}

// Holding a key runs into the limits and stays there.
TEST(HolidayDays, HeldKeysStopAtTheLimits) {
  // With no stored holiday, the departure loads as today and the return as tomorrow.
  HolidayDays d = HD_Load(T, false, 0, false, 0);
  // 1000 presses is far past the 365-day span, so the loop ends pinned at the limit.
  for (int i = 0; i < 1000; ++i) HD_ReturnLater(&d);
  EXPECT_EQ(d.back, T + kHolidayMaxSpan);
  for (int i = 0; i < 1000; ++i) HD_DepartureEarlier(&d);
  EXPECT_EQ(d.departure, T);
  // Return presses stop at the day after today and never push the departure below today.
  for (int i = 0; i < 1000; ++i) HD_ReturnEarlier(&d);
  EXPECT_EQ(d.departure, T);
  EXPECT_EQ(d.back, T + 1);
  // 70000 presses exceed the uint16_t day range, so the departure climbs and carries the return
  // along until the return sits on kHolidayLastDay.
  for (int i = 0; i < 70000; ++i) HD_DepartureLater(&d);
  EXPECT_EQ(d.departure, kHolidayLastDay - 1);
  EXPECT_EQ(d.back, kHolidayLastDay);
  // Seconds of the last days still fit the controller's 32 bits.
  EXPECT_LE(uint64_t{d.departure} * 86400 + 86399, UINT32_MAX);
  EXPECT_LE(uint64_t{d.back} * 86400, UINT32_MAX);
}

// When the departure is not set, both stored days are ignored; a missing return, or one not after
// the departure, becomes the day after the departure.
TEST(HolidayDays, LoadedDays) {
  const struct {
    const char* what;
    bool set;
    uint16_t departure;
    bool returnSet;
    uint16_t back;
    HolidayDays loaded;
  } cases[] = {
      {"no holiday: today and tomorrow", false, T + 7, true, T + 9, {T, T, T + 1}},
      {"stored holiday", true, T + 7, true, T + 9, {T, T + 7, T + 9}},
      {"return no date", true, T + 7, false, 0, {T, T + 7, T + 8}},
      {"return before the departure", true, T + 7, true, T + 2, {T, T + 7, T + 8}},
      {"return on the departure", true, T + 7, true, T + 7, {T, T + 7, T + 8}},
  };
  for (const auto& c : cases) {
    const HolidayDays d = HD_Load(T, c.set, c.departure, c.returnSet, c.back);
    EXPECT_EQ(d.today, c.loaded.today) << c.what;
    EXPECT_EQ(d.departure, c.loaded.departure) << c.what;
    EXPECT_EQ(d.back, c.loaded.back) << c.what;
  }
}

}  // namespace
