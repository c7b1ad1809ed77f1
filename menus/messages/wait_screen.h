// The screens that wait: for the controller's data, with the busy
// animation and the request asked again while the wait lasts, or only for
// their time to run out, as the notices do. Back and OK leave early. A
// table per screen holds what differs; the screen keeps its own decision
// on the data that arrive and its own special keys.
#pragma once

#include <cstdint>

#include "gui/core/text.h"
#include "kernel/hsm.h"
#include "menus/framework/menu_screen.h"

constexpr uint32_t kWaitPollTicks = 100;   // 10 s
constexpr uint32_t kWaitLimitTicks = 300;  // 30 s

struct WaitScreen {
  TextId title;
  TextId text = TEXT_NONE;       // a message text under the title
  void (*drawBody)() = nullptr;  // more under the title
  bool busy = true;              // the busy animation runs while shown
  uint8_t hint = kHintPleaseWait;
  void (*request)() = nullptr;            // asks the controller at entry
  uint32_t pollTicks = kWaitPollTicks;    // and again this often until left (0: once)
  uint32_t limitTicks = kWaitLimitTicks;  // 0: shown until left
  void (*onBack)(Hsm* me) = nullptr;      // Back and OK (nullptr: the enclosing state's)
  void (*onLimit)(Hsm* me) = nullptr;     // the time has run out (nullptr: the enclosing state's)
};

// A state that is the whole wait. True when the event was handled.
bool WS_Handle(Hsm* me, const Event* e, const WaitScreen& w);
// The same for a state right below the menu monitor, which gets the rest.
StateResult WS_State(Hsm* me, const Event* e, const WaitScreen& w);
// A dialog that keeps asking while its children show the wait, the data or
// a notice: the request and its poll, Back, OK and the limit.
bool WS_HandleRequests(Hsm* me, const Event* e, const WaitScreen& w);
// The waiting screen as a child of such a dialog: its drawing and animation.
bool WS_HandleScreen(const Event* e, const WaitScreen& w);
