// The extended information of the main menu.
#include "menus/framework/menu_pictures.h"
#include "menus/framework/menu_screen.h"
#include "menus/framework/menu_state.h"
#include "menus/framework/menu_states.h"
#include "menus/information/info_conditions.h"
#include "menus/information/info_list.h"
#include "menus/information/info_topics.h"
#include "menus/information/information_states.h"

namespace {

constexpr TextId kTextInformation = 135;  // "Information"

// The topics follow the diagnosis menu's order with the extended-information targets. There is no
// short query here, and "Allgemein" and "Daten zurücksetzen" are always shown.
constexpr InfoRow kMenuRows[] = {
    {.label = 15, .target = &BEIA_ExpertInfoAllgemeinMenue, .help = kHelpGeneral},  // "Allgemein"
    {.label = 116,                                                                  // "Heizkreis 1"
     .visible = &IC_Circuit1,
     .target = &BEI1_ExpertInfoHeizkreis1Menue,
     .help = kHelpCircuit1},
    {.label = 117,  // "Heizkreis 2"
     .visible = &IC_Circuit2,
     .target = &BEI2_ExpertInfoHeizkreis2Menue,
     .help = kHelpCircuit2},
    {.label = 285,  // "Warmwasser"
     .visible = &IC_HotWater,
     .target = &BEIW_ExpertInfoWarmwasserMenue,
     .help = kHelpHotWater},
    {.label = 235,  // "Solar"
     .visible = &IC_Solar,
     .target = &BEIS_ExpertInfoSolarMenue,
     .help = kHelpSolar},
    {.label = 64, .target = &BEID_ExpertInfoDatenResetMenue, .help = kHelpReset},  // "Daten zurücksetzen"
};

// Draws the title text and then the information icon right-aligned: its x is 238 minus the icon's
// width, so the icon always ends at the same column whatever its size, 3 pixels from the top.
void drawMenuTitle() {
  Menu_DrawTitle(kTextInformation);
  MenuPic_Draw(MenuPicture::IconInformation, 238 - MenuPic_Width(MenuPicture::IconInformation), 3);
}

ListMenuMemory MenuMemory;
// drawTitle replaces the plain title with the one that has the icon. Back leads to the main menu.
// The flags select the expert behaviour and let the side keys open rows.
constexpr InfoListDef kMenu{.title = kTextInformation,
                            .rows = kMenuRows,
                            .count = Info_Count(kMenuRows),
                            .self = &BEIM_ExpertInfoMenue,
                            .back = &BGM_Grundmenue,
                            .show = nullptr,
                            .help = kHelpExpertInfo,
                            .circuit = 0,
                            .flags = kInfoExpert | kInfoSideKeysOpen,
                            .memory = &MenuMemory,
                            .drawTitle = &drawMenuTitle};

}  // namespace

// The whole screen is the shared list handler driven by kMenu.
StateResult BEIM_ExpertInfoMenue(Hsm* me, const Event* e) {
  HSM_TraceState("BEIM_ExpertInfoMenue", e->sig);
  return InfoList_Handle(me, e, &kMenu);
}
