// Party and economy mode of the active circuit. They exclude each other:
// switching one on switches the other off, in the data image at once and
// in the controller by the command that follows.
#pragma once

#include <cstdint>

bool CM_PartyActive();
bool CM_EconomyActive();
// Economy mode can be switched on only in normal heating: heating enabled,
// "Heizen und Warmwasser" in the program list, no holiday running and no reduced operation now.
bool CM_EconomyAllowed();

// Party on (203, then economy off 221) at `celsius` (207).
void CM_SwitchPartyOn(uint8_t celsius);
void CM_SwitchPartyOff();
// Economy on (220, then party off 204).
void CM_SwitchEconomyOn();
void CM_SwitchEconomyOff();
