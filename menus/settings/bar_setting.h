// The bar dialogs of contrast and brightness: a value between two limits
// shown as a bar with a scale, applied to the display at once (preview)
// and stored on OK.
#pragma once

#include <cstdint>

#include "gui/core/text.h"
#include "kernel/hsm.h"

struct BarSettingDef {
  TextId title;
  TextId subtitle;  // TEXT_NONE: none
  int (*minimum)();
  int (*maximum)();
  int (*read)();
  void (*preview)(int value);  // applies the value to the display now
  void (*store)(int value);
  void (*backOut)(int entryValue);  // Back: nullptr leaves without more
  void (*onEntry)();
  void (*onExit)();
  StateHandler leaveTo;
  bool followsContrastKeys;  // OK+Up and OK+Down move this value
};

// True when the event was handled.
bool BarSetting_Handle(Hsm* me, const Event* e, const BarSettingDef* def);
// The bar's right end for a value: 20 at the minimum, 219 at the maximum.
int BarSetting_BarEnd(int value, int minimum, int maximum);
