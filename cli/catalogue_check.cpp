/*
 * Checks the screen the unit shows against its catalogue entry. The traced menu state must equal
 * the entry's state, and the shown title must contain one translation of the entry's German title.
 * The shown title is built from the panel's text runs above the title rule, taken left to right.
 */
#include "cli/catalogue_check.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "cli/current_menu_state.h"
#include "gui/core/text.h"
#include "gui/core/text_german.h"
#include "platform/panel_memory.h"

namespace {

// The title bar ends with its rule at this line.
constexpr int kTitleBottom = 27;

std::string textOf(TextId id) {
  char buffer[kTextBufferSize];
  TXT_GetText(id, buffer, sizeof buffer);
  return buffer;
}

// The titles the German title stands for, in the language shown: every id
// with that German text.
std::vector<std::string> titlesShownFor(const char* german) {
  // Several ids can share one German text, so every id with that text is collected, and a match on
  // any of its translations counts.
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
  // The first row with the screen's name wins; with no row the result is nullptr.
  for (const CatalogueExpectation& e : expectations)
    if (screen == e.screen) return &e;
  return nullptr;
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

std::string CLI_CheckShownScreen(const CatalogueExpectation& expected, const CurrentMenuState& state,
                                 const PanelMemory& panel) {
  const std::string shownState = state.current();
  const std::string shownTitle = CLI_ShownTitle(panel);
  // Without a title only the state decides, and "(any)" stands in the message.
  bool titleShown = expected.title == nullptr;
  std::string wantedTitle = expected.title == nullptr ? std::string("(any)") : expected.title;
  if (expected.title != nullptr) {
    const std::vector<std::string> titles = titlesShownFor(expected.title);
    // An entry whose German title is no text of the unit fails before its state is compared.
    if (titles.empty()) return std::string("its title \"") + expected.title + "\" is no text of the unit";
    wantedTitle = titles.front();
    titleShown = std::any_of(titles.begin(), titles.end(), [&](const std::string& t) {
      // An empty translation would be found in any title, so it never counts.
      return !t.empty() && shownTitle.find(t) != std::string::npos;
    });
  }
  // An empty string means the screen matches.
  if (shownState == expected.state && titleShown) return {};
  return "expected " + described(expected.state, wantedTitle) + ", shown " +
         described(shownState, shownTitle);
}
