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
