// Which rows of the actuator test a controller's actuator list offers.
#include "menus/service/actuator_rows.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> visibleRows(std::vector<uint8_t> list) {
  std::vector<int> rows;
  for (uint8_t row = 0; row < kActuatorRowCount; ++row)
    if (ACT_RowListed(list.data(), static_cast<uint8_t>(list.size()), row)) rows.push_back(row);
  return rows;
}

TEST(ActuatorRows, ListBytesChooseTheirRows) {
  const struct {
    std::vector<uint8_t> list;
    std::vector<int> rows;
  } cases[] = {
      {{}, {}},
      // Low half 2 and 3 are base and full load; from 4 on the low half is the row.
      {{0x02, 0x03, 0x04, 0x0F}, {0, 2, 4, 15}},
      {{0x28, 0x29, 0x2A}, {8, 9, 10}},  // bit 5 does not count
      // Bit 6 or 7 with a low half of 2..6: staged burner and solar pump.
      {{0xC2, 0xC3, 0xC4, 0xC5, 0xC6}, {1, 3, 16, 17, 18}},
      {{0x42, 0x86}, {1, 18}},
      // Beyond 6 the high bits make no difference.
      {{0xC7, 0x4F}, {7, 15}},
      // Low halves 0 and 1 name no actuator.
      {{0x01, 0x10, 0xC1}, {}},
      // The list ends at its first 0.
      {{0x04, 0x00, 0x05}, {4}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.list));
    EXPECT_EQ(visibleRows(c.list), c.rows);
  }
}

TEST(ActuatorRows, AListOfEveryRowsCodeShowsEveryRow) {
  std::vector<uint8_t> list;
  for (uint8_t row = 0; row < kActuatorRowCount; ++row) list.push_back(ACT_Row(row).code);
  EXPECT_EQ(visibleRows(list).size(), kActuatorRowCount);
  for (uint8_t row = 0; row < kActuatorRowCount; ++row)
    EXPECT_EQ(ACT_RowOfListByte(ACT_Row(row).code), row) << "row " << int(row);
}

TEST(ActuatorRows, OnlyTheFirst25BytesCount) {
  std::vector<uint8_t> list(30, 0x0E);
  list[25] = 0x04;
  EXPECT_EQ(visibleRows({list.begin(), list.begin() + 25}), std::vector<int>{14});
}

}  // namespace
