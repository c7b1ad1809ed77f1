// The screens of the catalogue and the key presses that reach each one
// from a fresh start of the unit.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct CatalogueStep {
  uint64_t atMs;        // virtual time of the step
  int hardkey;          // pressed for 100 ms (or held for `holdMs`), -1: none
  uint32_t holdMs;      // 0: a short press
  bool requestSaver;    // sets the screen-saver request and makes the basic display choose again
  int serialByte = -1;  // 0..255: this byte arrives on the service port instead of a key
  // Conditions the simulated controller takes at this moment (name, value as
  // in a scenario), instead of a key.
  std::vector<std::pair<std::string, std::string>> controller = {};
};

struct CatalogueScreen {
  std::string name;         // file name part
  std::string description;  // caption in the index
  std::vector<CatalogueStep> steps;
  uint64_t snapshotMs;  // when the picture is taken
  // Conditions of the simulated controller that the screen needs (name,
  // value as in a scenario); none: the unit runs on its demonstration data.
  std::vector<std::pair<std::string, std::string>> controller = {};
};

const std::vector<CatalogueScreen>& CLI_CatalogueScreens();
