// Timer task (active object 4): one-shot and periodic timers, tick control, clock.
#pragma once

#include <cstdint>

#include "kernel/calendar.h"
#include "kernel/hsm.h"

StateResult DTM_TimerTask(Hsm* me, const Event* e);

// Tick routines, called by the tick sources inside the interrupt-routine frame.
void DTM_Tick1ms(uint32_t ticks);
void DTM_Tick10ms();
void DTM_Tick100ms();
// How many of the next 10 ms ticks would only count: no one-shot timer runs
// out and the alive divider does not empty. The virtual-time host hands such
// a stretch over in one call.
uint32_t DTM_QuietTicks10ms();
// Equivalent to `ticks` calls of DTM_Tick10ms, none more than DTM_QuietTicks10ms().
void DTM_SkipQuietTicks10ms(uint32_t ticks);

uint32_t DTM_GetTicks100ms();
uint32_t DTM_GetTicks10ms();
uint32_t DTM_GetTicks1ms();
uint32_t DTM_GetClock();
void DTM_GetDateTime(DateTime* record);

// Back to the state of a fresh process (the clock and the periodic counters
// otherwise survive restarts).
void DTM_ProcessReset();
