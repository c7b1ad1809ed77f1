/*
 * Keeps the controller's coding entries and answers the unit's coding telegrams. CODING_Apply
 * decodes each telegram and then either resets the table, writes a value or browses for an
 * address. Each path that finds an entry records it with select(), and record() later encodes that
 * entry for the answer. The selection is stored as an index into entries_, and no method here
 * resizes entries_, so the index stays valid for the life of the table.
 */
#include "sim/controller/coding_table.h"

namespace simctl {

namespace {

constexpr uint8_t kRead = 0xE6;
constexpr uint8_t kWrite = 0xE4;
constexpr uint8_t kReset = 0xE5;
constexpr uint8_t kResetBasicSettings = 2;
constexpr uint8_t kUpward = 1;
constexpr size_t kRecordSize = 26;

// Stores the value little-endian, low byte first, so -2 becomes FE FF.
void put16(Bytes& b, size_t at, int16_t v) {
  b[at] = static_cast<uint8_t>(static_cast<uint16_t>(v) & 0xFF);
  b[at + 1] = static_cast<uint8_t>(static_cast<uint16_t>(v) >> 8);
}

}  // namespace

// The step > 0 test comes first so a step of 0 never reaches the modulo. Example with minimum 0,
// maximum 10 and step 2: 4 fits because (4 - 0) % 2 is 0, and 5 does not. The subtraction is done
// in int, so it cannot overflow int16_t.
bool CODING_Fits(const CodingEntry& e, int16_t value) {
  return value >= e.minimum && value <= e.maximum && e.step > 0 && (value - e.minimum) % e.step == 0;
}

// The default table copies the compiled-in data-file table, so writes change only this instance.
CodingTable::CodingTable() : entries_(CODING_DataFileTable()) {}
CodingTable::CodingTable(std::vector<CodingEntry> entries) : entries_(std::move(entries)) {}

// This is a linear search. The parser rejects duplicate addresses, so a data-file table has at
// most one match.
const CodingEntry* CodingTable::find(uint8_t level, uint8_t group, uint8_t address) const {
  for (const CodingEntry& e : entries_)
    if (e.level == level && e.group == group && e.address == address) return &e;
  return nullptr;
}

// The mutable overload delegates to the const one, and the const_cast is sound because this object
// is itself non-const.
CodingEntry* CodingTable::find(uint8_t level, uint8_t group, uint8_t address) {
  return const_cast<CodingEntry*>(static_cast<const CodingTable*>(this)->find(level, group, address));
}

// Step i = 0 checks the address itself, and the uint8_t cast makes the search wrap around. Upward
// from FE with the only entry at 02, it checks FE, FF, 00 and 01, then returns 02. Because it
// tries all 256 addresses, it returns nullptr only when the group is empty.
const CodingEntry* CodingTable::browse(uint8_t level, uint8_t group, uint8_t address, bool upward) const {
  for (int i = 0; i < 256; ++i) {
    const auto at = static_cast<uint8_t>(upward ? address + i : address - i);
    if (const CodingEntry* e = find(level, group, at)) return e;
  }
  return nullptr;
}

bool CodingTable::write(uint8_t level, uint8_t group, uint8_t address, int16_t value) {
  CodingEntry* e = find(level, group, address);
  // A value outside the limits is refused before the level-2 lock is checked, and both refusals
  // leave the value unchanged.
  if (e == nullptr || !CODING_Fits(*e, value) || (level == 2 && !level2Unlocked)) return false;
  e->value = value;
  return true;
}

void CodingTable::resetToBasic() {
  // When level 2 is locked, every entry whose level is not 1 keeps its value.
  for (CodingEntry& e : entries_)
    if (e.level == 1 || level2Unlocked) e.value = e.basic;
}

void CodingTable::select(const CodingEntry* entry) {
  // The pointer must point into entries_, because the index is computed by pointer subtraction.
  selected_ = entry == nullptr ? -1 : static_cast<int>(entry - entries_.data());
}

// The record is 26 bytes. Only bytes 0 to 9 are filled, and the rest stay zero.
Bytes CodingTable::record() const {
  Bytes b(kRecordSize);
  if (selected_ < 0) {
    put16(b, 4, 1);  // limits that admit no value: nothing to edit
    return b;
  }
  const CodingEntry& e = entries_[static_cast<size_t>(selected_)];
  // The level goes in the low nibble and the group in the high nibble, the same layout
  // CODING_Apply reads from t[4]. Level 1 in group 2 gives 0x21.
  b[0] = static_cast<uint8_t>((e.group << 4) | (e.level & 0x0F));
  b[1] = e.address;
  put16(b, 2, e.value);
  put16(b, 4, e.minimum);
  put16(b, 6, e.maximum);
  put16(b, 8, e.step);
  return b;
}

bool CODING_Apply(CodingTable& table, const Bytes& t, bool* applied) {
  *applied = false;
  // Byte 8 is the browse direction, so anything shorter than 9 bytes is rejected along with other
  // job numbers.
  if (t.size() < 9 || t[0] != 20) return false;
  const uint8_t code = t[3];
  if (code == kReset) {
    if (t[4] != kResetBasicSettings) return false;
    table.resetToBasic();
    *applied = true;
    return true;
  }
  if (code != kRead && code != kWrite) return false;
  const auto level = static_cast<uint8_t>(t[4] & 0x0F);
  const auto group = static_cast<uint8_t>(t[4] >> 4);
  const uint8_t address = t[5];
  if (code == kWrite) {
    *applied = table.write(level, group, address, static_cast<int16_t>(t[6] | (t[7] << 8)));
    // The address is selected even when the write is refused, so the answer shows the unchanged
    // value and its limits. The telegram still counts as handled.
    if (const CodingEntry* e = table.find(level, group, address)) table.select(e);
    return true;
  }
  // When nothing is found, select(nullptr) clears the selection, and the record then carries the
  // empty limits.
  table.select(table.browse(level, group, address, t[8] == kUpward));
  return true;
}

}  // namespace simctl
