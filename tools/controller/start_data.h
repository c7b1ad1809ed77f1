// The controller program's start data: the demonstration data set the unit
// holds at a cold start, at the machine's local time. The simulated
// controller seeds itself from it as the in-process one seeds itself from
// the unit's first life.
#pragma once

void CTLP_LoadStartData();
