// The yes/no question that the commissioning menu's functions ask before
// they change anything at the controller (filling, venting, heat output,
// blower speed): "Ja"/"Nein" large in a frame, toggled by Up and Down
// only, "Nein" first. Back and "Nein" return to the commissioning menu.
#pragma once

#include "gui/core/text.h"
#include "kernel/hsm.h"

struct FunctionQuery {
  void (*drawTitle)();
  TextId question;
  void (*onYes)(Hsm* me);
  StateHandler parent;  // gets the events the question leaves
};

StateResult FQ_Handle(Hsm* me, const Event* e, const FunctionQuery& query);

// Back to the commissioning menu, on the line it was left at.
void SVC_ToCommissioningMenu(Hsm* me);
// A title with its rule, cleared screen first.
void SVC_DrawTitle(TextId title);
