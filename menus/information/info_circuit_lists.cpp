// The lists of one heating circuit, in the extended information and in the
// diagnosis. Both circuits share the rows; the list says which record they read.
#include "data/info_fields.h"
#include "menus/framework/menu_state.h"
#include "menus/framework/menu_states.h"
#include "menus/information/info_conditions.h"
#include "menus/information/info_groups.h"
#include "menus/information/info_list.h"
#include "menus/information/info_topics.h"
#include "menus/information/information_states.h"

namespace {

// Rows of the flow group that the circuit-2 diagnosis opens: the set-point first, then the
// measured value, which Info_Measured pairs with the flow sensor's fault record.
constexpr InfoRow kFlowRows[] = {
    {.label = 244, .value = Info_Of(InfoKind::Setpoint, df::RecordFlowSet)},                       // "Soll"
    {.label = 138, .value = Info_Measured(df::RecordFlowTemperature, df::RecordFlowSensorFault)},  // "Ist"
};
// Same two rows for the return temperature; only the records differ from kFlowRows.
constexpr InfoRow kReturnRows[] = {
    {.label = 244, .value = Info_Of(InfoKind::Setpoint, df::RecordReturnSet)},  // "Soll"
    {.label = 138,                                                              // "Ist"
     .value = Info_Measured(df::RecordReturnTemperature, df::RecordReturnSensorFault)},
};
// Info_Count derives the count from the array, so adding a row to kFlowRows needs no change here;
// the group is reached only from the kRows row that diagnosisCircuit2 shows.
constexpr InfoGroup kGroupFlow{
    .title = 282, .rows = kFlowRows, .count = Info_Count(kFlowRows)};  // "Vorlauftemperatur"
// Return counterpart of kGroupFlow, opened under the same condition.
constexpr InfoGroup kGroupReturn{
    .title = 219, .rows = kReturnRows, .count = Info_Count(kReturnRows)};  // "Rücklauftemp."

// Plain measured flow and return rows for the extended information of circuit 2. It and
// diagnosisCircuit2 are never both true, so of the two flow rows and the two return rows in kRows
// at most one each shows; on circuit 1 neither does.
bool expertCircuit2() { return IC_ShownCircuit2() && !IC_Diagnosis(); }
// Grouped form instead: in kLists[3] (circuit 2, flag kInfoDiagnosis) both tests pass, so the flow
// and return rows open kGroupFlow and kGroupReturn with their set-points.
bool diagnosisCircuit2() { return IC_ShownCircuit2() && IC_Diagnosis(); }

// The diagnosis shows the flow and return temperatures as groups with
// their set-points.
constexpr InfoRow kRows[] = {
    {.label = 40, .value = Info_Group(), .group = &kGroupProgram},            // "Betriebsprogramm"
    {.label = 43, .value = Info_Group(), .group = &kGroupStatus},             // "Betriebsstatus"
    {.label = 304, .value = Info_Group(), .group = &kGroupTimeProgram},       // "Zeitprogramm"
    {.label = 209, .value = Info_Of(InfoKind::Setpoint, df::RecordRoomSet)},  // "Raum-Solltemp."
    {.label = 211,                                                            // "Raum-Isttemp."
     .value = Info_Measured(df::RecordRoomTemperature, df::RecordRoomSensorFault),
     .visible = &IC_RoomTemperature},
    {.label = 214, .value = Info_Of(InfoKind::Setpoint, df::RecordRoomSetReduced)},  // "Red. Raum-Solltemp."
    {.label = 92, .value = Info_Of(InfoKind::Setpoint, df::RecordExternalRoomSet)},  // "Ext.Raum-Solltemp"
    {.label = 183, .value = Info_Of(InfoKind::Slope, df::RecordSlope)},              // "Neigung"
    {.label = 190, .value = Info_Of(InfoKind::Level, df::RecordLevel)},              // "Niveau"
    {.label = 120, .value = Info_OnOff(df::RecordCircuitPump)},                      // "Heizkreispumpe"
    {.label = 169,                                                                   // "Mischer"
     .value = Info_Of(InfoKind::Mixer, df::RecordMixerOpening, df::RecordMixerClosing),
     .visible = &IC_ShownCircuit2},
    {.label = 282,  // "Vorlauftemperatur"
     .value = Info_Measured(df::RecordFlowTemperature, df::RecordFlowSensorFault),
     .visible = &expertCircuit2},
    {.label = 219,  // "Rücklauftemp."
     .value = Info_Measured(df::RecordReturnTemperature, df::RecordReturnSensorFault),
     .visible = &expertCircuit2},
    {.label = 282,  // "Vorlauftemperatur"
     .value = Info_Group(),
     .visible = &diagnosisCircuit2,
     .group = &kGroupFlow},
    {.label = 219,  // "Rücklauftemp."
     .value = Info_Group(),
     .visible = &diagnosisCircuit2,
     .group = &kGroupReturn},
    {.label = 95,  // "Ferienprogramm"
     .value = Info_Group(),
     .visible = &IC_HolidaySet,
     .group = &kGroupHoliday},
};

// Flags of the two extended-information lists; the diagnosis lists carry kInfoDiagnosis alone, the
// bit IC_Diagnosis tests.
constexpr uint8_t kExpert = kInfoExpert | kInfoSideKeysOpen;

// One memory per list in kLists order, so the four lists keep separate state although they share
// kRows.
ListMenuMemory Memory[4];

// All four lists show kRows and differ only in title, circuit, help, flags, memory and states:
// entries 0 and 1 are the extended information of circuits 1 and 2, entries 2 and 3 the diagnosis.
// Each entry's self and show name the handler pair below that passes this same entry.
constexpr InfoListDef kLists[4] = {
    {.title = 116,  // "Heizkreis 1"
     .rows = kRows,
     .count = Info_Count(kRows),
     .self = &BEI1_ExpertInfoHeizkreis1Menue,
     .back = &BEIM_ExpertInfoMenue,
     .show = &BEI1_ExpertInfoShowMenue,
     .help = kHelpCircuit1,
     .circuit = 1,
     .flags = kExpert,
     .memory = &Memory[0]},
    {.title = 117,  // "Heizkreis 2"
     .rows = kRows,
     .count = Info_Count(kRows),
     .self = &BEI2_ExpertInfoHeizkreis2Menue,
     .back = &BEIM_ExpertInfoMenue,
     .show = &BEI2_ExpertInfoShowMenue,
     .help = kHelpCircuit2,
     .circuit = 2,
     .flags = kExpert,
     .memory = &Memory[1]},
    {.title = 116,  // "Heizkreis 1"
     .rows = kRows,
     .count = Info_Count(kRows),
     .self = &BDA1_DiagnoseHeizkreis1Menue,
     .back = &BDM_DiagnoseMenue,
     .show = &BDA1_DiagnoseShowMenue,
     .help = kHelpCircuit1,
     .circuit = 1,
     .flags = kInfoDiagnosis,
     .memory = &Memory[2]},
    {.title = 117,  // "Heizkreis 2"
     .rows = kRows,
     .count = Info_Count(kRows),
     .self = &BDA2_DiagnoseHeizkreis2Menue,
     .back = &BDM_DiagnoseMenue,
     .show = &BDA2_DiagnoseShowMenue,
     .help = kHelpCircuit2,
     .circuit = 2,
     .flags = kInfoDiagnosis,
     .memory = &Memory[3]},
};

}  // namespace

