// The yes/no query and its feedback. A query is a table (title, question,
// action, where to go afterwards) plus two short states that hand their
// events to the functions below.
#pragma once

#include "gui/core/gui_types.h"
#include "gui/core/text.h"
#include "kernel/hsm.h"
#include "menus/framework/menu_screen.h"

struct QueryDef {
  void (*drawTitle)();
  TextId question;
  void (*onYes)();
  StateHandler query;
  StateHandler feedback;
  StateHandler afterFeedback;  // nullptr: back to the calling list
};

// True when the event was handled.
bool Query_Question(Hsm* me, const Event* e, const QueryDef* def);
bool Query_Feedback(Hsm* me, const Event* e, const QueryDef* def);
bool Query_Answer();

// The question line and the answer box "Ja"/"Nein" of every yes/no screen.
constexpr GUI_Rect kQuestionRect{1, 29, 238, 52};
constexpr GUI_Rect kAnswerBox{74, 67, 164, 117};
void Query_DrawAnswerBox(bool yes, bool inverted);

// How a yes/no screen flips its answer: the arrows flip it and redraw the
// box inverted, a hint asks to go on for kHintTimeout, then the resting hint
// comes back. OK and Back stay with the screen. The defaults are the usual
// "Ja"/"Nein" query.
enum class AnswerTexts : uint8_t { YesNo, OnOff };  // "Ja"/"Nein" or "Ein"/"Aus"
enum class ToggleKeys : uint8_t { AllArrows, UpDown };
struct AnswerToggle {
  GUI_Rect box = kAnswerBox;
  AnswerTexts texts = AnswerTexts::YesNo;
  // UpDown: Left and Right are taken as well but change nothing, so that
  // they do not reach the enclosing state.
  ToggleKeys keys = ToggleKeys::AllArrows;
  uint8_t toggledHint = kHintContinueOk;
  uint8_t restingHint = kHintSelectUpDown;
  // nullptr: the large font, centred; else a screen's own way of fitting the text.
  void (*drawText)(TextId text, const GUI_Rect& box) = nullptr;
};
inline constexpr AnswerToggle kYesNoToggle{};

void Query_DrawToggleAnswer(const AnswerToggle& toggle, bool yes, bool inverted);
// Below a title the screen has drawn: the question, the answer (inverted
// while it can be changed) and the hint; then the whole panel.
void Query_DrawQuestion(const AnswerToggle& toggle, TextId question, bool yes, bool inverted, uint8_t hint);
// The arrows and the hint time-out (SIG_TIMER_C_TIMEOUT); true when the event was one of them.
bool Query_HandleToggle(const Event* e, const AnswerToggle& toggle, bool* yes);
