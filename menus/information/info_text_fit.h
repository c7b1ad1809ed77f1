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
inline constexpr TextId kInfoValueLabels[] = {
    29,   // "Außentemperatur"
    150,  // "Kesseltemperatur"
    212,  // "Raum-Isttemp. HK1"
    213,  // "Raum-Isttemp. HK2"
    281,  // "Vorlauftemp. HK2"
    286,  // "Warmwasser-Istt."
    237,  // "Solarenergie"
    152,  // "Kollektortemp."
    287,  // "Warmwasser-Solar"
    238,  // "Solarpumpe"
    106,  // "Gem.Vorlauftemp."
    45,   // "Betriebsstd."
    54,   // "Brennerstarts"
    55,   // "Brennst.Verbr."
    266,  // "Teilnehmer-Nr."
    211,  // "Raum-Isttemp."
    183,  // "Neigung"
    190,  // "Niveau"
    282,  // "Vorlauftemperatur"
    219,  // "Rücklauftemp."
    8,    // "Abreisetag"
    220,  // "Rückreisetag"
    104,  // "Gedämpft"
    138,  // "Ist"
    63,   // "Codierstecker"
    241,  // "Solarpumpe-Starts"
    243,  // "Solar-Stagnation"
    182,  // "Nachtzirkulation"
    69,   // "Diff.T.Überwach."
    304,  // "Zeitprogramm"
    30,   // "Automatik"
    134,  // "Individuell"
    14,   // "Alle Daten"
    50,   // "Brenner"
    121,  // "Heizkreispumpe HK1"
    122,  // "Heizkreispumpe HK2"
    250,  // "Speicherladepumpe"
    308,  // "Zirkulation"
    52,   // "Brenner 1.Stufe"
    53,   // "Brenner 2.Stufe"
    136,  // "Interne Pumpe"
    137,  // "Interner Ausgang"
    223,  // "Sammelstörung"
    20,   // "Anfordern"
    254,  // "Sperren"
    103,  // "Funkuhrensignal"
    120,  // "Heizkreispumpe"
    309,  // "Zirkulationspumpe"
    261,  // "Strömungsschalter"
    181,  // "Nachheizunterdr."
};
inline constexpr TextId kInfoShortValueLabels[] = {
    73,   // "Drehzahl Solarpumpe"
    87,   // "Ext.Aufschlt.0...10V"
    209,  // "Raum-Solltemp."
    214,  // "Red. Raum-Solltemp."
    92,   // "Ext.Raum-Solltemp"
    244,  // "Soll"
    105,  // "Gem.Anforder.Temp."
    163,  // "Maximale Heizleistung"
};
inline constexpr TextId kInfoMixerLabels[] = {
    169,  // "Mischer"
};
inline constexpr TextId kInfoTimeLabels[] = {
    272,  // "Uhrzeit"
};
inline constexpr TextId kInfoDateLabels[] = {
    65,  // "Datum"
};
// Group rows and rows that open a list.
inline constexpr TextId kInfoGroupLabels[] = {
    116,  // "Heizkreis 1"
    117,  // "Heizkreis 2"
    86,   // "Ext.Anschlusserweit."
    40,   // "Betriebsprogramm"
    43,   // "Betriebsstatus"
    304,  // "Zeitprogramm"
    95,   // "Ferienprogramm"
    302,  // "Zeitprogr.Warmwasser"
    306,  // "Zeitprogr.Warmwasser"
    303,  // "Zeitprogr.Zirkulation"
    307,  // "Zeitprogr.Zirkulation"
    289,  // "Warmwassertemperatur"
    29,   // "Außentemperatur"
    150,  // "Kesseltemperatur"
    15,   // "Allgemein"
    285,  // "Warmwasser"
    235,  // "Solar"
    64,   // "Daten zurücksetzen"
    155,  // "Kurzabfrage"
};
// Labels and values on a row of their own.
inline constexpr TextId kInfoFullRows[] = {
    41,   // "Betriebsprogramm:"
    44,   // "Betriebsstatus:"
    85,   // "Estrichfunktion"
    91,   // "Externe Aufschaltung"
    95,   // "Ferienprogramm"
    93,   // "Externes Programm"
    197,  // "Partybetrieb"
    249,  // "Sparbetrieb"
    114,  // "Heizen und Warmwasser"
    193,  // "Nur Warmwasser"
    10,   // "Abschaltbetrieb"
    192,  // "Normaler Heizbetrieb"
    216,  // "Reduzierter Betrieb"
    285,  // "Warmwasser"
    86,   // "Ext.Anschlusserweit."
};
// Values at the right of a row.
inline constexpr TextId kInfoValues[] = {
    76,   // "Ein"
    24,   // "Aus"
    180,  // "Mo-So"
    175,  // "Mo-Fr"
    226,  // "Sa-So"
    174,  // "Mo"
    66,   // "Di"
    167,  // "Mi"
    71,   // "Do"
    99,   // "Fr"
    222,  // "Sa"
    234,  // "So"
};
inline constexpr TextId kInfoMixerValues[] = {
    23,   // "Auf"
    310,  // "Zu"
    217,  // "Reg.Betr."
};
// Titles: plain, and with the circuit label at the right.
inline constexpr TextId kInfoTitles[] = {
    135,  // "Information"
    15,   // "Allgemein"
    285,  // "Warmwasser"
    235,  // "Solar"
    64,   // "Daten zurücksetzen"
    67,   // "Diagnose"
    155,  // "Kurzabfrage"
    237,  // "Solarenergie"
    86,   // "Ext.Anschlusserweit."
    29,   // "Außentemperatur"
    150,  // "Kesseltemperatur"
    289,  // "Warmwassertemperatur"
    302,  // "Zeitprogr.Warmwasser"
    303,  // "Zeitprogr.Zirkulation"
    306,  // "Zeitprogr.Warmwasser"
    307,  // "Zeitprogr.Zirkulation"
};
inline constexpr TextId kInfoCircuitTitles[] = {
    116,  // "Heizkreis 1"
    117,  // "Heizkreis 2"
    40,   // "Betriebsprogramm"
    43,   // "Betriebsstatus"
    304,  // "Zeitprogramm"
    95,   // "Ferienprogramm"
    282,  // "Vorlauftemperatur"
    219,  // "Rücklauftemp."
};
// Questions of the reset dialogs.
inline constexpr TextId kInfoQuestions[] = {
    28,   // "Außentemperatur gedämpft"
    50,   // "Brenner"
    52,   // "Brenner 1.Stufe"
    53,   // "Brenner 2.Stufe"
    54,   // "Brennerstarts"
    55,   // "Brennst.Verbr."
    238,  // "Solarpumpe"
    237,  // "Solarenergie"
    241,  // "Solarpumpe-Starts"
    243,  // "Solar-Stagnation"
    182,  // "Nachtzirkulation"
    69,   // "Diff.T.Überwach."
    14,   // "Alle Daten"
};
// The solar chart.
inline constexpr TextId kSolarUnit[] = {
    156,  // "kWh"
};