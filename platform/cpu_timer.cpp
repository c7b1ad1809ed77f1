/*
 * Emulates the unit's four periodic hardware timers on the host. tim_createTimers asks the host
 * once for the tick timers, each of which calls tim_timerCallback. The callback runs the source's
 * tick routine through IRQ_RunRoutine only while that source's enable counter is nonzero. The
 * counters are atomic because host timer threads read them while the timer task enables and
 * disables the sources. Each source expects enable and disable to alternate, so a counter other
 * than 1 after an enable, or other than 0 after a disable, is traced. The quiet-tick functions let
 * a virtual-time driver skip 10 ms and 20 ms ticks that would only count.
 */
#include "platform/cpu_timer.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <limits>

#include "kernel/key_task.h"
#include "kernel/timer_task.h"
#include "platform/interrupt.h"
#include "platform/trace.h"

namespace {

// Guards tim_createTimers; only tim_ProcessReset clears it.
bool timersCreated = false;
// Read by the host timer threads, changed by the timer task.
std::atomic<int32_t> enableCounter[kTickSourceCount] = {};

constexpr const char* kTimerName[kTickSourceCount] = {"Timer1ms", "Timer10ms", "Timer20ms", "Timer100ms"};
constexpr const char* kEnableName[kTickSourceCount] = {"tim_enableTimer1ms", "tim_enableTimer10ms",
                                                       "tim_enableTimer20ms", "tim_enableTimer100ms"};
constexpr const char* kDisableName[kTickSourceCount] = {"tim_disableTimer1ms", "tim_disableTimer10ms",
                                                        "tim_disableTimer20ms", "tim_disableTimer100ms"};

void enable(TickSource source) {
  const auto i = static_cast<int>(source);
  const int32_t now = ++enableCounter[i];
  // A second enable without a disable traces 2 and leaves the counter at 2, so the source keeps
  // ticking until the counter falls back to 0.
  if (now != 1) TRC_Printf("\nFATAL ERROR: CPU_Timer %s() %d", kEnableName[i], now);
}

void disable(TickSource source) {
  const auto i = static_cast<int>(source);
  const int32_t old = enableCounter[i]--;
  // Traces the value after the decrement; a disable of a source that is already off traces -1.
  if (old != 1) TRC_Printf("\nFATAL ERROR: CPU_Timer %s() %d", kDisableName[i], old - 1);
}

void runTickRoutine(TickSource source) {
  switch (source) {
    case TickSource::Tick1ms:
      // One call counts one millisecond; tim_timer1msBatch passes larger counts to the same
      // routine.
      DTM_Tick1ms(1);
      break;
    case TickSource::Tick10ms:
      DTM_Tick10ms();
      break;
    case TickSource::Tick20ms:
      TAS_KeyScan();
      break;
    case TickSource::Tick100ms:
      DTM_Tick100ms();
      break;
  }
}

}  // namespace

void tim_createTimers() {
  if (timersCreated) return;
  timersCreated = true;
  // Bit i of the result marks source i; each failed source is both traced and shown in a message
  // box.
  const uint8_t failed = HOST().startTickTimers(&tim_timerCallback);
  for (int i = 0; i < kTickSourceCount; ++i) {
    if ((failed & (1u << i)) == 0) continue;
    TRC_Printf("\nCPU_Timer: %s timeSetEvent() failed", kTimerName[i]);
    char text[64];
    snprintf(text, sizeof text, "CPU_Timer: %s timeSetEvent() failed", kTimerName[i]);
    HOST().messageBox(text, "Warning");
  }
}

void tim_enableTimer1ms() { enable(TickSource::Tick1ms); }
void tim_enableTimer10ms() { enable(TickSource::Tick10ms); }
void tim_enableTimer20ms() { enable(TickSource::Tick20ms); }
void tim_enableTimer100ms() { enable(TickSource::Tick100ms); }
void tim_disableTimer1ms() { disable(TickSource::Tick1ms); }
void tim_disableTimer10ms() { disable(TickSource::Tick10ms); }
void tim_disableTimer20ms() { disable(TickSource::Tick20ms); }
void tim_disableTimer100ms() { disable(TickSource::Tick100ms); }

void tim_timerCallback(TickSource source) {
  // Ticks of a disabled source are dropped, not queued, so a later enable does not replay them.
  if (enableCounter[static_cast<int>(source)] == 0) return;
  IRQ_RunRoutine([source] { runTickRoutine(source); });
}

void tim_timer1msBatch(uint32_t ticks) {
  if (ticks == 0 || enableCounter[static_cast<int>(TickSource::Tick1ms)] == 0) return;
  IRQ_RunRoutine([ticks] { DTM_Tick1ms(ticks); });
}

uint32_t tim_quietTicks(TickSource source) {
  if (source != TickSource::Tick10ms && source != TickSource::Tick20ms) return 0;
  // The maximum means any number may be skipped, because the ticks of a disabled source do
  // nothing.
  if (enableCounter[static_cast<int>(source)] == 0) return std::numeric_limits<uint32_t>::max();
  uint32_t quiet = 0;
  IRQ_RunRoutine([&] { quiet = source == TickSource::Tick10ms ? DTM_QuietTicks10ms() : TAS_QuietScans(); });
  return quiet;
}

uint32_t tim_skipDueQuietTicks(TickSource source, uint32_t due) {
  if (source != TickSource::Tick10ms && source != TickSource::Tick20ms) return 0;
  uint32_t skipped = 0;
  IRQ_RunRoutine([&] {
    // Checked again inside the routine, because the counter can change between a call to
    // tim_quietTicks and this one.
    if (enableCounter[static_cast<int>(source)] == 0) {
      skipped = due;
      return;
    }
    const bool tenMs = source == TickSource::Tick10ms;
    // Example: 5 ticks due with 3 quiet ones skips 3; the other 2 must go through the callback.
    skipped = std::min(due, tenMs ? DTM_QuietTicks10ms() : TAS_QuietScans());
    if (skipped == 0) return;
    if (tenMs)
      DTM_SkipQuietTicks10ms(skipped);
    else
      TAS_SkipQuietScans(skipped);
  });
  return skipped;
}

int32_t tim_enableCount(TickSource source) { return enableCounter[static_cast<int>(source)]; }

void tim_ProcessReset() {
  timersCreated = false;
  // Every source starts disabled after a reset until it is enabled again.
  for (auto& c : enableCounter) c = 0;
}
