// Time program of the heating: normal and reduced room temperature.
#include "menus/framework/menu_states.h"
#include "menus/heating/heating_states.h"
#include "menus/time_programs/schaltuhr.h"
#include "menus/time_programs/time_program_screens.h"
#include "menus/time_programs/time_program_states.h"

namespace {

// List positions of this family's group and phase screens, kept apart from those of the other
// families.
ListMenuMemory Groups;
ListMenuMemory Phases;

// The heating family has no Automatik choice (choice is nullptr), and its groupsBack is
// BHKM_HKMenue rather than a choice menu.
const TimeProgramFamily kHeating{.program = kProgramHeating,
                                 .listTitle = 305,   // "Zeitprogramm Heizung"
                                 .phaseTitle = 126,  // "Heizung"
                                 .stateText = 191,   // "Normal"
                                 .groupHelp = 48,
                                 .phaseHelp = 58,
                                 .defaultCircuit = false,
                                 .container = &BHKS_HKSchaltuhr,
                                 .groups = &BHKS_ZeitraumMenue,
                                 .phases = &BHKS_SchaltintervallMenue,
                                 .editOn = &BHKS_EditEinschaltzeit,
                                 .editOff = &BHKS_EditAusschaltzeit,
                                 .feedback = &BHKS_SchaltintervallFeedback,
                                 .groupsBack = &BHKM_HKMenue,
                                 .groupMemory = &Groups,
                                 .phaseMemory = &Phases,
                                 .choice = nullptr};

}  // namespace

// Container of the heating screens: TP_Container handles its events with kHeating, and the rest go
// to BMM_Menuemonitor.
StateResult BHKS_HKSchaltuhr(Hsm* me, const Event* e) {
  HSM_TraceState("BHKS_HKSchaltuhr", e->sig);
  return TP_Container(me, e, &kHeating) ? nullptr : StateResult(&BMM_Menuemonitor);
}

// Each screen below delegates to its shared TP_ handler with kHeating and hands unhandled events
// to the container BHKS_HKSchaltuhr.
StateResult BHKS_ZeitraumMenue(Hsm* me, const Event* e) {
  HSM_TraceState("BHKS_ZeitraumMenue", e->sig);
  return TP_GroupMenu(me, e, &kHeating) ? nullptr : StateResult(&BHKS_HKSchaltuhr);
}

StateResult BHKS_SchaltintervallMenue(Hsm* me, const Event* e) {
  HSM_TraceState("BHKS_SchaltintervallMenue", e->sig);
  return TP_PhaseMenu(me, e, &kHeating) ? nullptr : StateResult(&BHKS_HKSchaltuhr);
}

// TP_EditOn and TP_EditOff get one state each, both on the same family.
StateResult BHKS_EditEinschaltzeit(Hsm* me, const Event* e) {
  HSM_TraceState("BHKS_EditEinschaltzeit", e->sig);
  return TP_EditOn(me, e, &kHeating) ? nullptr : StateResult(&BHKS_HKSchaltuhr);
}

StateResult BHKS_EditAusschaltzeit(Hsm* me, const Event* e) {
  HSM_TraceState("BHKS_EditAusschaltzeit", e->sig);
  return TP_EditOff(me, e, &kHeating) ? nullptr : StateResult(&BHKS_HKSchaltuhr);
}

// The feedback state uses the same container fallback as the other screens.
StateResult BHKS_SchaltintervallFeedback(Hsm* me, const Event* e) {
  HSM_TraceState("BHKS_SchaltintervallFeedback", e->sig);
  return TP_Feedback(me, e, &kHeating) ? nullptr : StateResult(&BHKS_HKSchaltuhr);
}
