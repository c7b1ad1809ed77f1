/*
 * Records what a user does with the running unit as scenario step strings, all under one mutex.
 * start() must come first and clears the steps. screenShown() keeps the latest title and cursor
 * line, even while not recording. keyDown() first writes the delay since the last step and, if the
 * screen changed, expect-text checkpoints, then reserves a slot that finishHold() fills with the
 * key and its press length. stop() closes a held key, writes a final checkpoint and returns the
 * YAML with a header giving the replay command.
 */
#include "sim/scenario_recorder.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "sim/scenario.h"
#include "sim/version.h"

namespace {

// Shorter presses may fall between two samples of the 20 ms key scan;
// the replay holds each key at least this long.
constexpr uint64_t kShortestPressMs = 60;
// Title bar and list area of every menu screen.
constexpr int kTitleBottom = 27;
constexpr int kContentTop = 28;
constexpr int kContentBottom = 131;

// Builds a double-quoted YAML scalar: a quote or backslash gets a backslash, and a byte below 0x20
// becomes \xHH (a tab gives \x09). Bytes from 0x20 up, including non-ASCII ones, pass unchanged.
std::string yamlQuoted(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// A file name as one word of a shell command line, on one line of a comment.
std::string shellWord(const std::string& name) {
  // A name is plain only if it is non-empty and every character is alphanumeric or one of ._-/+.
  // Any other name is single-quoted: a quote becomes '\'' and a control character becomes '?'. For
  // example, it's becomes 'it'\''s' and an empty name becomes ''.
  bool plain = !name.empty();
  for (const char c : name)
    plain = plain && (std::isalnum(static_cast<unsigned char>(c)) != 0 || std::strchr("._-/+", c) != nullptr);
  if (plain) return name;
  std::string out = "'";
  for (const char c : name) {
    if (c == '\'')
      out += "'\\''";
    else
      out += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
  }
  return out + "'";
}

// Tells screenShown which cursor lines show a value rather than a menu entry.
bool hasDigit(const std::string& text) {
  for (const char c : text)
    if (c >= '0' && c <= '9') return true;
  return false;
}

}  // namespace

// shown_ is kept, so the screen from before start() is the first checkpoint. Clearing checkedOnce_
// makes the first key write a checkpoint even when checked_ happens to equal it.
void ScenarioRecorder::start(Setup setup) {
  std::lock_guard<std::mutex> lock(mutex_);
  setup_ = std::move(setup);
  recording_ = true;
  stepMs_ = 0;
  steps_.clear();
  checked_ = {};
  checkedOnce_ = false;
  heldKey_ = -1;
}

bool ScenarioRecorder::recording() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return recording_;
}

int ScenarioRecorder::stepCount() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return static_cast<int>(steps_.size());
}

// The title's left text and the cursor line of a list, unless the cursor
// shows a value: values (times, temperatures) depend on the clock and the
// plant, the screen the user was on does not.
void ScenarioRecorder::screenShown(const std::vector<screen_text::Run>& runs) {
  std::lock_guard<std::mutex> lock(mutex_);
  Checkpoint now;
  // The leftmost non-empty run ending in the title bar wins; on equal x the earlier run stays.
  int titleX = 1 << 30;
  for (const screen_text::Run& run : runs) {
    if (run.y1 <= kTitleBottom && !run.text.empty() && run.x0 < titleX) {
      now.title = run.text;
      titleX = run.x0;
    }
    // Only the first inverted, digit-free run inside the list area counts.
    if (run.inverted && now.cursor.empty() && run.y0 >= kContentTop && run.y1 <= kContentBottom &&
        !hasDigit(run.text))
      now.cursor = run.text;
  }
  shown_ = now;
}

// Runs without the lock, so callers must hold mutex_. Example: stepMs_ 1200 and unitMs 3500 add
// "delay: 2300ms". A time at or before stepMs_ adds nothing, e.g. an event during the stretched
// tail of a short hold.
void ScenarioRecorder::advanceTo(uint64_t unitMs) {
  if (unitMs <= stepMs_) return;
  add("delay: " + std::to_string(unitMs - stepMs_) + "ms");
  stepMs_ = unitMs;
}

