// Holiday program, party mode and economy mode of the active heating
// circuit, opened from the heating menus.
#pragma once

#include "kernel/hsm.h"

// Holiday program: container, the list with the stored dates, the date
// list, the two date dialogs, the feedback and the delete query.
StateResult BFP_FerienProgramm(Hsm* me, const Event* e);
StateResult BFP_FerienProgrammMenue(Hsm* me, const Event* e);
StateResult BFP_AbreiseRueckreiseMenue(Hsm* me, const Event* e);
StateResult BFP_EditVon(Hsm* me, const Event* e);
StateResult BFP_EditBis(Hsm* me, const Event* e);
StateResult BFP_FerienFeedback(Hsm* me, const Event* e);
StateResult BFP_FerienLoeschen(Hsm* me, const Event* e);
StateResult BFP_JaNeinFeedback(Hsm* me, const Event* e);

// Party mode: container, room temperature dialog, its feedback and the
// screen that switches party mode off.
StateResult BPB_Partybetrieb(Hsm* me, const Event* e);
StateResult BPB_PartybetriebRaumtemperatur(Hsm* me, const Event* e);
StateResult BPB_PartybetriebFeedback(Hsm* me, const Event* e);
StateResult BPB_PartybetriebReset(Hsm* me, const Event* e);

// Economy mode: one screen that toggles it, or says why it cannot.
StateResult BSP_SparbetriebFeedback(Hsm* me, const Event* e);
