// The short query of the diagnosis: eight rows of six characters, each the
// data image values printed at fixed widths.
#include <cstdio>

#include "data/data_fields.h"
#include "gui/core/gui.h"
#include "menus/framework/menu_screen.h"
#include "menus/framework/menu_state.h"
#include "menus/framework/menu_states.h"
#include "menus/information/info_format.h"
#include "menus/information/info_list.h"
#include "menus/information/info_short_query.h"
#include "menus/information/information_states.h"

namespace {

// None takes no cell and prints nothing. Zero prints a fixed '0'. Flag prints '1' or '0' from one
// bit. Decimal and Hex print the field at a fixed width.
enum class Print : uint8_t { None, Decimal, Hex, Flag, Zero };

struct Piece {
  Print print;
  // The number of character cells the piece takes in its row.
  uint8_t digits;
  DatField field;
};

constexpr DatField byte15(uint8_t b) { return DAT_Byte(DatBlock::Job15, b); }
// Takes the four bits from bit 4 when high is non-zero, otherwise from bit 0.
constexpr DatField nibble15(uint8_t b, uint8_t high) { return DAT_Bits(DatBlock::Job15, b, high ? 4 : 0, 4); }
constexpr DatField bit15(uint8_t b, uint8_t bit) { return DAT_Bit(DatBlock::Job15, b, bit); }

constexpr Piece hex(uint8_t digits, DatField f) { return {Print::Hex, digits, f}; }
constexpr Piece dec(uint8_t digits, DatField f) { return {Print::Decimal, digits, f}; }
constexpr Piece flag(DatField f) { return {Print::Flag, 1, f}; }

// Rows with fewer than six pieces are value-initialised for the rest. Those entries become
// Print::None with 0 digits, so they take no cell.
constexpr uint8_t kPiecesPerRow = 6;
// The controller's diagnosis values (job 15, bytes 24 on), row by row.
constexpr Piece kRows[kShortQueryRows][kPiecesPerRow] = {
    {hex(2, byte15(24)), hex(2, byte15(25)), hex(2, byte15(26))},
    {dec(2, byte15(27)), dec(1, byte15(28)), dec(3, byte15(29))},
    {flag(bit15(30, 0)), hex(1, nibble15(31, 0)), hex(1, nibble15(31, 1)), hex(1, nibble15(32, 0)),
     hex(1, nibble15(32, 1)), hex(1, nibble15(33, 0))},
    {hex(2, byte15(34)), hex(2, byte15(35)), hex(2, byte15(36))},
    {flag(bit15(30, 1)), flag(bit15(30, 2)), {Print::Zero, 1, {}}, dec(3, byte15(37))},
    {dec(2, byte15(38)), hex(1, nibble15(39, 0)), dec(3, byte15(40))},
    {dec(1, byte15(41)), hex(1, nibble15(42, 0)), dec(1, byte15(43)), hex(1, nibble15(44, 0))},
    {hex(1, nibble15(45, 0)), hex(1, nibble15(45, 1)), hex(1, nibble15(46, 0)), hex(1, nibble15(46, 1)),
     hex(1, nibble15(47, 0)), hex(1, nibble15(47, 1))},
};

// The x of cell i is kCellsLeft + i * kCellPitch + (i / 2) * kPairGap from the row's left edge,
// which groups the cells in pairs. For example, cell 3 is at 40 + 87 + 8 = 135.
constexpr int kCellsLeft = 40;
constexpr int kCellWidth = 21;
constexpr int kCellPitch = 29;
constexpr int kPairGap = 8;

// Each list row is of kind ShortQuery and carries its row number, 0 to 7, as the byte of a Local
// field.
constexpr InfoRow kListRows[kShortQueryRows] = {
    {.value = {InfoKind::ShortQuery, DatField{DatBlock::Local, 0, 0, 0}, {}}},
    {.value = {InfoKind::ShortQuery, DatField{DatBlock::Local, 1, 0, 0}, {}}},
    {.value = {InfoKind::ShortQuery, DatField{DatBlock::Local, 2, 0, 0}, {}}},
    {.value = {InfoKind::ShortQuery, DatField{DatBlock::Local, 3, 0, 0}, {}}},
    {.value = {InfoKind::ShortQuery, DatField{DatBlock::Local, 4, 0, 0}, {}}},
    {.value = {InfoKind::ShortQuery, DatField{DatBlock::Local, 5, 0, 0}, {}}},
    {.value = {InfoKind::ShortQuery, DatField{DatBlock::Local, 6, 0, 0}, {}}},
    {.value = {InfoKind::ShortQuery, DatField{DatBlock::Local, 7, 0, 0}, {}}},
};

ListMenuMemory Memory;
constexpr InfoListDef kList{.title = 155,  // "Kurzabfrage"
                            .rows = kListRows,
                            .count = kShortQueryRows,
                            .self = &BDAK_DiagnoseKurzabfrageMenue,
                            .back = &BDM_DiagnoseMenue,
                            .show = nullptr,
                            .help = 0,
                            .circuit = 0,
                            .flags = kInfoDiagnosis | kInfoNoCursor,
                            .memory = &Memory};

}  // namespace

