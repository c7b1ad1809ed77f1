/*
 * Runs a yes/no query state and its feedback state from one MessageQuery table. MQ_Question shows
 * the question with a framed toggle. On OK it calls onNo for "Nein", or calls send and enters the
 * feedback from the menu monitor. Back calls onBack, and the help request opens query.help.
 * MQ_Feedback shows the question unframed with the taken hint and arms timer C. Its keys and
 * time-out run afterFeedback, or pass to the enclosing state when there is none.
 */
#include "menus/messages/message_query.h"

#include "gui/core/gui.h"
#include "gui/core/lcd.h"
#include "menus/framework/menu_query.h"
#include "menus/framework/menu_screen.h"
#include "menus/framework/menu_state.h"
#include "menus/framework/menu_states.h"
#include "menus/messages/message_common.h"

namespace {

void draw(const MessageQuery& query, bool framed, uint8_t hint) {
  MSG_DrawDialogTitle(query.title);
  Query_DrawQuestion(kYesNoToggle, query.question, *query.yes != 0, framed, hint);
}

// The query keeps its answer as a byte, 0 = "Nein".
bool toggle(const Event* e, const MessageQuery& query) {
  // The answer is read into a bool and written back as 1 or 0 only when Query_HandleToggle takes
  // the event.
  bool yes = *query.yes != 0;
  if (!Query_HandleToggle(e, kYesNoToggle, &yes)) return false;
  *query.yes = yes ? 1 : 0;
  return true;
}

}  // namespace

bool MQ_Question(Hsm* me, const Event* e, const MessageQuery& query) {
  // The toggle is checked first: any key it takes changes the answer and goes no further.
  if (toggle(e, query)) return true;
  switch (e->sig) {
    case SIG_ENTRY:
      return true;
    case SIG_INIT:
      // Only a fresh start defaults to "Nein"; any other Init shows the answer kept in query.yes.
      if (e->par == kInitFresh) *query.yes = 0;
      draw(query, true, kHintSelectUpDown);
      return true;
    case SIG_EXIT:
      Menu_CommonExit();
      return true;
    case SIG_KEY1_PRESS:
      if (*query.yes == 0) {
        query.onNo(me);
        return true;
      }
      query.send();
      // The feedback is entered from the menu monitor with parameter 0.
      HSM_Tran(me, &BMM_Menuemonitor, query.feedback, 0);
      return true;
    case SIG_KEY3_PRESS:
      query.onBack(me);
      return true;
    case SIG_MENU_MONITOR_REQUEST:
      MSG_OpenHelp(me, query.help);
      return true;
    default:
      return false;
  }
}

bool MQ_Feedback(Hsm* me, const Event* e, const MessageQuery& query) {
  switch (e->sig) {
    case SIG_ENTRY:
      return true;
    case SIG_INIT:
      draw(query, false, kHintTaken);
      Menu_ArmTimer(SIG_TIMER_C_SET, kHintTimeout);
      return true;
    case SIG_EXIT:
      Menu_CommonExit();
      return true;
    case SIG_KEY3_PRESS:
    case SIG_KEY1_PRESS:
    case SIG_TIMER_C_TIMEOUT:
      if (query.afterFeedback == nullptr) return false;
      query.afterFeedback(me);
      return true;
    default:
      return false;
  }
}
