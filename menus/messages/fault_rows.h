// Rows of the fault lists: one per record, hidden while its slot is empty.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "menus/framework/menu_list_menu.h"
#include "menus/messages/fault_records.h"

template <FaultList L, uint8_t Slot>
bool FaultRow_Used() {
  return FLT_SlotUsed(L, Slot);
}

// Ten rows; help (and, with a target, OK) opens the fault page `page` + row.
template <FaultList L, std::size_t... Slot>
constexpr std::array<ListMenuLine, sizeof...(Slot)> FaultRow_Lines(uint8_t page, StateHandler target,
                                                                   std::index_sequence<Slot...>) {
  return {{ListMenuLine{.text = 0,  // "---"
                        .target = target,
                        .help = static_cast<uint8_t>(page + Slot),
                        .visible = &FaultRow_Used<L, static_cast<uint8_t>(Slot)>,
                        .okParameter = static_cast<uint32_t>(page + Slot)}...}};
}

// Source name left (after the slot number 01..10 when `numbered`), the
// code as two hex digits right.
void FaultRow_Draw(FaultList list, const GUI_Rect* r, uint8_t row, bool numbered);