// Writes exactly kShortQueryCells characters and a terminator, so out must hold kShortQueryCells +
// 1. A row number out of range prints row 0.
void Info_ShortQueryText(uint8_t row, char* out) {
  uint8_t n = 0;
  for (const Piece& piece : kRows[row < kShortQueryRows ? row : 0]) {
    // A piece that would run past the last cell ends the row, and the cells left over are padded
    // with blanks. Row 2, for example, is 2 + 1 + 3 = 6 cells.
    if (n + piece.digits > kShortQueryCells) break;
    switch (piece.print) {
      case Print::None:
        // Skips the advance below; a None piece takes 0 cells in any case.
        continue;
      case Print::Zero:
        out[n] = '0';
        break;
      case Print::Flag:
        out[n] = DAT_Flag(piece.field) != 0 ? '1' : '0';
        break;
      default:
        // Writes piece.digits characters at out + n, in base 16 for Hex and base 10 for Decimal.
        Info_FormatFixed(DAT_Get(piece.field), piece.digits, piece.print == Print::Hex ? 16 : 10, out + n);
        break;
    }
    n = static_cast<uint8_t>(n + piece.digits);
  }
  while (n < kShortQueryCells) out[n++] = ' ';
  out[n] = 0;
}

void Info_DrawShortQueryRow(uint8_t row, const GUI_Rect& r) {
  char text[kShortQueryCells + 1];
  char number[4];
  // Prints row numbers 1 to 8. The % 10 keeps the number to one digit, so "8:" and its terminator
  // fit in the four bytes.
  std::snprintf(number, sizeof number, "%u:", static_cast<unsigned>(row + 1) % 10u);
  Menu_DrawString(number, r, kAlignLeft);
  Info_ShortQueryText(row, text);
  for (int i = 0; i < kShortQueryCells; ++i) {
    const int x = r.x0 + kCellsLeft + i * kCellPitch + (i / 2) * kPairGap;
    const GUI_Rect cell{static_cast<int16_t>(x), r.y0, static_cast<int16_t>(x + kCellWidth - 1), r.y1};
    // Each cell is cleared before it is drawn, so a blank leaves the cell empty instead of keeping
    // an old character.
    GUI_ClearAreaRect(&cell);
    const char c[2] = {text[i], 0};
    if (c[0] != ' ') Menu_DrawString(c, cell, kAlignCentred);
  }
}

StateResult BDAK_DiagnoseKurzabfrageMenue(Hsm* me, const Event* e) {
  HSM_TraceState("BDAK_DiagnoseKurzabfrageMenue", e->sig);
  return InfoList_Handle(me, e, &kList);
}
