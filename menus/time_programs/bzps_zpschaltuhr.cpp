// Time program of the circulation pump, or "Automatik": it follows the heating
// program.
#include "data/data_fields.h"
#include "data/dis_time_program.h"
#include "menus/framework/menu_states.h"
#include "menus/time_programs/schaltuhr.h"
#include "menus/time_programs/time_program_screens.h"
#include "menus/time_programs/time_program_states.h"

namespace {

// Saved list positions of the circulation choice, group and phase screens.
ListMenuMemory Choice;
ListMenuMemory Groups;
ListMenuMemory Phases;

// df::CirculationAutomatic is the stored setting, and the commands go out only when it switches.
// Help 79 yields 79 for Automatik and 80 for Individuell.
const AutomaticChoice kChoice{.bit = df::CirculationAutomatic,
                              .automaticCommand = kCmdCirculationAutomatic,
                              .individualCommand = kCmdCirculationIndividual,
                              .help = 79,
                              .menu = &BZPS_AutomatikMenue,
                              .feedback = &BZPS_AutomatikMenueFeedback,
                              .memory = &Choice};

// Differs from the hot-water family only in program, texts, help numbers, memories and states. It
// has the same choice step and the same groupsBack pattern.
const TimeProgramFamily kFamily{.program = kProgramCirculation,
                                .listTitle = 303,   // "Zeitprogr.Zirkulation"
                                .phaseTitle = 308,  // "Zirkulation"
                                .stateText = 76,    // "Ein"
                                .groupHelp = 81,
                                .phaseHelp = 91,
                                .defaultCircuit = true,
                                .container = &BZPS_ZPSchaltuhr,
                                .groups = &BZPS_ZeitraumMenue,
                                .phases = &BZPS_SchaltintervallMenue,
                                .editOn = &BZPS_EditEinschaltzeit,
                                .editOff = &BZPS_EditAusschaltzeit,
                                .feedback = &BZPS_SchaltintervallFeedback,
                                .groupsBack = &BZPS_AutomatikMenue,
                                .groupMemory = &Groups,
                                .phaseMemory = &Phases,
                                .choice = &kChoice};

}  // namespace

// Unhandled container events go to BMM_Menuemonitor, and the screens below fall back here.
StateResult BZPS_ZPSchaltuhr(Hsm* me, const Event* e) {
  HSM_TraceState("BZPS_ZPSchaltuhr", e->sig);
  return TP_Container(me, e, &kFamily) ? nullptr : StateResult(&BMM_Menuemonitor);
}

// The choice menu and its feedback use the shared choice handlers with kFamily.
StateResult BZPS_AutomatikMenue(Hsm* me, const Event* e) {
  HSM_TraceState("BZPS_AutomatikMenue", e->sig);
  return TP_ChoiceMenu(me, e, &kFamily) ? nullptr : StateResult(&BZPS_ZPSchaltuhr);
}

StateResult BZPS_AutomatikMenueFeedback(Hsm* me, const Event* e) {
  HSM_TraceState("BZPS_AutomatikMenueFeedback", e->sig);
  return TP_ChoiceFeedback(me, e, &kFamily) ? nullptr : StateResult(&BZPS_ZPSchaltuhr);
}

// The group list, phase list, edits and feedback run the shared TP_ handlers with kFamily.
StateResult BZPS_ZeitraumMenue(Hsm* me, const Event* e) {
  HSM_TraceState("BZPS_ZeitraumMenue", e->sig);
  return TP_GroupMenu(me, e, &kFamily) ? nullptr : StateResult(&BZPS_ZPSchaltuhr);
}

StateResult BZPS_SchaltintervallMenue(Hsm* me, const Event* e) {
  HSM_TraceState("BZPS_SchaltintervallMenue", e->sig);
  return TP_PhaseMenu(me, e, &kFamily) ? nullptr : StateResult(&BZPS_ZPSchaltuhr);
}

StateResult BZPS_EditEinschaltzeit(Hsm* me, const Event* e) {
  HSM_TraceState("BZPS_EditEinschaltzeit", e->sig);
  return TP_EditOn(me, e, &kFamily) ? nullptr : StateResult(&BZPS_ZPSchaltuhr);
}

StateResult BZPS_EditAusschaltzeit(Hsm* me, const Event* e) {
  HSM_TraceState("BZPS_EditAusschaltzeit", e->sig);
  return TP_EditOff(me, e, &kFamily) ? nullptr : StateResult(&BZPS_ZPSchaltuhr);
}

StateResult BZPS_SchaltintervallFeedback(Hsm* me, const Event* e) {
  HSM_TraceState("BZPS_SchaltintervallFeedback", e->sig);
  return TP_Feedback(me, e, &kFamily) ? nullptr : StateResult(&BZPS_ZPSchaltuhr);
}
