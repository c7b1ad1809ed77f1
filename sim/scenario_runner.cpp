/*
 * Runs a scenario's steps in the host's virtual time, one after another. advance() runs steps
 * until one has to wait. waitFor() then schedules a timeout tagged with a generation number, and
 * the trace, serial and panel callbacks end a wait early through resumeLater(). fail() records the
 * failure in the step's outcome and calls end(). With onIdle set, steps come in batches: resume()
 * runs newly appended steps, and a failure drops the rest of its batch instead of finishing the
 * runner.
 */
#include "sim/scenario_runner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "sim/duration.h"

namespace {
// A timeout message shows at most this many trailing characters of the unconsumed trace.
constexpr size_t kTraceTailShown = 400;
// Consumed trace beyond this many characters is erased, but only when no fail-trace watch needs
// the positions.
constexpr size_t kTraceKeptBehind = 1 << 20;
// Temperatures come in half degrees: anything closer is the same value.

std::string printable(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') {
      out += "\\n";
    } else {
      out += c;
    }
  }
  return out;
}

// "file:line" of a step, for errors: steps sent from another file name theirs.
std::string whereFrom(const ScenarioStep& step, const std::string& scenarioFile) {
  return (step.source.empty() ? scenarioFile : step.source) + ":" + std::to_string(step.line);
}
}  // namespace

// One outcome per step, all NotRun at first.
ScenarioRunner::ScenarioRunner(VirtualTimeHost& host, const Scenario& scenario, ScreenChecks* screen)
    : host_(host), scenario_(scenario), screen_(screen), outcomes_(scenario.steps.size()) {}

void ScenarioRunner::begin() {
  host_.schedule(0, [this] { advance(); });
}

void ScenarioRunner::advance() {
  // Each step that completes at once is marked passed in the same pass. runStep() returns false
  // when it waits or has failed, and fail() has then already called end().
  while (!finished_ && !idle_ && current_ < scenario_.steps.size()) {
    const ScenarioStep& step = scenario_.steps[current_];
    outcomes_[current_].startMs = host_.now();
    if (!runStep(step)) return;
    completeStep();
  }
  if (!finished_ && !idle_) {
    // Without onIdle, running out of steps means the scenario passed.
    if (!onIdle_) finished_ = true;
    end();
  }
}

void ScenarioRunner::resume() {
  // Appended steps need outcomes. batchStart_ makes failure messages number steps from the batch's
  // start.
  outcomes_.resize(scenario_.steps.size());
  batchStart_ = current_;
  failed_ = false;
  failure_.clear();
  idle_ = false;
  // Scheduled at the current time rather than run directly, so the steps start from the host's
  // loop.
  host_.schedule(host_.now(), [this] {
    // Text a forbidden trace was waiting for may have come in since the last batch.
    if (current_ < scenario_.steps.size() && !traceWatches_.empty()) checkTraceWatches();
    advance();
  });
}

void ScenarioRunner::end() {
  if (onIdle_) {
    idle_ = true;
    waiting_ = Waiting::Nothing;
    // Makes any pending timeout a no-op.
    ++waitGeneration_;
    onIdle_();
  } else if (atEnd_) {
    atEnd_();
  } else {
    host_.requestStop();
  }
}

void ScenarioRunner::completeStep() {
  StepOutcome& outcome = outcomes_[current_];
  outcome.state = StepOutcome::State::Passed;
  outcome.endMs = host_.now();
  waiting_ = Waiting::Nothing;
  ++current_;
}

void ScenarioRunner::resumeLater() {
  // Resume at the next delay point, not in the middle of the firmware's own work.
  waiting_ = Waiting::Nothing;
  ++waitGeneration_;
  host_.schedule(host_.now(), [this] {
    // A failure since the wait ended must not be overwritten with a pass.
    if (finished_) return;
    completeStep();
    advance();
  });
}

void ScenarioRunner::waitFor(Waiting what, uint64_t timeoutMs) {
  waiting_ = what;
  const uint64_t generation = ++waitGeneration_;
  host_.schedule(host_.now() + timeoutMs, [this, generation] {
    // A stale timeout (the wait was met, or another began) finds a different generation and does
    // nothing. Only a Timer wait ends in success; the others fail.
    if (generation != waitGeneration_ || finished_ || waiting_ == Waiting::Nothing) return;
    const ScenarioStep& step = scenario_.steps[current_];
    switch (waiting_) {
      case Waiting::Timer:
        // A timed press or hold ends by releasing its key.
        if (step.kind == StepKind::Press || step.kind == StepKind::Hold)
          host_.setHardkey(step.hardkey, false);
        completeStep();
        advance();
        return;
      case Waiting::Trace:
        fail("timed out after " + std::to_string(step.durationMs) + " ms; trace since the last match: \"" +
             printable(unconsumedTraceTail()) + "\"");
        return;
      case Waiting::Serial:
        fail("timed out after " + std::to_string(step.durationMs) +
             " ms; serial output since the last match: [" + unconsumedSerial() + "]");
        return;
      case Waiting::Text:
        fail("timed out after " + std::to_string(step.durationMs) + " ms; on screen:\n" +
             (screen_ ? screen_->describeScreen() : std::string()));
        return;
      case Waiting::Nothing:
        return;
    }
  });
}

