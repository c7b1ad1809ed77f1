// The service menu that service mode opens: diagnosis, actuator test, the
// coding levels, the fault history and the service functions.
#include <iterator>

#include "gui/core/lcd.h"
#include "menus/coding/coding_states.h"
#include "menus/framework/menu_list_menu.h"
#include "menus/framework/menu_screen.h"
#include "menus/framework/menu_state.h"
#include "menus/framework/menu_states.h"
#include "menus/information/information_states.h"
#include "menus/messages/messages_states.h"
#include "menus/service/service_states.h"

namespace {

constexpr TextId kTitle = 227;  // "Service"

// Coding level 2 is listed only while its flag in the menu flags is nonzero.
bool codingLevel2Unlocked() { return MEN_Flags().codingLevel2 != 0; }

const ListMenuLine kLines[] = {
    {.text = 67, .target = &BDM_DiagnoseMenue},                                         // "Diagnose"
    {.text = 13, .target = &BAT_AktorenTest},                                           // "Aktorentest"
    {.text = 61, .target = &BCPM_Codierung_1_Menue},                                    // "Codierebene 1"
    {.text = 62, .target = &BCPM_Codierung_2_Menue, .visible = &codingLevel2Unlocked},  // "Codierebene 2"
    {.text = 94, .target = &BFH_Wahlmenue},                                             // "Fehlerhistorie"
    {.text = 229, .target = &BIF_InbetriebnahmeMenue},                                  // "Servicefunktionen"
    {.text = 228, .target = &BSVM_BeendenAbfrage},                                      // "Service beenden?"
};

void drawTitle() { Menu_DrawTitle(kTitle); }

// The list's memory sits at file scope, so it outlives each visit to this menu.
ListMenuMemory Memory;
// The count follows the array, so a line added to kLines is counted with it; visibilityOnInit is
// set because the coding level 2 line has a visibility test.
const ListMenuDef kMenu{.lines = kLines,
                        .count = static_cast<uint8_t>(std::size(kLines)),
                        .layout = {0, 239, 29, 24, 2, 4},
                        .drawTitle = &drawTitle,
                        .memory = &Memory,
                        .visibilityOnInit = true};

}  // namespace

StateResult BSVM_Servicemenue(Hsm* me, const Event* e) {
  HSM_TraceState("BSVM_Servicemenue", e->sig);
  // When the list's lifecycle handler takes the event, the state returns at once.
  if (ListMenu_HandleLifecycle(&kMenu, e)) return nullptr;
  switch (e->sig) {
    // Checked before ListMenu_Handle, so the list never sees the Back key.
    case SIG_KEY3_PRESS:
      // Back leaves the menu, not service mode.
      HSM_Tran(me, &BKE_Kontrasteinstellung, &BGM_Grundmenue, kInitFresh);
      return nullptr;
    default:
      break;
  }
  // Events the list does not take go up to the menu monitor.
  if (ListMenu_Handle(me, e, &kMenu)) return nullptr;
  return &BMM_Menuemonitor;
}
