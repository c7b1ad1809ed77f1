// How the catalogue's screen families write a screen as key presses: short
// presses 400 ms apart from a start time, the picture half a second after
// the last, and the same after service mode has been switched on.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "cli/catalogue_screens.h"

using CatalogueConditions = std::vector<std::pair<std::string, std::string>>;

// When the unit shows the basic display menu after a fresh start.
inline constexpr uint64_t kCatalogueReadyMs = 11000;
// When the service menu is open after CLI_InServiceMode's Menu+OK.
inline constexpr uint64_t kCatalogueServiceReadyMs = kCatalogueReadyMs + 5000;

CatalogueScreen CLI_KeyScreen(const char* name, const char* description, uint64_t startMs,
                              const std::vector<int>& keys, CatalogueConditions controller = {});
// The keys from kCatalogueServiceReadyMs on, after Menu+OK held at kCatalogueReadyMs.
CatalogueScreen CLI_InServiceMode(const char* name, const char* description, const std::vector<int>& keys,
                                  CatalogueConditions controller = {});
