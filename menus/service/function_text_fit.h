// Texts of the commissioning functions (filling, venting, heat output,
// blower speed) and where they are drawn, for the translators' check.
#pragma once

#include "gui/core/text.h"

// Titles across the bar; the heat output's title shares it with its value.
inline constexpr TextId kFunctionTitles[] = {
    36,   // "Befüllung"
    81,   // "Entlüftung"
    162,  // "Maximale Gebläsedrehzahl"
    229,  // "Servicefunktionen"
};
inline constexpr TextId kFunctionTitlesWithValue[] = {
    163,  // "Maximale Heizleistung"
};
// The questions before a function starts.
inline constexpr TextId kFunctionQuestions[] = {
    38,  // "Befüllung aktivieren?"
    82,  // "Entlüftung aktivieren?"
    19,  // "Ändern?"
};
// "Aktiv" large across the content while filling or venting runs.
inline constexpr TextId kFunctionStates[] = {
    11,  // "Aktiv"
};
// The blower's stage rows, the value ("100%") at the right.
inline constexpr TextId kBlowerStageRows[] = {
    74,  // "Drehzahl Stufe 1"
    75,  // "Drehzahl Stufe 2"
};
inline constexpr uint8_t kStageValueRoom = 40;
