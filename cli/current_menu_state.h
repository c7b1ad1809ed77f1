// The menu state the unit is in, followed from the state machines' entry
// and exit traces.
#pragma once

#include <string>
#include <vector>

class CurrentMenuState {
 public:
  // Trace output as the firmware writes it, in pieces of any size.
  void onTrace(const char* text);
  // The innermost menu state entered and not left ("" before the first).
  std::string current() const { return entered_.empty() ? std::string() : entered_.back(); }
  // Every menu state entered and not left, outermost first.
  const std::vector<std::string>& path() const { return entered_; }

 private:
  void takeLine();

  std::string line_;
  std::vector<std::string> entered_;
};
