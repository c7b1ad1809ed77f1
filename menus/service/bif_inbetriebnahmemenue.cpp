// The commissioning menu ("Servicefunktionen") of the service menu: the
// network's participant check and service pin, the maintenance reset,
// filling, venting and the burner's maximum heat output and blower speed.
#include <iterator>

#include "data/service_fields.h"
#include "menus/framework/menu_list_menu.h"
#include "menus/framework/menu_screen.h"
#include "menus/framework/menu_state.h"
#include "menus/framework/menu_states.h"
#include "menus/messages/messages_states.h"
#include "menus/service/service_states.h"

namespace {

constexpr TextId kTitle = 229;  // "Servicefunktionen"

bool networkReady() {
  return DAT_Flag(df::NetworkModulePresent) != 0 && DAT_Get(df::NetworkModuleState) == 0;
}
bool participantCheck() { return networkReady() && DAT_Flag(df::ParticipantCheckAvailable) != 0; }
bool maintenanceCounted() {
  return DAT_Flag(df::MaintenanceByBurnerHours) != 0 || DAT_Flag(df::MaintenanceByInterval) != 0;
}
bool heatOutputSelectable() { return DAT_Get(df::HeatOutputSelectable) != 0; }

const ListMenuLine kLines[] = {
    {.text = 265, .target = &BTC_AufbauTeilnehmerListe, .visible = &participantCheck},  // "Teilnehmer-Check"
    {.text = 231, .target = &BSPM_ServicePinMessage, .visible = &networkReady},         // "Service-Pin"
    {.text = 293, .target = &BWD_WartungsReset, .visible = &maintenanceCounted},        // "Wartung Reset"
    {.text = 36, .target = &BBF_Befuellung},                                            // "Befüllung"
    {.text = 81, .target = &BEG_Entlueftung},                                           // "Entlüftung"
    {.text = 163, .target = &BMH_Startabfrage, .visible = &heatOutputSelectable},  // "Maximale Heizleistung"
    {.text = 162,  // "Maximale Gebläsedrehzahl"
     .target = &BMG_Startabfrage,
     .visible = &heatOutputSelectable},
};

void drawTitle() { Menu_DrawTitle(kTitle); }

ListMenuMemory Memory;
const ListMenuDef kMenu{.lines = kLines,
                        .count = static_cast<uint8_t>(std::size(kLines)),
                        .layout = {0, 239, 29, 24, 2, 4},
                        .drawTitle = &drawTitle,
                        .memory = &Memory,
                        .visibilityOnInit = true};

}  // namespace

StateResult BIF_InbetriebnahmeMenue(Hsm* me, const Event* e) {
  HSM_TraceState("BIF_InbetriebnahmeMenue", e->sig);
  if (ListMenu_HandleLifecycle(&kMenu, e)) return nullptr;
  switch (e->sig) {
    case SIG_KEY3_PRESS:
      HSM_Tran(me, &BKE_Kontrasteinstellung, &BSVM_Servicemenue, kInitReturn);
      return nullptr;
    case SIG_MENU_TICK:
      // The controller's offers can change while the menu is shown.
      ListMenu_Refresh(me, &BIF_InbetriebnahmeMenue, &kMenu);
      return nullptr;
    default:
      break;
  }
  if (ListMenu_Handle(me, e, &kMenu)) return nullptr;
  return &BMM_Menuemonitor;
}
