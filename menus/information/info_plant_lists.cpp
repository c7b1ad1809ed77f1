// The hot-water and solar lists, in the extended information and in the
// diagnosis (which adds the hot-water temperatures and the solar counters).
#include "data/info_fields.h"
#include "menus/framework/menu_state.h"
#include "menus/framework/menu_states.h"
#include "menus/information/info_conditions.h"
#include "menus/information/info_groups.h"
#include "menus/information/info_list.h"
#include "menus/information/info_topics.h"
#include "menus/information/information_states.h"

namespace {

// Rows of the diagnosis-only temperature group: a heading row with no value, the set-point, and
// the measured value with its fault bit.
constexpr InfoRow kHotWaterTemperatureRows[] = {
    {.label = 285},                                                                            // "Warmwasser"
    {.label = 244, .value = Info_Of(InfoKind::Setpoint, df::HotWaterSetTemperature)},          // "Soll"
    {.label = 138, .value = Info_Measured(df::HotWaterTemperature, df::HotWaterSensorFault)},  // "Ist"
};
// circuit is left at 0, so the show menu reads the list's circuit.
constexpr InfoGroup kGroupHotWaterTemperature{.title = 289,  // "Warmwassertemperatur"
                                              .rows = kHotWaterTemperatureRows,
                                              .count = Info_Count(kHotWaterTemperatureRows)};

// The solar counters need both rules to hold: solar statistics and diagnosis.
bool diagnosisStatistics() { return IC_SolarStatistics() && IC_Diagnosis(); }

// Rows shared by the expert and diagnosis hot-water lists. Each pair of time program rows is told
// apart by its rule, automatic or own program, and each row opens its own group. The temperature
// group row is shown only when IC_Diagnosis holds.
constexpr InfoRow kHotWaterRows[] = {
    {.label = 302,  // "Zeitprogr.Warmwasser"
     .value = Info_Group(),
     .visible = &IC_HotWaterProgramAutomatic,
     .group = &kGroupHotWaterAutomatic},
    {.label = 306,  // "Zeitprogr.Warmwasser"
     .value = Info_Group(),
     .visible = &IC_HotWaterProgramOwn,
     .group = &kGroupHotWaterOwn},
    {.label = 303,  // "Zeitprogr.Zirkulation"
     .value = Info_Group(),
     .visible = &IC_CirculationProgramAutomatic,
     .group = &kGroupCirculationAutomatic},
    {.label = 307,  // "Zeitprogr.Zirkulation"
     .value = Info_Group(),
     .visible = &IC_CirculationProgramOwn,
     .group = &kGroupCirculationOwn},
    {.label = 289,  // "Warmwassertemperatur"
     .value = Info_Group(),
     .visible = &IC_Diagnosis,
     .group = &kGroupHotWaterTemperature},
    {.label = 286,  // "Warmwasser-Istt."
     .value = Info_Measured(df::HotWaterTemperature, df::HotWaterSensorFault)},
    {.label = 250,  // "Speicherladepumpe"
     .value = Info_OnOff(df::StorageChargePump),
     .visible = &IC_Storage},
    {.label = 309,  // "Zirkulationspumpe"
     .value = Info_OnOff(df::CirculationPump),
     .visible = &IC_Circulation},
    {.label = 261, .value = Info_OnOff(df::FlowSwitch)},  // "Strömungsschalter"
};

// Rows shared by both solar lists. None of them is a group row, which matches these lists having
// no show menu, so the cursor never lands on a row that opens.
constexpr InfoRow kSolarRows[] = {
    {.label = 152,  // "Kollektortemp."
     .value = Info_Of(InfoKind::MeasuredSigned, df::CollectorTemperature, df::CollectorSensorFault)},
    {.label = 287,  // "Warmwasser-Solar"
     .value = Info_Of(InfoKind::MeasuredSigned, df::SolarStorageTemperature, df::SolarStorageSensorFault)},
    {.label = 238,  // "Solarpumpe"
     .value = Info_Of(InfoKind::Hours, df::SolarPumpHours),
     .visible = &IC_SolarStatistics},
    {.label = 237,  // "Solarenergie"
     .value = Info_Of(InfoKind::EnergyTotal, df::SolarEnergyTotal),
     .visible = &IC_SolarStatistics},
    {.label = 238, .value = Info_OnOff(df::SolarPump), .visible = &IC_SolarPumpSwitched},  // "Solarpumpe"
    {.label = 73,  // "Drehzahl Solarpumpe"
     .value = Info_Of(InfoKind::Percent, df::SolarPumpSpeed),
     .visible = &IC_SolarPumpSpeedControlled},
    {.label = 181, .value = Info_OnOff(df::ReheatingSuppressed)},  // "Nachheizunterdr."
    {.label = 241,                                                 // "Solarpumpe-Starts"
     .value = Info_Of(InfoKind::Count, df::SolarPumpStarts),
     .visible = &diagnosisStatistics},
    {.label = 243,  // "Solar-Stagnation"
     .value = Info_Of(InfoKind::Hours, df::SolarStagnationHours),
     .visible = &diagnosisStatistics},
    {.label = 182,  // "Nachtzirkulation"
     .value = Info_Of(InfoKind::Count, df::NightCirculationCount),
     .visible = &diagnosisStatistics},
    {.label = 69,  // "Diff.T.Überwach."
     .value = Info_Of(InfoKind::Count, df::DiffTemperatureCount),
     .visible = &diagnosisStatistics},
};

// Expert lists keep the long idle time-out and open rows with the left and right keys as well as
// OK.
constexpr uint8_t kExpert = kInfoExpert | kInfoSideKeysOpen;
// Diagnosis lists set neither of those flags, so only OK opens a row.
constexpr uint8_t kDiagnosis = kInfoDiagnosis;

// One memory per list, so an expert list and a diagnosis list with the same rows each keep their
// own cursor and hint.
ListMenuMemory Memory[4];
// The order here matches the indices used by the state handlers below. back is entered with
// kInitReturn.
constexpr InfoListDef kLists[4] = {
    {.title = 285,  // "Warmwasser"
     .rows = kHotWaterRows,
     .count = Info_Count(kHotWaterRows),
     .self = &BEIW_ExpertInfoWarmwasserMenue,
     .back = &BEIM_ExpertInfoMenue,
     .show = &BEIW_ExpertInfoShowMenue,
     .help = kHelpHotWater,
     .circuit = 0,
     .flags = kExpert,
     .memory = &Memory[0]},
    {.title = 285,  // "Warmwasser"
     .rows = kHotWaterRows,
     .count = Info_Count(kHotWaterRows),
     .self = &BDAW_DiagnoseWarmwasserMenue,
     .back = &BDM_DiagnoseMenue,
     .show = &BDAW_DiagnoseShowMenue,
     .help = kHelpHotWater,
     .circuit = 0,
     .flags = kDiagnosis,
     .memory = &Memory[1]},
    {.title = 235,  // "Solar"
     .rows = kSolarRows,
     .count = Info_Count(kSolarRows),
     .self = &BEIS_ExpertInfoSolarMenue,
     .back = &BEIM_ExpertInfoMenue,
     .show = nullptr,
     .help = kHelpSolar,
     .circuit = 0,
     .flags = kExpert,
     .memory = &Memory[2]},
    {.title = 235,  // "Solar"
     .rows = kSolarRows,
     .count = Info_Count(kSolarRows),
     .self = &BDAS_DiagnoseSolarMenue,
     .back = &BDM_DiagnoseMenue,
     .show = nullptr,
     .help = kHelpSolar,
     .circuit = 0,
     .flags = kDiagnosis,
     .memory = &Memory[3]},
};

}  // namespace

