// Day-group list, phase list, the two time editors and the feedback of a
// time program family.
#include "menus/time_programs/time_program_screens.h"

#include "data/data_fields.h"
#include "gui/core/lcd.h"
#include "kernel/active_object.h"
#include "menus/framework/menu_conditions.h"
#include "menus/framework/menu_screen.h"
#include "menus/framework/menu_state.h"
#include "menus/framework/menu_states.h"
#include "menus/time_programs/schaltuhr.h"

namespace {

// Drawn right of the first three group lines: kMarkerOn when lineMarked() is true, kMarkerOff
// otherwise.
constexpr char kMarkerOn[] = "\u2672";
constexpr char kMarkerOff[] = "\u2671";
constexpr Signal kSigMondayTimes = 182;  // weekday jobs 3..9 answered: 182..188
constexpr Signal kSigSundayTimes = 188;
constexpr uint8_t kAccelTime = 15;
constexpr uint8_t kMarkedGroupLines = 3;

// Day-group lines and the short names of the groups in the phase title.
constexpr ListMenuLine groupLine(TextId text) { return {.text = text, .okParameter = 0}; }
// Indexed by day-group line. The same index selects the short name in kGroupShortNames, so both
// tables must keep one order.
constexpr ListMenuLine kGroupLines[kDayGroupLines] = {
    groupLine(179),  // "Montag-Sonntag"
    groupLine(178),  // "Montag-Freitag"
    groupLine(225),  // "Samstag-Sonntag"
    groupLine(177),  // "Montag"
    groupLine(68),   // "Dienstag"
    groupLine(173),  // "Mittwoch"
    groupLine(72),   // "Donnerstag"
    groupLine(101),  // "Freitag"
    groupLine(224),  // "Samstag"
    groupLine(248),  // "Sonntag"
};
constexpr TextId kGroupShortNames[kDayGroupLines] = {
    180,  // "Mo-So"
    175,  // "Mo-Fr"
    226,  // "Sa-So"
    174,  // "Mo"
    66,   // "Di"
    167,  // "Mi"
    71,   // "Do"
    99,   // "Fr"
    222,  // "Sa"
    234,  // "So"
};
// Phase lines carry no text of their own; drawPhaseLine draws each one from the day's data.
constexpr ListMenuLine kPhaseLines[kPhases] = {groupLine(TEXT_NONE), groupLine(TEXT_NONE),
                                               groupLine(TEXT_NONE), groupLine(TEXT_NONE)};
constexpr uint8_t kDayGroupOfLine[kMarkedGroupLines] = {kDayGroupWeek, kDayGroupWorkdays, kDayGroupWeekend};

// The family whose screen is shown. It is set on entry of the family's states and read by the draw
// callbacks, which get no family argument.
const TimeProgramFamily* Family;
bool Highlight = true;  // the cursor phase is highlighted in the bar

bool lineMarked(uint8_t line) {
  const uint8_t circuit = DAT_GetCurrentCircuit();
  if (line == 0) return Schaltuhr_GroupUniform(circuit, kDayGroupWeek);
  return !Schaltuhr_GroupUniform(circuit, kDayGroupWeek) &&
         Schaltuhr_GroupUniform(circuit, kDayGroupOfLine[line]);
}

void drawGroupLine(const GUI_Rect* r, uint8_t line) {
  ListMenu_DrawLineText(r, line);
  if (line < kMarkedGroupLines) Menu_DrawString(lineMarked(line) ? kMarkerOn : kMarkerOff, *r, kAlignRight);
}

void drawGroupTitle() { Menu_DrawTitleWithLabel(Family->listTitle); }

void drawPhaseHeader() {
  Menu_DrawTitlePair(Family->phaseTitle, kGroupShortNames[Schaltuhr_GroupLine()]);
  Schaltuhr_DrawScale();
  Schaltuhr_DrawBar(kPhases);
}

void drawPhaseLine(const GUI_Rect* r, uint8_t line) {
  // Only the cursor line is highlighted, and only while Highlight is set; the feedback clears it.
  Schaltuhr_DrawPhaseLine(r, line, Highlight && line == BMM_ListCursor(), Family->stateText);
}

// The lists of the active family; their memories are the family's.
ListMenuDef GroupList{kGroupLines,     kDayGroupLines, {0, 239, 29, 24, 2, 4},
                      &drawGroupTitle, &drawGroupLine, nullptr,
                      false,           false,          0};
ListMenuDef PhaseList{
    kPhaseLines, kPhases, {0, 239, 81, 24, 2, 2}, &drawPhaseHeader, &drawPhaseLine, nullptr, false, false, 0};

// The two lists serve every family, so they are pointed at this family's memory before they are
// entered.
void enterGroups(const TimeProgramFamily* f) {
  Family = f;
  GroupList.memory = f->groupMemory;
  ListMenu_Enter(&GroupList);
}

void enterPhases(const TimeProgramFamily* f) {
  Family = f;
  PhaseList.memory = f->phaseMemory;
  ListMenu_Enter(&PhaseList);
}

// Moves inside the family's container, or out of it.
void go(Hsm* me, const TimeProgramFamily* f, StateHandler target, uint32_t par) {
  HSM_Tran(me, f->container, target, par);
}

void help(Hsm* me, uint8_t topic) { HSM_Tran(me, &BKE_Kontrasteinstellung, &BHA_Hilfeanzeige, topic); }

// Refreshes only the list's area of the LCD rather than the whole screen.
void redrawList() {
  BMM_ListDraw();
  const GUI_Rect area = BMM_ListArea();
  LCD_RefreshArea(&area);
}

// The phase screen of an editor or the feedback: the list at its saved
// place, without the cursor bar, with `hint`.
void showPhaseScreen(const TimeProgramFamily* f, uint8_t hint) {
  enterPhases(f);
  // Restores the top and cursor that the phase list saved, so the editors and the feedback open on
  // the phase the user picked.
  BMM_ListRestore(f->phaseMemory->top, f->phaseMemory->cursor);
  BMM_ListShowCursor(false);
  // Set before the first draw so that the hint appears with it.
  f->phaseMemory->hint = hint;
  ListMenu_DrawScreen(&PhaseList);
}

void leavePhaseScreen() {
  // Saves the position for the next phase screen. It also clears the edited field and turns the
  // highlight back on for the phase list.
  ListMenu_SavePosition(&PhaseList);
  Schaltuhr_SetEditField(SwitchField::None, kPhases);
  Highlight = true;
  Menu_CommonExit();
}

void showHintFor(uint8_t hint) {
  ListMenu_ShowHint(&PhaseList, hint);
  // When this timer runs out, editKey puts back kHintChangeUpDown.
  Menu_ArmTimer(SIG_TIMER_C_SET, kHintTimeout);
  Menu_FlushHint();
}

// Entry of an editor: the phase screen with the edited field inverted.
void enterEditor(const TimeProgramFamily* f, SwitchField field) {
  const uint8_t phase = f->phaseMemory->cursor;
  // Defaults are proposed only on entry to the switch-on editor, with kNewPhaseOn/kNewPhaseOff as
  // the fallback pair, so that a first raise on an empty phase has times to take.
  if (field == SwitchField::On) Schaltuhr_NewPhaseDefaults(phase, kNewPhaseOn, kNewPhaseOff);
  // Set before the screen is drawn, so that the first drawing already inverts the field.
  Schaltuhr_SetEditField(field, phase);
  showPhaseScreen(f, kHintChangeUpDown);
  AO_Post(AO_TAS, SIG_TAS_ACCEL, kAccelTime);
}

// Up/Right raise, Down/Left lower the edited time; true when it was a key of these.
bool editKey(const Event* e, bool (*raise)(uint8_t), bool (*lower)(uint8_t), uint8_t hintAfter) {
  bool changed = false;
  switch (e->sig) {
    case SIG_KEY0_PRESS:
    case SIG_KEY6_PRESS:
      // The list cursor is the phase being edited; keys 0 and 6 raise the time, keys 2 and 5 lower
      // it.
      changed = raise(BMM_ListCursor());
      break;
    case SIG_KEY2_PRESS:
    case SIG_KEY5_PRESS:
      changed = lower(BMM_ListCursor());
      break;
    case SIG_TIMER_C_TIMEOUT:
      ListMenu_ShowHint(&PhaseList, kHintChangeUpDown);
      Menu_FlushHint();
      return true;
    default:
      return false;
  }
  // The follow-up hint appears only when a time actually moved, so a step at a limit leaves the
  // hint as it is.
  if (changed) showHintFor(hintAfter);
  return true;
}

}  // namespace

