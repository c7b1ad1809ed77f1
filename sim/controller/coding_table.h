// The controller's coding addresses (levels 1 and 2): the table of its
// data file (sim/controller/data/coding.yaml, compiled in), the values it
// holds now, and how it answers the unit's coding requests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace simctl {

using Bytes = std::vector<uint8_t>;

struct CodingEntry {
  uint8_t level = 0;
  uint8_t group = 0;
  uint8_t address = 0;
  int16_t value = 0;
  int16_t basic = 0;  // basic setting
  int16_t minimum = 0;
  int16_t maximum = 0;
  int16_t step = 1;
  std::string description;
};

// Parses a coding table; false with `error` set for a malformed one or an
// entry whose values do not fit its own limits and step.
bool CODING_Parse(const std::string& yamlText, std::vector<CodingEntry>* out, std::string* error);
// The table of the data file, parsed once.
const std::vector<CodingEntry>& CODING_DataFileTable();
// True when a value lies within the entry's limits and on its step.
bool CODING_Fits(const CodingEntry& entry, int16_t value);

class CodingTable {
 public:
  CodingTable();
  explicit CodingTable(std::vector<CodingEntry> entries);

  // The entry a browse request answers: the address itself when it exists
  // in the level's group, else the nearest one in the browse direction,
  // wrapping past FF and 00; nullptr for a group without addresses.
  const CodingEntry* browse(uint8_t level, uint8_t group, uint8_t address, bool upward) const;
  CodingEntry* find(uint8_t level, uint8_t group, uint8_t address);
  const CodingEntry* find(uint8_t level, uint8_t group, uint8_t address) const;
  // Applies a value; false when it is refused (no such address, outside
  // the limits, off the step, or level 2 while it is locked).
  bool write(uint8_t level, uint8_t group, uint8_t address, int16_t value);
  // Level 1 back to the basic settings, and level 2 while it is unlocked.
  void resetToBasic();

  // The record of the coding request answered last (job 14 data).
  Bytes record() const;
  void select(const CodingEntry* entry);

  bool level2Unlocked = false;

 private:
  std::vector<CodingEntry> entries_;
  int selected_ = -1;
};

// Handles a coding telegram (commands 0xE6 read, 0xE4 write, 0xE5 with 2
// reset). False for any other telegram; `applied` tells whether a value
// changed hands.
bool CODING_Apply(CodingTable& table, const Bytes& telegram, bool* applied);

}  // namespace simctl
