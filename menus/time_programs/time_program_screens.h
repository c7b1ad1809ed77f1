// The screens every time program family shares, driven by the family's
// table: the day-group list, the phase list, the switch-on and switch-off
// editors, the feedback and (hot water, circulation) the "Automatik" choice.
// Each family state hands its events to the function of its kind, which
// returns true when it handled the event.
#pragma once

#include <cstdint>

#include "data/data_image.h"
#include "gui/core/text.h"
#include "kernel/hsm.h"
#include "menus/framework/menu_list_menu.h"

// The "Automatik" choice of a family whose program can follow the heating
// program.
struct AutomaticChoice {
  DatField bit;              // set: the program follows the heating program
  uint8_t automaticCommand;  // sets the bit in the controller
  uint8_t individualCommand;
  uint8_t help;  // topic of "Automatik"; the next one is "Individuell"'s
  StateHandler menu;
  StateHandler feedback;
  ListMenuMemory* memory;
};

struct TimeProgramFamily {
  uint8_t program;      // 0 heating, 1 hot water, 2 circulation
  TextId listTitle;     // day-group list and "Automatik" choice
  TextId phaseTitle;    // phase list
  TextId stateText;     // right of a phase in use
  uint8_t groupHelp;    // topic of the first day-group line
  uint8_t phaseHelp;    // topic of the phase screens
  bool defaultCircuit;  // Init 3 of the container makes the default circuit active
  StateHandler container;
  StateHandler groups;
  StateHandler phases;
  StateHandler editOn;
  StateHandler editOff;
  StateHandler feedback;
  StateHandler groupsBack;  // Back from the day-group list goes here with 4
  ListMenuMemory* groupMemory;
  ListMenuMemory* phaseMemory;
  const AutomaticChoice* choice;  // nullptr: the day-group list comes first
};

bool TP_Container(Hsm* me, const Event* e, const TimeProgramFamily* f);
bool TP_GroupMenu(Hsm* me, const Event* e, const TimeProgramFamily* f);
bool TP_PhaseMenu(Hsm* me, const Event* e, const TimeProgramFamily* f);
bool TP_EditOn(Hsm* me, const Event* e, const TimeProgramFamily* f);
bool TP_EditOff(Hsm* me, const Event* e, const TimeProgramFamily* f);
bool TP_Feedback(Hsm* me, const Event* e, const TimeProgramFamily* f);
bool TP_ChoiceMenu(Hsm* me, const Event* e, const TimeProgramFamily* f);
bool TP_ChoiceFeedback(Hsm* me, const Event* e, const TimeProgramFamily* f);
