// The diagnosis of the service menu.
#include "menus/framework/menu_state.h"
#include "menus/framework/menu_states.h"
#include "menus/information/info_conditions.h"
#include "menus/information/info_list.h"
#include "menus/information/info_topics.h"
#include "menus/information/information_states.h"
#include "menus/service/service_states.h"

namespace {

// Rows with a visible condition show only while it holds. "Allgemein", "Kurzabfrage" and "Daten
// zurücksetzen" are always listed. "Kurzabfrage" has no help of its own.
constexpr InfoRow kRows[] = {
    {.label = 15, .target = &BDAA_DiagnoseAllgemeinMenue, .help = kHelpGeneral},  // "Allgemein"
    {.label = 116,                                                                // "Heizkreis 1"
     .visible = &IC_Circuit1,
     .target = &BDA1_DiagnoseHeizkreis1Menue,
     .help = kHelpCircuit1},
    {.label = 117,  // "Heizkreis 2"
     .visible = &IC_Circuit2,
     .target = &BDA2_DiagnoseHeizkreis2Menue,
     .help = kHelpCircuit2},
    {.label = 285,  // "Warmwasser"
     .visible = &IC_HotWater,
     .target = &BDAW_DiagnoseWarmwasserMenue,
     .help = kHelpHotWater},
    {.label = 235, .visible = &IC_Solar, .target = &BDAS_DiagnoseSolarMenue, .help = kHelpSolar},  // "Solar"
    {.label = 155, .target = &BDAK_DiagnoseKurzabfrageMenue},                     // "Kurzabfrage"
    {.label = 64, .target = &BGZ_GrundstellungZaehlerMenue, .help = kHelpReset},  // "Daten zurücksetzen"
};

ListMenuMemory Memory;
// Back leads to the service menu. kInfoReenterOnTick and kInfoDiagnosis are passed as they stand
// to the shared list handler.
constexpr InfoListDef kList{.title = 67,  // "Diagnose"
                            .rows = kRows,
                            .count = Info_Count(kRows),
                            .self = &BDM_DiagnoseMenue,
                            .back = &BSVM_Servicemenue,
                            .show = nullptr,
                            .help = 0,
                            .circuit = 0,
                            .flags = kInfoDiagnosis | kInfoReenterOnTick,
                            .memory = &Memory};

}  // namespace

StateResult BDM_DiagnoseMenue(Hsm* me, const Event* e) {
  HSM_TraceState("BDM_DiagnoseMenue", e->sig);
  // The state is just the shared list handler driven by kList; entry, drawing, keys and row
  // targets all come from the definition.
  return InfoList_Handle(me, e, &kList);
}
