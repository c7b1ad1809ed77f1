// The weekdays' short names, Monday first, as the clock, the holiday
// program and the solar chart show them.
#pragma once

#include "gui/core/text.h"

inline constexpr TextId kShortWeekdayTexts[7] = {
    174,  // "Mo"
    66,   // "Di"
    167,  // "Mi"
    71,   // "Do"
    99,   // "Fr"
    222,  // "Sa"
    234,  // "So"
};
