// Catalogue screens of the participant check and the wink.
#pragma once

#include <vector>

#include "cli/catalogue_screens.h"

void CLI_AddNetworkScreens(std::vector<CatalogueScreen>& screens);