void ScenarioRecorder::checkScreen() {
  // Empty title and cursor add no step but still count as checked, so an unchanged empty screen is
  // not checked again.
  if (checkedOnce_ && shown_ == checked_) return;
  if (!shown_.title.empty()) add("expect-text: " + yamlQuoted(shown_.title));
  if (!shown_.cursor.empty()) add("expect-text: {text: " + yamlQuoted(shown_.cursor) + ", inverted: true}");
  checked_ = shown_;
  checkedOnce_ = true;
}

void ScenarioRecorder::keyDown(uint8_t hardkey, uint64_t unitMs) {
  std::lock_guard<std::mutex> lock(mutex_);
  // A second key pressed while one is held is dropped, and its keyUp is then ignored too because
  // heldKey_ does not match.
  if (!recording_ || heldKey_ >= 0) return;
  advanceTo(unitMs);
  checkScreen();
  heldKey_ = hardkey;
  heldSinceMs_ = stepMs_;
  heldStep_ = steps_.size();
  add("");  // becomes the hold once the key is released
}

void ScenarioRecorder::keyUp(uint8_t hardkey, uint64_t unitMs) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!recording_ || heldKey_ != hardkey) return;
  finishHold(unitMs);
}

void ScenarioRecorder::finishHold(uint64_t unitMs) {
  // Presses shorter than the minimum are stretched. Held from 1000 and released at 1100: 1100 >
  // 1060 gives 100 ms. Released at 1040 gives 60 ms.
  const uint64_t length = unitMs > heldSinceMs_ + kShortestPressMs ? unitMs - heldSinceMs_ : kShortestPressMs;
  steps_[heldStep_] = "hold: {key: " + SIM_KeyName(static_cast<uint8_t>(heldKey_)) +
                      ", for: " + std::to_string(length) + "ms}";
  // The steps end where the replayed hold ends, not at the release time, so the next delay counts
  // from there.
  stepMs_ = heldSinceMs_ + length;
  heldKey_ = -1;
}

void ScenarioRecorder::screenshotTaken(const std::string& file, uint64_t unitMs) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Screenshots and conditions that come while a key is held are left out, because steps must not
  // land between the hold's slot and its release.
  if (!recording_ || heldKey_ >= 0) return;
  advanceTo(unitMs);
  add("take-screenshot: {compare-with: " + yamlQuoted(file) + "}");
}

void ScenarioRecorder::controllerCondition(const std::string& name, const std::string& value,
                                           uint64_t unitMs) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!recording_ || heldKey_ >= 0) return;
  advanceTo(unitMs);
  add("controller: {" + yamlQuoted(name) + ": " + yamlQuoted(value) + "}");
}

std::string ScenarioRecorder::stop(uint64_t unitMs) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Returns an empty string when no recording runs, so a second stop() gives nothing.
  if (!recording_) return {};
  if (heldKey_ >= 0) finishHold(unitMs);
  advanceTo(unitMs);
  // Writes the screen shown at the end as a final checkpoint.
  checkScreen();
  recording_ = false;

  // The header is YAML comments; the clock value is appended unquoted.
  std::string text = "# Recorded with kalvero-sim " + std::string(SIM_Version()) +
                     ". Replay:\n#   kalvero-cli --scenario " +
                     (setup_.file.empty() ? std::string("<this file>") : shellWord(setup_.file));
  if (setup_.controller) text += " --controller";
  if (setup_.language >= 0) text += " --lang " + std::to_string(setup_.language);
  if (!setup_.clock.empty()) text += " --clock " + setup_.clock;
  // A fail-trace step comes before all others, so a replay fails on any FATAL ERROR in the trace.
  text += "\nname: " + yamlQuoted(setup_.name) + "\nsteps:\n  - fail-trace: \"FATAL ERROR\"\n";
  for (const std::string& step : steps_) text += "  - " + step + "\n";
  return text;
}
