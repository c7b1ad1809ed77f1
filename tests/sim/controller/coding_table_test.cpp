// The controller's coding table: its data file, browsing with wrap, the
// values it refuses, the reset, and the telegrams that reach it.
#include "sim/controller/coding_table.h"

#include <gtest/gtest.h>

namespace {

using simctl::CodingEntry;
using simctl::CodingTable;

// entry sets the current value equal to the basic value, and the step defaults to 1.
CodingEntry entry(uint8_t level, uint8_t group, uint8_t address, int16_t basic, int16_t minimum,
                  int16_t maximum, int16_t step = 1) {
  CodingEntry e;
  e.level = level;
  e.group = group;
  e.address = address;
  e.value = e.basic = basic;
  e.minimum = minimum;
  e.maximum = maximum;
  e.step = step;
  return e;
}

// Three level-1 entries in group 1 sit at 0x01, 0x07 and 0x34. One level-2 entry sits at 0x0D with
// step 5. That is small enough to trace browsing and step rules by hand.
CodingTable smallTable() {
  return CodingTable({entry(1, 1, 0x01, 1, 1, 2), entry(1, 1, 0x07, 0, 0, 16), entry(1, 1, 0x34, 0, 0, 1),
                      entry(2, 1, 0x0D, 20, 0, 60, 5)});
}

TEST(CodingTable, TheDataFileHoldsBothLevelsWithSoundEntries) {
  const auto& entries = simctl::CODING_DataFileTable();
  ASSERT_FALSE(entries.empty());
  CodingTable table;
  // A default-built table is checked only through browse and find. Browsing upward from address 0
  // gives a group's first entry if the group has one.
  for (uint8_t group : {1, 2, 3, 4, 5, 9}) EXPECT_NE(table.browse(1, group, 0, true), nullptr) << int(group);
  EXPECT_NE(table.browse(2, 1, 0, true), nullptr);
  ASSERT_NE(table.find(1, 1, 0x07), nullptr);
  EXPECT_EQ(table.find(1, 3, 0x07), nullptr);
}

TEST(CodingTable, MalformedTablesAreRefusedWithTheirReason) {
  // Each table breaks one rule: basic 5 above maximum 4, basic 3 off step 2, value 11 above
  // maximum 10, no maximum, and address 1 given twice.
  const char* cases[] = {
      "coding: [{level: 1, group: 1, addresses: [{address: 1, basic: 5, minimum: 0, maximum: 4}]}]",
      "coding: [{level: 1, group: 1, addresses: [{address: 1, basic: 3, minimum: 0, maximum: 10, step: 2}]}]",
      "coding: [{level: 1, group: 1, addresses: [{address: 1, basic: 0, value: 11, minimum: 0, maximum: "
      "10}]}]",
      "coding: [{level: 1, group: 1, addresses: [{address: 1, basic: 0, minimum: 0}]}]",
      "coding: [{level: 1, group: 1, addresses: [{address: 1, basic: 0, minimum: 0, maximum: 1},"
      " {address: 1, basic: 0, minimum: 0, maximum: 1}]}]",
  };
  for (const char* yaml : cases) {
    std::vector<CodingEntry> out;
    std::string error;
    EXPECT_FALSE(simctl::CODING_Parse(yaml, &out, &error)) << yaml;
    EXPECT_FALSE(error.empty()) << yaml;
    // A refused table leaves out empty, so no part of a bad table is kept.
    EXPECT_TRUE(out.empty()) << yaml;
  }
}

TEST(CodingTable, BrowsingAnswersTheNearestAddressInTheDirectionAndWraps) {
  const CodingTable table = smallTable();
  struct Case {
    uint8_t address;
    bool upward;
    uint8_t answered;
  };
  // Trace: upward from 0x07 answers 0x07 itself, and from 0x02 it answers 0x07. Upward from 0x35
  // or 0xFF runs past 0x34 and wraps to 0x01. Downward from 0x00 wraps to 0x34, from 0x06 it
  // answers 0x01, and from 0x33 it answers 0x07.
  const Case cases[] = {{0x07, true, 0x07},  {0x02, true, 0x07},  {0x35, true, 0x01}, {0xFF, true, 0x01},
                        {0x00, false, 0x34}, {0x06, false, 0x01}, {0x33, false, 0x07}};
  for (const Case& c : cases) {
    const CodingEntry* e = table.browse(1, 1, c.address, c.upward);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->address, c.answered) << int(c.address) << (c.upward ? " up" : " down");
  }
  // Group 9 has no entries in smallTable, so browsing it answers nullptr.
  EXPECT_EQ(table.browse(1, 9, 0, true), nullptr);
}

