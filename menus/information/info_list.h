// The information and diagnosis lists as tables: each row has its label, the
// value it shows at the right (kind and place in the data image), the rule
// that shows it and, for group rows, the show menu that lists the group.
// One mechanism draws, refreshes and navigates every list and show menu.
#pragma once

#include <cstddef>
#include <cstdint>

#include "data/data_image.h"
#include "gui/core/text.h"
#include "kernel/hsm.h"
#include "menus/framework/menu_list_menu.h"

enum class InfoKind : uint8_t {
  Label,           // label only
  Group,           // "♭": opens the group's show menu
  Measured,        // half degrees, unsigned, with a sensor-fault bit (extra)
  MeasuredSigned,  // the same, signed
  Setpoint,        // whole degrees Celsius
  Slope,           // tenths
  Level,           // signed kelvin
  OnOff,
  Mixer,  // field: opening, extra: closing
  Hours,
  Count,
  Percent,
  EnergyTotal,  // kWh
  CodePlug,     // four hexadecimal digits
  DateLong,     // the unit's clock
  DateShort,    // seconds since 1970 in the field, nothing when 0
  Time,         // the unit's clock
  Program,      // operating program of the circuit
  Status,       // operating status of the circuit
  DayGroup,     // day group of today's time program (field.byte: program)
  DayBar,       // today's switching times (field.byte: program)
  ShortQuery,   // a row of the short query (field.byte = row index)
};

struct InfoValue {
  InfoKind kind = InfoKind::Label;
  DatField field{};
  DatField extra{};
};

struct InfoGroup;

struct InfoRow {
  TextId label = TEXT_NONE;
  InfoValue value{};
  bool (*visible)() = nullptr;       // nullptr: always shown
  const InfoGroup* group = nullptr;  // group rows: the rows of the show menu
  StateHandler target = nullptr;     // rows that open a list of their own
  TextId (*labelFor)() = nullptr;    // a label that depends on the plant
  uint8_t help = 0;                  // 0: the list's topic
};

// A group: what the list's show menu lists when its row is opened.
struct InfoGroup {
  TextId title;
  const InfoRow* rows;
  uint8_t count;
  uint8_t circuit = 0;  // 0: the list's circuit
};

enum InfoListFlags : uint8_t {
  kInfoExpert = 1,         // keeps the long idle time-out while shown
  kInfoSideKeysOpen = 2,   // left and right open rows like OK (information trees)
  kInfoReenterOnTick = 4,  // the periodic refresh re-enters the list
  kInfoNoCursor = 8,       // rows are no targets: no cursor bar
  kInfoDiagnosis = 16,     // a list of the diagnosis
};

struct InfoListDef {
  TextId title;
  const InfoRow* rows;
  uint8_t count;
  StateHandler self;
  StateHandler back;  // Back goes there with parameter 4
  StateHandler show;  // the show menu of the list's groups
  uint8_t help;       // help topic; 0: none of its own
  uint8_t circuit;    // 0, or the circuit whose record the rows read
  uint8_t flags;
  ListMenuMemory* memory;
  void (*drawTitle)() = nullptr;  // nullptr: the title text (with the circuit label)
};

// The handler body of a list state and of a show menu state; `list` is the
// list the show menu belongs to.
StateResult InfoList_Handle(Hsm* me, const Event* e, const InfoListDef* def);
StateResult InfoShow_Handle(Hsm* me, const Event* e, const InfoListDef* list);

// Value constructors for the tables.
constexpr InfoValue Info_Of(InfoKind kind, DatField field = {}, DatField extra = {}) {
  return {kind, field, extra};
}
constexpr InfoValue Info_Group() { return {InfoKind::Group, {}, {}}; }
constexpr InfoValue Info_OnOff(DatField f) { return {InfoKind::OnOff, f, {}}; }
constexpr InfoValue Info_Measured(DatField f, DatField fault) { return {InfoKind::Measured, f, fault}; }
// Time program rows: the program (0 heating, 1 hot water, 2 circulation) in field.byte.
constexpr InfoValue Info_Program(InfoKind kind, uint8_t program) {
  return {kind, DatField{DatBlock::Local, program, 0, 0}, {}};
}
template <size_t N>
constexpr uint8_t Info_Count(const InfoRow (&)[N]) {
  return static_cast<uint8_t>(N);
}

// The circuit whose record the shown rows read (1 or 2), and the flags of
// the list they belong to.
uint8_t Info_Circuit();
uint8_t Info_ListFlags();
// The text of a row's value; empty for label and group rows.
void Info_FormatValue(const InfoValue& value, uint8_t circuit, char* out, int size);
// Draws a row: label left, value right.
void Info_DrawRow(const InfoRow& row, uint8_t circuit, const GUI_Rect& r);

// Today's switching-time bar of the circuit's program in a show menu row.
void Info_DrawDayBar(uint8_t circuit, uint8_t program, const GUI_Rect& r);
