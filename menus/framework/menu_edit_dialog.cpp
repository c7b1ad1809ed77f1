/*
 * Drives a value edit dialog described by an EditDialogDef through four roles: a container, the
 * editing dialog, a feedback view after OK and a read-only view. The container's init reads the
 * value, applies the optional limits and sets up ValueEdit. It then enters the read-only view when
 * the value is owned elsewhere and the editing dialog otherwise. In the editing dialog, arrows
 * change the value and OK writes it through def->write before moving to feedback. Both views show
 * the value plainly with a hint and leave on OK or on the hint time-out.
 */
#include "menus/framework/menu_edit_dialog.h"

#include "gui/core/gui.h"
#include "gui/core/lcd.h"
#include "kernel/active_object.h"
#include "menus/framework/menu_screen.h"
#include "menus/framework/menu_state.h"
#include "menus/framework/menu_states.h"

namespace {

// Only one dialog is open at a time.
StateHandler ReturnState;

void leave(Hsm* me, const EditDialogDef* def) {
  // def->leaveTo wins over the recorded return state. If both are null, the dialog leaves to the
  // basic display.
  StateHandler target = def->leaveTo != nullptr ? def->leaveTo : ReturnState;
  HSM_Tran(me, &BKE_Kontrasteinstellung, target != nullptr ? target : &BGA_Grundanzeige, kInitReturn);
}

bool showHelp(Hsm* me, const Event* e, const EditDialogDef* def) {
  // Only a monitor request on a dialog with a nonzero help number opens help. The number goes to
  // the help screen as its init parameter.
  if (e->sig != SIG_MENU_MONITOR_REQUEST || def->help == 0) return false;
  HSM_Tran(me, &BKE_Kontrasteinstellung, &BHA_Hilfeanzeige, def->help);
  return true;
}

// A redraw shows the value as edited so far and the hint shown before.
void drawScreen(const EditDialogDef* def, uint8_t mode, uint8_t hint) {
  GUI_ClearScreen();
  if (def->drawTitle != nullptr) def->drawTitle();
  Menu_DrawTitleLine();
  ValueEdit_Draw(mode);
  Menu_ShowHint(hint);
  LCD_Refresh();
}

// Only the value's rectangle is sent after each step. Re-arming timer C shows the take-over hint
// for kHintTimeout, after which the up/down hint comes back.
void change(bool up, const EditDialogDef* def) {
  if (up) {
    ValueEdit_Inc();
  } else {
    ValueEdit_Dec();
  }
  LCD_RefreshArea(&def->valueRect);
  Menu_ShowHint(kHintTakeOverOk);
  Menu_ArmTimer(SIG_TIMER_C_SET, kHintTimeout);
  Menu_FlushHint();
}

// Keys 0 and 6 raise the value, and keys 2 and 5 lower it.
bool isArrow(Signal sig) {
  return sig == SIG_KEY0_PRESS || sig == SIG_KEY2_PRESS || sig == SIG_KEY5_PRESS || sig == SIG_KEY6_PRESS;
}

}  // namespace

void EditDialog_Leave(Hsm* me, const EditDialogDef* def) { leave(me, def); }

bool EditDialog_Container(Hsm* me, const Event* e, const EditDialogDef* def) {
  switch (e->sig) {
    case SIG_ENTRY:
    case SIG_EXIT:
      return true;
    case SIG_INIT: {
      // Recorded on every init of the container, so it is overwritten by the dialog opened last.
      ReturnState = MEN_LastBelowMonitor();
      int16_t minimum = def->minimum, maximum = def->maximum;
      // The limits callback may replace the bounds from the def before the record is built.
      if (def->limits != nullptr) def->limits(&minimum, &maximum);
      const ValueEditRecord record{def->read(), def->step, minimum, maximum};
      ValueEdit_Setup(record, def->drawValue, def->valueRect, &FontLarge);
      const bool elsewhere = def->ownedElsewhere != nullptr && def->ownedElsewhere();
      // The init parameter is passed on to the chosen child state.
      HSM_InitTran(me, elsewhere ? def->readOnly : def->dialog, e->par);
      return true;
    }
    case SIG_KEY3_PRESS:
      leave(me, def);
      return true;
    default:
      return showHelp(me, e, def);
  }
}

bool EditDialog_Dialog(Hsm* me, const Event* e, const EditDialogDef* def) {
  switch (e->sig) {
    case SIG_ENTRY:
      // The dialog's key acceleration goes to the keyboard task on entry.
      AO_Post(AO_TAS, SIG_TAS_ACCEL, def->acceleration);
      return true;
    case SIG_INIT:
      drawScreen(def, kValueModeEditing, kHintChangeUpDown);
      return true;
    case SIG_MENU_REDRAW:
      // A redraw keeps whichever hint is currently shown.
      drawScreen(def, kValueModeEditing, Menu_ShownHint());
      return true;
    case SIG_EXIT:
      Menu_CommonExit();
      return true;
    case SIG_KEY0_PRESS:
    case SIG_KEY6_PRESS:
      change(true, def);
      return true;
    case SIG_KEY2_PRESS:
    case SIG_KEY5_PRESS:
      change(false, def);
      return true;
    case SIG_TIMER_C_TIMEOUT:
      Menu_ShowHint(kHintChangeUpDown);
      Menu_FlushHint();
      return true;
    case SIG_KEY1_PRESS:
      def->write(ValueEdit_Get());
      // The value is written before the transition, so the feedback view shows the value as
      // stored.
      HSM_Tran(me, def->container, def->feedback);
      return true;
    default:
      return false;
  }
}

namespace {

// The value shown plainly with a hint until OK or the hint time-out leaves the dialog.
bool showValueWithHint(Hsm* me, const Event* e, const EditDialogDef* def, uint8_t hint) {
  switch (e->sig) {
    case SIG_ENTRY:
      return true;
    case SIG_INIT:
      drawScreen(def, kValueModePlain, hint);
      // The timer armed here lets the view close by itself after kHintTimeout.
      Menu_ArmTimer(SIG_TIMER_C_SET, kHintTimeout);
      return true;
    case SIG_MENU_REDRAW:
      drawScreen(def, kValueModePlain, Menu_ShownHint());
      return true;
    case SIG_EXIT:
      Menu_CommonExit();
      return true;
    case SIG_KEY1_PRESS:
    case SIG_TIMER_C_TIMEOUT:
      leave(me, def);
      return true;
    default:
      return false;
  }
}

}  // namespace

bool EditDialog_Feedback(Hsm* me, const Event* e, const EditDialogDef* def) {
  if (isArrow(e->sig)) {
    // An arrow in feedback goes back to editing, starting from the value as it was left.
    HSM_Tran(me, def->container, def->dialog);
    return true;
  }
  return showValueWithHint(me, e, def, kHintTaken);
}

bool EditDialog_ReadOnly(Hsm* me, const Event* e, const EditDialogDef* def) {
  // Only dialogs with arrowsLeaveReadOnly set leave on an arrow. In others, arrows are not handled
  // here.
  if (def->arrowsLeaveReadOnly && isArrow(e->sig)) {
    leave(me, def);
    return true;
  }
  return showValueWithHint(me, e, def, kHintSeeRemote);
}
