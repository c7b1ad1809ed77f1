// Where the participant check and the wink draw their texts, for the
// menus and the translators' check (menu_text_fit.cpp lists the areas).
#pragma once

#include "gui/core/gui_types.h"
#include "gui/core/text.h"

// A participant row: "Teilnehmer" and the number left; at the right
// "Check" until it has been checked, then its result (the three do not fit
// side by side in every language).
inline constexpr uint8_t kParticipantNumberRoom = 34;  // " 254" after the label
inline constexpr GUI_Rect kParticipantLabelRect{1, 0, 140, 23};
inline constexpr GUI_Rect kParticipantStateRect{146, 0, 238, 23};
// The result of a check and the notices, big below the row and the title.
inline constexpr GUI_Rect kParticipantNoticeRect{0, 53, 239, 131};

inline constexpr TextId kParticipantLabels[] = {
    264,  // "Teilnehmer"
};
inline constexpr TextId kParticipantStates[] = {
    56,   // "Check"
    194,  // "OK"
    188,  // "Nicht OK"
};
inline constexpr TextId kParticipantLines[] = {
    158,  // "Liste löschen?"
};
inline constexpr TextId kParticipantTitles[] = {
    265,  // "Teilnehmer-Check"
};
inline constexpr TextId kParticipantNotices[] = {
    49,   // "Bitte warten"
    145,  // "Kein Teilnehmer"
    157,  // "Liste gelöscht"
    297,  // "Wink"
    194,  // "OK"
    188,  // "Nicht OK"
};