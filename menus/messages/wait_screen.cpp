/*
 * Runs the waiting screens from one WaitScreen table. A screen is either one state (WS_Handle,
 * WS_State) or split between a dialog that owns the request (WS_HandleRequests) and a child that
 * owns the drawing (WS_HandleScreen). The request is sent at entry and sent again on timer E every
 * pollTicks. Timer A steps the busy animation, and timer C ends the wait through onLimit. At exit
 * each half disarms what it armed: the dialog the poll timer, the screen the animation.
 */
#include "menus/messages/wait_screen.h"

#include "gui/core/lcd.h"
#include "menus/framework/menu_states.h"
#include "menus/messages/busy_animation.h"
#include "menus/messages/message_common.h"

namespace {

void ask(const WaitScreen& w) {
  w.request();
  // With pollTicks 0 the timer stays unarmed, so the request is sent only once.
  if (w.pollTicks != 0) Menu_ArmTimer(SIG_TIMER_E_SET, w.pollTicks);
}

void draw(const WaitScreen& w) {
  MSG_DrawDialogTitle(w.title);
  if (w.text != TEXT_NONE) MSG_DrawMessageText(w.text, kContentRect, true);
  if (w.drawBody != nullptr) w.drawBody();
  if (w.busy) Busy_Start();
  Menu_ShowHint(w.hint);
  // With limitTicks 0 timer C is not armed and the screen stays until it is left.
  if (w.limitTicks != 0) Menu_ArmTimer(SIG_TIMER_C_SET, w.limitTicks);
  LCD_Refresh();
}

// A poll needs both a request and a nonzero period; otherwise timer E is left to the enclosing
// state.
bool polls(const WaitScreen& w) { return w.request != nullptr && w.pollTicks != 0; }

// The events both halves leave alone; the exit is each half's own.
bool handleRequest(Hsm* me, const Event* e, const WaitScreen& w) {
  switch (e->sig) {
    case SIG_TIMER_E_TIMEOUT:
      if (!polls(w)) return false;
      ask(w);
      return true;
    case SIG_KEY1_PRESS:
    case SIG_KEY3_PRESS:
      if (w.onBack == nullptr) return false;
      w.onBack(me);
      return true;
    case SIG_TIMER_C_TIMEOUT:
      if (w.onLimit == nullptr) return false;
      w.onLimit(me);
      return true;
    default:
      return false;
  }
}

bool handleAnimation(const Event* e, const WaitScreen& w) {
  if (e->sig != SIG_TIMER_A_TIMEOUT || !w.busy) return false;
  Busy_Step();
  return true;
}

}  // namespace

bool WS_Handle(Hsm* me, const Event* e, const WaitScreen& w) {
  switch (e->sig) {
    case SIG_ENTRY:
      if (w.request != nullptr) ask(w);
      return true;
    case SIG_INIT:
      draw(w);
      return true;
    case SIG_EXIT:
      // Arming with 0 ticks stops the poll.
      if (polls(w)) Menu_ArmTimer(SIG_TIMER_E_SET, 0);
      if (w.busy) Busy_Stop();
      Menu_CommonExit();
      return true;
    default:
      // The animation is tried first, then the request, the keys and the limit.
      return handleAnimation(e, w) || handleRequest(me, e, w);
  }
}

StateResult WS_State(Hsm* me, const Event* e, const WaitScreen& w) {
  if (WS_Handle(me, e, w)) return nullptr;
  return &BMM_Menuemonitor;
}

bool WS_HandleRequests(Hsm* me, const Event* e, const WaitScreen& w) {
  switch (e->sig) {
    case SIG_ENTRY:
      if (w.request != nullptr) ask(w);
      return true;
    case SIG_EXIT:
      if (polls(w)) Menu_ArmTimer(SIG_TIMER_E_SET, 0);
      Menu_CommonExit();
      return true;
    default:
      return handleRequest(me, e, w);
  }
}

bool WS_HandleScreen(const Event* e, const WaitScreen& w) {
  switch (e->sig) {
    case SIG_ENTRY:
      return true;
    case SIG_INIT:
      draw(w);
      return true;
    case SIG_EXIT:
      if (w.busy) Busy_Stop();
      Menu_CommonExit();
      return true;
    default:
      return handleAnimation(e, w);
  }
}
