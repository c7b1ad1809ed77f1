#include "sim/serial_line.h"

int64_t SerialLineClock::characterEnd(int64_t nowNs) {
  const int64_t start = freeFromNs_ + kFollowOnNs > nowNs ? freeFromNs_ : nowNs;
  freeFromNs_ = start + characterNs_;
  return freeFromNs_;
}
