// Groups that several lists share: their show menus list the same rows.
#pragma once

#include "menus/information/info_list.h"

// Of a heating circuit (the list's circuit).
extern const InfoGroup kGroupProgram;
extern const InfoGroup kGroupStatus;
extern const InfoGroup kGroupTimeProgram;
extern const InfoGroup kGroupHoliday;
// Of the plant.
extern const InfoGroup kGroupExtension;
extern const InfoGroup kGroupHotWaterAutomatic;
extern const InfoGroup kGroupHotWaterOwn;
extern const InfoGroup kGroupCirculationAutomatic;
extern const InfoGroup kGroupCirculationOwn;