// Traces the event, then leaves all work to InfoList_Handle with kLists[0], the
// extended-information list of circuit 1.
StateResult BEI1_ExpertInfoHeizkreis1Menue(Hsm* me, const Event* e) {
  HSM_TraceState("BEI1_ExpertInfoHeizkreis1Menue", e->sig);
  return InfoList_Handle(me, e, &kLists[0]);
}

// Show state named by kLists[0].show; it must pass the same entry as its list state, or its
// circuit and flags would not match the list.
StateResult BEI1_ExpertInfoShowMenue(Hsm* me, const Event* e) {
  HSM_TraceState("BEI1_ExpertInfoShowMenue", e->sig);
  return InfoShow_Handle(me, e, &kLists[0]);
}

// As above, for kLists[1] and circuit 2.
StateResult BEI2_ExpertInfoHeizkreis2Menue(Hsm* me, const Event* e) {
  HSM_TraceState("BEI2_ExpertInfoHeizkreis2Menue", e->sig);
  return InfoList_Handle(me, e, &kLists[1]);
}

// Show state of kLists[1].
StateResult BEI2_ExpertInfoShowMenue(Hsm* me, const Event* e) {
  HSM_TraceState("BEI2_ExpertInfoShowMenue", e->sig);
  return InfoShow_Handle(me, e, &kLists[1]);
}

// Diagnosis list of circuit 1; the kInfoDiagnosis flag of kLists[2] turns IC_Diagnosis true.
StateResult BDA1_DiagnoseHeizkreis1Menue(Hsm* me, const Event* e) {
  HSM_TraceState("BDA1_DiagnoseHeizkreis1Menue", e->sig);
  return InfoList_Handle(me, e, &kLists[2]);
}

// Show state of kLists[2].
StateResult BDA1_DiagnoseShowMenue(Hsm* me, const Event* e) {
  HSM_TraceState("BDA1_DiagnoseShowMenue", e->sig);
  return InfoShow_Handle(me, e, &kLists[2]);
}

// Diagnosis list of circuit 2, the only one of these four lists in which diagnosisCircuit2 holds.
StateResult BDA2_DiagnoseHeizkreis2Menue(Hsm* me, const Event* e) {
  HSM_TraceState("BDA2_DiagnoseHeizkreis2Menue", e->sig);
  return InfoList_Handle(me, e, &kLists[3]);
}

// Show state of kLists[3].
StateResult BDA2_DiagnoseShowMenue(Hsm* me, const Event* e) {
  HSM_TraceState("BDA2_DiagnoseShowMenue", e->sig);
  return InfoShow_Handle(me, e, &kLists[3]);
}
