// The general list of the plant, in the extended information and in the
// diagnosis (which shows the outdoor and boiler temperatures as groups).
#include "data/info_fields.h"
#include "data/service_fields.h"
#include "menus/framework/menu_state.h"
#include "menus/framework/menu_states.h"
#include "menus/information/info_conditions.h"
#include "menus/information/info_groups.h"
#include "menus/information/info_list.h"
#include "menus/information/info_topics.h"
#include "menus/information/information_states.h"

namespace {

// Outdoor group of the diagnosis: the damped and the current outdoor temperature, both read as
// signed values and both tied to the same sensor-fault field.
constexpr InfoRow kOutdoorRows[] = {
    {.label = 104,  // "Gedämpft"
     .value = Info_Of(InfoKind::MeasuredSigned, df::OutdoorTemperatureDamped, df::OutdoorSensorFault)},
    {.label = 138,  // "Ist"
     .value = Info_Of(InfoKind::MeasuredSigned, df::OutdoorTemperature, df::OutdoorSensorFault)},
};
// Boiler group: the set-point, then the measured boiler temperature with its fault field.
constexpr InfoRow kBoilerRows[] = {
    {.label = 244, .value = Info_Of(InfoKind::Setpoint, df::BoilerSetTemperature)},        // "Soll"
    {.label = 138, .value = Info_Measured(df::BoilerTemperature, df::BoilerSensorFault)},  // "Ist"
};
// Opened from the outdoor row of kRows that diagnosisOutdoor shows; Info_Count keeps its count in
// step with kOutdoorRows.
constexpr InfoGroup kGroupOutdoor{
    .title = 29, .rows = kOutdoorRows, .count = Info_Count(kOutdoorRows)};  // "Außentemperatur"
// Opened from the grouped boiler row, shown whenever IC_Diagnosis holds.
constexpr InfoGroup kGroupBoiler{
    .title = 150, .rows = kBoilerRows, .count = Info_Count(kBoilerRows)};  // "Kesseltemperatur"

// The burner stage-1 row has no fixed label; through labelFor it takes text 52 when the burner has
// two stages, else 50.
TextId burnerLabel() { return IC_TwoStageBurner() ? 52 : 50; }
// Outdoor temperature as one signed row in the extended information, and only with an outdoor
// sensor. diagnosisOutdoor takes its place in the diagnosis, so at most one of the two outdoor
// rows shows.
bool expertOutdoor() { return IC_OutdoorSensor() && !IC_Diagnosis(); }
bool diagnosisOutdoor() { return IC_OutdoorSensor() && IC_Diagnosis(); }
// Condition for the plain boiler row; the grouped boiler row uses IC_Diagnosis directly, so
// exactly one of the two boiler rows shows in every list.
bool expert() { return !IC_Diagnosis(); }

// Shared by both lists below; rows without .visible show in both. The diagnosis adds the rows of
// df::CommonDemandTemperature, df::MaxHeatOutput and df::CodePlug, while the stage-2, fuel and
// outdoor rows depend on the plant instead.
constexpr InfoRow kRows[] = {
    {.label = 29,  // "Außentemperatur"
     .value = Info_Of(InfoKind::MeasuredSigned, df::OutdoorTemperature, df::OutdoorSensorFault),
     .visible = &expertOutdoor},
    {.label = 29,  // "Außentemperatur"
     .value = Info_Group(),
     .visible = &diagnosisOutdoor,
     .group = &kGroupOutdoor},
    {.label = 150,  // "Kesseltemperatur"
     .value = Info_Measured(df::BoilerTemperature, df::BoilerSensorFault),
     .visible = &expert},
    {.label = 150,  // "Kesseltemperatur"
     .value = Info_Group(),
     .visible = &IC_Diagnosis,
     .group = &kGroupBoiler},
    {.label = 106,  // "Gem.Vorlauftemp."
     .value = Info_Measured(df::CommonFlowTemperature, df::CommonFlowSensorFault)},
    {.label = 105,  // "Gem.Anforder.Temp."
     .value = Info_Of(InfoKind::Setpoint, df::CommonDemandTemperature),
     .visible = &IC_Diagnosis},
    {.value = Info_OnOff(df::BurnerStage1), .labelFor = &burnerLabel},
    {.label = 45, .value = Info_Of(InfoKind::Hours, df::BurnerHours)},                    // "Betriebsstd."
    {.label = 53, .value = Info_OnOff(df::BurnerStage2), .visible = &IC_TwoStageBurner},  // "Brenner 2.Stufe"
    {.label = 45,                                                                         // "Betriebsstd."
     .value = Info_Of(InfoKind::Hours, df::BurnerHoursStage2),
     .visible = &IC_TwoStageBurner},
    {.label = 54, .value = Info_Of(InfoKind::Count, df::BurnerStarts)},  // "Brennerstarts"
    {.label = 55,                                                        // "Brennst.Verbr."
     .value = Info_Of(InfoKind::Count, df::FuelConsumption),
     .visible = &IC_FuelMetering},
    // The stored value the service function sets, as the controller holds it.
    {.label = 163,  // "Maximale Heizleistung"
     .value = Info_Of(InfoKind::Percent, df::MaxHeatOutput),
     .visible = &IC_Diagnosis},
    {.label = 136, .value = Info_OnOff(df::InternalPump)},                     // "Interne Pumpe"
    {.label = 137, .value = Info_OnOff(df::InternalOutput)},                   // "Interner Ausgang"
    {.label = 223, .value = Info_OnOff(df::CollectiveFault)},                  // "Sammelstörung"
    {.label = 266, .value = Info_Of(InfoKind::Count, df::ParticipantNumber)},  // "Teilnehmer-Nr."
    {.label = 63,                                                              // "Codierstecker"
     .value = Info_Of(InfoKind::CodePlug, df::CodePlug),
     .visible = &IC_Diagnosis},
    {.label = 86, .value = Info_Group(), .group = &kGroupExtension},  // "Ext.Anschlusserweit."
    {.label = 272, .value = Info_Of(InfoKind::Time)},                 // "Uhrzeit"
    {.label = 65, .value = Info_Of(InfoKind::DateLong)},              // "Datum"
    {.label = 103, .value = Info_OnOff(df::RadioClockSignal)},        // "Funkuhrensignal"
};

// One memory per list, in kLists order.
ListMenuMemory Memory[2];
// Entry 0 is the extended information, entry 1 the diagnosis; they differ in flags, states and
// memory, and the flags alone decide which of the paired rows in kRows appear.
constexpr InfoListDef kLists[2] = {
    {.title = 15,  // "Allgemein"
     .rows = kRows,
     .count = Info_Count(kRows),
     .self = &BEIA_ExpertInfoAllgemeinMenue,
     .back = &BEIM_ExpertInfoMenue,
     .show = &BEIA_InfoShowMenue,
     .help = kHelpGeneral,
     .circuit = 0,
     .flags = kInfoExpert | kInfoSideKeysOpen,
     .memory = &Memory[0]},
    {.title = 15,  // "Allgemein"
     .rows = kRows,
     .count = Info_Count(kRows),
     .self = &BDAA_DiagnoseAllgemeinMenue,
     .back = &BDM_DiagnoseMenue,
     .show = &BDAA_DiagnoseShowMenue,
     .help = kHelpGeneral,
     .circuit = 0,
     .flags = kInfoDiagnosis,
     .memory = &Memory[1]},
};

}  // namespace

