// Choice of the heating circuit before a circuit's dialog; skipped when the
// plant has one circuit.
#include "data/dis_jobs.h"
#include "gui/core/gui.h"
#include "menus/circuit_settings/circuit_settings_states.h"
#include "menus/framework/menu_conditions.h"
#include "menus/framework/menu_list_menu.h"
#include "menus/framework/menu_screen.h"
#include "menus/framework/menu_state.h"
#include "menus/framework/menu_states.h"
#include "menus/heating/heating_states.h"

namespace {

constexpr TextId kTextCircuitChoice = 123;  // "Heizkreiswahl"
constexpr TextId kTextLabels[] = {
    130,  // "HK1"
    131,  // "HK2"
};
// Captured on a fresh init from MEN_LastBelowMonitor. If it is null, going back falls to
// BGA_Grundanzeige.
StateHandler ReturnState;
// The dialog the chosen circuit opens, taken from the token of SIG_MENU_INTERNAL_7. While it is
// null, a choice only changes the active circuit.
StateHandler Target;

constexpr ListMenuLine kLines[] = {
    {.text = kTextCircuitName1, .help = 16},
    {.text = kTextCircuitName2, .help = 16},
};

// line is 0 or 1 and indexes both the circuit name and the label on the right.
void drawLine(const GUI_Rect* r, uint8_t line) {
  ListMenu_DrawLineText(r, line);
  Menu_DrawText(kTextLabels[line], *r, kAlignRight);
}

// The title names what the chosen circuit is for.
struct TargetTitle {
  StateHandler target;
  TextId title;
};
const TargetTitle kTargetTitles[] = {
    {.target = &BRT_RaumtemperaturTag, .title = 209},    // "Raum-Solltemp."
    {.target = &BBHK_BeschriftungDialog, .title = 119},  // "Heizkreisbeschriftung"
    {.target = &BHKG_HKGrundeinstellung, .title = 111},  // "Grundeinstellung"
};

// The title starts as the circuit choice text. The last entry that matches Target wins, and a
// target not in the table keeps the default.
void drawTitle() {
  TextId title = kTextCircuitChoice;
  for (const TargetTitle& t : kTargetTitles)
    if (t.target == Target) title = t.title;
  Menu_DrawTitle(title);
}

ListMenuMemory Memory;
constexpr ListMenuDef kMenu{.lines = kLines,
                            .count = 2,
                            .layout = {0, 239, 29, 24, 2, 2},
                            .drawTitle = &drawTitle,
                            .drawLine = &drawLine,
                            .memory = &Memory};

void goBack(Hsm* me) {
  HSM_Tran(me, &BKE_Kontrasteinstellung, ReturnState != nullptr ? ReturnState : &BGA_Grundanzeige,
           kInitReturn);
}

// circuit counts from 1.
void openTarget(Hsm* me, uint8_t circuit) {
  DAT_ChangeCircuit(circuit);
  if (Target != nullptr) HSM_Tran(me, &BKE_Kontrasteinstellung, Target, kInitFresh);
}

}  // namespace

StateResult BHKW_HKWahl(Hsm* me, const Event* e) {
  HSM_TraceState("BHKW_HKWahl", e->sig);
  switch (e->sig) {
    case SIG_ENTRY:
      ListMenu_Enter(&kMenu);
      return nullptr;
    case SIG_INIT:
      // A fresh init only records where to go back to and draws nothing; the list is set up when
      // SIG_MENU_INTERNAL_7 arrives. Any other init redraws the list with two circuits or more,
      // and leaves otherwise.
      if (e->par == kInitFresh) {
        ReturnState = MEN_LastBelowMonitor();
      } else if (MF_CircuitCount() >= 2) {
        ListMenu_Init(&kMenu, e->par);
      } else {
        goBack(me);
      }
      return nullptr;
    case SIG_EXIT:
      ListMenu_Exit(&kMenu);
      return nullptr;
    case SIG_MENU_INTERNAL_7:
      Target = MEN_StateFromToken(e->par);
      if (MF_CircuitCount() < 2) {
        // With fewer than two circuits there is no choice to show. Circuit 2 opens only when
        // circuit 2 is present and circuit 1 is not; every other case, none present included,
        // opens circuit 1.
        openTarget(me, DIS_CircuitPresent(2) && !DIS_CircuitPresent(1) ? 2 : 1);
      } else {
        ListMenu_Init(&kMenu, kInitFresh);
      }
      return nullptr;
    case SIG_KEY1_PRESS:
      // The cursor counts from 0: cursor 1 opens circuit 2.
      openTarget(me, static_cast<uint8_t>(BMM_ListCursor() + 1));
      return nullptr;
    case SIG_KEY3_PRESS:
      goBack(me);
      return nullptr;
    default:
      break;
  }
  // Events not handled above go to the list menu first, then to BMM_Menuemonitor.
  if (ListMenu_Handle(me, e, &kMenu)) return nullptr;
  return &BMM_Menuemonitor;
}
