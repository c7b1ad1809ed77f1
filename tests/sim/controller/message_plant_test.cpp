// The controller's own message rules: when acknowledged messages come back,
// maintenance by its counters, and how cleared faults fill the history.
#include <gtest/gtest.h>

#include "kernel/calendar.h"
#include "sim/controller/plant_model.h"

namespace simctl {
namespace {

uint32_t at(uint16_t year, uint8_t month, uint8_t day, uint8_t hour, uint8_t minute = 0) {
  DateTime t{};
  t.year = year;
  t.month = month;
  t.day = day;
  return CAL_DateToDays(&t) * 86400u + hour * 3600u + minute * 60u;
}

constexpr uint8_t kAcknowledge[] = {0x55};
constexpr uint8_t kReset[] = {0xAA};

// Runs the plant's clock to `until` in steps of a minute.
void runTo(PlantModel& m, uint32_t until) {
  while (m.clock < until) m.advance(60);
}

TEST(ControllerMessages, AcknowledgedMessagesComeBackAt0700) {
  const struct {
    const char* what;
    uint32_t acknowledged;
    uint32_t reminder;
  } cases[] = {
      // 2026-12-10 is a Thursday.
      {"fault", at(2026, 12, 10, 10), at(2026, 12, 11, 7)},
      {"fault", at(2026, 12, 31, 6), at(2027, 1, 1, 7)},
      {"maintenance", at(2026, 12, 10, 10), at(2026, 12, 14, 7)},
      {"maintenance", at(2026, 12, 14, 6), at(2026, 12, 21, 7)},  // a Monday: the next one
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " " + std::to_string(c.acknowledged));
    PlantModel m;
    m.clock = c.acknowledged;
    const bool fault = std::string(c.what) == "fault";
    if (fault) {
      MSG_RaiseFault(m, {.code = 0x2A, .source = 2, .category = 2, .time = m.clock});
      ASSERT_TRUE(MSG_ApplyCommand(m, 235, kAcknowledge));
    } else {
      MSG_SetMaintenanceForced(m, true);
      ASSERT_TRUE(MSG_ApplyCommand(m, 242, kAcknowledge));
    }
    const bool& alarm = fault ? m.messages.faultAlarm : m.messages.maintenanceAlarm;
    EXPECT_FALSE(alarm);
    EXPECT_FALSE(fault ? m.injection.fault : m.injection.maintenance);
    runTo(m, c.reminder - 60);
    EXPECT_FALSE(alarm);
    runTo(m, c.reminder);
    EXPECT_TRUE(alarm);
    EXPECT_TRUE(fault ? m.injection.fault : m.injection.maintenance);
  }
}

TEST(ControllerMessages, AClearedFaultIsNotRemindedOf) {
  PlantModel m;
  m.clock = at(2026, 12, 10, 10);
  MSG_RaiseFault(m, {.code = 0x2A, .source = 2, .category = 2, .time = m.clock});
  MSG_ApplyCommand(m, 235, kAcknowledge);
  MSG_ClearFault(m, 0x2A);
  runTo(m, at(2026, 12, 11, 8));
  EXPECT_FALSE(m.messages.faultAlarm);
  EXPECT_FALSE(MSG_ApplyCommand(m, 235, kReset));  // only 0x55 acknowledges
}

TEST(ControllerMessages, MaintenanceFallsDueByItsCountersAndTheResetRestartsThem) {
  PlantModel m;
  m.clock = at(2026, 12, 10, 10);
  m.messages.intervalMonths = 1;
  m.messages.burnerHoursLimit = 2;
  m.advance(0);
  m.burner = true;
  MSG_Advance(m, 7199);
  EXPECT_FALSE(m.messages.maintenanceAlarm);
  MSG_Advance(m, 1);
  EXPECT_TRUE(m.messages.maintenanceAlarm);
  MSG_ApplyCommand(m, 242, kReset);
  EXPECT_FALSE(m.messages.maintenanceAlarm);
  EXPECT_TRUE(m.messages.maintenanceReset);
  m.burner = false;
  runTo(m, at(2027, 1, 9, 9));  // 30 days after the reset less an hour
  EXPECT_FALSE(m.messages.maintenanceAlarm);
  runTo(m, at(2027, 1, 9, 10));
  EXPECT_TRUE(m.messages.maintenanceAlarm);
  // What the unit reads: limits, the flags that show the rows, acknowledged-not-reset.
  EXPECT_EQ(m.job15[24] & 0x0F, 0x0F);
  EXPECT_EQ(m.job15[25] | (m.job15[26] << 8), 2);
  EXPECT_EQ(m.job15[27], 1);
  MSG_ApplyCommand(m, 242, kAcknowledge);
  EXPECT_NE(m.status[0] & 0x10, 0);
}

TEST(ControllerMessages, ClearedFaultsFillTheHistoryNewestFirstAndDeleteEmptiesIt) {
  PlantModel m;
  m.clock = 1000;
  for (uint8_t code = 1; code <= 11; ++code) {
    MSG_RaiseFault(m, {.code = code, .source = code, .category = 0, .time = m.clock + code});
    MSG_ClearFault(m, code);
  }
  EXPECT_EQ(m.messages.history[0].code, 11);
  EXPECT_EQ(m.messages.history[9].code, 2);  // the oldest went out
  EXPECT_EQ(m.historyB[0], 11);              // the record as the unit reads it
  EXPECT_EQ(m.historyB[1], 11);
  EXPECT_EQ(m.historyB[7] | (m.historyB[8] << 8), 1011);
  EXPECT_TRUE(MSG_ApplyCommand(m, 239, nullptr));
  for (uint8_t byte : m.historyB) ASSERT_EQ(byte, 0);
}

}  // namespace
}  // namespace simctl