// Extended-information list state: it passes kLists[0], whose flags lack kInfoDiagnosis, so the
// plain outdoor and boiler rows show.
StateResult BEIA_ExpertInfoAllgemeinMenue(Hsm* me, const Event* e) {
  HSM_TraceState("BEIA_ExpertInfoAllgemeinMenue", e->sig);
  return InfoList_Handle(me, e, &kLists[0]);
}

// Show state named by kLists[0]; it must pass the same entry as its list state.
StateResult BEIA_InfoShowMenue(Hsm* me, const Event* e) {
  HSM_TraceState("BEIA_InfoShowMenue", e->sig);
  return InfoShow_Handle(me, e, &kLists[0]);
}

// Diagnosis list state: kLists[1] sets kInfoDiagnosis, which switches the outdoor and boiler rows
// to their groups.
StateResult BDAA_DiagnoseAllgemeinMenue(Hsm* me, const Event* e) {
  HSM_TraceState("BDAA_DiagnoseAllgemeinMenue", e->sig);
  return InfoList_Handle(me, e, &kLists[1]);
}

// Show state of kLists[1].
StateResult BDAA_DiagnoseShowMenue(Hsm* me, const Event* e) {
  HSM_TraceState("BDAA_DiagnoseShowMenue", e->sig);
  return InfoShow_Handle(me, e, &kLists[1]);
}
