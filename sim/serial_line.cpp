/*
 * Each character starts once the previous one ends, and its sender is confirmed once at most
 * sixteen character times remain.
 */
#include "sim/serial_line.h"

#include <algorithm>

CharacterTimes SerialLineClock::next(int64_t nowNs) {
  const int64_t start = std::max(nowNs, freeFromNs_);
  freeFromNs_ = start + characterNs_;
  const int64_t fifoRoomNs = freeFromNs_ - kTransmitFifoCharacters * characterNs_;
  return {.confirmNs = std::max(nowNs, fifoRoomNs), .arrivalNs = freeFromNs_};
}
