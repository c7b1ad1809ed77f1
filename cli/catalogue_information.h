// Catalogue screens of the information and diagnosis menus.
#pragma once

#include <vector>

#include "cli/catalogue_screens.h"

void CLI_AddInformationScreens(std::vector<CatalogueScreen>& screens);