bool ScenarioRunner::runStep(const ScenarioStep& step) {
  switch (step.kind) {
    case StepKind::Delay:
      // A zero delay passes without scheduling anything.
      if (step.durationMs == 0) return true;
      waitFor(Waiting::Timer, step.durationMs);
      return false;
    case StepKind::Press:
      host_.setHardkey(step.hardkey, true);
      waitFor(Waiting::Timer, step.durationMs);
      return false;
    case StepKind::Hold:
      host_.setHardkey(step.hardkey, true);
      // The key stays down across later steps until a Release step.
      if (step.holdUntilRelease) return true;
      waitFor(Waiting::Timer, step.durationMs);
      return false;
    case StepKind::Release:
      host_.setHardkey(step.hardkey, false);
      return true;
    case StepKind::WaitTrace:
      if (consumeTrace(step.text)) return true;
      waitFor(Waiting::Trace, step.durationMs);
      return false;
    case StepKind::ExpectTrace:
      // Looks only at output already there; it never waits.
      if (!consumeTrace(step.text))
        fail("not in the trace since the last match: \"" + printable(unconsumedTraceTail()) + "\"");
      return !finished_;
    case StepKind::FailTrace:
      // Text already in the unconsumed trace fails at once; otherwise the step is watched for the
      // rest of the run.
      if (trace_.find(step.text, traceConsumed_) != std::string::npos) {
        fail("the trace contains it");
        return false;
      }
      traceWatches_.push_back(current_);
      return true;
    case StepKind::WriteSerial:
      if (!host_.serialOpen(0)) {
        fail("the service port is not open");
        return false;
      }
      host_.receiveSerial(0, step.bytes.data(), step.bytes.size());
      return true;
    case StepKind::WaitSerial:
      if (consumeSerial(step.bytes)) return true;
      waitFor(Waiting::Serial, step.durationMs);
      return false;
    case StepKind::TakeScreenshot: {
      std::string message;
      if (screen_ == nullptr || !screen_->screenshot(step, &message)) {
        fail(screen_ == nullptr ? "screenshots are not available" : message);
        return false;
      }
      return true;
    }
    case StepKind::ExpectText:
    case StepKind::ExpectNoText: {
      // Without screen checks nothing counts as present, so ExpectNoText passes and ExpectText
      // fails.
      const bool present = screen_ != nullptr && screen_->hasText(step.text, step.requireInverted);
      if (present != (step.kind == StepKind::ExpectText)) {
        fail(std::string(present ? "is on the screen" : "is not on the screen") + "; on screen:\n" +
             (screen_ ? screen_->describeScreen() : std::string()));
        return false;
      }
      return true;
    }
    case StepKind::WaitText:
      if (screen_ != nullptr && screen_->hasText(step.text, step.requireInverted)) return true;
      waitFor(Waiting::Text, step.durationMs);
      return false;
    case StepKind::Controller:
    case StepKind::ExpectController:
      return runControllerStep(step);
  }
  return true;
}

bool ScenarioRunner::runControllerStep(const ScenarioStep& step) {
  if (controller_ == nullptr) {
    fail("no simulated controller is connected (run with --controller)");
    return false;
  }
  std::string error;
  // Controller steps set the fields in order and stop at the first refusal. ExpectController reads
  // each field and compares it with CTL_Matches.
  for (const auto& [name, value] : step.controllerFields) {
    if (step.kind == StepKind::Controller) {
      if (!controller_->condition(name, value, &error)) return fail(error), false;
      continue;
    }
    simctl::Reading reading;
    controller_->read(name, &reading);
    if (!simctl::CTL_Matches(reading, value)) {
      fail("expected the controller's " + name + " to be " + value + ", it is " + reading.text);
      return false;
    }
  }
  return true;
}

void ScenarioRunner::fail(const std::string& message) {
  // Only the first failure is recorded, and none while the runner is idle.
  if (finished_ || idle_) return;
  const ScenarioStep& step = scenario_.steps[current_];
  StepOutcome& outcome = outcomes_[current_];
  outcome.state = StepOutcome::State::Failed;
  outcome.endMs = host_.now();
  outcome.message = message;
  // For example, batchStart_ 10 and current_ 12 give "step 3".
  failure_ = whereFrom(step, scenario_.file) + ": step " + std::to_string(current_ - batchStart_ + 1) + " (" +
             step.describe() + ") failed at " + SIM_FormatTimeMs(host_.now()) + ": " + message;
  failed_ = true;
  if (onIdle_) {
    // The unit runs on: a key the failed step pressed for a time comes up.
    if (waiting_ == Waiting::Timer && (step.kind == StepKind::Press || step.kind == StepKind::Hold))
      host_.setHardkey(step.hardkey, false);
    // Makes advance() stop and treat the batch as done.
    current_ = scenario_.steps.size();  // the rest of the batch is dropped
  } else {
    finished_ = true;
  }
  waiting_ = Waiting::Nothing;
  end();
}

