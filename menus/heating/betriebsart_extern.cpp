// The operating program while it is set from outside: a hook-up that
// cannot be changed here, or an external program the user may override.
#include "data/data_fields.h"
#include "gui/core/gui.h"
#include "gui/core/lcd.h"
#include "menus/framework/menu_query.h"
#include "menus/framework/menu_screen.h"
#include "menus/framework/menu_state.h"
#include "menus/framework/menu_states.h"
#include "menus/heating/heating_states.h"
#include "menus/heating/operating_program.h"
#include "menus/heating/operating_program_screens.h"

namespace {

constexpr TextId kHookUpTitle = 91;
constexpr TextId kHookUpLine = 127;
constexpr TextId kNotChangeable = 186;
constexpr TextId kExternalTitle = 93;
constexpr TextId kChangeQuestion = 19;

void drawScreenStart(TextId title) {
  GUI_ClearScreen();
  Menu_DrawTitleWithLabel(title);
  Menu_DrawTitleLine();
}

void drawHookUp() {
  drawScreenStart(kHookUpTitle);
  Menu_DrawText(kHookUpLine, kQuestionRect, kAlignCentred);
  Menu_DrawLargeWrapped(kNotChangeable, kContentRect);
  Menu_ShowHint(kHintContinueOk);
  LCD_Refresh();
}

// The external program's question: its answer and the hint shown last.
bool Yes;
uint8_t Hint;

void drawExternal(bool choosing) {
  drawScreenStart(kExternalTitle);
  Menu_DrawText(kChangeQuestion, kQuestionRect, kAlignCentred);
  Query_DrawAnswerBox(Yes, choosing);
  Menu_ShowHint(Hint);
  LCD_Refresh();
}

void initExternal(uint32_t par) {
  if (par != kInitFresh && Hint == kHintTaken) {
    drawExternal(false);
    Menu_ArmTimer(SIG_TIMER_C_SET, kHintTimeout);
    return;
  }
  if (par == kInitFresh) Yes = false;
  Hint = kHintChangeUpDown;
  drawExternal(true);
}

void toggleExternal() {
  Yes = !Yes;
  Hint = kHintContinueOk;
  drawExternal(true);
  Menu_ArmTimer(SIG_TIMER_C_SET, kHintTimeout);
}

// OK: "Nein" leaves; "Ja" switches to "Heizen und Warmwasser" and confirms;
// OK on the confirmation opens the program list.
bool okExternal(Hsm* me) {
  if (Hint == kHintTaken) {
    OP_ShowProgramList(me);
    return true;
  }
  if (!Yes) return false;
  OP_WriteProgram(kProgramIndexHeatingAndHotWater);
  Hint = kHintTaken;
  drawExternal(false);
  Menu_ArmTimer(SIG_TIMER_C_SET, kHintTimeout);
  return true;
}

void hintTimeoutExternal(Hsm* me) {
  if (Hint == kHintTaken) {
    OP_ShowProgramList(me);
    return;
  }
  Hint = kHintSelectUpDown;
  Menu_ShowHint(Hint);
  Menu_FlushHint();
}

}  // namespace

StateResult ExterneAufschaltung(Hsm* me, const Event* e) {
  HSM_TraceState("ExterneAufschaltung", e->sig);
  switch (e->sig) {
    case SIG_ENTRY:
      return nullptr;
    case SIG_INIT:
      drawHookUp();
      return nullptr;
    case SIG_EXIT:
      Menu_CommonExit();
      return nullptr;
    case SIG_MENU_TICK:
      HSM_Tran(me, &BetriebsartEinstellen, &BetriebsartEinstellen, kInitRedraw);
      return nullptr;
    default:
      return &BetriebsartEinstellen;
  }
}

StateResult ExternesProgramm(Hsm* me, const Event* e) {
  HSM_TraceState("ExternesProgramm", e->sig);
  switch (e->sig) {
    case SIG_ENTRY:
      return nullptr;
    case SIG_INIT:
      initExternal(e->par);
      return nullptr;
    case SIG_EXIT:
      Menu_CommonExit();
      return nullptr;
    case SIG_KEY0_PRESS:
    case SIG_KEY2_PRESS:
    case SIG_KEY5_PRESS:
    case SIG_KEY6_PRESS:
      toggleExternal();
      return nullptr;
    case SIG_KEY1_PRESS:
      return okExternal(me) ? StateResult(nullptr) : StateResult(&BetriebsartEinstellen);
    case SIG_TIMER_C_TIMEOUT:
      hintTimeoutExternal(me);
      return nullptr;
    default:
      return &BetriebsartEinstellen;
  }
}
