// Write telegrams that set a value: while one waits in the queue, a newer
// write of the same setting takes its place, so that the queue never holds
// a value that is already out of date and every setting's latest value
// reaches the controller, however long the link is away.
#pragma once

#include <cstdint>

// Overwrites the newest queued telegram of the same setting with
// `telegram` (13 bytes); true when it did, false when the telegram must be
// queued anew (no such setting, or another command of the same code waits
// after it and the order matters). The replaced slot takes `stamp`.
bool DIS_ReplaceQueuedSetting(const uint8_t* telegram, uint8_t size, uint32_t stamp = 0);

// Writes that found the queue full, counted since the start (wrapping).
uint16_t DIS_RefusedWrites();
void DIS_CountRefusedWrite();
