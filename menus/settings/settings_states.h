// The settings of the unit itself: time and date, language, contrast,
// brightness and temperature unit.
#pragma once

#include "kernel/hsm.h"

StateResult BEM_EinstellungenMenue(Hsm* me, const Event* e);

// Time and date: the list, the two dialogs and their feedback.
StateResult BUD_UhrzeitDatumMenue(Hsm* me, const Event* e);
StateResult BUD_UhrzeitDialog(Hsm* me, const Event* e);
StateResult BUD_DatumDialog(Hsm* me, const Event* e);
StateResult BUD_Feedback(Hsm* me, const Event* e);

// Language.
StateResult BES_EinstellungSprache(Hsm* me, const Event* e);
StateResult BES_EinstellungSpracheFeedback(Hsm* me, const Event* e);

// Contrast and brightness.
StateResult BEK_EinstellungKontrast(Hsm* me, const Event* e);
StateResult BHM_HelligkeitMenue(Hsm* me, const Event* e);
StateResult BEH_HelligkeitBedienung(Hsm* me, const Event* e);
StateResult BEH_HelligkeitRuheanimation(Hsm* me, const Event* e);

// Temperature unit.
StateResult BTE_TemperatureinheitEinstellen(Hsm* me, const Event* e);
StateResult BTE_TemperatureinheitFeedback(Hsm* me, const Event* e);

// Init parameters of the flows that pass through these screens.
constexpr uint32_t kInitCommissioning = 6;
constexpr uint32_t kInitClockMessage = 10;
