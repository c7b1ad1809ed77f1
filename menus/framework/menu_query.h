// The yes/no query and its feedback. A query is a table (title, question,
// action, where to go afterwards) plus two short states that hand their
// events to the functions below.
#pragma once

#include "gui/core/gui_types.h"
#include "gui/core/text.h"
#include "kernel/hsm.h"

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
// The same answer in a box of a screen's own layout.
void Query_DrawAnswerIn(const GUI_Rect& box, bool yes, bool inverted);

// How a yes/no screen flips its answer: the arrows flip it and redraw the
// box inverted, a hint asks to go on for kHintTimeout, then the resting hint
// comes back. OK and Back stay with the screen.
enum class AnswerTexts : uint8_t { YesNo, OnOff };  // "Ja"/"Nein" or "Ein"/"Aus"
enum class ToggleKeys : uint8_t { AllArrows, UpDown };
struct AnswerToggle {
  GUI_Rect box;
  AnswerTexts texts;
  // UpDown: Left and Right are taken as well but change nothing, so that
  // they do not reach the enclosing state.
  ToggleKeys keys;
  uint8_t toggledHint;
  uint8_t restingHint;
  // nullptr: the large font, centred; else a screen's own way of fitting the text.
  void (*drawText)(TextId text, const GUI_Rect& box);
};

void Query_DrawToggleAnswer(const AnswerToggle& toggle, bool yes, bool inverted);
// The arrows and the hint time-out (SIG_TIMER_C_TIMEOUT); true when the event was one of them.
bool Query_HandleToggle(const Event* e, const AnswerToggle& toggle, bool* yes);
