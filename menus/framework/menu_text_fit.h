// Where the menus draw texts into fixed rectangles: the rectangles, the
// fonts and the texts drawn there. The menus take their rectangles from
// here, and the translators' check measures every text of every language
// against them.
#pragma once

#include <cstdint>

#include "gui/core/gui_font.h"
#include "gui/core/gui_types.h"
#include "gui/core/text.h"

enum class FitFont : uint8_t { Small, Normal, Large };

struct TextFitArea {
  const char* name;  // where on which screens
  GUI_Rect rect;
  uint8_t reservedRight;  // pixels at the right end taken by a value, icon or indicator
  FitFont font;
  const TextId* texts;
  uint8_t count;
  bool perLine;          // multi-line texts: each line on its own line of the area
  bool wrapped = false;  // drawn with word wrap: every word must fit, and all lines the height
};

// Rectangles shared by the menus and the check.
inline constexpr GUI_Rect kTitleRect{1, 0, 238, 26};
inline constexpr GUI_Rect kHintRect{1, 133, 238, 159};
inline constexpr GUI_Rect kPanelListLineRect{1, 0, 157, 23};  // lists beside a picture panel (x 0..158)
inline constexpr GUI_Rect kFullListLineRect{1, 0, 238, 23};   // full-width lists (x 0..239)
inline constexpr GUI_Rect kPanelValueRect{162, 41, 238, 65};
inline constexpr GUI_Rect kFeedbackNameRect{1, 28, 238, 131};
inline constexpr GUI_Rect kHelpLineRect{1, 30, 238, 50};
inline constexpr GUI_Rect kQuestionLineRect{1, 29, 238, 52};
inline constexpr GUI_Rect kDeviceNameRect{0, 81, 239, 104};
inline constexpr GUI_Rect kVersionRect{0, 107, 239, 130};
inline constexpr GUI_Rect kResetUpperRect{0, 0, 239, 79};
inline constexpr GUI_Rect kResetLowerRect{0, 79, 239, 159};
inline constexpr GUI_Rect kAnswerBoxRect{74, 67, 164, 117};
inline constexpr GUI_Rect kModeStateRect{0, 27, 239, 132};
inline constexpr GUI_Rect kRefusalRect{0, 52, 239, 132};
inline constexpr GUI_Rect kMessageTextRect{0, 0, 239, 131};  // message screens, whole content area
inline constexpr GUI_Rect kCodingDescriptionRect{1, 29, 238, 78};
// Actuator test: the tested actuator and its state, big, one above the
// other. In the list the state sits at the right of the line: "Ein" in a
// narrow room, the positions of valve and mixer (short labels) in a wide one.
inline constexpr GUI_Rect kActuatorLabelRect{0, 29, 239, 79};
inline constexpr GUI_Rect kActuatorStateRect{0, 81, 239, 131};
inline constexpr uint8_t kActuatorOnRoom = 60;
inline constexpr uint8_t kActuatorPositionRoom = 120;
inline constexpr GUI_Rect kAssistantTextRect{0, 28, 239, 131};  // commissioning steps, content area

// Room kept at the right of a title for a value or the circuit indicator,
// and of a main menu line for its icon.
inline constexpr uint8_t kTitleValueRoom = 56;
inline constexpr uint8_t kCircuitIndicatorRoom = 62;
inline constexpr uint8_t kMenuIconRoom = 23;
// Room for the label "HK1" at the right of a title and for an on/off marker
// at the right of a list line.
inline constexpr uint8_t kCircuitLabelRoom = 36;
inline constexpr uint8_t kMarkerRoom = 22;
// Room for a date ("10.12.2026") at the right of a line, and for the date
// field of the holiday dialogs ("Mo 10.12.2026", as wide as the widest
// short weekday of the language needs).
inline constexpr uint8_t kDateRoom = 92;
inline constexpr uint8_t kDateFieldRoom = 130;
// Room for the coding level ("Cod.1") at the right of a coding title.
inline constexpr uint8_t kCodingLevelRoom = 56;

// Room at the right of the settings lines: the language code; the time and
// the date; a code or unit 30 pixels left of the end and the marker; the
// slope or level of the heating curve, and the line under its chart.
inline constexpr uint8_t kLanguageCodeRoom = 30;
inline constexpr uint8_t kClockTimeRoom = 50;
inline constexpr uint8_t kClockDateRoom = 124;
inline constexpr uint8_t kCodeAndMarkerRoom = 60;
inline constexpr uint8_t kCurveValueRoom = 54;
inline constexpr GUI_Rect kCurveValueLineRect{0, 107, 239, 130};

extern const TextFitArea kTextFitAreas[];
extern const uint8_t kTextFitAreaCount;

const GUI_Font* MEN_FitFont(FitFont font);
