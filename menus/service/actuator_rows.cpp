#include "menus/service/actuator_rows.h"

namespace {

constexpr TextId kOn = 76;  // "Ein"

constexpr ActuatorRow kRows[kActuatorRowCount] = {
    {.label = 112, .state = kOn, .code = 2},     // "Grundlast"
    {.label = 52, .state = kOn, .code = 0xC2},   // "Brenner 1.Stufe"
    {.label = 276, .state = kOn, .code = 3},     // "Volllast"
    {.label = 51, .state = kOn, .code = 0xC3},   // "Brenner 1.+2.Stufe"
    {.label = 136, .state = kOn, .code = 4},     // "Interne Pumpe"
    {.label = 275, .state = 126, .code = 5},     // "Ventil", "Heizung"
    {.label = 275, .state = 172, .code = 6},     // "Ventil", "Mitte"
    {.label = 275, .state = 253, .code = 7},     // "Ventil", "Speicher"
    {.label = 125, .state = kOn, .code = 0x28},  // "Heizpumpe M2"
    {.label = 169, .state = 23, .code = 0x29},   // "Mischer", "Auf"
    {.label = 169, .state = 310, .code = 0x2A},  // "Mischer", "Zu"
    {.label = 25, .state = kOn, .code = 11},     // "Ausgang Intern"
    {.label = 124, .state = kOn, .code = 12},    // "Heizpumpe A1"
    {.label = 250, .state = kOn, .code = 13},    // "Speicherladepumpe"
    {.label = 309, .state = kOn, .code = 14},    // "Zirkulationspumpe"
    {.label = 223, .state = kOn, .code = 15},    // "Sammelstörung"
    {.label = 238, .state = kOn, .code = 0xC4},  // "Solarpumpe"
    {.label = 240, .state = kOn, .code = 0xC5},  // "Solarpumpe Min."
    {.label = 239, .state = kOn, .code = 0xC6},  // "Solarpumpe Max."
};

// Codes with bit 6 or 7 and a low half of 2..6 are the staged burner and the
// solar pump; their rows are not in code order.
constexpr uint8_t kHighCodeRows[] = {1, 3, 16, 17, 18};
constexpr uint8_t kHighCodeBits = 0xC0;
constexpr uint8_t kFirstCode = 2;
constexpr uint8_t kLastHighCode = 6;

}  // namespace

const ActuatorRow& ACT_Row(uint8_t row) { return kRows[row < kActuatorRowCount ? row : 0]; }

uint8_t ACT_RowOfListByte(uint8_t listByte) {
  const uint8_t low = listByte & 0x0F;
  if ((listByte & kHighCodeBits) != 0 && low >= kFirstCode && low <= kLastHighCode)
    return kHighCodeRows[low - kFirstCode];
  if (low < kFirstCode) return kNoActuatorRow;
  // Low half 2 is the base load (row 0), 3 the full load (row 2); from 4 on
  // the low half is the row.
  if (low == 2) return 0;
  if (low == 3) return 2;
  return low;
}

bool ACT_RowListed(const uint8_t* list, uint8_t size, uint8_t row) {
  for (uint8_t i = 0; i < size && list[i] != 0; ++i)
    if (ACT_RowOfListByte(list[i]) == row) return true;
  return false;
}
