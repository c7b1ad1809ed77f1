#include "menus/framework/menu_text_fit.h"

#include <cstddef>

#include "menus/information/info_text_fit.h"
#include "menus/service/function_text_fit.h"
#include "menus/service/network_text_fit.h"

namespace {

// Hint line.
constexpr TextId kHints[] = {284, 283, 18,  17,  16, 295, 35,  270, 189, 269,
                             140, 233, 118, 299, 83, 49,  311, 207, 296};
// Titles that have the whole bar, and those that share it with a value or
// with the circuit indicator.
constexpr TextId kPlainTitles[] = {166, 129, 259, 291, 126, 285, 237, 135, 201, 132, 143, 195, 273,
                                   210, 40,  197, 249, 114, 193, 10,  214, 305, 95,  115, 179, 178,
                                   225, 177, 68,  173, 72,  101, 224, 248, 8,   220, 183, 190, 289,
                                   302, 303, 30,  134, 308, 79,  227, 15,  116, 117, 235, 64,  255,
                                   154, 128, 268, 119, 111, 32,  70,  205, 218, 160, 262, 57};
constexpr TextId kTitlesWithValue[] = {150};
constexpr TextId kTitlesWithIndicator[] = {123, 116, 117};
// List lines.
constexpr TextId kPanelListLines[] = {259, 291, 126, 285, 237, 135, 201, 129, 209, 40, 197, 249};
constexpr TextId kMainMenuLines[] = {259, 291, 126, 285, 135, 79, 227};
constexpr TextId kCircuitChoiceLines[] = {116, 117};
// Full-width lists with an on/off marker at the right, and those without.
constexpr TextId kMarkedListLines[] = {210, 214, 40, 197, 249, 305, 95, 115, 114, 193, 10};
constexpr TextId kFullListLines[] = {289, 302, 303, 200, 199, 9, 221};
// Titles with the circuit label at the right.
constexpr TextId kTitlesWithLabel[] = {210, 214, 40, 91, 93, 95, 197, 249};
// The question line of yes/no and information screens.
constexpr TextId kQuestionLines[] = {127, 19, 161, 144};
// Texts in the big font across the content area.
constexpr TextId kLargeContent[] = {114, 193, 10, 186};
// Values and names.
constexpr TextId kOnOff[] = {76, 24};
constexpr TextId kCircuitNames[] = {116, 117};
constexpr TextId kDeviceName[] = {392};
constexpr TextId kResetTitle[] = {218};
// Help bodies, line by line.
constexpr TextId kHelpBodies[] = {
    313, 314, 315, 316, 317, 318, 319, 320, 321, 322, 323, 324, 325, 326, 327, 328, 329, 330, 331, 332,
    333, 334, 335, 336, 337, 338, 339, 340, 342, 343, 344, 345, 346, 347, 348, 349, 350, 351, 352, 353,
    354, 355, 356, 357, 358, 359, 360, 361, 362, 363, 364, 365, 366, 367, 368, 369, 370, 371, 372, 373,
    374, 375, 376, 377, 378, 379, 380, 381, 382, 383, 384, 385, 386, 387, 388, 389, 390, 391};

// Holiday program: labels beside a date, the weekdays of the date list,
// "Datum" beside the date field of the date dialogs.
constexpr TextId kHolidayDateLabels[] = {8, 220};
constexpr TextId kWeekdays[] = {177, 68, 173, 72, 101, 224, 248};
constexpr TextId kDateFieldLabels[] = {65};
// The answers of yes/no queries, big in their box; the state of a mode and
// the refusal of economy mode, big across the content.
constexpr TextId kAnswers[] = {141, 184};
constexpr TextId kModeStates[] = {76, 24};
constexpr TextId kRefusals[] = {187};
// Time programs: day-group lists, the Automatik choice, the phase screens.
constexpr TextId kTimeProgramMarkedLines[] = {179, 178, 225, 30, 134};
constexpr TextId kTimeProgramDayLines[] = {177, 68, 173, 72, 101, 224, 248};
constexpr TextId kTimeProgramListTitles[] = {305, 302, 303};
constexpr TextId kTimeProgramChoiceTitles[] = {302, 303};
constexpr TextId kPhaseTitles[] = {126, 285, 308};
constexpr TextId kDayGroupShortNames[] = {180, 175, 226, 174, 66, 167, 71, 99, 222, 234};
constexpr TextId kPhaseStates[] = {191, 76, 0};
constexpr TextId kNoTime[] = {2};
// Phase title: the group's short name sits between the title and the label.
constexpr uint8_t kPhaseTitleRoom = 36 + 62;
// The indicator with a label as wide as "HK1".
constexpr uint8_t kIndicatorRoomHK = 58;
constexpr GUI_Rect kPhaseTitleMiddleRect{112, 0, 202, 26};
// A phase line (x0 = 1): the switch-on time field and the state text.
constexpr GUI_Rect kPhaseTimeRect{26, 0, 83, 23};
constexpr GUI_Rect kPhaseStateRect{169, 0, 238, 23};
// Settings: lists with a value or a marker at the right, the bar
// dialogs' subtitles, the heating curve's lines and titles.
constexpr TextId kSettingsLines[] = {273, 154, 128, 268, 119, 111, 32, 70};
constexpr TextId kLanguageLine[] = {255};
constexpr TextId kTimeLine[] = {272};
constexpr TextId kDateLine[] = {65};
constexpr TextId kLanguageNames[] = {394};
constexpr TextId kUnitLines[] = {109, 110};
constexpr TextId kBarSubtitles[] = {32, 70};
constexpr TextId kCurveLines[] = {183, 190};
constexpr TextId kCircuitSettingsTitles[] = {115, 111};
constexpr TextId kBasicSettingQuestion[] = {111};
// Fault and maintenance messages: dialog titles, the message texts (the
// normal font is their fallback when a word is too wide for the big one),
// questions, the rows of the fault lists (slot number left, code right) and
// of the maintenance data (value and unit right).
constexpr TextId kMessageTitles[] = {94, 230};
constexpr TextId kMessageTexts[] = {98, 143, 196, 36, 81, 274, 33, 146, 157, 159};
constexpr TextId kMessageQuestions[] = {206, 312, 161};
constexpr TextId kServiceQuestions[] = {228};
constexpr TextId kAssistantSteps[] = {256, 274, 133};
constexpr TextId kFaultSources[] = {259, 291, 50,  267, 232, 26, 279, 149, 252, 6,  208, 260,
                                    266, 27,  151, 236, 97,  96, 107, 242, 170, 31, 153, 63};
constexpr TextId kMaintenanceRows[] = {50, 301};
constexpr TextId kHistoryChoices[] = {22, 161};
constexpr uint8_t kFaultRowRoom = 50;  // "10 " before the name, "FF" right
constexpr uint8_t kMaintenanceValueRoom = 90;
// Coding levels: the group menus' titles and lines, the group titles with
// the level ("Cod.1") at the right, the descriptions of coding level 1
// and the question of the basic-setting query.
constexpr TextId kCodingTitles[] = {61, 62, 59, 60};
constexpr TextId kCodingGroupLines[] = {15, 147, 285, 235, 111};
constexpr TextId kCodingGroupTitles[] = {15, 147, 285, 235, 116, 117, 111};
constexpr TextId kCodingDescriptions[] = {
    77,  148, 292, 294, 258, 37,  90, 89,  288, 100, 21,  102, 266, 78, 34, 88, 280, 290, 246, 245,
    171, 204, 298, 247, 278, 277, 42, 165, 168, 85,  198, 203, 202, 39, 80, 84, 300, 251, 257, 185};
constexpr TextId kCodingQuestions[] = {12};
// Actuator test: the actuators switched on and their "Ein", valve and
// mixer with their positions; flue gas check: the question, its answers and
// the boiler temperature row.
constexpr TextId kActuatorOnLabels[] = {112, 52, 276, 51, 136, 125, 25, 124, 250, 309, 223, 238, 240, 239};
constexpr TextId kActuatorPositionLabels[] = {275, 169};
constexpr TextId kActuatorPositions[] = {126, 172, 253, 23, 310};
constexpr TextId kActuatorStates[] = {76, 126, 172, 253, 23, 310};
constexpr TextId kActuatorLabels[] = {112, 52,  276, 51,  136, 275, 125, 169,
                                      25,  124, 250, 309, 223, 238, 240, 239};
constexpr GUI_Rect kActuatorOnRect{239 - kActuatorOnRoom, 0, 238, 23};
constexpr GUI_Rect kActuatorPositionRect{239 - kActuatorPositionRoom, 0, 238, 23};
constexpr TextId kFlueGasQuestion[] = {5};
constexpr TextId kFlueGasRow[] = {150};

template <std::size_t N>
constexpr uint8_t countOf(const TextId (&)[N]) {
  return static_cast<uint8_t>(N);
}

}  // namespace

