// Key input task (active object 3) and the 20 ms key scan.
#pragma once

#include "kernel/hsm.h"

StateResult TAS_Task(Hsm* me, const Event* e);
StateResult TAS_Idle(Hsm* me, const Event* e);
StateResult TAS_Pressed(Hsm* me, const Event* e);
StateResult TAS_RepeatDelay(Hsm* me, const Event* e);
StateResult TAS_LongDelay(Hsm* me, const Event* e);
StateResult TAS_Repeat(Hsm* me, const Event* e);
StateResult TAS_FastRepeat(Hsm* me, const Event* e);

// The 20 ms tick routine: debounce, decode, post key changes to the key task.
void TAS_KeyScan();
// How many of the next key scans would change nothing but the scan phase and
// the alive divider: the port reads as both samples and posts nothing. The
// virtual-time host skips such scans in one call.
uint32_t TAS_QuietScans();
// Equivalent to `scans` calls of TAS_KeyScan, none more than TAS_QuietScans().
void TAS_SkipQuietScans(uint32_t scans);

void TAS_ProcessReset();

// Asks the key task to drop the keys still queued for the menus once the
// menu state machine has finished its event, unless by then it shows
// `shown` again: a screen that only redraws or re-checks itself keeps the
// keys pressed meanwhile, a screen really left drops the keys typed ahead
// for it. The first call within one event counts.
void TAS_DropKeysUnlessStill(StateHandler shown);
