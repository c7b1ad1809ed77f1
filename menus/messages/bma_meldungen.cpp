// The message screens the basic display chooses: the blinking fault and
// maintenance screens and the static screens of the running service
// conditions. They stay while their condition lasts; the periodic menu
// tick makes the basic display choose again.
#include "data/data_fields.h"
#include "data/dis_write.h"
#include "gui/core/gui.h"
#include "gui/core/lcd.h"
#include "kernel/app.h"
#include "menus/framework/menu_screen.h"
#include "menus/framework/menu_state.h"
#include "menus/framework/menu_states.h"
#include "menus/messages/message_common.h"
#include "menus/messages/messages_states.h"
#include "menus/pictures/pictures.h"

namespace {

// Service function numbers that OK ends by sending them with the value 0.
constexpr uint8_t kFunctionFilling = 13;
constexpr uint8_t kFunctionVenting = 14;
constexpr uint32_t kNoHelp = 0;
constexpr uint32_t kClockMessage = 10;

// Rectangle used for the text of the static screens. The blinking screens draw their text in
// kTitleBand instead.
constexpr GUI_Rect kMessageRect = kMessageTextRect;
constexpr GUI_Rect kTitleBand{0, 22, 239, 45};
// Centres the 58-pixel symbol on the 0 to 239 screen: (239 - 58) / 2 = 90 with integer division.
constexpr int kSymbolX = (239 - 58) / 2;
constexpr int kSymbolY = 55;
// Timer A periods for the two blink phases. Shown 8 plus hidden 4 gives one blink cycle of 12
// ticks.
constexpr uint32_t kSymbolShown = 8;   // 800 ms
constexpr uint32_t kSymbolHidden = 4;  // 400 ms

// What OK does on a message screen.
enum class OkAction : uint8_t { None, FaultDialog, MaintenanceDialog, EndFilling, EndVenting, ClockDialog };

// One message screen. large sets the text size for MSG_DrawMessageText. hint is the bottom hint,
// ok is the action of key 1, menuKey lets key 4 open the main menu, and help is the topic opened
// on a help request.
struct MessageScreen {
  TextId text;
  bool large;
  uint8_t hint;
  OkAction ok;
  bool menuKey;   // the menu key opens the main menu
  uint32_t help;  // help topic; kNoHelp swallows the request
};

constexpr MessageScreen kLockout{.text = 98,  // "Feuerungsautomat\nverriegelt"
                                 .large = true,
                                 .hint = kHintUnlockReset,
                                 .ok = OkAction::FaultDialog,
                                 .menuKey = true,
                                 .help = 27};
// Calibration and parametrisation screens take neither OK nor the menu key. Those keys therefore
// fall through to the basic display.
constexpr MessageScreen kCalibration{.text = 143,  // "Kalibration aktiv"
                                     .large = true,
                                     .hint = kHintPleaseWait,
                                     .ok = OkAction::None,
                                     .menuKey = false,
                                     .help = 28};
constexpr MessageScreen kParametrisation{.text = 196,  // "Parametr.Feuerungsaut.aktiv"
                                         .large = false,
                                         .hint = kHintPleaseWait,
                                         .ok = OkAction::None,
                                         .menuKey = false,
                                         .help = 29};
constexpr MessageScreen kFilling{.text = 36,  // "Befüllung"
                                 .large = true,
                                 .hint = kHintFinishOk,
                                 .ok = OkAction::EndFilling,
                                 .menuKey = true,
                                 .help = 16};
constexpr MessageScreen kVenting{.text = 81,  // "Entlüftung"
                                 .large = true,
                                 .hint = kHintFinishOk,
                                 .ok = OkAction::EndVenting,
                                 .menuKey = true,
                                 .help = 16};
// kNoHelp means a help request on this screen is consumed without opening anything.
constexpr MessageScreen kClock{.text = 274,  // "Uhrzeit und Datum\neinstellen"
                               .large = true,
                               .hint = kHintContinueOk,
                               .ok = OkAction::ClockDialog,
                               .menuKey = true,
                               .help = kNoHelp};
constexpr MessageScreen kFault{.text = kTextFault,
                               .large = true,
                               .hint = kHintContinueOk,
                               .ok = OkAction::FaultDialog,
                               .menuKey = true,
                               .help = 26};
constexpr MessageScreen kMaintenance{.text = kTextMaintenance,
                                     .large = true,
                                     .hint = kHintContinueOk,
                                     .ok = OkAction::MaintenanceDialog,
                                     .menuKey = true,
                                     .help = 32};

// Blinking screens: symbol phase (1 = shown) and a re-check that waits for
// the symbol.
uint8_t BlinkPhase;
// Shared by both blinking states and reset on each entry. A menu tick only sets RecheckPending;
// the new choice waits until the symbol has just been drawn again.
uint8_t RecheckPending;

// Hands control back to the basic display with a fresh init, which picks the screen for the
// current condition again.
void chooseAgain(Hsm* me) { HSM_Tran(me, &BMM_Menuemonitor, &BGA_Grundanzeige, kInitFresh); }

// Sends the end of the service function first and clears the local flag afterwards, then lets the
// basic display choose again.
void endServiceFunction(Hsm* me, uint8_t function, DatField flag) {
  DIS_SendServiceFunction(function, 0);
  DAT_Set(flag, 0);
  chooseAgain(me);
}

void pressOk(Hsm* me, OkAction action) {
  switch (action) {
    case OkAction::FaultDialog:
      HSM_Tran(me, &BKE_Kontrasteinstellung, &BSD_Stoerungsdialog, kInitFresh);
      break;
    case OkAction::MaintenanceDialog:
      HSM_Tran(me, &BKE_Kontrasteinstellung, &BWD_WartungsDialog, kInitFresh);
      break;
    case OkAction::EndFilling:
      endServiceFunction(me, kFunctionFilling, df::FillingActive);
      break;
    case OkAction::EndVenting:
      endServiceFunction(me, kFunctionVenting, df::VentingActive);
      break;
    // MSG_ClockDialog returns nullptr when no clock dialog exists; in that case OK does nothing.
    case OkAction::ClockDialog:
      // Without the settings module there is no clock dialog to open.
      if (MSG_ClockDialog() != nullptr)
        HSM_Tran(me, &BKE_Kontrasteinstellung, MSG_ClockDialog(), kClockMessage);
      break;
    case OkAction::None:
      break;
  }
}

// The keys every message screen shares; false for the events it leaves to
// the enclosing states.
bool handleKeys(Hsm* me, const Event* e, const MessageScreen& screen) {
  switch (e->sig) {
    case SIG_KEY1_PRESS:
      if (screen.ok == OkAction::None) return false;
      SYS_SetScreenSaverRequest(0);
      pressOk(me, screen.ok);
      return true;
    case SIG_KEY4_PRESS:
      if (!screen.menuKey) return false;
      SYS_SetScreenSaverRequest(0);
      HSM_Tran(me, &BKE_Kontrasteinstellung, &BGM_Grundmenue, kInitFresh);
      return true;
    case SIG_MENU_MONITOR_REQUEST:
      SYS_SetScreenSaverRequest(0);
      if (screen.help != kNoHelp) MSG_OpenHelp(me, screen.help);
      return true;
    case SIG_DATA_STATUS:
      // New status comes every second; the menu tick decides when to choose again.
      return true;
    default:
      return false;
  }
}

void drawStatic(const MessageScreen& screen) {
  GUI_ClearScreen();
  MSG_DrawMessageText(screen.text, kMessageRect, screen.large);
  Menu_ShowHint(screen.hint);
  LCD_Refresh();
}

// Entry stops timer C, and init draws the screen once. Each menu tick makes the basic display
// choose again, so the screen lasts only while its condition is chosen again. Unhandled events
// fall to BGA_Grundanzeige.
StateResult staticMessage(Hsm* me, const Event* e, const MessageScreen& screen) {
  switch (e->sig) {
    case SIG_ENTRY:
      Menu_ArmTimer(SIG_TIMER_C_SET, 0);
      return nullptr;
    case SIG_INIT:
      drawStatic(screen);
      return nullptr;
    case SIG_EXIT:
      Menu_CommonExit();
      return nullptr;
    case SIG_MENU_TICK:
      chooseAgain(me);
      return nullptr;
    default:
      break;
  }
  if (handleKeys(me, e, screen)) return nullptr;
  return &BGA_Grundanzeige;
}

// Alternates the two phases on each call. Starting from phase 0 it draws the symbol, sets phase 1
// and arms 8 ticks; the next timeout clears it, sets phase 0 and arms 4 ticks. The text and hint
// are redrawn in both phases.
void blinkStep(Hsm* me, const MessageScreen& screen, const GUI_Bitmap* symbol) {
  GUI_ClearScreen();
  Menu_DrawText(screen.text, kTitleBand, kAlignCentred);
  if (BlinkPhase != 0) {
    BlinkPhase = 0;
    Menu_ArmTimer(SIG_TIMER_A_SET, kSymbolHidden);
  } else {
    BlinkPhase = 1;
    GUI_DrawIcon(symbol, kSymbolX, kSymbolY);
    Menu_ArmTimer(SIG_TIMER_A_SET, kSymbolShown);
  }
  Menu_ShowHint(screen.hint);
  LCD_Refresh();
  // Choosing again only right after the symbol has been drawn keeps a screen that stays chosen in
  // step with the blink.
  if (BlinkPhase != 0 && RecheckPending != 0) chooseAgain(me);
}

StateResult blinkingMessage(Hsm* me, const Event* e, const MessageScreen& screen, const GUI_Bitmap* symbol) {
  switch (e->sig) {
    case SIG_ENTRY:
      BlinkPhase = 0;
      RecheckPending = 0;
      Menu_ArmTimer(SIG_TIMER_C_SET, 0);
      return nullptr;
    case SIG_INIT:
    case SIG_TIMER_A_TIMEOUT:
      blinkStep(me, screen, symbol);
      return nullptr;
    case SIG_EXIT:
      // Stops timer A so that no blink timeout reaches the next state.
      Menu_ArmTimer(SIG_TIMER_A_SET, 0);
      Menu_CommonExit();
      return nullptr;
    case SIG_MENU_TICK:
      RecheckPending = 1;
      return nullptr;
    default:
      break;
  }
  if (handleKeys(me, e, screen)) return nullptr;
  return &BGA_Grundanzeige;
}

}  // namespace

