// The edit dialog of one value: a container state with a dialog child, a
// feedback child and a read-only child. A dialog is a table (title, value
// access, range, drawing) plus four short states that hand their events to
// the functions below.
#pragma once

#include <cstdint>

#include "gui/core/gui_types.h"
#include "kernel/hsm.h"
#include "menus/framework/menu_value_edit.h"

struct EditDialogDef {
  void (*drawTitle)();
  int16_t (*read)();             // the value as shown
  void (*write)(int16_t value);  // stores the shown value and sends it
  int16_t step;
  int16_t minimum;
  int16_t maximum;
  ValueDrawFn drawValue;
  GUI_Rect valueRect;
  uint8_t acceleration;      // key repeat factor: 12 temperatures, 14 contrast, 15 times
  bool (*ownedElsewhere)();  // nullptr: never; true shows the read-only child
  StateHandler container;
  StateHandler dialog;
  StateHandler feedback;
  StateHandler readOnly;
  // Limits that depend on the data image or the unit shown; nullptr: the
  // fixed minimum and maximum above.
  void (*limits)(int16_t* minimum, int16_t* maximum) = nullptr;
  // Where OK, Back and the time-outs leave to; nullptr: the state the
  // dialog was opened from.
  StateHandler leaveTo = nullptr;
  uint8_t help = 0;                  // help topic of the dialog; 0: the general topic
  bool arrowsLeaveReadOnly = false;  // the read-only child also leaves on an arrow key
};

constexpr uint8_t kAccelTemperature = 12;
constexpr uint8_t kAccelContrast = 14;
constexpr uint8_t kAccelTime = 15;

// Each returns true when it handled the event; the state then returns
// nullptr, else its parent. The container passes its Init parameter on to
// the child it opens.
bool EditDialog_Container(Hsm* me, const Event* e, const EditDialogDef* def);
bool EditDialog_Dialog(Hsm* me, const Event* e, const EditDialogDef* def);
bool EditDialog_Feedback(Hsm* me, const Event* e, const EditDialogDef* def);
bool EditDialog_ReadOnly(Hsm* me, const Event* e, const EditDialogDef* def);
// Leaves the dialog as Back does: to where it leaves to, with parameter 4.
void EditDialog_Leave(Hsm* me, const EditDialogDef* def);
