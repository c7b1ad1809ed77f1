// The "Automatik" / "Individuell" choice of the hot-water and circulation
// programs: "Automatik" lets the program follow the heating program,
// "Individuell" opens the family's own day-group list.
#include "data/data_fields.h"
#include "data/dis_write.h"
#include "gui/core/lcd.h"
#include "menus/framework/menu_circuit.h"
#include "menus/framework/menu_conditions.h"
#include "menus/framework/menu_screen.h"
#include "menus/framework/menu_state.h"
#include "menus/framework/menu_states.h"
#include "menus/hot_water/hot_water_states.h"
#include "menus/time_programs/time_program_screens.h"

namespace {

constexpr char kMarkerOn[] = "\u2672";
constexpr Signal kSigCircuitSettings = 180;  // job 1 answered
constexpr uint8_t kLineAutomatic = 0;
constexpr uint8_t kLineIndividual = 1;

constexpr ListMenuLine choiceLine(TextId text) { return {.text = text, .okParameter = 0}; }
constexpr ListMenuLine kLines[] = {
    choiceLine(30),   // "Automatik"
    choiceLine(134),  // "Individuell"
};

// The family of the screen now shown. enter sets it on each entry, and every helper here reads it,
// so one List serves every family.
const TimeProgramFamily* Family;

bool automatic() { return DAT_Flag(Family->choice->bit) != 0; }
// The marked line follows the stored setting, not the cursor.
uint8_t markedLine() { return automatic() ? kLineAutomatic : kLineIndividual; }

// The circuit indicator is shown when each circuit has programs of its own.
bool perCircuit() { return MF_CircuitCount() >= 2 && DAT_Flag(df::HotWaterProgramsShared) == 0; }

void drawTitle() {
  if (perCircuit()) {
    Menu_DrawTitleWithCircuit(Family->listTitle);
  } else {
    Menu_DrawTitle(Family->listTitle);
  }
}

void drawLine(const GUI_Rect* r, uint8_t line) {
  ListMenu_DrawLineText(r, line);
  if (line == markedLine()) Menu_DrawString(kMarkerOn, *r, kAlignRight);
}

// One mutable list definition for all families; enter swaps in the family's memory before
// ListMenu_Enter runs.
ListMenuDef List{kLines, 2, {0, 239, 29, 24, 2, 2}, &drawTitle, &drawLine, nullptr, false, false, 0};

void enter(const TimeProgramFamily* f) {
  Family = f;
  List.memory = f->choice->memory;
  ListMenu_Enter(&List);
}

void init(uint32_t par) {
  if (par == kInitFresh) {
    List.memory->top = 0;
    List.memory->cursor = markedLine();
    par = kInitReturn;
  }
  ListMenu_Init(&List, par);
}

void leaveToHotWaterMenu(Hsm* me) { HSM_Tran(me, &BKE_Kontrasteinstellung, &BWWM_WWMenue, kInitReturn); }

// Individuell clears the bit and sends the individual command only when switching, and always
// opens the group list fresh. Automatik from Individuell sets the bit, sends the command and shows
// the feedback. Automatik when already set just leaves.
void choose(Hsm* me, const TimeProgramFamily* f) {
  const AutomaticChoice& c = *f->choice;
  if (BMM_ListCursor() == kLineIndividual) {
    if (automatic()) {
      DAT_Set(c.bit, 0);
      DIS_SendCommand(c.individualCommand, nullptr, 0);
    }
    HSM_Tran(me, f->container, f->groups, kInitFresh);
  } else if (!automatic()) {
    DAT_Set(c.bit, 1);
    DIS_SendCommand(c.automaticCommand, nullptr, 0);
    HSM_Tran(me, f->container, c.feedback, kInitFresh);
  } else {
    leaveToHotWaterMenu(me);
  }
}

void redrawList() {
  BMM_ListDraw();
  const GUI_Rect area = BMM_ListArea();
  LCD_RefreshArea(&area);
}

}  // namespace

bool TP_ChoiceMenu(Hsm* me, const Event* e, const TimeProgramFamily* f) {
  switch (e->sig) {
    case SIG_ENTRY:
      enter(f);
      return true;
    case SIG_INIT:
      init(e->par);
      return true;
    case SIG_EXIT:
      ListMenu_Exit(&List);
      return true;
    case SIG_KEY1_PRESS:
      choose(me, f);
      return true;
    case SIG_KEY3_PRESS:
      leaveToHotWaterMenu(me);
      return true;
    case SIG_KEY5_PRESS:
    case SIG_KEY6_PRESS:
      // The circuit changes only with per-circuit programs, and key 6 passes true; the keys are
      // consumed either way.
      if (perCircuit()) Menu_ChangeCircuit(me, e->sig == SIG_KEY6_PRESS);
      return true;
    case SIG_MENU_MONITOR_REQUEST:
      // Each line has its own help text: the family help plus the cursor, for example 66 and 67
      // for hot water.
      HSM_Tran(me, &BKE_Kontrasteinstellung, &BHA_Hilfeanzeige,
               static_cast<uint8_t>(f->choice->help + BMM_ListCursor()));
      return true;
    case kSigCircuitSettings:
      redrawList();
      return true;
    default:
      return ListMenu_Handle(me, e, &List);
  }
}

// Shows the choice list at its saved position, without a cursor and with the taken hint. OK, Back
// or timer C lead back to the hot-water menu, and SIG_INIT does nothing here.
bool TP_ChoiceFeedback(Hsm* me, const Event* e, const TimeProgramFamily* f) {
  switch (e->sig) {
    case SIG_ENTRY:
      enter(f);
      BMM_ListRestore(List.memory->top, List.memory->cursor);
      BMM_ListShowCursor(false);
      List.memory->hint = kHintTaken;
      ListMenu_DrawScreen(&List);
      Menu_ArmTimer(SIG_TIMER_C_SET, kHintTimeout);
      return true;
    case SIG_INIT:
      return true;
    case SIG_EXIT:
      ListMenu_SavePosition(&List);
      Menu_CommonExit();
      return true;
    case SIG_KEY1_PRESS:
    case SIG_KEY3_PRESS:
    case SIG_TIMER_C_TIMEOUT:
      leaveToHotWaterMenu(me);
      return true;
    default:
      return false;
  }
}
