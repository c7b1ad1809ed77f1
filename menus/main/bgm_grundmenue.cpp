// The main menu, opened by the Menu key.
#include "menus/coding/coding_states.h"
#include "menus/framework/menu_conditions.h"
#include "menus/framework/menu_list_menu.h"
#include "menus/framework/menu_pictures.h"
#include "menus/framework/menu_screen.h"
#include "menus/framework/menu_state.h"
#include "menus/framework/menu_states.h"
#include "menus/heating/heating_states.h"
#include "menus/hot_water/hot_water_states.h"
#include "menus/information/information_states.h"
#include "menus/messages/messages_states.h"
#include "menus/service/service_states.h"
#include "menus/settings/settings_states.h"

namespace {

// Title of the main menu, drawn by drawTitle whenever the list menu redraws its title.
constexpr TextId kTextMenu = 166;  // "Menü"

// Runs as the heating line's beforeOk hook, so the heating menu always opens on the circuit that
// MF_DefaultCircuit returns, not on the one used last.
void selectDefaultCircuit() { DAT_ChangeCircuit(MF_DefaultCircuit()); }
// The "Service" line is visible only while the menu flags report a nonzero service mode.
bool serviceMode() { return MEN_Flags().serviceMode != 0; }

// Later menu modules provide the screens behind these lines.
constexpr ListMenuLine kLines[] = {
    {.text = 259,  // "Störung"
     .target = &BSD_Stoerungsdialog,
     .help = 92,
     .visible = &MF_AnyFaultIndication},
    {.text = 291, .target = &BWD_WartungsDialog, .help = 93, .visible = &MF_MaintenanceDue},  // "Wartung"
    {.text = 126, .target = &BHKM_HKMenue, .help = 94, .beforeOk = &selectDefaultCircuit},    // "Heizung"
    {.text = 285, .target = &BWWM_WWMenue, .help = 95, .visible = &MF_HotWater},              // "Warmwasser"
    {.text = 135, .target = &BEIM_ExpertInfoMenue, .help = 96},                               // "Information"
    {.text = 79, .target = &BEM_EinstellungenMenue, .help = 97},                       // "Einstellungen"
    {.text = 227, .target = &BSVM_Servicemenue, .help = 98, .visible = &serviceMode},  // "Service"
};

// Indexed by the line number that drawLine receives, so it must stay in the same order as kLines
// and have as many entries (seven).
constexpr MenuPicture kIcons[] = {MenuPicture::IconFault,       MenuPicture::IconMaintenance,
                                  MenuPicture::IconHeating,     MenuPicture::IconHotWater,
                                  MenuPicture::IconInformation, MenuPicture::IconSettings,
                                  MenuPicture::IconService};

// Draws the line's text first, then its icon 22 pixels left of the rectangle's right edge and one
// pixel below its top.
void drawLine(const GUI_Rect* r, uint8_t line) {
  ListMenu_DrawLineText(r, line);
  MenuPic_Draw(kIcons[line], r->x1 - 22, r->y0 + 1);
}

void drawTitle() { Menu_DrawTitle(kTextMenu); }

ListMenuMemory Memory;
// count must equal the seven entries of kLines and kIcons; a larger value would make drawLine read
// past kIcons.
constexpr ListMenuDef kMenu{.lines = kLines,
                            .count = 7,
                            .layout = {0, 239, 29, 24, 2, 4},
                            .drawTitle = &drawTitle,
                            .drawLine = &drawLine,
                            .memory = &Memory,
                            .strictRestore = true,
                            .visibilityOnInit = true};

}  // namespace

// Lifecycle events go to the list menu before anything else. Key 3 leaves to the basic display
// with a fresh init, and each menu tick calls ListMenu_Refresh. Other events go to
// ListMenu_Handle, and whatever it does not take falls to BMM_Menuemonitor as the parent state.
StateResult BGM_Grundmenue(Hsm* me, const Event* e) {
  HSM_TraceState("BGM_Grundmenue", e->sig);
  if (ListMenu_HandleLifecycle(&kMenu, e)) return nullptr;
  switch (e->sig) {
    case SIG_KEY3_PRESS:
      HSM_Tran(me, &BKE_Kontrasteinstellung, &BGA_Grundanzeige, kInitFresh);
      return nullptr;
    case SIG_MENU_TICK:
      ListMenu_Refresh(me, &BGM_Grundmenue, &kMenu);
      return nullptr;
    default:
      break;
  }
  if (ListMenu_Handle(me, e, &kMenu)) return nullptr;
  return &BMM_Menuemonitor;
}
