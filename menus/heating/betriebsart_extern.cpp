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

constexpr TextId kHookUpTitle = 91;     // "Externe Aufschaltung"
constexpr TextId kHookUpLine = 127;     // "Heizung dauernd Aus/Ein"
constexpr TextId kNotChangeable = 186;  // "Nicht änderbar"
constexpr TextId kExternalTitle = 93;   // "Externes Programm"
constexpr TextId kChangeQuestion = 19;  // "Ändern?"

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

// The external program's question: its answer, and whether "Ja" has been
// taken (the confirmation stands until OK or its time-out).
bool Yes;
bool Taken;

void drawExternal() {
  drawScreenStart(kExternalTitle);
  Menu_DrawText(kChangeQuestion, kQuestionRect, kAlignCentred);
  Query_DrawAnswerBox(Yes, !Taken);
  Menu_ShowHint(Taken ? kHintTaken : kHintChangeUpDown);
  LCD_Refresh();
}

void initExternal(uint32_t par) {
  if (par != kInitFresh && Taken) {
    drawExternal();
    Menu_ArmTimer(SIG_TIMER_C_SET, kHintTimeout);
    return;
  }
  if (par == kInitFresh) Yes = false;
  Taken = false;
  drawExternal();
}

// OK: "Nein" leaves; "Ja" switches to "Heizen und Warmwasser" and confirms;
// OK on the confirmation opens the program list.
bool okExternal(Hsm* me) {
  if (Taken) {
    OP_ShowProgramList(me);
    return true;
  }
  if (!Yes) return false;
  OP_WriteProgram(kProgramIndexHeatingAndHotWater);
  Taken = true;
  drawExternal();
  Menu_ArmTimer(SIG_TIMER_C_SET, kHintTimeout);
  return true;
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
      Menu_RedrawInPlace(me, &BetriebsartEinstellen);
      return nullptr;
    default:
      return &BetriebsartEinstellen;
  }
}

StateResult ExternesProgramm(Hsm* me, const Event* e) {
  HSM_TraceState("ExternesProgramm", e->sig);
  if (e->sig == SIG_TIMER_C_TIMEOUT && Taken) {
    OP_ShowProgramList(me);
    return nullptr;
  }
  // An arrow on the confirmation asks again.
  if (Query_HandleToggle(e, kYesNoToggle, &Yes)) {
    Taken = false;
    return nullptr;
  }
  switch (e->sig) {
    case SIG_ENTRY:
      return nullptr;
    case SIG_INIT:
      initExternal(e->par);
      return nullptr;
    case SIG_EXIT:
      Menu_CommonExit();
      return nullptr;
    case SIG_KEY1_PRESS:
      return okExternal(me) ? StateResult(nullptr) : StateResult(&BetriebsartEinstellen);
    default:
      return &BetriebsartEinstellen;
  }
}
