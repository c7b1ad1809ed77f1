// Economy mode: a toggle that acts as soon as its line is chosen, refused
// outside normal heating.
#include "gui/core/gui.h"
#include "gui/core/lcd.h"
#include "menus/framework/menu_query.h"
#include "menus/framework/menu_screen.h"
#include "menus/framework/menu_state.h"
#include "menus/framework/menu_states.h"
#include "menus/holiday_party_economy/circuit_modes.h"
#include "menus/holiday_party_economy/holiday_party_economy_states.h"

namespace {

constexpr TextId kTitle = 249;              // "Sparbetrieb"
constexpr TextId kTextNoHeating = 144;      // "Kein Heizbetrieb"
constexpr TextId kTextNotAdjustable = 187;  // "Nicht einstellbar"
constexpr TextId kTextOn = 76;              // "Ein"
constexpr TextId kTextOff = 24;             // "Aus"

enum class Outcome : uint8_t { Refused, SwitchedOff, SwitchedOn };

// Set on each fresh entry. When it is null, leaving falls back to the basic display.
StateHandler ReturnState;
// Outcome of the last toggle. A re-init redraws it without toggling again.
Outcome Last;

// Switching off is never refused. Switching on needs CM_EconomyAllowed; otherwise nothing changes
// and Refused is reported.
Outcome toggle() {
  if (CM_EconomyActive()) {
    CM_SwitchEconomyOff();
    return Outcome::SwitchedOff;
  }
  if (!CM_EconomyAllowed()) return Outcome::Refused;
  CM_SwitchEconomyOn();
  return Outcome::SwitchedOn;
}

void draw(Outcome outcome) {
  GUI_ClearScreen();
  Menu_DrawTitleWithLabel(kTitle);
  Menu_DrawTitleLine();
  // A refused toggle shows the reason and a back hint instead of the new state.
  if (outcome == Outcome::Refused) {
    Menu_DrawText(kTextNoHeating, kQuestionRect, kAlignLeft);
    Menu_DrawLargeWrapped(kTextNotAdjustable, kRefusalRect);
    Menu_ShowHint(kHintBackWith);
  } else {
    const GUI_Font* previous = TXT_UseFontLarge();
    Menu_DrawText(outcome == Outcome::SwitchedOn ? kTextOn : kTextOff, kModeStateRect, kAlignCentred);
    GUI_SelectFont(previous);
    Menu_ShowHint(kHintTaken);
  }
  LCD_Refresh();
  Menu_ArmTimer(SIG_TIMER_C_SET, kHintTimeout);
}

void leave(Hsm* me) {
  HSM_Tran(me, &BKE_Kontrasteinstellung, ReturnState != nullptr ? ReturnState : &BGA_Grundanzeige,
           kInitReturn);
}

}  // namespace

StateResult BSP_SparbetriebFeedback(Hsm* me, const Event* e) {
  HSM_TraceState("BSP_SparbetriebFeedback", e->sig);
  switch (e->sig) {
    case SIG_ENTRY:
      return nullptr;
    case SIG_INIT:
      // Only a fresh entry remembers the return state and toggles.
      if (e->par == kInitFresh) {
        ReturnState = MEN_LastBelowMonitor();
        Last = toggle();
      }
      draw(Last);
      return nullptr;
    case SIG_EXIT:
      Menu_CommonExit();
      return nullptr;
    case SIG_KEY3_PRESS:
    case SIG_KEY1_PRESS:
    case SIG_TIMER_C_TIMEOUT:
      leave(me);
      return nullptr;
    default:
      // Any other event goes to the menu monitor.
      return &BMM_Menuemonitor;
  }
}
