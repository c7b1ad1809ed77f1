// Tick sources: the four periodic host timers and their enable counters.
#pragma once

#include <cstdint>

#include "platform/host_services.h"

// Creates the four host timers once per process; later calls do nothing.
void tim_createTimers();

void tim_enableTimer1ms();
void tim_enableTimer10ms();
void tim_enableTimer20ms();
void tim_enableTimer100ms();
void tim_disableTimer1ms();
void tim_disableTimer10ms();
void tim_disableTimer20ms();
void tim_disableTimer100ms();

// Host timer callback: runs the source's tick routine inside the
// interrupt-routine frame while the source is enabled.
void tim_timerCallback(TickSource source);
// Equivalent to `ticks` calls of the 1 ms callback; the 1 ms routine only
// counts, so the virtual-time host hands over a whole stretch at once.
void tim_timer1msBatch(uint32_t ticks);
// How many of the next ticks of the 10 ms or 20 ms source would change
// nothing but counters (no event, no key); every tick of a source that is
// switched off does nothing. 0 for the 1 ms and 100 ms sources.
uint32_t tim_quietTicks(TickSource source);
// Hands over as many of the `due` ticks of the 10 or 20 ms source as only
// count (as tim_quietTicks() tells them) and returns how many; equivalent to
// that many callbacks. Asking and handing over share one interrupt routine,
// so a timer the run loop sets meanwhile on another thread is never counted
// down by ticks that came before it. Every tick of a source that is
// switched off does nothing: all of them are handed over.
uint32_t tim_skipDueQuietTicks(TickSource source, uint32_t due);

int32_t tim_enableCount(TickSource source);
void tim_ProcessReset();