bool TP_Container(Hsm* me, const Event* e, const TimeProgramFamily* f) {
  switch (e->sig) {
    case SIG_ENTRY:
      Family = f;
      DAT_Set(df::TimeProgram, f->program);
      return true;
    case SIG_EXIT:
      return true;
    case SIG_INIT:
      // Only a fresh entry switches to the default circuit; a return keeps the circuit already
      // active.
      if (f->defaultCircuit && e->par == kInitFresh) DAT_ChangeCircuit(MF_DefaultCircuit());
      // A family with an AutomaticChoice opens on its choice menu, the others on the day-group
      // list.
      HSM_InitTran(me, f->choice != nullptr ? f->choice->menu : f->groups, e->par);
      return true;
    default:
      return false;
  }
}

bool TP_GroupMenu(Hsm* me, const Event* e, const TimeProgramFamily* f) {
  switch (e->sig) {
    case SIG_ENTRY:
      enterGroups(f);
      return true;
    case SIG_INIT:
      ListMenu_Init(&GroupList, e->par);
      return true;
    case SIG_EXIT:
      ListMenu_Exit(&GroupList);
      return true;
    case SIG_KEY1_PRESS:
      // The group is selected before the transition, because the phase list loads it on entry.
      Schaltuhr_SelectGroup(BMM_ListCursor());
      go(me, f, f->phases, kInitFresh);
      return true;
    case SIG_KEY3_PRESS:
      HSM_Tran(me, f->choice != nullptr ? f->container : &BKE_Kontrasteinstellung, f->groupsBack,
               kInitReturn);
      return true;
    case SIG_MENU_MONITOR_REQUEST:
      // Each group line has its own help topic, counted up from groupHelp.
      help(me, static_cast<uint8_t>(f->groupHelp + BMM_ListCursor()));
      return true;
    default:
      break;
  }
  // Each answer of a weekday job redraws the list, so its markers follow what the controller sent.
  if (e->sig >= kSigMondayTimes && e->sig <= kSigSundayTimes) {
    redrawList();
    return true;
  }
  return ListMenu_Handle(me, e, &GroupList);
}

