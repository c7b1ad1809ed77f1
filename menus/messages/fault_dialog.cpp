/*
 * Runs the shared shape of the fault-record dialogs from one FaultDialog table. FD_Dialog is the
 * outer state: it keeps the request going and picks the first child. FD_Waiting shows the busy
 * wait until dataSignal arrives. FD_MenuCommon runs the record list and FD_None the "Keine
 * Störung" notice. On each dataSignal the count of used slots decides between the list and the
 * notice, so records that appear or vanish move the dialog between them.
 */
#include "menus/messages/fault_dialog.h"

#include "menus/framework/menu_screen.h"
#include "menus/framework/menu_state.h"
#include "menus/framework/menu_states.h"

namespace {

constexpr TextId kTextNoFault = 146;  // "Keine Störung"

// The notice has the dialog's title but no animation and no request. It times out after
// kHintTimeout, and while it is shown the parent's poll keeps asking.
WaitScreen noFault(const FaultDialog& d) {
  return {.title = d.wait.title,
          .text = kTextNoFault,
          .busy = false,
          .hint = kHintContinueOk,
          .limitTicks = kHintTimeout};
}

void showRecords(Hsm* me, const FaultDialog& d) {
  if (FLT_UsedCount(d.list) > 0) {
    HSM_Tran(me, d.dialog, d.menu, kInitFresh);
  } else {
    HSM_Tran(me, d.dialog, d.none, 0);
  }
}

}  // namespace

StateResult FD_Dialog(Hsm* me, const Event* e, const FaultDialog& d) {
  if (e->sig == SIG_INIT) {
    if (e->par == kInitFresh && d.recordReturn != nullptr) d.recordReturn();
    // With alwaysWait every Init waits for the data again; otherwise only a fresh start waits, and
    // a return Init goes straight back to the list with kInitReturn.
    if (d.alwaysWait || e->par == kInitFresh) {
      HSM_InitTran(me, d.waiting, 0);
    } else {
      HSM_InitTran(me, d.menu, kInitReturn);
    }
    return nullptr;
  }
  if (WS_HandleRequests(me, e, d.wait)) return nullptr;
  return &BMM_Menuemonitor;
}

StateResult FD_Waiting(Hsm* me, const Event* e, const FaultDialog& d) {
  if (WS_HandleScreen(e, d.wait)) return nullptr;
  if (e->sig == d.dataSignal) {
    showRecords(me, d);
    return nullptr;
  }
  return d.dialog;
}

StateResult FD_None(Hsm* me, const Event* e, const FaultDialog& d) {
  if (WS_HandleScreen(e, noFault(d))) return nullptr;
  // The notice moves only once records exist; an answer that is still empty leaves it as it is.
  if (e->sig == d.dataSignal && FLT_UsedCount(d.list) > 0) {
    HSM_Tran(me, d.dialog, d.menu, kInitFresh);
    return nullptr;
  }
  return d.dialog;
}

bool FD_MenuCommon(Hsm* me, const Event* e, const FaultDialog& d, uint8_t baseHint) {
  switch (e->sig) {
    case SIG_ENTRY:
      ListMenu_Enter(d.menuDef);
      return true;
    case SIG_INIT:
      ListMenu_Init(d.menuDef, e->par);
      if (e->par != kInitRedraw) {
        ListMenu_ShowHint(d.menuDef, baseHint);
        Menu_FlushHint();
      }
      return true;
    case SIG_EXIT:
      ListMenu_Exit(d.menuDef);
      return true;
    case SIG_TIMER_C_TIMEOUT:
      ListMenu_ShowHint(d.menuDef, baseHint);
      Menu_FlushHint();
      return true;
    default:
      break;
  }
  if (e->sig != d.dataSignal) return false;
  // The controller's list changed: rows come and go (the list shows or
  // hides them again at its Init); none left ends the list.
  if (FLT_UsedCount(d.list) == 0) {
    HSM_Tran(me, d.dialog, d.none, 0);
  } else {
    ListMenu_Refresh(me, d.menu, d.menuDef);
  }
  return true;
}
