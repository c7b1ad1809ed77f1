// Party mode: heat now at a chosen room temperature. Chosen while party
// mode is on, it switches it off at once.
#include "data/data_fields.h"
#include "gui/core/gui.h"
#include "gui/core/lcd.h"
#include "menus/framework/menu_edit_dialog.h"
#include "menus/framework/menu_screen.h"
#include "menus/framework/menu_state.h"
#include "menus/framework/menu_states.h"
#include "menus/framework/menu_temperature.h"
#include "menus/holiday_party_economy/circuit_modes.h"
#include "menus/holiday_party_economy/holiday_party_economy_states.h"

namespace {

constexpr TextId kTitle = 197;   // "Partybetrieb"
constexpr TextId kTextOff = 24;  // "Aus"
// Lower limit of the party temperature. The upper limit is the room maximum.
constexpr int kPartyMinimumCelsius = 4;

void drawTitle() { Menu_DrawTitleWithLabel(kTitle); }

// The shown value is turned back into degrees Celsius and narrowed to uint8_t before party mode is
// switched on with it.
void switchOn(int16_t shown) { CM_SwitchPartyOn(static_cast<uint8_t>(Menu_ShownToCelsius(shown))); }

// The dialog starts from the normal room set-point of the circuit.
const EditDialogDef kDialog{
    .drawTitle = &drawTitle,
    .read = &Menu_ReadShown<df::RoomSetTemperature>,
    .write = &switchOn,
    .step = 1,
    .minimum = 0,
    .maximum = 0,
    .drawValue = &Menu_DrawShownTemperature,
    .valueRect = kSetpointValueRect,
    .acceleration = kAccelTemperature,
    .ownedElsewhere = &CM_PartyActive,
    .container = &BPB_Partybetrieb,
    .dialog = &BPB_PartybetriebRaumtemperatur,
    .feedback = &BPB_PartybetriebFeedback,
    .readOnly = &BPB_PartybetriebReset,
    .limits = &Menu_FixedLimits<kPartyMinimumCelsius, kRoomMaximumCelsius>,
};

// Shows a large "Aus" with the taken hint. The previous font is restored so later text is not
// drawn large, and timer C ends the screen.
void showOff() {
  GUI_ClearScreen();
  drawTitle();
  Menu_DrawTitleLine();
  const GUI_Font* previous = TXT_UseFontLarge();
  Menu_DrawText(kTextOff, kModeStateRect, kAlignCentred);
  GUI_SelectFont(previous);
  Menu_ShowHint(kHintTaken);
  LCD_Refresh();
  Menu_ArmTimer(SIG_TIMER_C_SET, kHintTimeout);
}

}  // namespace

// Events the framework leaves unhandled go on to the menu monitor.
StateResult BPB_Partybetrieb(Hsm* me, const Event* e) {
  HSM_TraceState("BPB_Partybetrieb", e->sig);
  return EditDialog_Container(me, e, &kDialog) ? nullptr : &BMM_Menuemonitor;
}

StateResult BPB_PartybetriebRaumtemperatur(Hsm* me, const Event* e) {
  HSM_TraceState("BPB_PartybetriebRaumtemperatur", e->sig);
  return EditDialog_Dialog(me, e, &kDialog) ? nullptr : &BPB_Partybetrieb;
}

StateResult BPB_PartybetriebFeedback(Hsm* me, const Event* e) {
  HSM_TraceState("BPB_PartybetriebFeedback", e->sig);
  return EditDialog_Feedback(me, e, &kDialog) ? nullptr : &BPB_Partybetrieb;
}

// Read-only state of this dialog, reached while party mode is on.
StateResult BPB_PartybetriebReset(Hsm* me, const Event* e) {
  HSM_TraceState("BPB_PartybetriebReset", e->sig);
  switch (e->sig) {
    case SIG_ENTRY:
      return nullptr;
    case SIG_INIT:
      // Party mode is switched off only on a fresh entry, so a re-init does not send the off
      // command again.
      if (e->par == kInitFresh) CM_SwitchPartyOff();
      showOff();
      return nullptr;
    case SIG_EXIT:
      Menu_CommonExit();
      return nullptr;
    case SIG_KEY1_PRESS:
    case SIG_TIMER_C_TIMEOUT:
      // OK or the timer leaves the same way as the framework's own dialog exit.
      EditDialog_Leave(me, &kDialog);
      return nullptr;
    default:
      return &BPB_Partybetrieb;
  }
}
