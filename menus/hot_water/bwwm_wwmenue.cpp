// The hot-water menu of the main menu.
#include "data/data_fields.h"
#include "menus/framework/menu_conditions.h"
#include "menus/framework/menu_list_menu.h"
#include "menus/framework/menu_screen.h"
#include "menus/framework/menu_state.h"
#include "menus/framework/menu_states.h"
#include "menus/hot_water/hot_water_states.h"
#include "menus/time_programs/time_program_states.h"

namespace {

constexpr TextId kTitle = 285;  // "Warmwasser"

// The circulation time-program row shows only while the data image flag for a circulation pump is
// non-zero; the two hot-water rows depend on MF_HotWater instead.
bool circulation() { return DAT_Flag(df::CirculationPresent) != 0; }

constexpr ListMenuLine kLines[] = {
    {.text = 289, .target = &BWW_Warmwasser, .help = 63, .visible = &MF_HotWater},  // "Warmwassertemperatur"
    {.text = 302,                                                                   // "Zeitprogr.Warmwasser"
     .target = &BWWS_WWSchaltuhr,
     .help = 64,
     .visible = &MF_HotWater},
    {.text = 303,  // "Zeitprogr.Zirkulation"
     .target = &BZPS_ZPSchaltuhr,
     .help = 65,
     .visible = &circulation},
};

void drawTitle() { Menu_DrawTitle(kTitle); }

ListMenuMemory Memory;
// The count of 3 has to match the number of entries in kLines. Memory keeps the list's state
// between visits.
constexpr ListMenuDef kMenu{.lines = kLines,
                            .count = 3,
                            .layout = {0, 239, 29, 24, 2, 4},
                            .drawTitle = &drawTitle,
                            .memory = &Memory};

}  // namespace

StateResult BWWM_WWMenue(Hsm* me, const Event* e) {
  HSM_TraceState("BWWM_WWMenue", e->sig);
  // Lifecycle events are handled first, so the switch below sees only keys, ticks and other
  // events.
  if (ListMenu_HandleLifecycle(&kMenu, e)) return nullptr;
  switch (e->sig) {
    case SIG_KEY3_PRESS:
      // Key 3 leaves for the main menu, passing through BKE_Kontrasteinstellung with kInitReturn.
      HSM_Tran(me, &BKE_Kontrasteinstellung, &BGM_Grundmenue, kInitReturn);
      return nullptr;
    case SIG_MENU_TICK:
      // Each tick refreshes the list, so rows whose visibility flags change appear or vanish while
      // the menu is open.
      ListMenu_Refresh(me, &BWWM_WWMenue, &kMenu);
      return nullptr;
    default:
      break;
  }
  if (ListMenu_Handle(me, e, &kMenu)) return nullptr;
  // Events that neither the switch nor the list menu handles go up to BMM_Menuemonitor.
  return &BMM_Menuemonitor;
}
