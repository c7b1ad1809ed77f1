// Choice between the operating and the screen-saver brightness.
#include "menus/framework/menu_list_menu.h"
#include "menus/framework/menu_screen.h"
#include "menus/framework/menu_state.h"
#include "menus/framework/menu_states.h"
#include "menus/settings/settings_states.h"

namespace {

// Each line opens its bar dialog directly as its target. The first line is the operating level and
// the second the screen-saver level.
constexpr ListMenuLine kLines[] = {
    {.text = 32, .target = &BEH_HelligkeitBedienung, .help = 112},      // "Bedienung"
    {.text = 70, .target = &BEH_HelligkeitRuheanimation, .help = 113},  // "Displayschoner"
};

// Uses the same title text as both brightness dialogs.
void drawTitle() { Menu_DrawTitle(128); }

ListMenuMemory Memory;
constexpr ListMenuDef kMenu{.lines = kLines,
                            .count = 2,
                            .layout = {0, 239, 29, 24, 2, 4},
                            .drawTitle = &drawTitle,
                            .memory = &Memory};

}  // namespace

StateResult BHM_HelligkeitMenue(Hsm* me, const Event* e) {
  HSM_TraceState("BHM_HelligkeitMenue", e->sig);
  if (ListMenu_HandleLifecycle(&kMenu, e)) return nullptr;
  // Back returns to the settings menu with a return init, as the other settings screens do.
  if (e->sig == SIG_KEY3_PRESS) {
    HSM_Tran(me, &BKE_Kontrasteinstellung, &BEM_EinstellungenMenue, kInitReturn);
    return nullptr;
  }
  // Any event that neither the list nor Back takes goes to the menu monitor.
  if (ListMenu_Handle(me, e, &kMenu)) return nullptr;
  return &BMM_Menuemonitor;
}
