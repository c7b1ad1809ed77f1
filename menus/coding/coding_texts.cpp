/*
 * Holds the rows of the coding group menu and the descriptions of known level-1 addresses, with
 * two lookups that scan these tables in order. Each group row carries a visibility predicate, or
 * nullptr, for the hot-water storage, the solar plant or a heating circuit. Each description is
 * keyed by address and carries a group bitmask, so one entry serves several groups.
 */
#include "menus/coding/coding_texts.h"

#include "data/dis_jobs.h"
#include "menus/framework/menu_conditions.h"

namespace {

bool hotWaterStorage() { return DAT_Flag(df::HotWaterStorage) != 0; }
bool circuit1() { return DIS_CircuitPresent(1); }
bool circuit2() { return DIS_CircuitPresent(2); }

// Circuits 1 and 2 share their descriptions.
struct Description {
  // kCircuits sets bits 4 and 5, so one entry matches both heating-circuit groups.
  uint16_t groups;  // bit n: group n
  uint8_t address;
  TextId text;
};

// Groups of 16 and above get an empty mask, so they match no description instead of shifting past
// 16 bits.
constexpr uint16_t bit(uint8_t group) { return group < 16 ? static_cast<uint16_t>(1u << group) : 0; }
constexpr uint16_t kBoiler = bit(1);
constexpr uint16_t kHotWater = bit(2);
constexpr uint16_t kGeneral = bit(3);
constexpr uint16_t kCircuits = bit(4) | bit(5);
constexpr uint16_t kSolar = bit(9);

// There are 40 entries, and the first one that matches both address and group wins.
constexpr Description kDescriptions[] = {
    {kBoiler, 0x01, 77},    {kBoiler, 0x07, 148},   {kBoiler, 0x21, 292},   {kBoiler, 0x23, 294},
    {kBoiler, 0x24, 258},   {kBoiler, 0x2F, 37},    {kBoiler, 0x32, 90},    {kBoiler, 0x34, 89},
    {kHotWater, 0x67, 288}, {kHotWater, 0x73, 100}, {kGeneral, 0x00, 21},   {kGeneral, 0x51, 102},
    {kGeneral, 0x77, 266},  {kGeneral, 0x7F, 78},   {kGeneral, 0x8F, 34},   {kGeneral, 0x91, 88},
    {kGeneral, 0x9B, 280},  {kCircuits, 0xA2, 290}, {kCircuits, 0xA5, 246}, {kCircuits, 0xA6, 245},
    {kCircuits, 0xA7, 171}, {kCircuits, 0xA9, 204}, {kCircuits, 0xB0, 298}, {kCircuits, 0xB5, 247},
    {kCircuits, 0xC5, 278}, {kCircuits, 0xC6, 277}, {kCircuits, 0xD5, 42},  {kCircuits, 0xE6, 165},
    {kCircuits, 0xE7, 168}, {kCircuits, 0xF0, 85},  {kCircuits, 0xF1, 198}, {kCircuits, 0xF5, 203},
    {kCircuits, 0xF6, 202}, {kCircuits, 0xF7, 39},  {kCircuits, 0xF8, 80},  {kCircuits, 0xF9, 84},
    {kCircuits, 0xFA, 300}, {kSolar, 0x08, 251},    {kSolar, 0x0A, 257},    {kSolar, 0x0F, 185},
};

}  // namespace

// The group-0 row at index 6 (kCodingBasicSettingRow) is the basic-setting entry.
const CodingGroupRow kCodingGroupTable[kCodingGroupRows] = {
    {.text = 15, .group = 3, .visible = nullptr},            // "Allgemein"
    {.text = 147, .group = 1, .visible = nullptr},           // "Kessel"
    {.text = 285, .group = 2, .visible = &hotWaterStorage},  // "Warmwasser"
    {.text = 235, .group = 9, .visible = &MF_SolarPlant},    // "Solar"
    {.text = 116, .group = 4, .visible = &circuit1},         // "Heizkreis 1"
    {.text = 117, .group = 5, .visible = &circuit2},         // "Heizkreis 2"
    {.text = 111, .group = 0, .visible = nullptr},           // "Grundeinstellung"
};

TextId CP_GroupTitle(uint8_t group) {
  for (const CodingGroupRow& row : kCodingGroupTable)
    if (row.group == group && group != 0) return row.text;
  return TEXT_NONE;
}

TextId CP_Description(uint8_t group, uint8_t address) {
  for (const Description& d : kDescriptions)
    if (d.address == address && (d.groups & bit(group)) != 0) return d.text;
  return TEXT_NONE;
}