// The two blinking screens differ only in their MessageScreen and symbol. The other screens share
// staticMessage.
StateResult BMA_Stoerung(Hsm* me, const Event* e) {
  HSM_TraceState("BMA_Stoerung", e->sig);
  return blinkingMessage(me, e, kFault, &SYM_Stoerung58);
}

StateResult BMA_Wartung(Hsm* me, const Event* e) {
  HSM_TraceState("BMA_Wartung", e->sig);
  return blinkingMessage(me, e, kMaintenance, &SYM_Wartung58);
}

StateResult BMA_Feuerungsautomat(Hsm* me, const Event* e) {
  HSM_TraceState("BMA_Feuerungsautomat", e->sig);
  return staticMessage(me, e, kLockout);
}

StateResult BMA_KalibrationAktiv(Hsm* me, const Event* e) {
  HSM_TraceState("BMA_KalibrationAktiv", e->sig);
  return staticMessage(me, e, kCalibration);
}

StateResult BMA_ParametrierungFaAktiv(Hsm* me, const Event* e) {
  HSM_TraceState("BMA_ParametrierungFaAktiv", e->sig);
  return staticMessage(me, e, kParametrisation);
}

StateResult BMA_BefuellungAktiv(Hsm* me, const Event* e) {
  HSM_TraceState("BMA_BefuellungAktiv", e->sig);
  return staticMessage(me, e, kFilling);
}

StateResult BMA_EntlueftungAktiv(Hsm* me, const Event* e) {
  HSM_TraceState("BMA_EntlueftungAktiv", e->sig);
  return staticMessage(me, e, kVenting);
}

StateResult BMA_UhrzeitStellen(Hsm* me, const Event* e) {
  HSM_TraceState("BMA_UhrzeitStellen", e->sig);
  return staticMessage(me, e, kClock);
}
