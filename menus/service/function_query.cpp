/*
 * Runs the yes/no question that comes before a commissioning function; the toggle handler sees
 * each event first, and the lifecycle and keys follow. Yes is shared by every query and is reset
 * to "Nein" only on a fresh init, so a return keeps the last answer. OK on "Ja" calls the query's
 * onYes, while OK on "Nein" and Back return to the commissioning menu. Any other event goes to the
 * query's parent.
 */
#include "menus/service/function_query.h"

#include "gui/core/gui.h"
#include "gui/core/lcd.h"
#include "menus/framework/menu_query.h"
#include "menus/framework/menu_screen.h"
#include "menus/framework/menu_state.h"
#include "menus/framework/menu_states.h"
#include "menus/service/service_states.h"

namespace {

constexpr AnswerToggle kToggle{.box = {74, 64, 164, 114}, .keys = ToggleKeys::UpDown};

bool Yes;

void draw(const FunctionQuery& query) {
  GUI_ClearScreen();
  query.drawTitle();
  Menu_DrawTitleLine();
  Query_DrawQuestion(kToggle, query.question, Yes, true, kHintSelectUpDown);
}

}  // namespace

void SVC_ToCommissioningMenu(Hsm* me) {
  HSM_Tran(me, &BKE_Kontrasteinstellung, &BIF_InbetriebnahmeMenue, kInitReturn);
}

void SVC_DrawTitle(TextId title) {
  GUI_ClearScreen();
  Menu_DrawTitle(title);
  Menu_DrawTitleLine();
}

StateResult FQ_Handle(Hsm* me, const Event* e, const FunctionQuery& query) {
  if (Query_HandleToggle(e, kToggle, &Yes)) return nullptr;
  switch (e->sig) {
    case SIG_ENTRY:
      return nullptr;
    case SIG_INIT:
      if (e->par == kInitFresh) Yes = false;
      draw(query);
      return nullptr;
    case SIG_EXIT:
      Menu_CommonExit();
      return nullptr;
    case SIG_KEY1_PRESS:
      if (Yes) {
        query.onYes(me);
      } else {
        SVC_ToCommissioningMenu(me);
      }
      return nullptr;
    case SIG_KEY3_PRESS:
      SVC_ToCommissioningMenu(me);
      return nullptr;
    default:
      return query.parent;
  }
}