TEST(CodingTable, ValuesOutsideTheLimitsOffTheStepOrOfALockedLevel2AreRefused) {
  CodingTable table = smallTable();
  // 17 is above the maximum of 16, -1 is below the minimum of 0, and 0x08 has no entry. The
  // level-2 value 25 is on the step but refused while locked. Once unlocked, 23 is off step 5 and
  // 25 is accepted.
  EXPECT_FALSE(table.write(1, 1, 0x07, 17));
  EXPECT_FALSE(table.write(1, 1, 0x07, -1));
  EXPECT_FALSE(table.write(1, 1, 0x08, 1));
  EXPECT_TRUE(table.write(1, 1, 0x07, 16));
  EXPECT_EQ(table.find(1, 1, 0x07)->value, 16);
  EXPECT_FALSE(table.write(2, 1, 0x0D, 25));
  table.level2Unlocked = true;
  EXPECT_FALSE(table.write(2, 1, 0x0D, 23));
  EXPECT_TRUE(table.write(2, 1, 0x0D, 25));
}

TEST(CodingTable, TheResetReturnsLevel2OnlyWhileItIsUnlocked) {
  CodingTable table = smallTable();
  table.level2Unlocked = true;
  ASSERT_TRUE(table.write(2, 1, 0x0D, 40));
  ASSERT_TRUE(table.write(1, 1, 0x07, 9));
  table.level2Unlocked = false;
  // A locked reset restores only level 1: 0x07 goes back to 0 and 0x0D keeps 40. Unlocked, 0x0D
  // returns to its basic value of 20.
  table.resetToBasic();
  EXPECT_EQ(table.find(1, 1, 0x07)->value, 0);
  EXPECT_EQ(table.find(2, 1, 0x0D)->value, 40);
  table.level2Unlocked = true;
  table.resetToBasic();
  EXPECT_EQ(table.find(2, 1, 0x0D)->value, 20);
}

TEST(CodingTable, TelegramsReadWriteAndAnswerTheRecord) {
  CodingTable table = smallTable();
  bool applied = true;
  // Read downward from 00 in level 1, group 1: the last address answers.
  ASSERT_TRUE(simctl::CODING_Apply(table, {20, 0x70, 1, 0xE6, 0x11, 0x00, 0, 0, 0xFF}, &applied));
  EXPECT_FALSE(applied);
  EXPECT_EQ(table.record()[1], 0x34);
  // Write 16 to 07; the record carries the value and the limits, low byte first.
  ASSERT_TRUE(simctl::CODING_Apply(table, {20, 0x70, 1, 0xE4, 0x11, 0x07, 16, 0, 1}, &applied));
  EXPECT_TRUE(applied);
  // The record holds the address in byte 1, then the value, minimum and maximum, each as two
  // bytes, low byte first: 16, 0 and 16 here.
  const simctl::Bytes record = table.record();
  EXPECT_EQ(record[1], 0x07);
  EXPECT_EQ(record[2] | (record[3] << 8), 16);
  EXPECT_EQ(record[4] | (record[5] << 8), 0);
  EXPECT_EQ(record[6] | (record[7] << 8), 16);
  // A refused write leaves the value and answers it.
  ASSERT_TRUE(simctl::CODING_Apply(table, {20, 0x70, 1, 0xE4, 0x11, 0x07, 0x20, 0, 1}, &applied));
  EXPECT_FALSE(applied);
  EXPECT_EQ(table.record()[2], 16);
  // Reset with 2; other telegrams are not the coding's.
  ASSERT_TRUE(simctl::CODING_Apply(table, {20, 0x08, 1, 0xE5, 2, 0, 0, 0, 0}, &applied));
  EXPECT_EQ(table.find(1, 1, 0x07)->value, 0);
  // Apply returns false for telegrams that are not the coding's: a reset byte of 1, and action
  // 231.
  EXPECT_FALSE(simctl::CODING_Apply(table, {20, 0x08, 1, 0xE5, 1, 0, 0, 0, 0}, &applied));
  EXPECT_FALSE(simctl::CODING_Apply(table, {20, 0x08, 1, 231, 0, 0, 0, 0, 0}, &applied));
}

}  // namespace
