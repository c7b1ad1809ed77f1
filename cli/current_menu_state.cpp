#include "cli/current_menu_state.h"

#include <algorithm>
#include <string_view>

#include "sim/state_coverage.h"

namespace {

bool isMenuState(std::string_view traceName) {
  const auto states = SIM_MenuStates();
  return std::any_of(states.begin(), states.end(),
                     [traceName](const MenuStateInfo& state) { return traceName == state.trace; });
}

}  // namespace

void CurrentMenuState::onTrace(const char* text) {
  for (const char* c = text; *c != 0; ++c) {
    if (*c == '\n') {
      takeLine();
      continue;
    }
    line_ += *c;
  }
  // The firmware writes a state's line in one piece, starting with the line
  // break: a line that ends so is complete.
  if (line_.ends_with(" Entry") || line_.ends_with(" Exit")) takeLine();
}

// " NAME Entry" or " NAME Exit"; other lines are no state's.
void CurrentMenuState::takeLine() {
  const std::string line = std::move(line_);
  line_.clear();
  if (!line.starts_with(' ')) return;
  const size_t blank = line.find(' ', 1);
  if (blank == std::string::npos) return;
  const std::string name = line.substr(1, blank - 1);
  const std::string_view what = std::string_view(line).substr(blank + 1);
  if ((what != "Entry" && what != "Exit") || !isMenuState(name)) return;
  if (what == "Entry") {
    entered_.push_back(name);
    return;
  }
  const auto left = std::find(entered_.rbegin(), entered_.rend(), name);
  if (left != entered_.rend()) entered_.erase(std::next(left).base(), entered_.end());
}
