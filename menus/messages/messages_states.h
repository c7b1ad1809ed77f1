// States of the fault and maintenance messages, their dialogs, the fault
// history and the service pin message.
#pragma once

#include "kernel/hsm.h"

// Message screens below the basic display.
StateResult BMA_Stoerung(Hsm* me, const Event* e);
StateResult BMA_Feuerungsautomat(Hsm* me, const Event* e);
StateResult BMA_Wartung(Hsm* me, const Event* e);
StateResult BMA_KalibrationAktiv(Hsm* me, const Event* e);
StateResult BMA_ParametrierungFaAktiv(Hsm* me, const Event* e);
StateResult BMA_BefuellungAktiv(Hsm* me, const Event* e);
StateResult BMA_EntlueftungAktiv(Hsm* me, const Event* e);
StateResult BMA_UhrzeitStellen(Hsm* me, const Event* e);
StateResult BMA_BedienungGesperrt(Hsm* me, const Event* e);
StateResult BMA_BedienungGesperrtAnzeige(Hsm* me, const Event* e);

// Fault dialog.
StateResult BSD_Stoerungsdialog(Hsm* me, const Event* e);
StateResult BSD_AufStoerungsdatenWarten(Hsm* me, const Event* e);
StateResult BSD_StoerungsdatenMenue(Hsm* me, const Event* e);
StateResult BSD_KeineStoerung(Hsm* me, const Event* e);
StateResult BSD_QuittierungsAbfrage(Hsm* me, const Event* e);
StateResult BSD_QuittierungsFeedback(Hsm* me, const Event* e);

// Maintenance dialog and the maintenance reset.
StateResult BWD_WartungsDialog(Hsm* me, const Event* e);
// The list of what the maintenance is due by, with one row each for burner hours and interval,
// each shown only while its flag is set. OK opens the acknowledgement query when acknowledgement
// is allowed.
StateResult BWD_WartungsdatenMenue(Hsm* me, const Event* e);
// Asks whether to acknowledge. "Ja" sends the acknowledgement and opens BWD_QuittierungsFeedback;
// "Nein" leaves the dialog.
StateResult BWD_QuittierungsAbfrage(Hsm* me, const Event* e);
// Shows that the answer was taken. Its keys and time-out pass to BWD_WartungsDialog, which leaves.
StateResult BWD_QuittierungsFeedback(Hsm* me, const Event* e);
// The reset query sits directly below the menu monitor. It sends the reset command and clears
// MaintenanceNotReset, and every way out of it leads to the commissioning menu.
StateResult BWD_WartungsReset(Hsm* me, const Event* e);
// After the reset, OK, Back and the timer C time-out all go to the commissioning menu.
StateResult BWD_ResetFeedback(Hsm* me, const Event* e);

// Fault history.
StateResult BFH_Wahlmenue(Hsm* me, const Event* e);
StateResult BFH_FehlerhistorieDialog(Hsm* me, const Event* e);
StateResult BFH_AufFehlerdatenWarten(Hsm* me, const Event* e);
StateResult BFH_FehlerdatenMenue(Hsm* me, const Event* e);
StateResult BFH_KeineFehlerdaten(Hsm* me, const Event* e);
StateResult BFH_LoeschenAbfrage(Hsm* me, const Event* e);
StateResult BFH_LoeschenFeedback(Hsm* me, const Event* e);

// Network service pin.
StateResult BSPM_ServicePinMessage(Hsm* me, const Event* e);
