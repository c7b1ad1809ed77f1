// The information and diagnosis menus: the short information list and the
// solar chart of the basic display, the extended information of the main
// menu, the diagnosis of the service menu and their counter resets.
#pragma once

#include "kernel/hsm.h"

// Each handler takes the state machine and the current event. The handlers in the other menu files
// return nullptr once they have handled an event, and otherwise return the state that should
// handle it next.
StateResult BIM_InformationMenue(Hsm* me, const Event* e);
StateResult BIM_ShowInformationShowMenue(Hsm* me, const Event* e);
StateResult BSE_Solarenergie(Hsm* me, const Event* e);

// Extended information.
StateResult BEIM_ExpertInfoMenue(Hsm* me, const Event* e);
// The extended information states are declared in pairs of a "Menue" state and a "ShowMenue"
// state, except for solar and the data reset. The main menu's "Information" line opens
// BEIM_ExpertInfoMenue.
StateResult BEIA_ExpertInfoAllgemeinMenue(Hsm* me, const Event* e);
StateResult BEIA_InfoShowMenue(Hsm* me, const Event* e);
StateResult BEI1_ExpertInfoHeizkreis1Menue(Hsm* me, const Event* e);
StateResult BEI1_ExpertInfoShowMenue(Hsm* me, const Event* e);
StateResult BEI2_ExpertInfoHeizkreis2Menue(Hsm* me, const Event* e);
StateResult BEI2_ExpertInfoShowMenue(Hsm* me, const Event* e);
StateResult BEIW_ExpertInfoWarmwasserMenue(Hsm* me, const Event* e);
StateResult BEIW_ExpertInfoShowMenue(Hsm* me, const Event* e);
StateResult BEIS_ExpertInfoSolarMenue(Hsm* me, const Event* e);
// The data reset uses a menu, a delete dialog and a feedback state, like the counter reset BGZ at
// the end of the diagnosis group.
StateResult BEID_ExpertInfoDatenResetMenue(Hsm* me, const Event* e);
StateResult BEID_LoeschenDialog(Hsm* me, const Event* e);
StateResult BEID_Feedback(Hsm* me, const Event* e);

// Diagnosis.
StateResult BDM_DiagnoseMenue(Hsm* me, const Event* e);
StateResult BDAA_DiagnoseAllgemeinMenue(Hsm* me, const Event* e);
StateResult BDAA_DiagnoseShowMenue(Hsm* me, const Event* e);
StateResult BDA1_DiagnoseHeizkreis1Menue(Hsm* me, const Event* e);
StateResult BDA1_DiagnoseShowMenue(Hsm* me, const Event* e);
StateResult BDA2_DiagnoseHeizkreis2Menue(Hsm* me, const Event* e);
StateResult BDA2_DiagnoseShowMenue(Hsm* me, const Event* e);
StateResult BDAW_DiagnoseWarmwasserMenue(Hsm* me, const Event* e);
StateResult BDAW_DiagnoseShowMenue(Hsm* me, const Event* e);
StateResult BDAS_DiagnoseSolarMenue(Hsm* me, const Event* e);
StateResult BDAK_DiagnoseKurzabfrageMenue(Hsm* me, const Event* e);
StateResult BGZ_GrundstellungZaehlerMenue(Hsm* me, const Event* e);
StateResult BGZ_LoeschenDialog(Hsm* me, const Event* e);
StateResult BGZ_Feedback(Hsm* me, const Event* e);
