// The fault records of the current fault list and the fault history as the
// fault dialogs show them.
#pragma once

#include <cstdint>

#include "data/data_image.h"
#include "gui/core/text.h"

enum class FaultList : uint8_t { Current, History };

uint8_t FLT_Code(FaultList list, uint8_t slot);
// Name of the record's source; sources the table does not know say "Störung".
TextId FLT_SourceText(FaultList list, uint8_t slot);
bool FLT_SlotUsed(FaultList list, uint8_t slot);
uint8_t FLT_UsedCount(FaultList list);
// Asks the controller for the list (all parts of its block).
void FLT_Request(FaultList list);
