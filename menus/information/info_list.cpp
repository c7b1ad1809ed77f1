/*
 * Runs the information lists and their show menus from tables. Each list state passes its events
 * to InfoList_Handle with its InfoListDef, and each show menu state passes them to InfoShow_Handle
 * with the def of its list. On entry both fill the shared list widget through setUp, which keeps
 * the rows, circuit and flags in file-level state that drawRow, Info_Circuit and Info_ListFlags
 * read. Opening a group row stores the group in OpenGroup before the transition, so the show menu
 * entered next lists that group. Events neither handler takes go on to BMM_Menuemonitor.
 */
#include "menus/information/info_list.h"

#include "gui/core/gui.h"
#include "gui/core/lcd.h"
#include "kernel/active_object.h"
#include "menus/framework/menu_conditions.h"
#include "menus/framework/menu_screen.h"
#include "menus/framework/menu_state.h"
#include "menus/framework/menu_states.h"

namespace {

constexpr ListLayout kLayout{0, 239, 29, 24, 2, 4};
constexpr TextId kTextLabel1 = 130, kTextLabel2 = 131;

// The rows on the screen and the circuit they read.
const InfoRow* Rows;
uint8_t RowCount;
// Starts at 1; setUp stores only 1 or 2 here.
uint8_t Circuit = 1;
uint8_t Flags;
// The group a show menu lists (set when its row is opened).
const InfoGroup* OpenGroup;

// A row without a rule is always shown.
bool rowVisible(const InfoRow& row) { return row.visible == nullptr || row.visible(); }
// A group row opens only when the list has a show menu; otherwise only a row with a target opens.
bool rowOpens(const InfoListDef* def, const InfoRow& row) {
  return (row.group != nullptr && def->show != nullptr) || row.target != nullptr;
}

// A day bar's scale reaches below its row, so it is drawn once the rows
// after it are (each row clears its own rectangle first).
struct PendingDayBar {
  bool shown;
  uint8_t program;
  GUI_Rect rect;
};
// Holds at most one bar per draw: if a list had two day bar rows, the later one would replace the
// earlier.
PendingDayBar DayBar;

// Called by the list widget for each line. A day bar row is only recorded here and drawn by
// drawRows after the rows below it. Lines outside the table draw nothing.
void drawRow(const GUI_Rect* r, uint8_t line) {
  if (Rows == nullptr || line >= RowCount) return;
  if (Rows[line].value.kind == InfoKind::DayBar) {
    DayBar = {.shown = true, .program = Rows[line].value.field.byte, .rect = *r};
    return;
  }
  Info_DrawRow(Rows[line], Circuit, *r);
}

void drawRows() {
  // Cleared before each draw so a bar recorded on an earlier screen is not drawn again.
  DayBar.shown = false;
  BMM_ListDraw();
  if (DayBar.shown) Info_DrawDayBar(Circuit, DayBar.program, DayBar.rect);
}

void applyVisibility() {
  // Run again on every refresh, so rows appear or vanish as their rules change.
  for (uint8_t i = 0; i < RowCount; ++i) BMM_ListEnable(i, rowVisible(Rows[i]));
}

void setUp(const InfoRow* rows, uint8_t count, uint8_t circuit, uint8_t flags) {
  Rows = rows;
  Flags = flags;
  RowCount = count;
  // Any other value, 0 included, reads circuit 1.
  Circuit = circuit == 2 ? 2 : 1;
  // Every line gets the same callback; drawRow takes the row from the line index.
  for (uint8_t i = 0; i < count; ++i) BMM_ListSetLine(i, &drawRow);
  BMM_ListSetCount(count);
  applyVisibility();
  BMM_ListSetLayout(kLayout);
}

void expertFlag(const InfoListDef* def, Signal sig) {
  // Only expert lists post. Entry posts SIG_MENU_INTERNAL_145 and leaving posts
  // SIG_MENU_INTERNAL_146, so the two always come in pairs.
  if ((def->flags & kInfoExpert) != 0) AO_Post(AO_BED, sig, 0);
}

void drawTitle(TextId title, uint8_t circuit) {
  Menu_DrawTitle(title);
  // The circuit label is shown only for a list bound to a circuit, and only when the plant has at
  // least two circuits.
  if (circuit != 0 && MF_CircuitCount() >= 2) Menu_DrawTitleRight(circuit == 2 ? kTextLabel2 : kTextLabel1);
}

// A title function, when given, replaces both the title text and the circuit label.
void drawScreen(void (*title)(), TextId text, uint8_t circuit, uint8_t hint) {
  GUI_ClearScreen();
  if (title != nullptr) {
    title();
  } else {
    drawTitle(text, circuit);
  }
  Menu_DrawTitleLine();
  drawRows();
  Menu_ShowHint(hint);
  LCD_Refresh();
}

// Refreshes only the content area and leaves the title and hint as they are.
void redrawRows() {
  applyVisibility();
  drawRows();
  LCD_RefreshArea(&kContentRect);
}

// Uses the help of the row under the cursor and falls back to the list's topic. For example, a row
// whose help is 0 gives def->help.
uint8_t rowHelp(const InfoListDef* def) {
  const uint8_t cursor = BMM_ListCursor();
  if (cursor < def->count && def->rows[cursor].help != 0) return def->rows[cursor].help;
  return def->help;
}

void initList(const InfoListDef* def, uint32_t par) {
  ListMenuMemory& saved = *def->memory;
  // A fresh entry starts at the top with the select hint. Any other parameter restores the saved
  // position. kInitReturn also resets the hint, and other values keep the saved one.
  if (par == kInitFresh) {
    BMM_ListSetLayout(kLayout);
    saved.hint = kHintSelectUpDown;
  } else {
    BMM_ListRestore(saved.top, saved.cursor);
    if (par == kInitReturn) saved.hint = kHintSelectUpDown;
  }
  if ((def->flags & kInfoNoCursor) != 0) BMM_ListShowCursor(false);
  drawScreen(def->drawTitle, def->title, def->circuit, saved.hint);
}

void moveCursor(const InfoListDef* def, bool down) {
  if (down) {
    BMM_ListDown();
  } else {
    BMM_ListUp();
  }
  const uint8_t cursor = BMM_ListCursor();
  // The "continue OK" hint appears only when the cursor lands on a row that opens. The timer armed
  // for it later restores the select hint through SIG_TIMER_C_TIMEOUT.
  const bool opens =
      (def->flags & kInfoNoCursor) == 0 && cursor < def->count && rowOpens(def, def->rows[cursor]);
  def->memory->hint = opens ? kHintContinueOk : kHintSelectUpDown;
  Menu_ShowHint(def->memory->hint);
  if (opens) Menu_ArmTimer(SIG_TIMER_C_SET, kHintTimeout);
  LCD_Refresh();
}

void openRow(Hsm* me, const InfoListDef* def) {
  const uint8_t cursor = BMM_ListCursor();
  // Nothing opens without a cursor, past the table, or on a row its rule hides.
  if ((def->flags & kInfoNoCursor) != 0 || cursor >= def->count || !BMM_ListIsEnabled(cursor)) return;
  const InfoRow& row = def->rows[cursor];
  if (row.group != nullptr && def->show != nullptr) {
    // This must be set before the transition, because the show menu's entry reads OpenGroup to
    // pick its rows.
    OpenGroup = row.group;
    HSM_Tran(me, &BKE_Kontrasteinstellung, def->show, kInitFresh);
  } else if (row.target != nullptr) {
    HSM_Tran(me, &BKE_Kontrasteinstellung, row.target, kInitFresh);
  }
}

void leave(const InfoListDef* def) {
  // Saved so that a later entry with any parameter other than kInitFresh comes back to the same
  // place.
  def->memory->top = BMM_ListTop();
  def->memory->cursor = BMM_ListCursor();
  expertFlag(def, SIG_MENU_INTERNAL_146);
  Menu_CommonExit();
}

void tick(Hsm* me, const InfoListDef* def) {
  // Most lists redraw their rows in place. Lists with kInfoReenterOnTick save their position and
  // are re-entered through their own state.
  if ((def->flags & kInfoReenterOnTick) == 0) {
    redrawRows();
    return;
  }
  def->memory->top = BMM_ListTop();
  def->memory->cursor = BMM_ListCursor();
  Menu_RedrawInPlace(me, def->self);
}

void help(Hsm* me, uint8_t topic) {
  // Topic 0 means no help, so nothing happens.
  if (topic != 0) HSM_Tran(me, &BKE_Kontrasteinstellung, &BHA_Hilfeanzeige, topic);
}

}  // namespace

