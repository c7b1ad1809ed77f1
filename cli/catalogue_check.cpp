#include "cli/catalogue_check.h"

#include <algorithm>
#include <cstring>

#include "gui/core/text.h"
#include "gui/core/text_german.h"
#include "platform/panel_memory.h"
#include "sim/state_coverage.h"

namespace {

// The title bar ends with its rule at this line.
constexpr int kTitleBottom = 27;
constexpr const char* kEntry = " Entry";
constexpr const char* kExit = " Exit";

bool isMenuState(const std::string& trace) {
  const auto states = SIM_MenuStates();
  return std::any_of(states.begin(), states.end(),
                     [&](const MenuStateInfo& state) { return trace == state.trace; });
}

// "BDM_DiagnoseMenue" from " BDM_DiagnoseMenue Entry", when the line ends so.
bool stateOfLine(const std::string& line, const char* suffix, std::string* state) {
  const size_t n = std::strlen(suffix);
  if (line.size() <= n + 1 || line[0] != ' ' || line.compare(line.size() - n, n, suffix) != 0) return false;
  *state = line.substr(1, line.size() - n - 1);
  return true;
}

std::string textOf(TextId id) {
  char buffer[kTextBufferSize];
  TXT_GetText(id, buffer, sizeof buffer);
  return buffer;
}

// The titles the German title stands for, in the language shown: every id
// with that German text.
std::vector<std::string> titlesShownFor(const char* german) {
  std::vector<std::string> titles;
  for (TextId id = 0; id < kTextCount; ++id)
    if (std::strcmp(TXT_GermanTexts[id], german) == 0) titles.push_back(textOf(id));
  return titles;
}

std::string described(const std::string& state, const std::string& title) {
  return "state " + (state.empty() ? std::string("(none)") : state) + " with title \"" + title + "\"";
}

}  // namespace

const CatalogueExpectation* CLI_FindExpectation(std::span<const CatalogueExpectation> expectations,
                                                const std::string& screen) {
  for (const CatalogueExpectation& e : expectations)
    if (screen == e.screen) return &e;
  return nullptr;
}

void ShownMenuState::onTrace(const char* text) {
  for (const char* c = text; *c != '\0'; ++c) {
    if (*c == '\n') {
      takeLine();
      line_.clear();
    } else {
      line_ += *c;
    }
  }
}

void ShownMenuState::takeLine() {
  std::string state;
  if (stateOfLine(line_, kEntry, &state)) {
    if (isMenuState(state)) active_.push_back(state);
  } else if (stateOfLine(line_, kExit, &state)) {
    const auto it = std::find(active_.rbegin(), active_.rend(), state);
    if (it != active_.rend()) active_.erase(std::next(it).base());
  }
}

std::string ShownMenuState::innermost() const {
  // A line still being written counts too: the trace ends without a line break.
  ShownMenuState settled = *this;
  settled.takeLine();
  return settled.active_.empty() ? std::string() : settled.active_.back();
}

std::string CLI_ShownTitle(const PanelMemory& panel) {
  std::vector<const PanelTextRun*> runs;
  for (int i = 0; i < panel.textRunCount; ++i)
    if (panel.textRuns[i].y1 < kTitleBottom) runs.push_back(&panel.textRuns[i]);
  std::sort(runs.begin(), runs.end(),
            [](const PanelTextRun* a, const PanelTextRun* b) { return a->x0 < b->x0; });
  std::string title;
  for (const PanelTextRun* run : runs) {
    if (!title.empty()) title += ' ';
    title += run->text;
  }
  return title;
}

std::string CLI_CheckShownScreen(const CatalogueExpectation& expected, const ShownMenuState& state,
                                 const PanelMemory& panel) {
  const std::string shownState = state.innermost();
  const std::string shownTitle = CLI_ShownTitle(panel);
  bool titleShown = expected.title == nullptr;
  std::string wantedTitle = expected.title == nullptr ? std::string("(any)") : expected.title;
  if (expected.title != nullptr) {
    const std::vector<std::string> titles = titlesShownFor(expected.title);
    if (titles.empty()) return std::string("its title \"") + expected.title + "\" is no text of the unit";
    wantedTitle = titles.front();
    titleShown = std::any_of(titles.begin(), titles.end(), [&](const std::string& t) {
      return !t.empty() && shownTitle.find(t) != std::string::npos;
    });
  }
  if (shownState == expected.state && titleShown) return {};
  return "expected " + described(expected.state, wantedTitle) + ", shown " +
         described(shownState, shownTitle);
}
