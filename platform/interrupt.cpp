#include "platform/interrupt.h"

#include <mutex>

#include "platform/host_services.h"
#include "platform/trace.h"

namespace {

// Host critical sections. When the host drives the firmware from a single
// thread there is nobody to exclude, and the locks are skipped: a virtual
// day then does not cost millions of mutex round-trips.
struct Locks {
  std::recursive_mutex interruptLock;
  std::recursive_mutex routineLock;
};

Locks locks;
bool locksCreated = false;
// How often this thread holds the interrupt lock, so that an unbalanced
// enable only traces and never releases a lock the thread does not own.
thread_local int32_t heldByThisThread = 0;

}  // namespace

namespace irq_detail {

bool useHostLocks = true;
int32_t nesting = 0;

void reportDisableNesting() { TRC_Printf("\nFATAL ERROR: IAR_Intrinsics __disable_interrupt() %d", nesting); }

void reportEnableNesting() { TRC_Printf("\nFATAL ERROR: IAR_Intrinsics __enable_interrupt() %d", nesting); }

void lockedDisable() {
  locks.interruptLock.lock();
  ++heldByThisThread;
  if (++nesting != 1) reportDisableNesting();
}

void lockedEnable() {
  if (nesting-- != 1) reportEnableNesting();
  if (heldByThisThread > 0) {
    --heldByThisThread;
    locks.interruptLock.unlock();
  }
}

void routineLock() { locks.routineLock.lock(); }
void routineUnlock() { locks.routineLock.unlock(); }

}  // namespace irq_detail

using irq_detail::nesting;
using irq_detail::useHostLocks;

void IRQ_InitLocks() {
  if (locksCreated) return;
  nesting = 0;
  useHostLocks = !HOST().singleThreaded();
  locksCreated = true;
}

int32_t IRQ_NestingCount() { return nesting; }

void IRQ_ProcessReset() {
  locksCreated = false;
  nesting = 0;
  useHostLocks = true;
}
