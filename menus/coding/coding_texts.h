// Texts of the coding screens: the groups and the descriptions of the
// well-known addresses of coding level 1.
#pragma once

#include <cstdint>

#include "gui/core/text.h"

struct CodingGroupRow {
  TextId text;
  uint8_t group;  // 0: the basic-setting row
  bool (*visible)();
};

constexpr uint8_t kCodingGroupRows = 7;
constexpr uint8_t kCodingBasicSettingRow = 6;
extern const CodingGroupRow kCodingGroupTable[kCodingGroupRows];

// Title of a group's coding screen.
TextId CP_GroupTitle(uint8_t group);
// Description of `address` in `group`; TEXT_NONE when there is none.
TextId CP_Description(uint8_t group, uint8_t address);
