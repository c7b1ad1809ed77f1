// The coding levels: group menus of levels 1 and 2, the browse screens of
// a group's addresses, the value editor with its feedback, and the query
// that resets the coding to the basic settings.
#pragma once

#include "kernel/hsm.h"

StateResult BCPM_Codierung_1_Menue(Hsm* me, const Event* e);
StateResult BCPM_Codierung_2_Menue(Hsm* me, const Event* e);
StateResult BCP_Codierung_1(Hsm* me, const Event* e);
StateResult BCP_Codierung_2(Hsm* me, const Event* e);
StateResult BCP_EditValue(Hsm* me, const Event* e);
StateResult BCP_EditFeedback(Hsm* me, const Event* e);
StateResult BCPM_Grundeinstellung(Hsm* me, const Event* e);
StateResult BCPM_Feedback(Hsm* me, const Event* e);
