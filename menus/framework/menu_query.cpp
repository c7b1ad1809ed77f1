/*
 * Runs a yes/no query and the feedback after it, both shaped by a QueryDef. The two states share
 * Yes, the current answer, and CallingList, the list that Back returns to. A fresh Init sets the
 * answer to No and notes the calling list. OK on Yes runs onYes and opens the feedback state; OK
 * on No and Back return with kInitReturn. Feedback leaves on OK, Back or its timer. The shared
 * toggle logic also serves other yes/no screens through Query_HandleToggle.
 */
#include "menus/framework/menu_query.h"

#include "gui/core/gui.h"
#include "gui/core/lcd.h"
#include "menus/framework/menu_screen.h"
#include "menus/framework/menu_state.h"
#include "menus/framework/menu_states.h"

namespace {

constexpr TextId kTextYes = 141;  // "Ja"
constexpr TextId kTextNo = 184;   // "Nein"
constexpr TextId kTextOn = 76;    // "Ein"
constexpr TextId kTextOff = 24;   // "Aus"

// The default toggle except for the hint shown after a flip.
constexpr AnswerToggle kQuestionToggle{.toggledHint = kHintTakeOverOk};

// One answer for every query; Query_Answer reads it, so it holds the answer of the query shown
// last.
bool Yes;
// When no list was noted, Back goes to BGA_Grundanzeige.
StateHandler CallingList;

TextId answerText(AnswerTexts texts, bool yes) {
  if (texts == AnswerTexts::OnOff) return yes ? kTextOn : kTextOff;
  return yes ? kTextYes : kTextNo;
}

// Restores the previous font so the callers' font is unchanged.
void drawLarge(TextId text, const GUI_Rect& box) {
  const GUI_Font* previous = TXT_UseFontLarge();
  Menu_DrawText(text, box, kAlignCentred);
  GUI_SelectFont(previous);
}

void drawScreen(const QueryDef* def, uint8_t hint) {
  GUI_ClearScreen();
  if (def->drawTitle != nullptr) def->drawTitle();
  Menu_DrawTitleLine();
  Query_DrawQuestion(kQuestionToggle, def->question, Yes, true, hint);
}

void backToList(Hsm* me) {
  HSM_Tran(me, &BKE_Kontrasteinstellung, CallingList != nullptr ? CallingList : &BGA_Grundanzeige,
           kInitReturn);
}

}  // namespace

bool Query_Answer() { return Yes; }

void Query_DrawAnswerBox(bool yes, bool inverted) { Query_DrawToggleAnswer(kYesNoToggle, yes, inverted); }

void Query_DrawToggleAnswer(const AnswerToggle& toggle, bool yes, bool inverted) {
  const GUI_Rect& box = toggle.box;
  GUI_ClearAreaRect(&box);
  (toggle.drawText != nullptr ? toggle.drawText : &drawLarge)(answerText(toggle.texts, yes), box);
  if (inverted) GUI_InvertArea(box.x0, box.y0, box.x1, box.y1);
}

void Query_DrawQuestion(const AnswerToggle& toggle, TextId question, bool yes, bool inverted, uint8_t hint) {
  Menu_DrawText(question, kQuestionRect, kAlignLeft);
  Query_DrawToggleAnswer(toggle, yes, inverted);
  Menu_ShowHint(hint);
  LCD_Refresh();
}

// Left and Right fall through to the flip unless the toggle uses UpDown; then they are taken
// without effect. After a flip, only the answer box and the hint area are sent to the panel.
bool Query_HandleToggle(const Event* e, const AnswerToggle& toggle, bool* yes) {
  switch (e->sig) {
    case SIG_KEY5_PRESS:
    case SIG_KEY6_PRESS:
      if (toggle.keys == ToggleKeys::UpDown) return true;
      [[fallthrough]];
    case SIG_KEY0_PRESS:
    case SIG_KEY2_PRESS:
      *yes = !*yes;
      Query_DrawToggleAnswer(toggle, *yes, true);
      LCD_RefreshArea(&toggle.box);
      Menu_ShowHint(toggle.toggledHint);
      Menu_ArmTimer(SIG_TIMER_C_SET, kHintTimeout);
      Menu_FlushHint();
      return true;
    case SIG_TIMER_C_TIMEOUT:
      Menu_ShowHint(toggle.restingHint);
      Menu_FlushHint();
      return true;
    default:
      return false;
  }
}

bool Query_Question(Hsm* me, const Event* e, const QueryDef* def) {
  // The toggle goes first, so the arrows and the hint timer never reach the switch below.
  if (Query_HandleToggle(e, kQuestionToggle, &Yes)) return true;
  switch (e->sig) {
    case SIG_ENTRY:
      return true;
    case SIG_INIT:
      // Only a fresh Init resets the answer, so a redraw or return keeps the answer the user had
      // chosen.
      if (e->par == kInitFresh) {
        Yes = false;
        CallingList = MEN_LastBelowMonitor();
      }
      drawScreen(def, kHintSelectUpDown);
      return true;
    case SIG_MENU_REDRAW:
      drawScreen(def, Menu_ShownHint());
      return true;
    case SIG_EXIT:
      Menu_CommonExit();
      return true;
    case SIG_KEY1_PRESS:
      // OK on No acts like Back, and onYes does not run.
      if (!Yes) {
        backToList(me);
        return true;
      }
      if (def->onYes != nullptr) def->onYes();
      HSM_Tran(me, &BMM_Menuemonitor, def->feedback, 0);
      return true;
    case SIG_KEY3_PRESS:
      backToList(me);
      return true;
    default:
      return false;
  }
}

bool Query_Feedback(Hsm* me, const Event* e, const QueryDef* def) {
  switch (e->sig) {
    case SIG_ENTRY:
      return true;
    case SIG_INIT:
      drawScreen(def, kHintTaken);
      // The timer armed here makes the feedback leave by itself after kHintTimeout.
      Menu_ArmTimer(SIG_TIMER_C_SET, kHintTimeout);
      return true;
    case SIG_MENU_REDRAW:
      drawScreen(def, Menu_ShownHint());
      return true;
    case SIG_EXIT:
      Menu_CommonExit();
      return true;
    case SIG_KEY3_PRESS:
    case SIG_KEY1_PRESS:
    case SIG_TIMER_C_TIMEOUT:
      if (def->afterFeedback != nullptr) {
        HSM_Tran(me, &BKE_Kontrasteinstellung, def->afterFeedback, kInitReturn);
      } else {
        backToList(me);
      }
      return true;
    default:
      return false;
  }
}
