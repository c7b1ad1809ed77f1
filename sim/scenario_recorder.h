// Turns what a user does with the running unit into a scenario that
// kalvero-cli replays: keys with their press length and the time between
// them, screenshots asked for, controller conditions set. Before a key is
// pressed on a screen that differs from the one last checked, the screen's
// title (and its cursor line) become expect-text checkpoints, so that a
// replay that takes another way fails there with a clear message.
//
// Times are the unit's milliseconds since its start: recording starts with
// a fresh start of the unit, as every replay does. Keys are taken one at a
// time (the two-key combinations are keys of their own); a key pressed while
// another is held is left out. Every call may come from any thread.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "sim/screen_text.h"

class ScenarioRecorder {
 public:
  struct Setup {
    std::string name;
    bool controller = false;  // replay with --controller
    int language = -1;        // replay with --lang N (-1: none)
    std::string clock;        // replay with --clock (empty: the replay's default)
    // The name the scenario is saved as, for the replay line of its header
    // ("recorded.yaml", quoted for the shell as needed; empty: the header
    // says "<this file>").
    std::string file;
  };

  void start(Setup setup);
  bool recording() const;

  // The texts the panel shows now (call after each refresh).
  void screenShown(const std::vector<screen_text::Run>& runs);
  void keyDown(uint8_t hardkey, uint64_t unitMs);
  void keyUp(uint8_t hardkey, uint64_t unitMs);
  // A screenshot saved as `file` (a name beside the scenario).
  void screenshotTaken(const std::string& file, uint64_t unitMs);
  void controllerCondition(const std::string& name, const std::string& value, uint64_t unitMs);

  // Ends the recording; the scenario as YAML text.
  std::string stop(uint64_t unitMs);
  int stepCount() const;

 private:
  struct Checkpoint {
    std::string title;
    std::string cursor;
    bool operator==(const Checkpoint&) const = default;
  };

  void advanceTo(uint64_t unitMs);
  void finishHold(uint64_t unitMs);
  void checkScreen();
  void add(std::string step) { steps_.push_back(std::move(step)); }

  mutable std::mutex mutex_;
  Setup setup_;
  bool recording_ = false;
  uint64_t stepMs_ = 0;  // where the steps so far end
  std::vector<std::string> steps_;
  Checkpoint shown_;
  Checkpoint checked_;
  bool checkedOnce_ = false;
  int heldKey_ = -1;
  uint64_t heldSinceMs_ = 0;
  size_t heldStep_ = 0;  // the step that becomes its hold
};