uint8_t Info_Circuit() { return Circuit; }
uint8_t Info_ListFlags() { return Flags; }

// Returns nullptr for each event it handles. Any other event returns BMM_Menuemonitor so that
// state handles it.
StateResult InfoList_Handle(Hsm* me, const Event* e, const InfoListDef* def) {
  switch (e->sig) {
    case SIG_ENTRY:
      setUp(def->rows, def->count, def->circuit, def->flags);
      expertFlag(def, SIG_MENU_INTERNAL_145);
      return nullptr;
    case SIG_INIT:
      initList(def, e->par);
      return nullptr;
    case SIG_EXIT:
      leave(def);
      return nullptr;
    case SIG_KEY0_PRESS:
    case SIG_KEY2_PRESS:
      // Key 2 moves down and key 0 moves up.
      moveCursor(def, e->sig == SIG_KEY2_PRESS);
      return nullptr;
    case SIG_TIMER_C_TIMEOUT:
      def->memory->hint = kHintSelectUpDown;
      Menu_ShowHint(kHintSelectUpDown);
      Menu_FlushHint();
      return nullptr;
    case SIG_KEY5_PRESS:
    case SIG_KEY6_PRESS:
      if ((def->flags & kInfoSideKeysOpen) == 0) return nullptr;
      openRow(me, def);
      return nullptr;
    case SIG_KEY1_PRESS:
      openRow(me, def);
      return nullptr;
    case SIG_KEY3_PRESS:
      // kInitReturn makes the parent list restore its saved position.
      HSM_Tran(me, &BKE_Kontrasteinstellung, def->back, kInitReturn);
      return nullptr;
    case SIG_MENU_TICK:
      tick(me, def);
      return nullptr;
    case SIG_MENU_MONITOR_REQUEST:
      // Without a help topic, the request goes on to BMM_Menuemonitor.
      if (rowHelp(def) == 0) break;
      help(me, rowHelp(def));
      return nullptr;
    default:
      break;
  }
  return &BMM_Menuemonitor;
}

