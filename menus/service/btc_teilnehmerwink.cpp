// The wink: another device of the network asks this unit to show itself.
// The unit answers, names its participant number and blinks its display
// illumination for about a minute or until a key is pressed.
#include <cstdio>

#include "data/info_fields.h"
#include "gui/core/gui.h"
#include "gui/core/lcd.h"
#include "kernel/active_object.h"
#include "menus/framework/menu_screen.h"
#include "menus/framework/menu_state.h"
#include "menus/framework/menu_states.h"
#include "menus/messages/message_common.h"
#include "menus/service/participant_commands.h"
#include "menus/service/service_states.h"

namespace {

constexpr TextId kTextParticipant = 264;  // "Teilnehmer"
constexpr TextId kTextWink = 297;         // "Wink"
constexpr uint32_t kBlinkTicks = 5;       // 500 ms
constexpr uint8_t kBlinkSteps = 121;

constexpr Signal kKeyPresses[] = {
    SIG_KEY3_PRESS,  SIG_KEY0_PRESS,  SIG_KEY5_PRESS,  SIG_KEY2_PRESS, SIG_KEY6_PRESS,
    SIG_KEY1_PRESS,  SIG_KEY4_PRESS,  SIG_KEY7_PRESS,  SIG_KEY8_PRESS, SIG_KEY9_PRESS,
    SIG_KEY10_PRESS, SIG_KEY11_PRESS, SIG_KEY12_PRESS, SIG_KEY1_LONG,
};

uint8_t Steps;

bool keyPress(Signal sig) {
  for (Signal key : kKeyPresses)
    if (key == sig) return true;
  return false;
}

void show(uint8_t ownNumber) {
  char title[48];
  std::snprintf(title, sizeof title, "%s %u", TXT_Text(kTextParticipant), ownNumber);
  GUI_ClearScreen();
  Menu_DrawTitleString(title, kAlignLeft);
  Menu_DrawTitleLine();
  MSG_DrawMessageText(kTextWink, kContentRect, true);
  Menu_ShowHint(kHintFinishOk);
  LCD_Refresh();
}

void toBasicDisplay(Hsm* me) { HSM_Tran(me, &BKE_Kontrasteinstellung, &BGA_Grundanzeige, kInitFresh); }

// Bright and dim in turn, every 500 ms; the last of the odd number of
// steps leaves the light bright.
void blink(Hsm* me) {
  AO_Post(AO_BEL, Steps % 2 == 0 ? SIG_BEL_SET_LEVEL2 : SIG_BEL_SET_LEVEL1, 0);
  if (++Steps >= kBlinkSteps) {
    toBasicDisplay(me);
    return;
  }
  Menu_ArmTimer(SIG_TIMER_C_SET, kBlinkTicks);
}

}  // namespace

StateResult BTC_TeilnehmerWink(Hsm* me, const Event* e) {
  HSM_TraceState("BTC_TeilnehmerWink", e->sig);
  switch (e->sig) {
    case SIG_ENTRY: {
      const auto ownNumber = static_cast<uint8_t>(DAT_Get(df::ParticipantNumber));
      Steps = 0;
      PC_Send(ParticipantCommand::WinkAnswered, ownNumber);
      show(ownNumber);
      Menu_ArmTimer(SIG_TIMER_C_SET, kBlinkTicks);
      return nullptr;
    }
    case SIG_INIT:
      // As a key would: the idle time-outs start again, so the wink is not cut short.
      HSM_Send(me, SIG_KEY_ANY);
      return nullptr;
    case SIG_EXIT:
      // A key can end the wink while the light is dim.
      AO_Post(AO_BEL, SIG_BEL_SET_LEVEL2, 0);
      Menu_CommonExit();
      return nullptr;
    case SIG_TIMER_C_TIMEOUT:
      blink(me);
      return nullptr;
    default:
      break;
  }
  if (keyPress(e->sig)) {
    toBasicDisplay(me);
    return nullptr;
  }
  return &BMM_Menuemonitor;
}
