// The yes/no queries of the message dialogs (acknowledge, reset, delete)
// and their feedback. Each is a table: title, question, the remembered
// answer, what "Ja" sends and where "Nein", Back and the feedback lead.
#pragma once

#include <cstdint>

#include "gui/core/text.h"
#include "kernel/hsm.h"

struct MessageQuery {
  TextId title;
  TextId question;
  uint8_t* yes;    // the remembered answer, 0 = "Nein"
  void (*send)();  // what "Ja" asks of the controller
  StateHandler feedback;
  void (*onNo)(Hsm* me);
  void (*onBack)(Hsm* me);
  uint32_t help;
  // Leaves the feedback; nullptr leaves its keys to the enclosing state.
  void (*afterFeedback)(Hsm* me);
};

// True when the event was handled.
bool MQ_Question(Hsm* me, const Event* e, const MessageQuery& query);
bool MQ_Feedback(Hsm* me, const Event* e, const MessageQuery& query);
