// The dialogs of the burner's maximum outputs, heat output (one value) and
// blower speed (stage 1 and stage 2): each value starts from the data
// image, stays within the limits the controller gives, and every change is
// tried by the controller at once. OK moves to the next value and after the
// last stores them all in order; every other way out ends the trial, so
// the controller goes back to what it had stored.
#pragma once

#include <cstdint>

#include "data/data_image.h"
#include "kernel/hsm.h"

struct OutputValue {
  DatField current;
  DatField minimum;
  DatField maximum;
  uint8_t hint;         // while the value is chosen
  uint8_t changedHint;  // after it changed
};

struct OutputDialogDef {
  uint8_t command;  // the request of the output
  bool staged;      // the request names the value's stage before the value
  uint8_t count;    // values, edited one after the other
  const OutputValue* values;
  void (*drawTitle)();
  void (*drawValues)();  // the content area
};

constexpr uint8_t kOutputValuesMax = 2;

// The values being edited: limits from the data image made sane (at most
// 100 %, maximum not below minimum), values within them.
struct OutputEdit {
  uint8_t value[kOutputValuesMax];
  uint8_t minimum[kOutputValuesMax];
  uint8_t maximum[kOutputValuesMax];
  uint8_t selected;
  bool stored;
};

const OutputEdit& OD_Edit();
// Reads values and limits from the data image.
void OD_Load(const OutputDialogDef& def);
StateResult OD_Dialog(Hsm* me, const Event* e, const OutputDialogDef& def);

// x of a bar's end in the 200-pixel frame from x 19 to x 218.
int OD_BarEnd(int value, int minimum, int maximum);
// "85%"
void OD_FormatPercent(unsigned value, char* out, int size);
