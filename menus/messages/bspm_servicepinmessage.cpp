// "Service-Message": sends the network module's service pin message when
// the module is there and ready.
#include "data/dis_write.h"
#include "data/message_fields.h"
#include "gui/core/gui.h"
#include "gui/core/lcd.h"
#include "menus/framework/menu_screen.h"
#include "menus/framework/menu_state.h"
#include "menus/framework/menu_states.h"
#include "menus/messages/message_common.h"
#include "menus/messages/messages_states.h"

namespace {

constexpr uint8_t kServicePinCommand = 245;
constexpr TextId kTextServiceMessage = 230;
constexpr TextId kTextNetworkModule = 159;

bool networkModuleReady() {
  return DAT_Flag(df::NetworkModulePresent) != 0 && DAT_Get(df::NetworkModuleState) == 0;
}

void show() {
  MSG_DrawDialogTitle(kTextServiceMessage);
  if (networkModuleReady()) {
    DIS_SendCommand(kServicePinCommand, nullptr, 0);
    MSG_DrawMessageText(kTextNetworkModule, kContentRect, true);
  }
  Menu_ShowHint(kHintPleaseWait);
  Menu_ArmTimer(SIG_TIMER_C_SET, kHintTimeout);
  LCD_Refresh();
}

}  // namespace

StateResult BSPM_ServicePinMessage(Hsm* me, const Event* e) {
  HSM_TraceState("BSPM_ServicePinMessage", e->sig);
  switch (e->sig) {
    case SIG_ENTRY:
      show();
      return nullptr;
    case SIG_INIT:
      return nullptr;
    case SIG_EXIT:
      Menu_CommonExit();
      return nullptr;
    case SIG_KEY1_PRESS:
    case SIG_KEY3_PRESS:
    case SIG_TIMER_C_TIMEOUT:
      MSG_Leave(me, MSG_CommissioningMenu(), kInitReturn);
      return nullptr;
    default:
      return &BMM_Menuemonitor;
  }
}
