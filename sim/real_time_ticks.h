// The periodic ticks of the real-time host (1, 10, 20 and 100 ms), all
// served by one thread that sleeps until the next tick with work to do.
//
// Most 10 and 20 ms ticks only count: no one-shot timer runs out, no key
// changes, no alive signal is due. The firmware tells how many of the next
// ticks are such quiet ones (tim_quietTicks); they are handed over in one
// call (tim_skipDueQuietTicks) once they are due, and the thread wakes only
// for the ticks that do something and for the 100 ms tick. The 1 ms count
// is handed over in a batch whenever the thread or the unit wakes.
//
// Whatever may end a quiet stretch early is reported here: the unit's run
// loop between two delays (it may have set a timer), a key change (it
// changes what the key scan reads), a new speed or a pause. Before the
// firmware runs again, or a key changes, the quiet ticks due by then are
// handed over, so that nobody sees a count that lags behind.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/host_services.h"

class RealTimeTicks {
 public:
  // Spread of the 20 ms key scan's actual period, for the jitter figure.
  struct KeyScanStatistics {
    uint64_t count = 0;  // scans, the quiet ones handed over in a batch included
    double meanPeriodMs = 0;
    double maxDeviationMs = 0;  // the largest lateness of a scan that did something
  };

  // `speed` is the unit-time factor (tick periods shrink by it).
  explicit RealTimeTicks(const std::atomic<int>& speed) : speed_(speed) {}
  ~RealTimeTicks() { stop(); }
  RealTimeTicks(const RealTimeTicks&) = delete;
  RealTimeTicks& operator=(const RealTimeTicks&) = delete;

  // False when the thread could not be created.
  bool start(TickCallback callback);
  void stop();
  // A paused unit gets no ticks; after the pause they start afresh from
  // then on, with no burst of the ones missed.
  void setPaused(bool paused);
  // The unit's run loop before it sleeps, or a new speed: a tick may have
  // work sooner than the thread planned.
  void replan();
  // The unit's run loop as it wakes: the quiet ticks due by now are handed over.
  void catchUp();
  // Runs `change` (a key change) with the ticks up to now handed over
  // first, and lets the thread plan anew after it.
  void changeInput(const std::function<void()>& change);

  KeyScanStatistics keyScanStatistics() const;

 private:
  static constexpr int kSources = kTickSourceCount;

  void run();
  int64_t stepNs(int source) const;
  void restartAt(int64_t nowNs);
  // Hands over the 1 ms count and the quiet ticks due by `nowNs`; with
  // `deliver`, also runs the ticks due that do something, in time order.
  void advance(int64_t nowNs, bool deliver);
  void skipQuiet(int source, int64_t nowNs);
  void deliver(int source, int64_t nowNs);
  // When the next tick that does something is due.
  int64_t nextWorkNs() const;

  const std::atomic<int>& speed_;
  TickCallback callback_ = nullptr;
  std::thread thread_;

  // Set while the thread serves the unit: before, the other threads leave
  // the schedule alone.
  std::atomic<bool> running_{false};
  std::atomic<bool> paused_{false};  // changed under mutex_, so the thread sees it

  // Held while the schedule is planned or changed; the firmware's locks are
  // taken inside it, never the other way round.
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  bool stopping_ = false;  // under mutex_, as is everything down to the statistics
  bool replan_ = false;
  int64_t wakeNs_ = 0;  // when the thread means to wake next
  int64_t dueNs_[kSources] = {};

  mutable std::mutex statisticsMutex_;  // takes no other lock inside
  int64_t lastScanNs_ = -1;             // when the last scan that did something ran (speed 1 only)
  uint64_t scansSinceLast_ = 0;
  double periodSumMs_ = 0;
  uint64_t periodsMeasured_ = 0;
  KeyScanStatistics keyScan_;
};
