#include "web/src/web_host.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

namespace {

// Waits shorter than this are not worth a trip through the event loop
// (timers are clamped to a few milliseconds anyway); at 60x the unit runs
// several delays in one go instead.
constexpr double kShortestWaitMs = 10;
// A unit left alone this long (no key; the screen saver, say) runs up to
// kRunAheadUnitMs of unit time ahead of the wall clock before it waits,
// and then waits until the wall clock has caught up: at 1x two passes of
// its 100 ms run loop per trip through the event loop instead of one, half
// the wake-ups of an idle page. The first key after that finds the unit up
// to that far ahead; the unit's pace starts afresh from there instead of
// waiting for the wall clock, so that the key is not slowed (unit time then
// runs that much ahead of the wall clock).
constexpr double kQuietMs = 5000;
constexpr double kRunAheadUnitMs = 150;
// A unit that fell this far behind (a hidden tab gets its timers slowed)
// goes on from now instead of racing to catch up.
constexpr double kLongestLagMs = 1000;
// A paused unit sleeps; resuming wakes it (the page calls wakeUnit).
constexpr int kPausePollMs = 1000;
// A unit that cannot keep up (60x on a slow machine) still lets the page
// handle its events this often.
constexpr double kLongestRunMs = 50;

}  // namespace

// clang-format off
EM_JS(void, kalvero_beep, (), {
  if (Module.onBeep) Module.onBeep();
});

// A wait that the page ends early when a key goes down, so that the key is
// taken at once instead of after the rest of the wait.
EM_JS(void, kalvero_wait, (double ms), {
  Asyncify.handleSleep(function(wakeUp) {
    var done = false;
    var timer = 0;
    function finish() {
      if (done) return;
      done = true;
      clearTimeout(timer);
      if (Module.wakeUnit == finish) Module.wakeUnit = null;
      wakeUp();
    }
    timer = setTimeout(finish, ms);
    Module.wakeUnit = finish;
  });
});
// clang-format on

WebHost::WebHost(int64_t startLocalSeconds) : VirtualTimeHost(startLocalSeconds) { anchor(); }

void WebHost::anchor() {
  wallAnchorMs_ = emscripten_get_now();
  unitAnchorMs_ = now();
}

void WebHost::setSpeed(int factor) {
  speed_ = std::clamp(factor, 1, 60);
  anchor();
}

void WebHost::setPaused(bool paused) {
  paused_ = paused;
  anchor();
}

void WebHost::keyPressed() {
  lastKeyMs_ = emscripten_get_now();
  if (ranAhead_) anchor();
  ranAhead_ = false;
}

void WebHost::breathe() { kalvero_wait(0); }

void WebHost::keepPace() {
  if (chores_) chores_();
  while (!stopRequested()) {
    if (paused_) {
      kalvero_wait(kPausePollMs);
      lastWaitEndMs_ = emscripten_get_now();
      if (chores_) chores_();
      continue;
    }
    const double dueUnitMs =
        static_cast<double>(unitAnchorMs_) + (emscripten_get_now() - wallAnchorMs_) * speed_;
    const double aheadWallMs = (static_cast<double>(now()) - dueUnitMs) / speed_;
    if (aheadWallMs < -kLongestLagMs) anchor();
    const bool quiet = emscripten_get_now() - lastKeyMs_ >= kQuietMs;
    const double shortestWaitMs =
        quiet ? std::max(kShortestWaitMs, kRunAheadUnitMs / speed_) : kShortestWaitMs;
    if (aheadWallMs >= shortestWaitMs) {
      ranAhead_ = quiet;
      kalvero_wait(std::ceil(aheadWallMs));
    } else if (emscripten_get_now() - lastWaitEndMs_ > kLongestRunMs) {
      kalvero_wait(0);
    } else {
      return;
    }
    lastWaitEndMs_ = emscripten_get_now();
    if (chores_) chores_();
  }
}

void WebHost::delayMs(uint32_t ms) {
  keepPace();
  VirtualTimeHost::delayMs(ms);
}

void WebHost::beep() {
  VirtualTimeHost::beep();  // the trace line every host writes
  kalvero_beep();
}