// Each state handler traces its name and the signal, then passes the event to the shared handler
// with its list's def.
StateResult BEIW_ExpertInfoWarmwasserMenue(Hsm* me, const Event* e) {
  HSM_TraceState("BEIW_ExpertInfoWarmwasserMenue", e->sig);
  return InfoList_Handle(me, e, &kLists[0]);
}

// The group this show menu lists is whichever group was last opened from the list in kLists[0].
StateResult BEIW_ExpertInfoShowMenue(Hsm* me, const Event* e) {
  HSM_TraceState("BEIW_ExpertInfoShowMenue", e->sig);
  return InfoShow_Handle(me, e, &kLists[0]);
}

StateResult BDAW_DiagnoseWarmwasserMenue(Hsm* me, const Event* e) {
  HSM_TraceState("BDAW_DiagnoseWarmwasserMenue", e->sig);
  return InfoList_Handle(me, e, &kLists[1]);
}

StateResult BDAW_DiagnoseShowMenue(Hsm* me, const Event* e) {
  HSM_TraceState("BDAW_DiagnoseShowMenue", e->sig);
  return InfoShow_Handle(me, e, &kLists[1]);
}

// The solar lists have only list states, because their show is nullptr.
StateResult BEIS_ExpertInfoSolarMenue(Hsm* me, const Event* e) {
  HSM_TraceState("BEIS_ExpertInfoSolarMenue", e->sig);
  return InfoList_Handle(me, e, &kLists[2]);
}

StateResult BDAS_DiagnoseSolarMenue(Hsm* me, const Event* e) {
  HSM_TraceState("BDAS_DiagnoseSolarMenue", e->sig);
  return InfoList_Handle(me, e, &kLists[3]);
}