const TextFitArea kTextFitAreas[] = {
    {"hint line", kHintRect, 0, FitFont::Normal, kHints, countOf(kHints), false},
    {"title", kTitleRect, 0, FitFont::Normal, kPlainTitles, countOf(kPlainTitles), false},
    {"title with a value", kTitleRect, kTitleValueRoom, FitFont::Normal, kTitlesWithValue,
     countOf(kTitlesWithValue), false},
    {"title with the circuit indicator", kTitleRect, kCircuitIndicatorRoom, FitFont::Normal,
     kTitlesWithIndicator, countOf(kTitlesWithIndicator), false},
    {"list beside the picture panel", kPanelListLineRect, 0, FitFont::Normal, kPanelListLines,
     countOf(kPanelListLines), false},
    {"main menu line", kFullListLineRect, kMenuIconRoom, FitFont::Normal, kMainMenuLines,
     countOf(kMainMenuLines), false},
    {"circuit choice line", kFullListLineRect, 40, FitFont::Normal, kCircuitChoiceLines,
     countOf(kCircuitChoiceLines), false},
    {"full-width list line with a marker", kFullListLineRect, kMarkerRoom, FitFont::Normal, kMarkedListLines,
     countOf(kMarkedListLines), false},
    {"full-width list line", kFullListLineRect, 0, FitFont::Normal, kFullListLines, countOf(kFullListLines),
     false},
    {"title with the circuit label", kTitleRect, kCircuitLabelRoom, FitFont::Normal, kTitlesWithLabel,
     countOf(kTitlesWithLabel), false},
    {"question line", kQuestionLineRect, 0, FitFont::Normal, kQuestionLines, countOf(kQuestionLines), false},
    {"large text in the content area", kFeedbackNameRect, 0, FitFont::Large, kLargeContent,
     countOf(kLargeContent), true, true},
    {"panel value", kPanelValueRect, 0, FitFont::Normal, kOnOff, countOf(kOnOff), false},
    {"circuit feedback name", kFeedbackNameRect, 0, FitFont::Large, kCircuitNames, countOf(kCircuitNames),
     false},
    {"start-up device name", kDeviceNameRect, 0, FitFont::Normal, kDeviceName, countOf(kDeviceName), false},
    {"reset screen", kResetUpperRect, 0, FitFont::Large, kResetTitle, countOf(kResetTitle), false},
    {"help body line", kHelpLineRect, 0, FitFont::Normal, kHelpBodies, countOf(kHelpBodies), true},
    {"label beside a date", kFullListLineRect, kDateRoom, FitFont::Normal, kHolidayDateLabels,
     countOf(kHolidayDateLabels), false},
    {"weekday beside a date", kFullListLineRect, kDateRoom, FitFont::Normal, kWeekdays, countOf(kWeekdays),
     false},
    {"label beside the date field", kFullListLineRect, kDateFieldRoom, FitFont::Normal, kDateFieldLabels,
     countOf(kDateFieldLabels), false},
    {"answer box", kAnswerBoxRect, 0, FitFont::Large, kAnswers, countOf(kAnswers), false},
    {"mode state", kModeStateRect, 0, FitFont::Large, kModeStates, countOf(kModeStates), false},
    {"refusal", kRefusalRect, 0, FitFont::Large, kRefusals, countOf(kRefusals), true, true},
    {"time program day-group or Automatik line with a marker", kFullListLineRect, kMarkerRoom,
     FitFont::Normal, kTimeProgramMarkedLines, countOf(kTimeProgramMarkedLines), false},
    {"time program single day line", kFullListLineRect, 0, FitFont::Normal, kTimeProgramDayLines,
     countOf(kTimeProgramDayLines), false},
    {"time program day-group title with the circuit label", kTitleRect, kCircuitLabelRoom, FitFont::Normal,
     kTimeProgramListTitles, countOf(kTimeProgramListTitles), false},
    {"time program Automatik title with the circuit indicator", kTitleRect, kIndicatorRoomHK, FitFont::Normal,
     kTimeProgramChoiceTitles, countOf(kTimeProgramChoiceTitles), false},
    {"phase screen title before the day group and the circuit label", kTitleRect, kPhaseTitleRoom,
     FitFont::Normal, kPhaseTitles, countOf(kPhaseTitles), false},
    {"phase screen day group in the title", kPhaseTitleMiddleRect, 0, FitFont::Normal, kDayGroupShortNames,
     countOf(kDayGroupShortNames), false},
    {"phase line state", kPhaseStateRect, 0, FitFont::Normal, kPhaseStates, countOf(kPhaseStates), false},
    {"phase line time", kPhaseTimeRect, 0, FitFont::Normal, kNoTime, countOf(kNoTime), false},
    {"settings list line", kFullListLineRect, 0, FitFont::Normal, kSettingsLines, countOf(kSettingsLines),
     false},
    {"settings line with the language code", kFullListLineRect, kLanguageCodeRoom, FitFont::Normal,
     kLanguageLine, countOf(kLanguageLine), false},
    {"time line with the time", kFullListLineRect, kClockTimeRoom, FitFont::Normal, kTimeLine,
     countOf(kTimeLine), false},
    {"date line with the date", kFullListLineRect, kClockDateRoom, FitFont::Normal, kDateLine,
     countOf(kDateLine), false},
    {"language list line (own language)", kFullListLineRect, kCodeAndMarkerRoom, FitFont::Normal,
     kLanguageNames, countOf(kLanguageNames), false},
    {"temperature unit line", kFullListLineRect, kCodeAndMarkerRoom, FitFont::Normal, kUnitLines,
     countOf(kUnitLines), false},
    {"brightness subtitle", kQuestionLineRect, 0, FitFont::Normal, kBarSubtitles, countOf(kBarSubtitles),
     false},
    {"heating curve line with its value", kFullListLineRect, kCurveValueRoom, FitFont::Normal, kCurveLines,
     countOf(kCurveLines), false},
    {"heating curve dialog label", kCurveValueLineRect, kCurveValueRoom, FitFont::Normal, kCurveLines,
     countOf(kCurveLines), false},
    {"circuit settings title with the circuit label", kTitleRect, kCircuitLabelRoom, FitFont::Normal,
     kCircuitSettingsTitles, countOf(kCircuitSettingsTitles), false},
    {"basic setting question", kQuestionLineRect, 0, FitFont::Normal, kBasicSettingQuestion,
     countOf(kBasicSettingQuestion), false},
    {"information row with a value", kFullListLineRect, kInfoValueRoom, FitFont::Normal, kInfoValueLabels,
     countOf(kInfoValueLabels), false},
    {"information row with a short value", kFullListLineRect, kInfoShortValueRoom, FitFont::Normal,
     kInfoShortValueLabels, countOf(kInfoShortValueLabels), false},
    {"information row with the mixer", kFullListLineRect, kInfoMixerRoom, FitFont::Normal, kInfoMixerLabels,
     countOf(kInfoMixerLabels), false},
    {"information row with the time", kFullListLineRect, kInfoTimeRoom, FitFont::Normal, kInfoTimeLabels,
     countOf(kInfoTimeLabels), false},
    {"information row with the date", kFullListLineRect, kInfoDateRoom, FitFont::Normal, kInfoDateLabels,
     countOf(kInfoDateLabels), false},
    {"information group row", kFullListLineRect, kInfoArrowRoom, FitFont::Normal, kInfoGroupLabels,
     countOf(kInfoGroupLabels), false},
    {"information row of its own", kFullListLineRect, 0, FitFont::Normal, kInfoFullRows,
     countOf(kInfoFullRows), false},
    {"information value", kInfoValueRect, 0, FitFont::Normal, kInfoValues, countOf(kInfoValues), false},
    {"information mixer state", kInfoMixerRect, 0, FitFont::Normal, kInfoMixerValues,
     countOf(kInfoMixerValues), false},
    {"information title", kTitleRect, 0, FitFont::Normal, kInfoTitles, countOf(kInfoTitles), false},
    {"information title with the circuit label", kTitleRect, kCircuitLabelRoom, FitFont::Normal,
     kInfoCircuitTitles, countOf(kInfoCircuitTitles), false},
    {"reset question", kQuestionLineRect, 0, FitFont::Normal, kInfoQuestions, countOf(kInfoQuestions), false},
    {"solar chart weekday", kSolarWeekdayRect, 0, FitFont::Normal, kSolarWeekdays, countOf(kSolarWeekdays),
     false},
    {"solar chart unit", kSolarUnitRect, 0, FitFont::Normal, kSolarUnit, countOf(kSolarUnit), false},
    {"message dialog title", kTitleRect, 0, FitFont::Normal, kMessageTitles, countOf(kMessageTitles), false},
    {"message text", kMessageTextRect, 0, FitFont::Normal, kMessageTexts, countOf(kMessageTexts), true, true},
    {"message question", kQuestionLineRect, 0, FitFont::Normal, kMessageQuestions, countOf(kMessageQuestions),
     false},
    {"service question", kQuestionLineRect, 0, FitFont::Normal, kServiceQuestions, countOf(kServiceQuestions),
     false},
    {"commissioning step", kAssistantTextRect, 0, FitFont::Normal, kAssistantSteps, countOf(kAssistantSteps),
     true, true},
    {"fault list line", kFullListLineRect, kFaultRowRoom, FitFont::Normal, kFaultSources,
     countOf(kFaultSources), false},
    {"maintenance data line", kFullListLineRect, kMaintenanceValueRoom, FitFont::Normal, kMaintenanceRows,
     countOf(kMaintenanceRows), false},
    {"fault history choice", kFullListLineRect, 0, FitFont::Normal, kHistoryChoices, countOf(kHistoryChoices),
     false},
    {"coding title", kTitleRect, 0, FitFont::Normal, kCodingTitles, countOf(kCodingTitles), false},
    {"coding group line", kFullListLineRect, 0, FitFont::Normal, kCodingGroupLines,
     countOf(kCodingGroupLines), false},
    {"coding group title beside the level", kTitleRect, kCodingLevelRoom, FitFont::Normal, kCodingGroupTitles,
     countOf(kCodingGroupTitles), false},
    {"coding description", kCodingDescriptionRect, 0, FitFont::Normal, kCodingDescriptions,
     countOf(kCodingDescriptions), true},
    {"coding question", kQuestionLineRect, 0, FitFont::Normal, kCodingQuestions, countOf(kCodingQuestions),
     false},
    {"participant row label before its number", kParticipantLabelRect, kParticipantNumberRoom,
     FitFont::Normal, kParticipantLabels, countOf(kParticipantLabels), false},
    {"participant row state", kParticipantStateRect, 0, FitFont::Normal, kParticipantStates,
     countOf(kParticipantStates), false},
    {"participant list line", kFullListLineRect, 0, FitFont::Normal, kParticipantLines,
     countOf(kParticipantLines), false},
    {"participant check title", kTitleRect, 0, FitFont::Normal, kParticipantTitles,
     countOf(kParticipantTitles), false},
    {"wink title before the unit's number", kTitleRect, kParticipantNumberRoom, FitFont::Normal,
     kParticipantLabels, countOf(kParticipantLabels), false},
    {"participant check notice", kParticipantNoticeRect, 0, FitFont::Large, kParticipantNotices,
     countOf(kParticipantNotices), true, true},
    {"actuator list line with \"Ein\"", kFullListLineRect, kActuatorOnRoom, FitFont::Normal,
     kActuatorOnLabels, countOf(kActuatorOnLabels), false},
    {"actuator list line with a position", kFullListLineRect, kActuatorPositionRoom, FitFont::Normal,
     kActuatorPositionLabels, countOf(kActuatorPositionLabels), false},
    {"actuator list line's \"Ein\"", kActuatorOnRect, 0, FitFont::Normal, kOnOff, 1, false},
    {"actuator list line's position", kActuatorPositionRect, 0, FitFont::Normal, kActuatorPositions,
     countOf(kActuatorPositions), false},
    {"tested actuator", kActuatorLabelRect, 0, FitFont::Normal, kActuatorLabels, countOf(kActuatorLabels),
     true, true},
    {"tested actuator's state", kActuatorStateRect, 0, FitFont::Normal, kActuatorStates,
     countOf(kActuatorStates), true, true},
    {"flue gas check question", kQuestionLineRect, 0, FitFont::Normal, kFlueGasQuestion,
     countOf(kFlueGasQuestion), false},
    // Big where it fits, else in the normal font.
    {"flue gas check answer", kAnswerBoxRect, 0, FitFont::Normal, kOnOff, countOf(kOnOff), false},
    {"flue gas check boiler row", kFullListLineRect, kTitleValueRoom, FitFont::Normal, kFlueGasRow,
     countOf(kFlueGasRow), false},
    {"service function title", kTitleRect, 0, FitFont::Normal, kFunctionTitles, countOf(kFunctionTitles),
     false},
    {"service function title with its value", kTitleRect, kTitleValueRoom, FitFont::Normal,
     kFunctionTitlesWithValue, countOf(kFunctionTitlesWithValue), false},
    {"service function question", kQuestionLineRect, 0, FitFont::Normal, kFunctionQuestions,
     countOf(kFunctionQuestions), false},
    {"service function state", kFeedbackNameRect, 0, FitFont::Large, kFunctionStates,
     countOf(kFunctionStates), false},
    {"blower stage row with its value", kFullListLineRect, kStageValueRoom, FitFont::Normal, kBlowerStageRows,
     countOf(kBlowerStageRows), false},
};

const uint8_t kTextFitAreaCount = static_cast<uint8_t>(sizeof kTextFitAreas / sizeof kTextFitAreas[0]);

const GUI_Font* MEN_FitFont(FitFont font) {
  switch (font) {
    case FitFont::Small:
      return &FontSmall;
    case FitFont::Large:
      return &FontLarge;
    default:
      return &FontNormal;
  }
}
