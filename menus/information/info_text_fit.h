// Where the information and diagnosis screens draw their texts, for the
// translators' check (menu_text_fit.cpp lists the areas).
#pragma once

#include "gui/core/gui_types.h"
#include "gui/core/text.h"

// Room at the right of a list row for its value, and the value's own
// rectangle (right-aligned in a full-width row).
inline constexpr uint8_t kInfoValueRoom = 58;
inline constexpr uint8_t kInfoShortValueRoom = 46;  // set-points, percent
inline constexpr uint8_t kInfoMixerRoom = 100;
inline constexpr uint8_t kInfoTimeRoom = 76;
inline constexpr uint8_t kInfoDateRoom = 116;
inline constexpr uint8_t kInfoArrowRoom = 12;
inline constexpr GUI_Rect kInfoValueRect{181, 0, 238, 23};
inline constexpr GUI_Rect kInfoMixerRect{139, 0, 238, 23};
// The solar chart: weekday below a bar, the unit left of the selected day.
inline constexpr GUI_Rect kSolarWeekdayRect{0, 84, 27, 103};
inline constexpr GUI_Rect kSolarUnitRect{0, 107, 42, 130};

// Labels of rows with a value at the right: measured temperatures, on/off,
// counters, dates; short values (set-points, percent); the mixer.
inline constexpr TextId kInfoValueLabels[] = {29,  150, 212, 213, 281, 286, 237, 152, 287, 238, 106, 45,  54,
                                              55,  266, 211, 183, 190, 282, 219, 8,   220, 104, 138, 63,  241,
                                              243, 182, 69,  304, 30,  134, 14,  50,  121, 122, 250, 308, 52,
                                              53,  136, 137, 223, 20,  254, 103, 120, 309, 261, 181};
inline constexpr TextId kInfoShortValueLabels[] = {73, 87, 209, 214, 92, 244, 105, 163};
inline constexpr TextId kInfoMixerLabels[] = {169};
inline constexpr TextId kInfoTimeLabels[] = {272};
inline constexpr TextId kInfoDateLabels[] = {65};
// Group rows and rows that open a list.
inline constexpr TextId kInfoGroupLabels[] = {116, 117, 86, 40,  43, 304, 95,  302, 306, 303,
                                              307, 289, 29, 150, 15, 285, 235, 64,  155};
// Labels and values on a row of their own.
inline constexpr TextId kInfoFullRows[] = {41, 44, 85, 91, 95, 93, 197, 249, 114, 193, 10, 192, 216, 285, 86};
// Values at the right of a row.
inline constexpr TextId kInfoValues[] = {76, 24, 180, 175, 226, 174, 66, 167, 71, 99, 222, 234};
inline constexpr TextId kInfoMixerValues[] = {23, 310, 217};
// Titles: plain, and with the circuit label at the right.
inline constexpr TextId kInfoTitles[] = {135, 15, 285, 235, 64,  67,  155, 237,
                                         86,  29, 150, 289, 302, 303, 306, 307};
inline constexpr TextId kInfoCircuitTitles[] = {116, 117, 40, 43, 304, 95, 282, 219};
// Questions of the reset dialogs.
inline constexpr TextId kInfoQuestions[] = {28, 50, 52, 53, 54, 55, 238, 237, 241, 243, 182, 69, 14};
// The solar chart.
inline constexpr TextId kSolarWeekdays[] = {174, 66, 167, 71, 99, 222, 234};
inline constexpr TextId kSolarUnit[] = {156};
