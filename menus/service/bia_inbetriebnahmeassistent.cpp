// The commissioning assistant that a fresh boiler's controller asks for:
// it leads through language, time and date, and then tells the controller
// that commissioning is done. The language and clock dialogs of the
// settings come back here with how they were left.
#include "data/data_fields.h"
#include "data/dis_write.h"
#include "gui/core/gui.h"
#include "gui/core/lcd.h"
#include "menus/framework/menu_screen.h"
#include "menus/framework/menu_state.h"
#include "menus/framework/menu_states.h"
#include "menus/framework/menu_text_fit.h"
#include "menus/messages/message_common.h"
#include "menus/service/service_states.h"
#include "menus/settings/settings_states.h"

namespace {

constexpr uint8_t kFunctionCommissioning = 4;
constexpr uint8_t kFunctionOff = 0;

// How the assistant is entered: from the basic display's dispatch (start
// over), back from a dialog (done or left without a change), by Back on
// one of its own screens, or for the clock alone.
constexpr uint32_t kStart = 6;
constexpr uint32_t kDialogDone = 7;
constexpr uint32_t kDialogCancelled = 8;
constexpr uint32_t kStepBack = 9;
constexpr uint32_t kClockOnly = 10;

enum Step : uint8_t { kLanguage, kClock, kFinished, kClockAlone };

struct StepScreen {
  TextId text;
  StateHandler dialog;  // what OK opens; nullptr: OK ends the assistant
};

constexpr StepScreen kSteps[] = {
    {.text = 256, .dialog = &BES_EinstellungSprache},  // "Sprache einstellen"
    {.text = 274, .dialog = &BUD_UhrzeitDialog},       // "Uhrzeit und Datum\neinstellen"
    {.text = 133, .dialog = nullptr},                  // "Inbetriebnahme\nbeendet"
    {.text = 274, .dialog = &BUD_UhrzeitDialog},       // "Uhrzeit und Datum\neinstellen"
};

Step CurrentStep = kLanguage;

void show(Step step) {
  CurrentStep = step;
  GUI_ClearScreen();
  MSG_DrawMessageText(kSteps[step].text, kAssistantTextRect, true);
  Menu_ShowHint(kHintContinueOk);
  LCD_Refresh();
}

void openDialog(Hsm* me, Step step) {
  CurrentStep = step;
  HSM_Tran(me, &BKE_Kontrasteinstellung, kSteps[step].dialog, kInitCommissioning);
}

void toBasicDisplay(Hsm* me) { HSM_Tran(me, &BMM_Menuemonitor, &BGA_Grundanzeige, kInitFresh); }

void finish(Hsm* me) {
  DIS_SendServiceFunction(kFunctionCommissioning, kFunctionOff);
  DAT_Set(df::CommissioningPending, 0);
  toBasicDisplay(me);
}

// A dialog has been done: the next step.
void stepDone(Hsm* me) {
  switch (CurrentStep) {
    case kLanguage:
      show(kClock);
      break;
    case kClock:
      show(kFinished);
      // Nobody needs to confirm the end: it confirms itself.
      Menu_ArmTimer(SIG_TIMER_C_SET, kHintTimeout);
      break;
    case kClockAlone:
      HSM_Send(me, SIG_MENU_INTERNAL_161);
      break;
    default:
      show(CurrentStep);
      break;
  }
}

void init(Hsm* me, uint32_t par) {
  switch (par) {
    case kStart:
      openDialog(me, kLanguage);
      break;
    case kDialogDone:
      stepDone(me);
      break;
    case kDialogCancelled:
      // The language has to be chosen before anything else.
      if (CurrentStep == kLanguage) {
        openDialog(me, kLanguage);
      } else {
        show(CurrentStep);
      }
      break;
    case kStepBack:
      if (CurrentStep == kClock) {
        openDialog(me, kLanguage);
      } else {
        show(CurrentStep == kFinished ? kClock : CurrentStep);
      }
      break;
    case kClockOnly:
      show(kClockAlone);
      break;
    default:
      show(CurrentStep);
      break;
  }
}

}  // namespace

StateResult BIA_InbetriebnahmeAssistent(Hsm* me, const Event* e) {
  HSM_TraceState("BIA_InbetriebnahmeAssistent", e->sig);
  switch (e->sig) {
    case SIG_ENTRY:
      return nullptr;
    case SIG_INIT:
      init(me, e->par);
      return nullptr;
    case SIG_EXIT:
      Menu_CommonExit();
      return nullptr;
    case SIG_KEY1_PRESS:
      if (kSteps[CurrentStep].dialog == nullptr) {
        finish(me);
      } else {
        openDialog(me, CurrentStep);
      }
      return nullptr;
    case SIG_KEY3_PRESS:
      HSM_Tran(me, &BGA_Grundanzeige, &BIA_InbetriebnahmeAssistent, kStepBack);
      return nullptr;
    case SIG_TIMER_C_TIMEOUT:
      if (CurrentStep == kFinished) HSM_Send(me, SIG_KEY1_PRESS);
      return nullptr;
    case SIG_MENU_INTERNAL_161:
      DAT_Set(df::CommissioningPending, 0);
      toBasicDisplay(me);
      return nullptr;
    case SIG_DATA_STATUS:
      // The basic display would choose again and start the assistant over.
      return nullptr;
    default:
      return &BGA_Grundanzeige;
  }
}
