// The time program screens: heating (BHKS_), hot water (BWWS_) and
// circulation (BZPS_).
#pragma once

#include "kernel/hsm.h"

// Six heating states, as many as TimeProgramFamily has state fields from container to feedback.
StateResult BHKS_HKSchaltuhr(Hsm* me, const Event* e);
StateResult BHKS_ZeitraumMenue(Hsm* me, const Event* e);
StateResult BHKS_SchaltintervallMenue(Hsm* me, const Event* e);
StateResult BHKS_EditEinschaltzeit(Hsm* me, const Event* e);
StateResult BHKS_EditAusschaltzeit(Hsm* me, const Event* e);
StateResult BHKS_SchaltintervallFeedback(Hsm* me, const Event* e);

// Eight states: the six kinds of the heating set plus an Automatik menu and its feedback, which an
// AutomaticChoice's menu and feedback fields can name.
StateResult BWWS_WWSchaltuhr(Hsm* me, const Event* e);
StateResult BWWS_AutomatikMenue(Hsm* me, const Event* e);
StateResult BWWS_AutomatikMenueFeedback(Hsm* me, const Event* e);
StateResult BWWS_ZeitraumMenue(Hsm* me, const Event* e);
StateResult BWWS_SchaltintervallMenue(Hsm* me, const Event* e);
StateResult BWWS_EditEinschaltzeit(Hsm* me, const Event* e);
StateResult BWWS_EditAusschaltzeit(Hsm* me, const Event* e);
StateResult BWWS_SchaltintervallFeedback(Hsm* me, const Event* e);

// Circulation declares the same eight kinds as hot water, one handler for each.
StateResult BZPS_ZPSchaltuhr(Hsm* me, const Event* e);
StateResult BZPS_AutomatikMenue(Hsm* me, const Event* e);
StateResult BZPS_AutomatikMenueFeedback(Hsm* me, const Event* e);
StateResult BZPS_ZeitraumMenue(Hsm* me, const Event* e);
StateResult BZPS_SchaltintervallMenue(Hsm* me, const Event* e);
StateResult BZPS_EditEinschaltzeit(Hsm* me, const Event* e);
StateResult BZPS_EditAusschaltzeit(Hsm* me, const Event* e);
StateResult BZPS_SchaltintervallFeedback(Hsm* me, const Event* e);
