// The heating menu of the main menu, the operating program and the room
// set-point dialogs.
#pragma once

#include "kernel/hsm.h"

StateResult BHKM_HKMenue(Hsm* me, const Event* e);

// Operating program: container and its children.
StateResult BetriebsartEinstellen(Hsm* me, const Event* e);
StateResult BetriebsartMenue(Hsm* me, const Event* e);
StateResult ExterneAufschaltung(Hsm* me, const Event* e);
StateResult ExternesProgramm(Hsm* me, const Event* e);
StateResult BBE_BetriebsartFeedback(Hsm* me, const Event* e);

// Room set-point, normal operation.
StateResult BRT_RaumtemperaturTag(Hsm* me, const Event* e);
StateResult BRT_TemperaturDialog(Hsm* me, const Event* e);
StateResult BRT_Fernbedienung(Hsm* me, const Event* e);
StateResult BRT_Feedback(Hsm* me, const Event* e);

// Room set-point, reduced operation.
StateResult BRN_RaumtemperaturNacht(Hsm* me, const Event* e);
StateResult BRN_TemperaturDialog(Hsm* me, const Event* e);
StateResult BRN_Feedback(Hsm* me, const Event* e);
