// Emulation of the microcontroller's interrupt lock and interrupt-routine frame.
#pragma once

#include <cstdint>

// Creates the two locks once per process (later calls do nothing).
void IRQ_InitLocks();

namespace irq_detail {
// Whether the host runs the firmware from more than one thread, so that the
// critical sections take host locks (see interrupt.cpp).
extern bool useHostLocks;
extern int32_t nesting;
void lockedDisable();
void lockedEnable();
void routineLock();
void routineUnlock();
void reportDisableNesting();
void reportEnableNesting();
}  // namespace irq_detail

// Inline, since a single-threaded host (virtual time) takes these millions of
// times a virtual day and there they only count.
inline void __disable_interrupt() {
  if (irq_detail::useHostLocks) {
    irq_detail::lockedDisable();
    return;
  }
  if (++irq_detail::nesting != 1) irq_detail::reportDisableNesting();
}

inline void __enable_interrupt() {
  if (irq_detail::useHostLocks) {
    irq_detail::lockedEnable();
    return;
  }
  if (irq_detail::nesting-- != 1) irq_detail::reportEnableNesting();
}

// Runs an emulated interrupt routine: the interrupt-routine lock is held for
// the whole call and interrupts are disabled around it.
inline void IRQ_EnterRoutine() {
  if (irq_detail::useHostLocks) irq_detail::routineLock();
  __disable_interrupt();
}

inline void IRQ_LeaveRoutine() {
  __enable_interrupt();
  if (irq_detail::useHostLocks) irq_detail::routineUnlock();
}

template <typename Routine>
void IRQ_RunRoutine(Routine&& routine) {
  IRQ_EnterRoutine();
  routine();
  IRQ_LeaveRoutine();
}

// Nesting counter, for diagnostics and tests.
int32_t IRQ_NestingCount();

// Back to the state of a fresh process (tests that boot the unit again).
void IRQ_ProcessReset();
