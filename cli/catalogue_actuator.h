// Catalogue screens of the actuator test and the flue gas check.
#pragma once

#include <vector>

#include "cli/catalogue_screens.h"

void CLI_AddActuatorScreens(std::vector<CatalogueScreen>& screens);
