// The short information list of the basic display menu.
#include "data/info_fields.h"
#include "menus/framework/menu_state.h"
#include "menus/framework/menu_states.h"
#include "menus/information/info_conditions.h"
#include "menus/information/info_list.h"
#include "menus/information/information_states.h"

namespace {

constexpr uint8_t kHelp = 23;

// The same four rows serve both circuits. The circuit number in each group below decides which
// circuit's program and status the values show.
constexpr InfoRow kCircuitRows[] = {
    {.label = 41},  // "Betriebsprogramm:"
    {.value = Info_Of(InfoKind::Program)},
    {.label = 44},  // "Betriebsstatus:"
    {.value = Info_Of(InfoKind::Status)},
};
// Opened from the "Heizkreis 1" row of kRows.
constexpr InfoGroup kCircuit1{
    .title = 116, .rows = kCircuitRows, .count = Info_Count(kCircuitRows), .circuit = 1};  // "Heizkreis 1"
// Opened from the "Heizkreis 2" row of kRows.
constexpr InfoGroup kCircuit2{
    .title = 117, .rows = kCircuitRows, .count = Info_Count(kCircuitRows), .circuit = 2};  // "Heizkreis 2"

// Maps a field to its circuit 2 counterpart. Rows for circuit 1 use the plain fields.
constexpr DatField circuit2(DatField f) { return df::ForCircuit(f, 2); }

// Rows without a visible condition, such as boiler temperature and burner, are always shown. The
// solar rows depend on several conditions, so for example collector temperature needs the solar
// statistics but the solar storage temperature needs only solar.
constexpr InfoRow kRows[] = {
    {.label = 29,  // "Außentemperatur"
     .value = Info_Of(InfoKind::MeasuredSigned, df::OutdoorTemperature, df::OutdoorSensorFault),
     .visible = &IC_OutdoorSensor},
    {.label = 150,  // "Kesseltemperatur"
     .value = Info_Measured(df::BoilerTemperature, df::BoilerSensorFault)},
    {.label = 50, .value = Info_OnOff(df::BurnerStage1)},                                 // "Brenner"
    {.label = 116, .value = Info_Group(), .visible = &IC_Circuit1, .group = &kCircuit1},  // "Heizkreis 1"
    {.label = 212,  // "Raum-Isttemp. HK1"
     .value = Info_Measured(df::RecordRoomTemperature, df::RecordRoomSensorFault),
     .visible = &IC_RoomTemperature1},
    {.label = 121,  // "Heizkreispumpe HK1"
     .value = Info_OnOff(df::RecordCircuitPump),
     .visible = &IC_Circuit1},
    {.label = 117, .value = Info_Group(), .visible = &IC_Circuit2, .group = &kCircuit2},  // "Heizkreis 2"
    {.label = 213,  // "Raum-Isttemp. HK2"
     .value = Info_Measured(circuit2(df::RecordRoomTemperature), circuit2(df::RecordRoomSensorFault)),
     .visible = &IC_RoomTemperature2},
    {.label = 281,  // "Vorlauftemp. HK2"
     .value = Info_Measured(circuit2(df::RecordFlowTemperature), circuit2(df::RecordFlowSensorFault)),
     .visible = &IC_FlowTemperature2},
    {.label = 122,  // "Heizkreispumpe HK2"
     .value = Info_OnOff(circuit2(df::RecordCircuitPump)),
     .visible = &IC_Circuit2},
    {.label = 286,  // "Warmwasser-Istt."
     .value = Info_Measured(df::HotWaterTemperature, df::HotWaterSensorFault),
     .visible = &IC_HotWaterTemperature},
    {.label = 250,  // "Speicherladepumpe"
     .value = Info_OnOff(df::StorageChargePump),
     .visible = &IC_Storage},
    {.label = 308, .value = Info_OnOff(df::CirculationPump), .visible = &IC_Circulation},  // "Zirkulation"
    {.label = 237,                                                                         // "Solarenergie"
     .value = Info_Of(InfoKind::EnergyTotal, df::SolarEnergyTotal),
     .visible = &IC_SolarStatistics},
    {.label = 152,  // "Kollektortemp."
     .value = Info_Of(InfoKind::MeasuredSigned, df::CollectorTemperature, df::CollectorSensorFault),
     .visible = &IC_SolarStatistics},
    {.label = 287,  // "Warmwasser-Solar"
     .value = Info_Of(InfoKind::MeasuredSigned, df::SolarStorageTemperature, df::SolarStorageSensorFault),
     .visible = &IC_Solar},
    {.label = 238, .value = Info_OnOff(df::SolarPump), .visible = &IC_SolarPumpSwitched},  // "Solarpumpe"
    {.label = 73,  // "Drehzahl Solarpumpe"
     .value = Info_Of(InfoKind::Percent, df::SolarPumpSpeed),
     .visible = &IC_SolarPumpSpeedControlled},
};

ListMenuMemory Memory;
// show names the state that InfoShow_Handle drives with this same list. Back leads to the basic
// display.
constexpr InfoListDef kList{.title = 135,  // "Information"
                            .rows = kRows,
                            .count = Info_Count(kRows),
                            .self = &BIM_InformationMenue,
                            .back = &BGA_Grundanzeige,
                            .show = &BIM_ShowInformationShowMenue,
                            .help = kHelp,
                            .circuit = 0,
                            .flags = kInfoSideKeysOpen,
                            .memory = &Memory};

}  // namespace

StateResult BIM_InformationMenue(Hsm* me, const Event* e) {
  HSM_TraceState("BIM_InformationMenue", e->sig);
  // The list state and the show state below share kList and its Memory.
  return InfoList_Handle(me, e, &kList);
}

StateResult BIM_ShowInformationShowMenue(Hsm* me, const Event* e) {
  HSM_TraceState("BIM_ShowInformationShowMenue", e->sig);
  return InfoShow_Handle(me, e, &kList);
}
