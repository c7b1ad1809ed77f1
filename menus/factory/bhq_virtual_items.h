// The items a test station reads and writes by virtual address (commands
// 0xF7 and 0xF4): the parameter store fields, the unit's identification,
// the check word and the key ring.
#pragma once

#include <cstdint>

// Bytes a station may write there; 0 when the item cannot be written.
uint8_t BHQ_VirtualWriteSize(uint16_t address);
// Copies the item (at most kBhqBufferSize bytes) into `out`; leaves `out`
// as it is where there is no item.
void BHQ_ReadVirtualItem(uint16_t address, uint8_t* out);
// Writes `count` bytes (at most BHQ_VirtualWriteSize) into the item and
// applies what the item sets (contrast, backlight levels).
void BHQ_WriteVirtualItem(uint16_t address, const uint8_t* data, uint8_t count);
