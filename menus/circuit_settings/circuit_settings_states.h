// The settings of one heating circuit: its name, its heating curve and the
// reset of its values to the factory setting.
#pragma once

#include "kernel/hsm.h"

StateResult BBHK_BeschriftungDialog(Hsm* me, const Event* e);
StateResult BBHK_Feedback(Hsm* me, const Event* e);

StateResult BHKH_NeigungNiveauMenue(Hsm* me, const Event* e);
StateResult BHKH_NeigungDialog(Hsm* me, const Event* e);
StateResult BHKH_NiveauDialog(Hsm* me, const Event* e);
StateResult BHKH_FeedbackNeigung(Hsm* me, const Event* e);
StateResult BHKH_FeedbackNiveau(Hsm* me, const Event* e);

StateResult BHKG_HKGrundeinstellung(Hsm* me, const Event* e);
StateResult BHKG_Feedback(Hsm* me, const Event* e);
