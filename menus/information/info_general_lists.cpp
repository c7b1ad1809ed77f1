// The general list of the plant, in the extended information and in the
// diagnosis (which shows the outdoor and boiler temperatures as groups).
#include "data/info_fields.h"
#include "menus/framework/menu_state.h"
#include "menus/framework/menu_states.h"
#include "menus/information/info_conditions.h"
#include "menus/information/info_groups.h"
#include "menus/information/info_list.h"
#include "menus/information/info_topics.h"
#include "menus/information/information_states.h"

namespace {

constexpr InfoRow kOutdoorRows[] = {
    {.label = 104,
     .value = Info_Of(InfoKind::MeasuredSigned, df::OutdoorTemperatureDamped, df::OutdoorSensorFault)},
    {.label = 138,
     .value = Info_Of(InfoKind::MeasuredSigned, df::OutdoorTemperature, df::OutdoorSensorFault)},
};
constexpr InfoRow kBoilerRows[] = {
    {.label = 244, .value = Info_Of(InfoKind::Setpoint, df::BoilerSetTemperature)},
    {.label = 138, .value = Info_Measured(df::BoilerTemperature, df::BoilerSensorFault)},
};
constexpr InfoGroup kGroupOutdoor{29, kOutdoorRows, Info_Count(kOutdoorRows)};
constexpr InfoGroup kGroupBoiler{150, kBoilerRows, Info_Count(kBoilerRows)};

TextId burnerLabel() { return IC_TwoStageBurner() ? 52 : 50; }
bool expertOutdoor() { return IC_OutdoorSensor() && !IC_Diagnosis(); }
bool diagnosisOutdoor() { return IC_OutdoorSensor() && IC_Diagnosis(); }
bool expert() { return !IC_Diagnosis(); }

constexpr InfoRow kRows[] = {
    {.label = 29,
     .value = Info_Of(InfoKind::MeasuredSigned, df::OutdoorTemperature, df::OutdoorSensorFault),
     .visible = &expertOutdoor},
    {.label = 29, .value = Info_Group(), .visible = &diagnosisOutdoor, .group = &kGroupOutdoor},
    {.label = 150, .value = Info_Measured(df::BoilerTemperature, df::BoilerSensorFault), .visible = &expert},
    {.label = 150, .value = Info_Group(), .visible = &IC_Diagnosis, .group = &kGroupBoiler},
    {.label = 106, .value = Info_Measured(df::CommonFlowTemperature, df::CommonFlowSensorFault)},
    {.label = 105,
     .value = Info_Of(InfoKind::Setpoint, df::CommonDemandTemperature),
     .visible = &IC_Diagnosis},
    {.value = Info_OnOff(df::BurnerStage1), .labelFor = &burnerLabel},
    {.label = 45, .value = Info_Of(InfoKind::Hours, df::BurnerHours)},
    {.label = 53, .value = Info_OnOff(df::BurnerStage2), .visible = &IC_TwoStageBurner},
    {.label = 45, .value = Info_Of(InfoKind::Hours, df::BurnerHoursStage2), .visible = &IC_TwoStageBurner},
    {.label = 54, .value = Info_Of(InfoKind::Count, df::BurnerStarts)},
    {.label = 55, .value = Info_Of(InfoKind::Count, df::FuelConsumption), .visible = &IC_FuelMetering},
    {.label = 163, .value = Info_Of(InfoKind::Percent, df::MaximumHeatingPower), .visible = &IC_Diagnosis},
    {.label = 136, .value = Info_OnOff(df::InternalPump)},
    {.label = 137, .value = Info_OnOff(df::InternalOutput)},
    {.label = 223, .value = Info_OnOff(df::CollectiveFault)},
    {.label = 266, .value = Info_Of(InfoKind::Count, df::ParticipantNumber)},
    {.label = 63, .value = Info_Of(InfoKind::CodePlug, df::CodePlug), .visible = &IC_Diagnosis},
    {.label = 86, .value = Info_Group(), .group = &kGroupExtension},
    {.label = 272, .value = Info_Of(InfoKind::Time)},
    {.label = 65, .value = Info_Of(InfoKind::DateLong)},
    {.label = 103, .value = Info_OnOff(df::RadioClockSignal)},
};

ListMenuMemory Memory[2];
constexpr InfoListDef kLists[2] = {
    {.title = 15,
     .rows = kRows,
     .count = Info_Count(kRows),
     .self = &BEIA_ExpertInfoAllgemeinMenue,
     .back = &BEIM_ExpertInfoMenue,
     .show = &BEIA_InfoShowMenue,
     .help = kHelpGeneral,
     .circuit = 0,
     .flags = kInfoExpert | kInfoSideKeysOpen,
     .memory = &Memory[0]},
    {.title = 15,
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

StateResult BEIA_ExpertInfoAllgemeinMenue(Hsm* me, const Event* e) {
  HSM_TraceState("BEIA_ExpertInfoAllgemeinMenue", e->sig);
  return InfoList_Handle(me, e, &kLists[0]);
}

StateResult BEIA_InfoShowMenue(Hsm* me, const Event* e) {
  HSM_TraceState("BEIA_InfoShowMenue", e->sig);
  return InfoShow_Handle(me, e, &kLists[0]);
}

StateResult BDAA_DiagnoseAllgemeinMenue(Hsm* me, const Event* e) {
  HSM_TraceState("BDAA_DiagnoseAllgemeinMenue", e->sig);
  return InfoList_Handle(me, e, &kLists[1]);
}

StateResult BDAA_DiagnoseShowMenue(Hsm* me, const Event* e) {
  HSM_TraceState("BDAA_DiagnoseShowMenue", e->sig);
  return InfoShow_Handle(me, e, &kLists[1]);
}
