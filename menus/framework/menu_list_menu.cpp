/*
 * Binds a ListMenuDef table to the shared list engine. Entry registers every line with one drawing
 * function that reaches the table through Active, so drawing relies on Entry having run first.
 * Init picks the position from its parameter and the table's memory, and Exit writes the position
 * back there. The shared handler maps KEY0 to Up, KEY2 to Down and KEY1 to opening the cursor
 * line's target. It also restores the resting hint on the timer and opens help for the cursor
 * line.
 */
#include "menus/framework/menu_list_menu.h"

#include "gui/core/gui.h"
#include "gui/core/lcd.h"
#include "menus/framework/menu_screen.h"
#include "menus/framework/menu_state.h"
#include "menus/framework/menu_states.h"

namespace {

const ListMenuDef* Active;

bool lineVisible(const ListMenuLine& line) { return line.visible == nullptr || line.visible(); }

// One function serves all lines because the engine passes only the rectangle and the index; Active
// supplies the table.
void drawLine(const GUI_Rect* r, uint8_t line) {
  if (Active == nullptr) return;
  if (Active->drawLine != nullptr) {
    Active->drawLine(r, line);
  } else {
    ListMenu_DrawLineText(r, line);
  }
}

// The hint and its timer are set even when the cursor was already at an end, since the move result
// is not checked.
void moveCursor(const ListMenuDef* def, bool down) {
  if (down) {
    BMM_ListDown();
  } else {
    BMM_ListUp();
  }
  ListMenu_ShowHint(def, kHintContinueOk);
  Menu_ArmTimer(SIG_TIMER_C_SET, kHintTimeout);
  LCD_Refresh();
}

// Does nothing without a shown line or a target. beforeOk runs first so the target's Init sees
// what it changed. A nonzero okParameterForAll replaces the line's parameter.
void openTarget(Hsm* me, const ListMenuDef* def) {
  if (!BMM_ListCursorShown()) return;
  const ListMenuLine& line = def->lines[BMM_ListCursor()];
  if (line.target == nullptr) return;
  if (line.beforeOk != nullptr) line.beforeOk();
  const uint32_t par = def->okParameterForAll != 0 ? def->okParameterForAll : line.okParameter;
  HSM_Tran(me, &BKE_Kontrasteinstellung, line.target, par);
}

}  // namespace

void ListMenu_DrawLineText(const GUI_Rect* r, uint8_t line) {
  if (Active == nullptr || line >= Active->count) return;
  Menu_DrawText(Active->lines[line].text, *r, kAlignLeft);
}

const ListMenuDef* ListMenu_Active() { return Active; }

void ListMenu_ApplyVisibility(const ListMenuDef* def) {
  for (uint8_t i = 0; i < def->count; ++i) BMM_ListEnable(i, lineVisible(def->lines[i]));
}

void ListMenu_Enter(const ListMenuDef* def) {
  Active = def;
  for (uint8_t i = 0; i < def->count; ++i) BMM_ListSetLine(i, &drawLine);
  BMM_ListSetCount(def->count);
  ListMenu_ApplyVisibility(def);
  BMM_ListSetLayout(def->layout);
}

void ListMenu_Init(const ListMenuDef* def, uint32_t par) {
  ListMenuMemory& saved = *def->memory;
  // A fresh start takes the first shown line and the resting hint. Other parameters restore the
  // saved lines. Under strictRestore a return with either saved line now hidden starts fresh
  // instead. Only a return resets the hint.
  if (par == kInitFresh) {
    BMM_ListSetLayout(def->layout);
    saved.hint = kHintSelectUpDown;
  } else {
    const bool bothShown = BMM_ListIsEnabled(saved.top) && BMM_ListIsEnabled(saved.cursor);
    if (def->strictRestore && par == kInitReturn && !bothShown) {
      BMM_ListSetLayout(def->layout);
    } else {
      BMM_ListRestore(saved.top, saved.cursor);
    }
    if (par == kInitReturn) saved.hint = kHintSelectUpDown;
  }
  // Visibility is applied after positioning, so BMM_ListEnable adjusts the restored top and cursor
  // for lines that changed.
  if (def->visibilityOnInit) ListMenu_ApplyVisibility(def);
  ListMenu_DrawScreen(def);
}

void ListMenu_ShowHint(const ListMenuDef* def, uint8_t hint) {
  def->memory->hint = hint;
  Menu_ShowHint(hint);
}

void ListMenu_DrawScreen(const ListMenuDef* def) {
  GUI_ClearScreen();
  if (def->drawTitle != nullptr) def->drawTitle();
  Menu_DrawTitleLine();
  BMM_ListDraw();
  // The hint comes from memory, so a redraw repeats whichever hint was last set.
  Menu_ShowHint(def->memory->hint);
  LCD_Refresh();
}

void ListMenu_SavePosition(const ListMenuDef* def) {
  def->memory->top = BMM_ListTop();
  def->memory->cursor = BMM_ListCursor();
}

void ListMenu_Exit(const ListMenuDef* def) {
  ListMenu_SavePosition(def);
  Menu_CommonExit();
}

bool ListMenu_HandleLifecycle(const ListMenuDef* def, const Event* e) {
  switch (e->sig) {
    case SIG_ENTRY:
      ListMenu_Enter(def);
      return true;
    case SIG_INIT:
      ListMenu_Init(def, e->par);
      return true;
    case SIG_EXIT:
      ListMenu_Exit(def);
      return true;
    default:
      return false;
  }
}

// Saves the position first so that the Init run by the self-transition restores this same
// position.
void ListMenu_Refresh(Hsm* me, StateHandler self, const ListMenuDef* def) {
  ListMenu_SavePosition(def);
  Menu_RedrawInPlace(me, self);
}

bool ListMenu_Handle(Hsm* me, const Event* e, const ListMenuDef* def) {
  switch (e->sig) {
    case SIG_KEY0_PRESS:
      moveCursor(def, false);
      return true;
    case SIG_KEY2_PRESS:
      moveCursor(def, true);
      return true;
    case SIG_TIMER_C_TIMEOUT:
      ListMenu_ShowHint(def, kHintSelectUpDown);
      Menu_FlushHint();
      return true;
    case SIG_KEY1_PRESS:
      openTarget(me, def);
      return true;
    case SIG_MENU_REDRAW:
      ListMenu_DrawScreen(def);
      return true;
    case SIG_MENU_MONITOR_REQUEST:
      // Without a shown line the menu monitor's general help answers.
      if (!BMM_ListCursorShown()) return false;
      // The cursor line's help topic becomes the help state's Init parameter.
      HSM_Tran(me, &BKE_Kontrasteinstellung, &BHA_Hilfeanzeige, def->lines[BMM_ListCursor()].help);
      return true;
    default:
      return false;
  }
}
