// The dialogs over a list of fault records (the current faults and the
// fault history) share one shape: ask the controller, wait with the busy
// animation, then show the list or "Keine Störung", and ask again every
// 10 s while open. A table per dialog names its list, states and exits.
#pragma once

#include <cstdint>

#include "kernel/hsm.h"
#include "menus/framework/menu_list_menu.h"
#include "menus/messages/fault_records.h"
#include "menus/messages/wait_screen.h"

struct FaultDialog {
  FaultList list;
  // Title, request and the ways out (Back, OK and time-outs that reach the
  // dialog); the waiting state shows it.
  WaitScreen wait;
  Signal dataSignal;
  StateHandler dialog;
  StateHandler waiting;
  StateHandler menu;
  StateHandler none;
  const ListMenuDef* menuDef;
  bool alwaysWait;  // else Init parameters other than 3 show the list again
  // Init with 3: remember where to go back to (nullptr: nothing to record).
  void (*recordReturn)();
};

StateResult FD_Dialog(Hsm* me, const Event* e, const FaultDialog& d);
StateResult FD_Waiting(Hsm* me, const Event* e, const FaultDialog& d);
StateResult FD_None(Hsm* me, const Event* e, const FaultDialog& d);
// Entry, Init, Exit, the hint and new data of the list state; `baseHint`
// is the hint the list shows when no move hint is due. True when handled.
bool FD_MenuCommon(Hsm* me, const Event* e, const FaultDialog& d, uint8_t baseHint);
