// "Service-Message": sends the network module's service pin message when
// the module is there and ready.
#include "data/dis_write.h"
#include "data/message_fields.h"
#include "menus/framework/menu_screen.h"
#include "menus/framework/menu_state.h"
#include "menus/framework/menu_states.h"
#include "menus/messages/message_common.h"
#include "menus/messages/messages_states.h"
#include "menus/messages/wait_screen.h"

namespace {

constexpr uint8_t kServicePinCommand = 245;
constexpr TextId kTextServiceMessage = 230;  // "Service-Message"
constexpr TextId kTextNetworkModule = 159;   // "LON-Modul"

// Ready means the module is present and its state field reads 0.
bool networkModuleReady() {
  return DAT_Flag(df::NetworkModulePresent) != 0 && DAT_Get(df::NetworkModuleState) == 0;
}

// When the module is not ready, nothing is sent, but the screen still shows its title until back
// or the timeout.
void sendServicePin() {
  if (networkModuleReady()) DIS_SendCommand(kServicePinCommand, nullptr, 0);
}

// The module name appears only while the module is ready, so an empty body means no message was
// sent.
void drawModule() {
  if (networkModuleReady()) MSG_DrawMessageText(kTextNetworkModule, kContentRect, true);
}

void leave(Hsm* me) { MSG_Leave(me, MSG_CommissioningMenu(), kInitReturn); }

// Not busy and no polling. Back and the kHintTimeout limit both return to the commissioning menu.
constexpr WaitScreen kScreen{.title = kTextServiceMessage,
                             .drawBody = &drawModule,
                             .busy = false,
                             .request = &sendServicePin,
                             .pollTicks = 0,
                             .limitTicks = kHintTimeout,
                             .onBack = &leave,
                             .onLimit = &leave};

}  // namespace

StateResult BSPM_ServicePinMessage(Hsm* me, const Event* e) {
  HSM_TraceState("BSPM_ServicePinMessage", e->sig);
  return WS_State(me, e, kScreen);
}