void ScenarioRunner::abandon(const std::string& reason) {
  // Does nothing once every step has run.
  if (finished_ || current_ >= scenario_.steps.size()) return;
  fail(reason);
}

bool ScenarioRunner::consumeTrace(const std::string& text) {
  // Searches from the end of the last match. With "ready" found at 40, traceConsumed_ becomes 45.
  const size_t pos = trace_.find(text, traceConsumed_);
  if (pos == std::string::npos) return false;
  traceConsumed_ = pos + text.size();
  // Erasing would shift the positions that traceWatchedUpTo_ refers to, so it waits until no
  // watches exist.
  if (traceConsumed_ > kTraceKeptBehind && traceWatches_.empty()) {
    trace_.erase(0, traceConsumed_);
    traceConsumed_ = 0;
  }
  return true;
}

bool ScenarioRunner::consumeSerial(const std::vector<uint8_t>& bytes) {
  // The serial buffer is never trimmed; serialConsumed_ only moves forward.
  const auto from = serial_.begin() + static_cast<std::ptrdiff_t>(serialConsumed_);
  const auto found = std::search(from, serial_.end(), bytes.begin(), bytes.end());
  if (found == serial_.end()) return false;
  serialConsumed_ = static_cast<size_t>(found - serial_.begin()) + bytes.size();
  return true;
}

std::string ScenarioRunner::unconsumedTraceTail() const {
  // The start is the later of the consume point and 400 characters before the end.
  const size_t from =
      std::max(traceConsumed_, trace_.size() > kTraceTailShown ? trace_.size() - kTraceTailShown : 0);
  return trace_.substr(from);
}

std::string ScenarioRunner::unconsumedSerial() const {
  std::string list;
  char hex[8];
  for (size_t i = serialConsumed_; i < serial_.size(); ++i) {
    // Produces, for example, "0x01, 0x0D"; there is no separator before the first byte.
    std::snprintf(hex, sizeof hex, "%s0x%02X", i == serialConsumed_ ? "" : ", ", serial_[i]);
    list += hex;
  }
  return list;
}

void ScenarioRunner::checkTraceWatches() {
  // While no step runs, nothing can fail: the next batch looks again.
  if (idle_) return;
  for (size_t index : traceWatches_) {
    const std::string& text = scenario_.steps[index].text;
    // A match that ended by the last look was seen then.
    const size_t from = traceWatchedUpTo_ >= text.size() ? traceWatchedUpTo_ - text.size() + 1 : 0;
    if (trace_.find(text, from) == std::string::npos) continue;
    const ScenarioStep& watch = scenario_.steps[index];
    traceWatchedUpTo_ = trace_.size();  // reported once: a later batch fails on a later sighting only
    fail("the trace contains \"" + printable(text) + "\", forbidden since " +
         whereFrom(watch, scenario_.file));
    return;
  }
  traceWatchedUpTo_ = trace_.size();
}

void ScenarioRunner::onTrace(uint64_t timeMs, const char* text) {
  // Forwarding happens even after the run has finished.
  if (forward_ != nullptr) forward_->onTrace(timeMs, text);
  if (finished_) return;
  trace_ += text;
  // Watches are checked before a waiting step can consume the new text.
  if (!traceWatches_.empty()) checkTraceWatches();
  if (waiting_ == Waiting::Trace && consumeTrace(scenario_.steps[current_].text)) resumeLater();
}

void ScenarioRunner::onSerialTransmit(uint64_t timeMs, uint8_t byte) {
  if (forward_ != nullptr) forward_->onSerialTransmit(timeMs, byte);
  if (finished_) return;
  serial_.push_back(byte);
  if (waiting_ == Waiting::Serial && consumeSerial(scenario_.steps[current_].bytes)) resumeLater();
}

void ScenarioRunner::onMessageBox(const char* text, const char* title) {
  if (forward_ != nullptr) forward_->onMessageBox(text, title);
}

void ScenarioRunner::onPanelRefreshed(uint64_t timeMs) {
  if (forward_ != nullptr) forward_->onPanelRefreshed(timeMs);
  // A Text wait is rechecked after each panel refresh.
  if (finished_ || waiting_ != Waiting::Text || screen_ == nullptr) return;
  const ScenarioStep& step = scenario_.steps[current_];
  if (screen_->hasText(step.text, step.requireInverted)) resumeLater();
}
