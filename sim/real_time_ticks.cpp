/*
 * Drives the periodic tick sources from one thread. run holds mutex_, advances to the present,
 * then sleeps until nextWorkNs or until a replan, pause or stop wakes it. advance batches the 1 ms
 * counting ticks into one firmware call and lets the 10 ms and key-scan sources skip ticks the
 * firmware reports as quiet. Only the thread calls the callback for due running sources. Other
 * threads call catchUp and changeInput to bring counting and skipping up to date under the same
 * lock. Periods shrink with the speed factor, and key-scan statistics sit behind their own mutex.
 */
#include "sim/real_time_ticks.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <system_error>

#include "platform/cpu_timer.h"

namespace {

// The counting source is never passed to the callback; advance only reports how many of its ticks
// have passed.
constexpr int kCounting = static_cast<int>(TickSource::Tick1ms);
constexpr int kKeyScan = static_cast<int>(TickSource::Tick20ms);
// The sources that may skip their quiet ticks, and all that run routines, in
// the order they run within one instant.
constexpr int kSkipping[] = {static_cast<int>(TickSource::Tick10ms), kKeyScan};
constexpr int kRunning[] = {static_cast<int>(TickSource::Tick10ms), kKeyScan,
                            static_cast<int>(TickSource::Tick100ms)};
constexpr int64_t kNever = std::numeric_limits<int64_t>::max();
// A faster unit time would wake the thread many thousand times a second;
// instead it wakes at most once a millisecond and delivers the ticks due.
constexpr int64_t kShortestWakeNs = 1000000;

int64_t steadyNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

std::chrono::steady_clock::time_point steadyTime(int64_t ns) {
  return std::chrono::steady_clock::time_point(std::chrono::nanoseconds(ns));
}

}  // namespace

// The firmware creates its timers while it holds interrupts disabled, so
// this takes no lock that the thread holds while it calls the firmware.
bool RealTimeTicks::start(TickCallback callback) {
  // A second start keeps the existing thread and its first callback.
  if (thread_.joinable()) return true;
  callback_ = callback;
  stopping_ = false;
  replan_ = false;
  restartAt(steadyNs());
  {
    std::lock_guard<std::mutex> lock(statisticsMutex_);
    keyScan_ = {};
    periodSumMs_ = 0;
    periodsMeasured_ = 0;
    scansSinceLast_ = 0;
  }
  // When the thread cannot be created, running_ stays false, so replan, catchUp and changeInput
  // all do nothing.
  try {
    thread_ = std::thread(&RealTimeTicks::run, this);
  } catch (const std::system_error&) {
    return false;
  }
  running_ = true;
  return true;
}

void RealTimeTicks::stop() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    running_ = false;
    paused_ = false;  // a new start is not paused
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void RealTimeTicks::setPaused(bool paused) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    paused_ = paused;
  }
  changed_.notify_all();
}

void RealTimeTicks::replan() {
  if (!running_) return;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Only a plan that wakes too late needs recomputing. With work due at 5 ms and the thread
    // sleeping until 20 ms, it is woken; with work at 25 ms it sleeps on.
    if (paused_ || nextWorkNs() >= wakeNs_) return;
    replan_ = true;
  }
  changed_.notify_all();
}

void RealTimeTicks::catchUp() {
  if (!running_) return;
  std::lock_guard<std::mutex> lock(mutex_);
  // deliverDue is false here, so no firmware routine runs on the caller's thread; only the
  // counting ticks and quiet skips are brought up to date.
  if (!paused_) advance(steadyNs(), false);
}

// The change itself runs outside the lock: a tick that the thread hands
// over meanwhile was due before the change and reads what was before it.
void RealTimeTicks::changeInput(const std::function<void()>& change) {
  if (running_) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!paused_) advance(steadyNs(), false);
  }
  change();
  if (!running_) return;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // The thread always replans here, because the change may end a quiet stretch and bring the
    // next work forward.
    replan_ = true;
  }
  changed_.notify_all();
}

RealTimeTicks::KeyScanStatistics RealTimeTicks::keyScanStatistics() const {
  std::lock_guard<std::mutex> lock(statisticsMutex_);
  return keyScan_;
}

int64_t RealTimeTicks::stepNs(int source) const {
  // For example, a 20 ms period at speed 4 gives 5,000,000 ns; any speed below 1 counts as 1.
  return int64_t{kTickPeriodMs[source]} * 1000000 / std::max(1, speed_.load());
}

void RealTimeTicks::restartAt(int64_t nowNs) {
  for (int i = 0; i < kSources; ++i) dueNs_[i] = nowNs + stepNs(i);
  // The counting source is due at once. A lastScanNs_ of -1 keeps the gap across a pause out of
  // the mean period.
  dueNs_[kCounting] = nowNs;
  std::lock_guard<std::mutex> lock(statisticsMutex_);
  lastScanNs_ = -1;
}