bool TP_PhaseMenu(Hsm* me, const Event* e, const TimeProgramFamily* f) {
  switch (e->sig) {
    case SIG_ENTRY:
      // The group is loaded before the list is entered, so that the first drawing shows it.
      Schaltuhr_LoadGroup();
      Highlight = true;
      enterPhases(f);
      return true;
    case SIG_INIT:
      ListMenu_Init(&PhaseList, e->par);
      return true;
    case SIG_EXIT:
      ListMenu_Exit(&PhaseList);
      return true;
    case SIG_KEY1_PRESS:
      // The backup is taken before editing starts; Back in the switch-on editor restores it.
      Schaltuhr_Backup();
      go(me, f, f->editOn, kInitFresh);
      return true;
    case SIG_KEY3_PRESS:
      go(me, f, f->groups, kInitReturn);
      return true;
    case SIG_MENU_MONITOR_REQUEST:
      help(me, f->phaseHelp);
      return true;
    default:
      return ListMenu_Handle(me, e, &PhaseList);
  }
}

bool TP_EditOn(Hsm* me, const Event* e, const TimeProgramFamily* f) {
  switch (e->sig) {
    case SIG_ENTRY:
      enterEditor(f, SwitchField::On);
      return true;
    case SIG_INIT:
      return true;
    case SIG_EXIT:
      leavePhaseScreen();
      return true;
    case SIG_KEY1_PRESS:
      go(me, f, f->editOff, kInitFresh);
      return true;
    case SIG_KEY3_PRESS:
      // Back from the switch-on editor drops every step made since OK was pressed in the phase
      // list.
      Schaltuhr_Restore();
      go(me, f, f->phases, kInitReturn);
      return true;
    case SIG_MENU_MONITOR_REQUEST:
      help(me, f->phaseHelp);
      return true;
    default:
      return editKey(e, &Schaltuhr_IncOn, &Schaltuhr_DecOn, kHintContinueOk);
  }
}

bool TP_EditOff(Hsm* me, const Event* e, const TimeProgramFamily* f) {
  switch (e->sig) {
    case SIG_ENTRY:
      enterEditor(f, SwitchField::Off);
      return true;
    case SIG_INIT:
      return true;
    case SIG_EXIT:
      leavePhaseScreen();
      return true;
    case SIG_KEY1_PRESS: {
      Schaltuhr_StoreGroup();
      // Goes to the feedback only when the stored phase differs; otherwise it returns straight to
      // the list.
      const bool changed = Schaltuhr_PhaseChanged(BMM_ListCursor());
      go(me, f, changed ? f->feedback : f->phases, changed ? kInitFresh : kInitReturn);
      return true;
    }
    case SIG_KEY3_PRESS:
      // Going back to the switch-on editor keeps the steps made so far; nothing is restored.
      go(me, f, f->editOn, kInitReturn);
      return true;
    case SIG_MENU_MONITOR_REQUEST:
      help(me, f->phaseHelp);
      return true;
    default:
      return editKey(e, &Schaltuhr_IncOff, &Schaltuhr_DecOff, kHintTakeOverOk);
  }
}

bool TP_Feedback(Hsm* me, const Event* e, const TimeProgramFamily* f) {
  switch (e->sig) {
    case SIG_ENTRY:
      // Cleared before the screen is drawn, so the bar of the feedback shows no phase highlighted.
      Highlight = false;
      showPhaseScreen(f, kHintTaken);
      Menu_ArmTimer(SIG_TIMER_C_SET, kHintTimeout);
      return true;
    case SIG_INIT:
      return true;
    case SIG_EXIT:
      leavePhaseScreen();
      return true;
    case SIG_KEY1_PRESS:
    case SIG_KEY3_PRESS:
    case SIG_TIMER_C_TIMEOUT:
      // Back in the list, the cursor moves on to the next phase.
      go(me, f, f->phases, kInitReturn);
      HSM_Send(me, SIG_KEY2_PRESS);
      return true;
    default:
      return false;
  }
}