StateResult InfoShow_Handle(Hsm* me, const Event* e, const InfoListDef* list) {
  static constexpr InfoGroup kNone{TEXT_NONE, nullptr, 0};
  // Before any group has been opened, kNone gives an empty list with no title text.
  const InfoGroup* group = OpenGroup != nullptr ? OpenGroup : &kNone;
  // A group with its own circuit reads that circuit; otherwise the rows read the list's circuit.
  const uint8_t circuit = group->circuit != 0 ? group->circuit : list->circuit;
  switch (e->sig) {
    case SIG_ENTRY:
      setUp(group->rows, group->count, circuit, list->flags);
      expertFlag(list, SIG_MENU_INTERNAL_145);
      return nullptr;
    case SIG_INIT:
      BMM_ListSetLayout(kLayout);
      // The show menu has no cursor bar, so the up and down keys only scroll.
      BMM_ListShowCursor(false);
      drawScreen(nullptr, group->title, group->circuit != 0 ? group->circuit : circuit, kHintBackWith);
      return nullptr;
    case SIG_EXIT:
      expertFlag(list, SIG_MENU_INTERNAL_146);
      Menu_CommonExit();
      return nullptr;
    case SIG_KEY0_PRESS:
      BMM_ListUp();
      LCD_RefreshArea(&kContentRect);
      return nullptr;
    case SIG_KEY2_PRESS:
      BMM_ListDown();
      LCD_RefreshArea(&kContentRect);
      return nullptr;
    case SIG_KEY1_PRESS:
    case SIG_KEY3_PRESS:
    case SIG_KEY5_PRESS:
    case SIG_KEY6_PRESS:
      // Every key other than up and down returns to the list with kInitReturn, back at the row
      // that was opened.
      HSM_Tran(me, &BKE_Kontrasteinstellung, list->self, kInitReturn);
      return nullptr;
    case SIG_MENU_TICK:
      redrawRows();
      return nullptr;
    case SIG_MENU_MONITOR_REQUEST:
      if (list->help == 0) break;
      help(me, list->help);
      return nullptr;
    default:
      break;
  }
  return &BMM_Menuemonitor;
}
