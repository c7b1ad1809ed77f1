// The heating menu of the main menu: everything of the active circuit.
#include "data/data_fields.h"
#include "data/holiday_dates.h"
#include "gui/core/lcd.h"
#include "menus/circuit_settings/circuit_settings_states.h"
#include "menus/framework/menu_circuit.h"
#include "menus/framework/menu_conditions.h"
#include "menus/framework/menu_list_menu.h"
#include "menus/framework/menu_screen.h"
#include "menus/framework/menu_state.h"
#include "menus/framework/menu_states.h"
#include "menus/heating/heating_states.h"
#include "menus/holiday_party_economy/holiday_party_economy_states.h"
#include "menus/time_programs/time_program_states.h"

namespace {

constexpr char kMarkerOn[] = "\u2672";
constexpr char kMarkerOff[] = "\u2671";

// Each reads its state when called, so a marker shows the current data at every draw.
bool partyOn() { return DAT_Flag(df::PartyMode) != 0; }
bool economyOn() { return DAT_Flag(df::EconomyMode) != 0; }
bool holidaySet() { return DAT_HolidaySet(); }

// The heating curve comes with its own screens.
constexpr ListMenuLine kLines[] = {
    {.text = 210, .target = &BRT_RaumtemperaturTag, .help = 40},    // "Raum-Solltemperatur"
    {.text = 214, .target = &BRN_RaumtemperaturNacht, .help = 41},  // "Red. Raum-Solltemp."
    {.text = 40, .target = &BetriebsartEinstellen, .help = 42},     // "Betriebsprogramm"
    {.text = 197, .target = &BPB_Partybetrieb, .help = 43},         // "Partybetrieb"
    {.text = 249, .target = &BSP_SparbetriebFeedback, .help = 44},  // "Sparbetrieb"
    {.text = 305, .target = &BHKS_HKSchaltuhr, .help = 45},         // "Zeitprogramm Heizung"
    {.text = 95, .target = &BFP_FerienProgramm, .help = 46},        // "Ferienprogramm"
    {.text = 115, .target = &BHKH_NeigungNiveauMenue, .help = 47},  // "Heizkennlinie"
};
constexpr uint8_t kLineCount = sizeof kLines / sizeof kLines[0];

// The lines with a marker at the right: on or off.
constexpr bool (*kMarkers[kLineCount])() = {nullptr,    nullptr, nullptr,     &partyOn,
                                            &economyOn, nullptr, &holidaySet, nullptr};

void drawLine(const GUI_Rect* r, uint8_t line) {
  ListMenu_DrawLineText(r, line);
  // The bound check keeps a line index past the table from reading outside kMarkers.
  if (line < kLineCount && kMarkers[line] != nullptr)
    Menu_DrawString(kMarkers[line]() ? kMarkerOn : kMarkerOff, *r, kAlignRight);
}

ListMenuMemory Memory;
constexpr ListMenuDef kMenu{.lines = kLines,
                            .count = kLineCount,
                            .layout = {0, 239, 29, 24, 2, 4},
                            .drawTitle = &Menu_DrawCircuitNameTitle,
                            .drawLine = &drawLine,
                            .memory = &Memory};

// Every Init shows the first hint, also a redraw in place.
void initMenu(uint32_t par) {
  Memory.hint = kHintSelectUpDown;
  ListMenu_Init(&kMenu, par);
}

// The periodic refresh redraws the markers in place.
void refreshList() {
  // Only kContentRect is sent to the display, so the title is left as it is.
  BMM_ListDraw();
  LCD_RefreshArea(&kContentRect);
}

}  // namespace

StateResult BHKM_HKMenue(Hsm* me, const Event* e) {
  HSM_TraceState("BHKM_HKMenue", e->sig);
  switch (e->sig) {
    case SIG_ENTRY:
      ListMenu_Enter(&kMenu);
      return nullptr;
    case SIG_INIT:
      initMenu(e->par);
      return nullptr;
    case SIG_EXIT:
      ListMenu_Exit(&kMenu);
      return nullptr;
    case SIG_KEY3_PRESS:
      // Back leaves to BGM_Grundmenue with kInitReturn, the transition starting from
      // BKE_Kontrasteinstellung.
      HSM_Tran(me, &BKE_Kontrasteinstellung, &BGM_Grundmenue, kInitReturn);
      return nullptr;
    case SIG_KEY5_PRESS:
      // Keys 5 and 6 both change the circuit and differ only in the flag given to
      // Menu_ChangeCircuit; the title shows the circuit name.
      Menu_ChangeCircuit(me, false);
      return nullptr;
    case SIG_KEY6_PRESS:
      Menu_ChangeCircuit(me, true);
      return nullptr;
    case SIG_MENU_TICK:
      refreshList();
      return nullptr;
    default:
      break;
  }
  // Everything else goes to the list handler, and whatever it does not take goes up to
  // BMM_Menuemonitor.
  if (ListMenu_Handle(me, e, &kMenu)) return nullptr;
  return &BMM_Menuemonitor;
}
