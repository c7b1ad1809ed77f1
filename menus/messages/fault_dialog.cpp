#include "menus/messages/fault_dialog.h"

#include "gui/core/gui.h"
#include "gui/core/lcd.h"
#include "menus/framework/menu_screen.h"
#include "menus/framework/menu_state.h"
#include "menus/framework/menu_states.h"
#include "menus/messages/busy_animation.h"
#include "menus/messages/message_common.h"

namespace {

constexpr uint32_t kPollTicks = 100;  // 10 s
constexpr uint32_t kDataLimit = 300;  // 30 s
constexpr TextId kTextNoFault = 146;
constexpr GUI_Rect kNoFaultRect{0, 28, 239, 131};

void showRecords(Hsm* me, const FaultDialog& d) {
  if (FLT_UsedCount(d.list) > 0) {
    HSM_Tran(me, d.dialog, d.menu, kInitFresh);
  } else {
    HSM_Tran(me, d.dialog, d.none, 0);
  }
}

}  // namespace

StateResult FD_Dialog(Hsm* me, const Event* e, const FaultDialog& d) {
  switch (e->sig) {
    case SIG_ENTRY:
      FLT_Request(d.list);
      Menu_ArmTimer(SIG_TIMER_E_SET, kPollTicks);
      return nullptr;
    case SIG_INIT:
      if (e->par == kInitFresh && d.recordReturn != nullptr) d.recordReturn();
      if (d.alwaysWait || e->par == kInitFresh) {
        HSM_InitTran(me, d.waiting, 0);
      } else {
        HSM_InitTran(me, d.menu, kInitReturn);
      }
      return nullptr;
    case SIG_EXIT:
      Menu_ArmTimer(SIG_TIMER_E_SET, 0);
      Menu_CommonExit();
      return nullptr;
    case SIG_TIMER_E_TIMEOUT:
      FLT_Request(d.list);
      Menu_ArmTimer(SIG_TIMER_E_SET, kPollTicks);
      return nullptr;
    case SIG_KEY1_PRESS:
    case SIG_KEY3_PRESS:
    case SIG_TIMER_C_TIMEOUT:
      d.leave(me);
      return nullptr;
    default:
      return &BMM_Menuemonitor;
  }
}

StateResult FD_Waiting(Hsm* me, const Event* e, const FaultDialog& d) {
  switch (e->sig) {
    case SIG_ENTRY:
      return nullptr;
    case SIG_INIT:
      MSG_DrawDialogTitle(d.title);
      Busy_Start();
      Menu_ShowHint(kHintPleaseWait);
      Menu_ArmTimer(SIG_TIMER_C_SET, kDataLimit);
      LCD_Refresh();
      return nullptr;
    case SIG_EXIT:
      Busy_Stop();
      Menu_CommonExit();
      return nullptr;
    case SIG_TIMER_A_TIMEOUT:
      Busy_Step();
      return nullptr;
    default:
      break;
  }
  if (e->sig == d.dataSignal) {
    showRecords(me, d);
    return nullptr;
  }
  return d.dialog;
}

StateResult FD_None(Hsm* me, const Event* e, const FaultDialog& d) {
  switch (e->sig) {
    case SIG_ENTRY:
      return nullptr;
    case SIG_INIT:
      MSG_DrawDialogTitle(d.title);
      MSG_DrawMessageText(kTextNoFault, kNoFaultRect, true);
      Menu_ShowHint(kHintContinueOk);
      Menu_ArmTimer(SIG_TIMER_C_SET, kHintTimeout);
      LCD_Refresh();
      return nullptr;
    case SIG_EXIT:
      Menu_CommonExit();
      return nullptr;
    default:
      break;
  }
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
