// Time program of the hot-water preparation, or "Automatik": it follows the
// heating program.
#include "data/data_fields.h"
#include "data/dis_time_program.h"
#include "menus/framework/menu_states.h"
#include "menus/time_programs/schaltuhr.h"
#include "menus/time_programs/time_program_screens.h"
#include "menus/time_programs/time_program_states.h"

namespace {

// List positions of the choice, group and phase screens of the hot-water program.
ListMenuMemory Choice;
ListMenuMemory Groups;
ListMenuMemory Phases;

// df::HotWaterAutomatic holds the setting, and the two commands go out on a switch. Help 66 gives
// help texts 66 and 67 for the two lines.
const AutomaticChoice kChoice{.bit = df::HotWaterAutomatic,
                              .automaticCommand = kCmdHotWaterAutomatic,
                              .individualCommand = kCmdHotWaterIndividual,
                              .help = 66,
                              .menu = &BWWS_AutomatikMenue,
                              .feedback = &BWWS_AutomatikMenueFeedback,
                              .memory = &Choice};

// choice points at kChoice and groupsBack at the choice menu, so the choice sits between the
// container and the group list. stateText 76 is shown on a phase line in use.
const TimeProgramFamily kFamily{.program = kProgramHotWater,
                                .listTitle = 302,   // "Zeitprogr.Warmwasser"
                                .phaseTitle = 285,  // "Warmwasser"
                                .stateText = 76,    // "Ein"
                                .groupHelp = 68,
                                .phaseHelp = 78,
                                .defaultCircuit = true,
                                .container = &BWWS_WWSchaltuhr,
                                .groups = &BWWS_ZeitraumMenue,
                                .phases = &BWWS_SchaltintervallMenue,
                                .editOn = &BWWS_EditEinschaltzeit,
                                .editOff = &BWWS_EditAusschaltzeit,
                                .feedback = &BWWS_SchaltintervallFeedback,
                                .groupsBack = &BWWS_AutomatikMenue,
                                .groupMemory = &Groups,
                                .phaseMemory = &Phases,
                                .choice = &kChoice};

}  // namespace

// Unhandled container events go to BMM_Menuemonitor; every screen below falls back to this
// container.
StateResult BWWS_WWSchaltuhr(Hsm* me, const Event* e) {
  HSM_TraceState("BWWS_WWSchaltuhr", e->sig);
  return TP_Container(me, e, &kFamily) ? nullptr : StateResult(&BMM_Menuemonitor);
}

// The choice menu and its feedback run TP_ChoiceMenu and TP_ChoiceFeedback with kFamily.
StateResult BWWS_AutomatikMenue(Hsm* me, const Event* e) {
  HSM_TraceState("BWWS_AutomatikMenue", e->sig);
  return TP_ChoiceMenu(me, e, &kFamily) ? nullptr : StateResult(&BWWS_WWSchaltuhr);
}

StateResult BWWS_AutomatikMenueFeedback(Hsm* me, const Event* e) {
  HSM_TraceState("BWWS_AutomatikMenueFeedback", e->sig);
  return TP_ChoiceFeedback(me, e, &kFamily) ? nullptr : StateResult(&BWWS_WWSchaltuhr);
}

// The group list, phase list, both edit states and the feedback run the shared TP_ handlers with
// kFamily.
StateResult BWWS_ZeitraumMenue(Hsm* me, const Event* e) {
  HSM_TraceState("BWWS_ZeitraumMenue", e->sig);
  return TP_GroupMenu(me, e, &kFamily) ? nullptr : StateResult(&BWWS_WWSchaltuhr);
}

StateResult BWWS_SchaltintervallMenue(Hsm* me, const Event* e) {
  HSM_TraceState("BWWS_SchaltintervallMenue", e->sig);
  return TP_PhaseMenu(me, e, &kFamily) ? nullptr : StateResult(&BWWS_WWSchaltuhr);
}

StateResult BWWS_EditEinschaltzeit(Hsm* me, const Event* e) {
  HSM_TraceState("BWWS_EditEinschaltzeit", e->sig);
  return TP_EditOn(me, e, &kFamily) ? nullptr : StateResult(&BWWS_WWSchaltuhr);
}

StateResult BWWS_EditAusschaltzeit(Hsm* me, const Event* e) {
  HSM_TraceState("BWWS_EditAusschaltzeit", e->sig);
  return TP_EditOff(me, e, &kFamily) ? nullptr : StateResult(&BWWS_WWSchaltuhr);
}

StateResult BWWS_SchaltintervallFeedback(Hsm* me, const Event* e) {
  HSM_TraceState("BWWS_SchaltintervallFeedback", e->sig);
  return TP_Feedback(me, e, &kFamily) ? nullptr : StateResult(&BWWS_WWSchaltuhr);
}
