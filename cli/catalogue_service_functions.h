// Catalogue screens of the commissioning menu's functions: filling,
// venting, maximum heat output and blower speed.
#pragma once

#include <vector>

#include "cli/catalogue_screens.h"

void CLI_AddServiceFunctionScreens(std::vector<CatalogueScreen>& screens);
