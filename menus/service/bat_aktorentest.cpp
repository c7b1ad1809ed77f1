// The actuator test of the service menu: wait for the controller's list of
// actuators, offer the ones it has, and run one while its screen is shown.
// The controller stays in its test mode only while these screens are up, so
// every way out tells it to stop.
#include <array>
#include <cstddef>
#include <utility>

#include "data/actuator_fields.h"
#include "data/dis_write.h"
#include "gui/core/lcd.h"
#include "menus/framework/menu_list_menu.h"
#include "menus/framework/menu_screen.h"
#include "menus/framework/menu_state.h"
#include "menus/framework/menu_states.h"
#include "menus/messages/message_common.h"
#include "menus/messages/wait_screen.h"
#include "menus/service/actuator_rows.h"
#include "menus/service/service_states.h"

namespace {

constexpr uint8_t kActuatorCommand = 222;
constexpr Signal kSigActuatorList = 175;  // the answer to the request has arrived
constexpr uint8_t kRequestKeepAlive = 0;  // start, keep alive and end the test
constexpr uint8_t kRequestNoActuator = 1;
constexpr TextId kTitle = 13;   // "Aktorentest"
constexpr TextId kTextOn = 76;  // "Ein"

uint8_t TestedRow;

void request(uint8_t value) { DIS_SendCommandValue(kActuatorCommand, value); }

void endTest() {
  request(kRequestKeepAlive);
  DAT_Set(df::ActuatorTestActive, 0);
}

void toServiceMenu(Hsm* me) { HSM_Tran(me, &BKE_Kontrasteinstellung, &BSVM_Servicemenue, kInitReturn); }

// The request that starts the test keeps it alive until the list arrives.
void keepAlive() { request(kRequestKeepAlive); }

void leaveWait(Hsm* me) {
  keepAlive();
  toServiceMenu(me);
}

constexpr WaitScreen kWait{
    .title = kTitle, .request = &keepAlive, .onBack = &leaveWait, .onLimit = &leaveWait};

// What all three screens do alike: the ways out that other states take over
// end the test first; the idle and service time-outs do not run out while
// the test is shown; help would leave the test running, so it is not offered.
bool handleCommon(Hsm* me, const Event* e) {
  switch (e->sig) {
    case SIG_KEY4_PRESS:
    case SIG_KEY10_PRESS:
    case SIG_KEY12_PRESS:
    case SIG_DATA_198:
      endTest();
      return false;
    case SIG_TIMER_B_TIMEOUT:
    case SIG_TIMER_F_TIMEOUT:
      HSM_Send(me, SIG_KEY_ANY);
      return true;
    case SIG_MENU_MONITOR_REQUEST:
      return true;
    default:
      return false;
  }
}

// The controller has left its test mode on its own.
bool testEndedByController(Hsm* me, const Event* e) {
  if (e->sig != SIG_MENU_TICK || DAT_Flag(df::ActuatorTestActive) != 0) return false;
  toServiceMenu(me);
  return true;
}

// --- The list ------------------------------------------------------------

template <uint8_t Row>
bool rowListed() {
  return ACT_RowListed(DAT_Block(DatBlock::Job13_14), kActuatorListSize, Row);
}

void rememberRow() { TestedRow = BMM_ListCursor(); }

template <std::size_t... Rows>
constexpr std::array<ListMenuLine, sizeof...(Rows)> makeLines(std::index_sequence<Rows...>) {
  return {ListMenuLine{.text = TEXT_NONE,
                       .target = &BAT_TestAktor,
                       .visible = &rowListed<static_cast<uint8_t>(Rows)>,
                       .beforeOk = &rememberRow}...};
}

constexpr auto kLines = makeLines(std::make_index_sequence<kActuatorRowCount>{});

void drawRow(const GUI_Rect* r, uint8_t line) {
  const ActuatorRow& row = ACT_Row(line);
  Menu_DrawText(row.label, *r, kAlignLeft);
  GUI_Rect state = *r;
  state.x0 =
      static_cast<int16_t>(r->x1 + 1 - (row.state == kTextOn ? kActuatorOnRoom : kActuatorPositionRoom));
  Menu_DrawText(row.state, state, kAlignRight);
}

void drawTitle() { Menu_DrawTitle(kTitle); }

ListMenuMemory Memory;
constexpr ListMenuDef kMenu{.lines = kLines.data(),
                            .count = kActuatorRowCount,
                            .layout = kMessageListLayout,
                            .drawTitle = &drawTitle,
                            .drawLine = &drawRow,
                            .memory = &Memory,
                            .strictRestore = false,
                            .visibilityOnInit = true,
                            .okParameterForAll = 0};

// --- One actuator running ---------------------------------------------------

void startActuator() { request(ACT_Row(TestedRow).code); }

void drawActuator() {
  const ActuatorRow& row = ACT_Row(TestedRow);
  MSG_DrawMessageText(row.label, kActuatorLabelRect, true);
  MSG_DrawMessageText(row.state, kActuatorStateRect, true);
}

void backToList(Hsm* me) {
  request(kRequestNoActuator);
  HSM_Tran(me, &BKE_Kontrasteinstellung, &BAT_AktorenMenue, kInitReturn);
}

// Runs until Back or OK; the controller's end of the test leaves it too.
constexpr WaitScreen kTestScreen{.title = kTitle,
                                 .drawBody = &drawActuator,
                                 .busy = false,
                                 .hint = kHintFinishOk,
                                 .request = &startActuator,
                                 .pollTicks = 0,
                                 .limitTicks = 0,
                                 .onBack = &backToList};

}  // namespace

void BAT_EndTestLeftRunning() {
  if (DAT_Flag(df::ActuatorTestActive) == 0) return;
  // A 0 alone would keep a test alive that the controller has started but
  // whose list the unit never took up; "no actuator" first takes it up.
  request(kRequestNoActuator);
  endTest();
}

StateResult BAT_AktorenTest(Hsm* me, const Event* e) {
  HSM_TraceState("BAT_AktorenTest", e->sig);
  if (handleCommon(me, e)) return nullptr;
  if (e->sig == kSigActuatorList) {
    DAT_Set(df::ActuatorTestActive, 1);
    HSM_Tran(me, &BKE_Kontrasteinstellung, &BAT_AktorenMenue, kInitFresh);
    return nullptr;
  }
  return WS_State(me, e, kWait);
}

StateResult BAT_AktorenMenue(Hsm* me, const Event* e) {
  HSM_TraceState("BAT_AktorenMenue", e->sig);
  if (handleCommon(me, e) || testEndedByController(me, e)) return nullptr;
  if (e->sig == SIG_ENTRY) request(kRequestNoActuator);
  if (ListMenu_HandleLifecycle(&kMenu, e)) return nullptr;
  if (e->sig == SIG_KEY3_PRESS) {
    endTest();
    toServiceMenu(me);
    return nullptr;
  }
  if (ListMenu_Handle(me, e, &kMenu)) return nullptr;
  return &BMM_Menuemonitor;
}

StateResult BAT_TestAktor(Hsm* me, const Event* e) {
  HSM_TraceState("BAT_TestAktor", e->sig);
  if (handleCommon(me, e) || testEndedByController(me, e)) return nullptr;
  return WS_State(me, e, kTestScreen);
}
