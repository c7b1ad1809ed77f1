// What a catalogue entry promises to show, and the check that the unit shows
// it before its picture is saved: the menu state the unit is in (by the name
// its entry trace carries) and the title that state draws.
#pragma once

#include <span>
#include <string>

class CurrentMenuState;
struct CatalogueScreen;
struct PanelMemory;

struct CatalogueExpectation {
  const char* screen;  // the entry's name
  const char* state;   // the innermost menu state, as its trace names it
  // The state's title as the German table has it; the check looks for the
  // text of the same id in the language shown. nullptr: a screen without a
  // title bar (basic display, screen saver, test patterns).
  const char* title = nullptr;
};

// One row per catalogue entry.
std::span<const CatalogueExpectation> CLI_CatalogueExpectations();
const CatalogueExpectation* CLI_FindExpectation(std::span<const CatalogueExpectation> expectations,
                                                const std::string& screen);

// The texts of the title bar, left to right, joined by blanks.
std::string CLI_ShownTitle(const PanelMemory& panel);

// Empty when the unit shows what the entry promises; else what was expected
// and what is shown.
std::string CLI_CheckShownScreen(const CatalogueExpectation& expected, const CurrentMenuState& state,
                                 const PanelMemory& panel);