void RealTimeTicks::run() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (!stopping_) {
    const int64_t now = steadyNs();
    advance(now, true);
    if (paused_) {
      changed_.wait(lock, [this] { return !paused_ || stopping_; });
      // After a pause the schedule restarts from the present, so ticks missed while paused are
      // neither delivered nor batched.
      restartAt(steadyNs());
      continue;
    }
    wakeNs_ = nextWorkNs();
    if (speed_ != 1) wakeNs_ = std::max(wakeNs_, now + kShortestWakeNs);
    replan_ = false;
    // replan_ is cleared before waiting, so only requests made after this plan wake the thread.
    changed_.wait_until(lock, steadyTime(wakeNs_), [this] { return stopping_ || paused_ || replan_; });
  }
}

void RealTimeTicks::advance(int64_t nowNs, bool deliverDue) {
  const int64_t countingStep = stepNs(kCounting);
  if (nowNs >= dueNs_[kCounting]) {
    // For example, due at 0 with a 1 ms step and now at 3.5 ms, this gives 4 ticks and a next due
    // time of 4 ms.
    const int64_t ticks = (nowNs - dueNs_[kCounting]) / countingStep + 1;
    tim_timer1msBatch(static_cast<uint32_t>(ticks));
    dueNs_[kCounting] += ticks * countingStep;
  }
  for (;;) {
    // Skipping runs before every round, so a source whose quiet ticks reach the present is not
    // delivered.
    for (const int source : kSkipping) skipQuiet(source, nowNs);
    if (!deliverDue) return;
    int64_t earliest = kNever;
    for (const int source : kRunning) earliest = std::min(earliest, dueNs_[source]);
    if (earliest > nowNs || stopping_) return;
    // Sources due at the same instant run in kRunning order. The loop repeats until nothing is
    // due, so a late thread delivers each missed tick in turn.
    for (const int source : kRunning)
      if (dueNs_[source] == earliest) deliver(source, nowNs);
  }
}

void RealTimeTicks::skipQuiet(int source, int64_t nowNs) {
  if (dueNs_[source] > nowNs) return;
  const int64_t step = stepNs(source);
  const int64_t due =
      std::min<int64_t>((nowNs - dueNs_[source]) / step + 1, std::numeric_limits<uint32_t>::max());
  // The firmware returns how many ticks it actually skipped; a tick that has work stays due and is
  // delivered.
  const uint32_t skipped = tim_skipDueQuietTicks(static_cast<TickSource>(source), static_cast<uint32_t>(due));
  if (skipped == 0) return;
  dueNs_[source] += static_cast<int64_t>(skipped) * step;
  if (source != kKeyScan) return;
  std::lock_guard<std::mutex> lock(statisticsMutex_);
  keyScan_.count += skipped;
  scansSinceLast_ += skipped;
}

void RealTimeTicks::deliver(int source, int64_t nowNs) {
  const int64_t dueNs = dueNs_[source];
  dueNs_[source] += stepNs(source);
  callback_(static_cast<TickSource>(source));
  if (source != kKeyScan) return;
  std::lock_guard<std::mutex> lock(statisticsMutex_);
  ++keyScan_.count;
  ++scansSinceLast_;
  // Deviation and mean period are measured only at real time; at other speeds only the counts
  // rise.
  if (speed_ != 1) return;
  keyScan_.maxDeviationMs = std::max(keyScan_.maxDeviationMs, static_cast<double>(nowNs - dueNs) / 1e6);
  if (lastScanNs_ >= 0) {
    periodSumMs_ += static_cast<double>(nowNs - lastScanNs_) / 1e6;
    // Skipped scans count as periods, so the mean stays per scan. For example, 60 ms since the
    // last delivered scan with two scans skipped gives 3 periods of 20 ms.
    periodsMeasured_ += scansSinceLast_;
    keyScan_.meanPeriodMs = periodSumMs_ / static_cast<double>(periodsMeasured_);
  }
  lastScanNs_ = nowNs;
  scansSinceLast_ = 0;
}

int64_t RealTimeTicks::nextWorkNs() const {
  // The 100 ms source never skips, so its due time bounds the wait.
  int64_t next = dueNs_[static_cast<int>(TickSource::Tick100ms)];
  for (const int source : kSkipping) {
    const uint32_t quiet = tim_quietTicks(static_cast<TickSource>(source));
    if (quiet == std::numeric_limits<uint32_t>::max()) continue;  // switched off
    // A source with n quiet ticks next needs work n periods after its due time.
    next = std::min(next, dueNs_[source] + static_cast<int64_t>(quiet) * stepNs(source));
  }
  return next;
}
