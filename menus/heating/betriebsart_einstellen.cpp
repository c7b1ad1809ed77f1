// Operating program: the container chooses between the program list and
// the screens of an external hook-up or external program; the feedback says
// whether the choice changed anything.
#include "gui/core/gui.h"
#include "gui/core/lcd.h"
#include "menus/framework/menu_conditions.h"
#include "menus/framework/menu_list_menu.h"
#include "menus/framework/menu_screen.h"
#include "menus/framework/menu_state.h"
#include "menus/framework/menu_states.h"
#include "menus/heating/heating_states.h"
#include "menus/heating/operating_program.h"
#include "menus/heating/operating_program_screens.h"

namespace {

constexpr TextId kTitle = 40;  // "Betriebsprogramm"
constexpr char kMarkerOn[] = "\u2672";

// The line index is also the program index: drawLine marks the line equal to OP_ProgramIndex(),
// and OK writes the cursor line as the program. The second line shows only when MF_HotWater allows
// it.
constexpr ListMenuLine kLines[] = {
    {.text = 114, .help = 37, .okParameter = 0},                           // "Heizen und Warmwasser"
    {.text = 193, .help = 38, .visible = &MF_HotWater, .okParameter = 0},  // "Nur Warmwasser"
    {.text = 10, .help = 39, .okParameter = 0},                            // "Abschaltbetrieb"
};

void drawLine(const GUI_Rect* r, uint8_t line) {
  ListMenu_DrawLineText(r, line);
  if (line == OP_ProgramIndex()) Menu_DrawString(kMarkerOn, *r, kAlignRight);
}

void drawTitle() { Menu_DrawTitleWithLabel(kTitle); }

ListMenuMemory Memory;
const ListMenuDef kList{.lines = kLines,
                        .count = 3,
                        .layout = {0, 239, 29, 24, 2, 3},
                        .drawTitle = &drawTitle,
                        .drawLine = &drawLine,
                        .memory = &Memory};

StateHandler ReturnState;
uint8_t ProgramAtStart;  // the program when the list was opened afresh
uint8_t Chosen;          // the line OK took

// On a fresh open the cursor starts on the current program at the top of the list, and that
// program is kept for the feedback; kInitReturn is then passed on, the same as when coming back.
void initList(uint32_t par) {
  if (par == kInitFresh) {
    ProgramAtStart = OP_ProgramIndex();
    Memory.top = 0;
    Memory.cursor = ProgramAtStart;
    par = kInitReturn;
  }
  ListMenu_Init(&kList, par);
}

void drawFeedback() {
  GUI_ClearScreen();
  drawTitle();
  Menu_DrawTitleLine();
  Menu_DrawLargeWrapped(OP_ProgramText(Chosen), kContentRect);
  // "Taken" shows only when the program now differs from the one at the fresh open; choosing the
  // program already set shows "is set".
  Menu_ShowHint(OP_ProgramIndex() != ProgramAtStart ? kHintTaken : kHintIsSet);
  LCD_Refresh();
  Menu_ArmTimer(SIG_TIMER_C_SET, kHintTimeout);
}

}  // namespace

// Goes from BKE_Kontrasteinstellung to the screen recorded at Init, or to BGA_Grundanzeige when
// none was recorded.
void OP_LeaveProgramScreens(Hsm* me) {
  HSM_Tran(me, &BKE_Kontrasteinstellung, ReturnState != nullptr ? ReturnState : &BGA_Grundanzeige,
           kInitReturn);
}

void OP_ShowProgramList(Hsm* me) { HSM_Tran(me, &BetriebsartEinstellen, &BetriebsartMenue, kInitFresh); }

StateResult BetriebsartEinstellen(Hsm* me, const Event* e) {
  HSM_TraceState("BetriebsartEinstellen", e->sig);
  switch (e->sig) {
    case SIG_ENTRY:
      ListMenu_Enter(&kList);
      return nullptr;
    case SIG_EXIT:
      return nullptr;
    case SIG_INIT:
      // A redraw in place keeps the return screen recorded at the first Init. The external hook-up
      // is checked before the external program, and the list opens only when neither flag is set.
      if (e->par != kInitRedraw) ReturnState = MEN_LastBelowMonitor();
      if (DAT_Flag(df::ExternalHookUp) != 0) return HSM_InitTran(me, &ExterneAufschaltung, e->par);
      if (DAT_Flag(df::ExternalProgram) != 0) return HSM_InitTran(me, &ExternesProgramm, e->par);
      return HSM_InitTran(me, &BetriebsartMenue, e->par);
    // These reach the container when a child passes them up, and all three leave the operating
    // program screens.
    case SIG_KEY3_PRESS:
    case SIG_KEY1_PRESS:
    case SIG_TIMER_C_TIMEOUT:
      OP_LeaveProgramScreens(me);
      return nullptr;
    default:
      return &BMM_Menuemonitor;
  }
}

StateResult BetriebsartMenue(Hsm* me, const Event* e) {
  HSM_TraceState("BetriebsartMenue", e->sig);
  switch (e->sig) {
    case SIG_ENTRY:
      return nullptr;
    case SIG_INIT:
      initList(e->par);
      return nullptr;
    case SIG_EXIT:
      ListMenu_Exit(&kList);
      return nullptr;
    case SIG_KEY1_PRESS:
      // The program is written before the feedback opens, so drawFeedback already compares the new
      // OP_ProgramIndex() against the start.
      Chosen = BMM_ListCursor();
      OP_WriteProgram(Chosen);
      HSM_Tran(me, &BetriebsartEinstellen, &BBE_BetriebsartFeedback, kInitFresh);
      return nullptr;
    case SIG_KEY3_PRESS:
      HSM_Tran(me, &BMM_Menuemonitor, ReturnState != nullptr ? ReturnState : &BGA_Grundanzeige, kInitReturn);
      return nullptr;
    case SIG_MENU_TICK:
      ListMenu_Refresh(me, &BetriebsartMenue, &kList);
      return nullptr;
    default:
      break;
  }
  // Other events go to the list handler first and, if it does not take them, up to the container.
  if (ListMenu_Handle(me, e, &kList)) return nullptr;
  return &BetriebsartEinstellen;
}

StateResult BBE_BetriebsartFeedback(Hsm* me, const Event* e) {
  HSM_TraceState("BBE_BetriebsartFeedback", e->sig);
  switch (e->sig) {
    case SIG_ENTRY:
      return nullptr;
    case SIG_INIT:
      drawFeedback();
      return nullptr;
    case SIG_EXIT:
      Menu_CommonExit();
      return nullptr;
    case SIG_KEY3_PRESS:
    case SIG_KEY1_PRESS:
    case SIG_TIMER_C_TIMEOUT:
      // Every way out of the feedback reopens the list fresh, which records the program just
      // chosen as the new start.
      OP_ShowProgramList(me);
      return nullptr;
    default:
      return &BetriebsartEinstellen;
  }
}
