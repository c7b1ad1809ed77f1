#include "menus/service/function_query.h"

#include "gui/core/gui.h"
#include "gui/core/lcd.h"
#include "menus/framework/menu_query.h"
#include "menus/framework/menu_screen.h"
#include "menus/framework/menu_state.h"
#include "menus/framework/menu_states.h"
#include "menus/service/service_states.h"

namespace {

constexpr TextId kTextYes = 141;
constexpr TextId kTextNo = 184;
constexpr GUI_Rect kAnswerFrame{74, 64, 164, 114};

bool Yes;

void drawAnswer() {
  GUI_ClearAreaRect(&kAnswerFrame);
  const GUI_Font* previous = TXT_UseFontLarge();
  Menu_DrawText(Yes ? kTextYes : kTextNo, kAnswerFrame, kAlignCentred);
  GUI_SelectFont(previous);
  GUI_InvertArea(kAnswerFrame.x0, kAnswerFrame.y0, kAnswerFrame.x1, kAnswerFrame.y1);
}

void draw(const FunctionQuery& query) {
  GUI_ClearScreen();
  query.drawTitle();
  Menu_DrawTitleLine();
  Menu_DrawText(query.question, kQuestionRect, kAlignLeft);
  drawAnswer();
  Menu_ShowHint(kHintSelectUpDown);
  LCD_Refresh();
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
    case SIG_KEY0_PRESS:
    case SIG_KEY2_PRESS:
      Yes = !Yes;
      drawAnswer();
      Menu_ShowHint(kHintContinueOk);
      Menu_ArmTimer(SIG_TIMER_C_SET, kHintTimeout);
      LCD_RefreshArea(&kAnswerFrame);
      Menu_FlushHint();
      return nullptr;
    case SIG_KEY5_PRESS:
    case SIG_KEY6_PRESS:
      return nullptr;
    case SIG_TIMER_C_TIMEOUT:
      Menu_ShowHint(kHintSelectUpDown);
      Menu_FlushHint();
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
