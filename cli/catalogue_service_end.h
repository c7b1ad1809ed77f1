// Catalogue screens of the end of service mode and of the commissioning
// assistant.
#pragma once

#include <vector>

#include "cli/catalogue_screens.h"

void CLI_AddServiceEndScreens(std::vector<CatalogueScreen>& screens);
