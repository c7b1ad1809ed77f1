// Service mode: the service menu of the heating contractor, the service
// functions it opens, the flue gas check of the chimney sweep and the
// commissioning assistant.
#pragma once

#include "kernel/hsm.h"

StateResult BSVM_Servicemenue(Hsm* me, const Event* e);
StateResult BSVM_BeendenAbfrage(Hsm* me, const Event* e);
StateResult BSVM_ServiceBeendenFeedback(Hsm* me, const Event* e);

// Actuator test.
StateResult BAT_AktorenTest(Hsm* me, const Event* e);
StateResult BAT_AktorenMenue(Hsm* me, const Event* e);
StateResult BAT_TestAktor(Hsm* me, const Event* e);
// Outside the actuator test's screens the controller has no business
// running it: a test it still reports (the unit restarted or the link
// dropped while an actuator ran) is ended. The basic display calls it
// whenever it chooses its screen.
void BAT_EndTestLeftRunning();

// Flue gas check ("Prüfbetrieb"), below the basic display.
StateResult BAP_Abgaspruefung(Hsm* me, const Event* e);
StateResult BAP_Startabfrage(Hsm* me, const Event* e);
StateResult BAP_Abgasmessung(Hsm* me, const Event* e);

// Commissioning menu and its functions.
StateResult BIF_InbetriebnahmeMenue(Hsm* me, const Event* e);
StateResult BBF_Befuellung(Hsm* me, const Event* e);
StateResult BBF_BefuellungAbfrage(Hsm* me, const Event* e);
StateResult BBF_BefuellungAktiv(Hsm* me, const Event* e);
StateResult BEG_Entlueftung(Hsm* me, const Event* e);
StateResult BEG_EntlueftungAbfrage(Hsm* me, const Event* e);
StateResult BEG_EntlueftungAktiv(Hsm* me, const Event* e);
StateResult BMH_Startabfrage(Hsm* me, const Event* e);
StateResult BMH_HeizleistungDialog(Hsm* me, const Event* e);
StateResult BMG_Startabfrage(Hsm* me, const Event* e);
StateResult BMG_GeblaesedrehzahlDialog(Hsm* me, const Event* e);

// Participant check of the network and the wink.
StateResult BTC_AufbauTeilnehmerListe(Hsm* me, const Event* e);
StateResult BTC_TeilnehmerCheckMenue(Hsm* me, const Event* e);
StateResult BTC_Teilnehmercheck(Hsm* me, const Event* e);
StateResult BTC_TeilnehmercheckFeedback(Hsm* me, const Event* e);
StateResult BTC_FeedbackListeLeer(Hsm* me, const Event* e);
StateResult BTC_FeedbackLoeschen(Hsm* me, const Event* e);
StateResult BTC_TeilnehmerWink(Hsm* me, const Event* e);

// Commissioning assistant, below the basic display.
StateResult BIA_InbetriebnahmeAssistent(Hsm* me, const Event* e);
