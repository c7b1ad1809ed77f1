#include "menus/framework/menu_text_fit.h"

#include <cstddef>

#include "menus/framework/menu_screen.h"
#include "menus/framework/weekday_texts.h"
#include "menus/information/info_text_fit.h"
#include "menus/service/function_text_fit.h"
#include "menus/service/network_text_fit.h"

namespace {

// Titles that have the whole bar, and those that share it with a value or
// with the circuit indicator.
constexpr TextId kPlainTitles[] = {
    166,  // "Menü"
    129,  // "Hilfe"
    259,  // "Störung"
    291,  // "Wartung"
    126,  // "Heizung"
    285,  // "Warmwasser"
    237,  // "Solarenergie"
    135,  // "Information"
    201,  // "Prüfbetrieb"
    132,  // "Inbetriebnahme"
    143,  // "Kalibration aktiv"
    195,  // "Parametrierung"
    273,  // "Uhrzeit / Datum"
    210,  // "Raum-Solltemperatur"
    40,   // "Betriebsprogramm"
    197,  // "Partybetrieb"
    249,  // "Sparbetrieb"
    114,  // "Heizen und Warmwasser"
    193,  // "Nur Warmwasser"
    10,   // "Abschaltbetrieb"
    214,  // "Red. Raum-Solltemp."
    305,  // "Zeitprogramm Heizung"
    95,   // "Ferienprogramm"
    115,  // "Heizkennlinie"
    179,  // "Montag-Sonntag"
    178,  // "Montag-Freitag"
    225,  // "Samstag-Sonntag"
    177,  // "Montag"
    68,   // "Dienstag"
    173,  // "Mittwoch"
    72,   // "Donnerstag"
    101,  // "Freitag"
    224,  // "Samstag"
    248,  // "Sonntag"
    8,    // "Abreisetag"
    220,  // "Rückreisetag"
    183,  // "Neigung"
    190,  // "Niveau"
    289,  // "Warmwassertemperatur"
    302,  // "Zeitprogr.Warmwasser"
    303,  // "Zeitprogr.Zirkulation"
    30,   // "Automatik"
    134,  // "Individuell"
    308,  // "Zirkulation"
    79,   // "Einstellungen"
    227,  // "Service"
    15,   // "Allgemein"
    116,  // "Heizkreis 1"
    117,  // "Heizkreis 2"
    235,  // "Solar"
    64,   // "Daten zurücksetzen"
    255,  // "Sprache"
    154,  // "Kontrast"
    128,  // "Helligkeit"
    268,  // "Temperatureinheit"
    119,  // "Heizkreisbeschriftung"
    111,  // "Grundeinstellung"
    32,   // "Bedienung"
    70,   // "Displayschoner"
    205,  // "Quittieren"
    218,  // "Reset"
    160,  // "Löschen"
    262,  // "Taste"
    57,   // "Checksumme"
};
constexpr TextId kTitlesWithValue[] = {
    150,  // "Kesseltemperatur"
};
constexpr TextId kTitlesWithIndicator[] = {
    123,  // "Heizkreiswahl"
    116,  // "Heizkreis 1"
    117,  // "Heizkreis 2"
};
// List lines.
constexpr TextId kPanelListLines[] = {
    259,  // "Störung"
    291,  // "Wartung"
    126,  // "Heizung"
    285,  // "Warmwasser"
    237,  // "Solarenergie"
    135,  // "Information"
    201,  // "Prüfbetrieb"
    129,  // "Hilfe"
    209,  // "Raum-Solltemp."
    40,   // "Betriebsprogramm"
    197,  // "Partybetrieb"
    249,  // "Sparbetrieb"
};
constexpr TextId kMainMenuLines[] = {
    259,  // "Störung"
    291,  // "Wartung"
    126,  // "Heizung"
    285,  // "Warmwasser"
    135,  // "Information"
    79,   // "Einstellungen"
    227,  // "Service"
};
constexpr TextId kCircuitChoiceLines[] = {
    116,  // "Heizkreis 1"
    117,  // "Heizkreis 2"
};
// Full-width lists with an on/off marker at the right, and those without.
constexpr TextId kMarkedListLines[] = {
    210,  // "Raum-Solltemperatur"
    214,  // "Red. Raum-Solltemp."
    40,   // "Betriebsprogramm"
    197,  // "Partybetrieb"
    249,  // "Sparbetrieb"
    305,  // "Zeitprogramm Heizung"
    95,   // "Ferienprogramm"
    115,  // "Heizkennlinie"
    114,  // "Heizen und Warmwasser"
    193,  // "Nur Warmwasser"
    10,   // "Abschaltbetrieb"
};
constexpr TextId kFullListLines[] = {
    289,  // "Warmwassertemperatur"
    302,  // "Zeitprogr.Warmwasser"
    303,  // "Zeitprogr.Zirkulation"
    200,  // "Programm löschen"
    199,  // "Programm ändern"
    9,    // "Abreisetag:"
    221,  // "Rückreisetag:"
};
// Titles with the circuit label at the right.
constexpr TextId kTitlesWithLabel[] = {
    210,  // "Raum-Solltemperatur"
    214,  // "Red. Raum-Solltemp."
    40,   // "Betriebsprogramm"
    91,   // "Externe Aufschaltung"
    93,   // "Externes Programm"
    95,   // "Ferienprogramm"
    197,  // "Partybetrieb"
    249,  // "Sparbetrieb"
};
// The question line of yes/no and information screens.
constexpr TextId kQuestionLines[] = {
    127,  // "Heizung dauernd Aus/Ein"
    19,   // "Ändern?"
    161,  // "Löschen?"
    144,  // "Kein Heizbetrieb"
};
// Texts in the big font across the content area.
constexpr TextId kLargeContent[] = {
    114,  // "Heizen und Warmwasser"
    193,  // "Nur Warmwasser"
    10,   // "Abschaltbetrieb"
    186,  // "Nicht änderbar"
};
// Values and names.
constexpr TextId kOnOff[] = {
    76,  // "Ein"
    24,  // "Aus"
};
constexpr TextId kCircuitNames[] = {
    116,  // "Heizkreis 1"
    117,  // "Heizkreis 2"
};
constexpr TextId kDeviceName[] = {
    392,  // "Kalvero 200 KM3D"
};
constexpr TextId kResetTitle[] = {
    218,  // "Reset"
};
// Help bodies, line by line.
constexpr TextId kHelpBodies[] = {
    313,  // "♰..."
    314,  // "Keine Heizung und keine..."
    315,  // "Heizung und Warmwasser..."
    316,  // "Nach den eingestellten\nZeitprogrammen"
    317,  // "Einstellungen für ..."
    318,  // "Abfrage von aktuellen ..."
    319,  // "Warmwasser und Zirkulation..."
    320,  // "Vorübergehend Heizen mit..."
    321,  // "Einstellung der gewünschten..."
    322,  // "Einstellung der gewünschten..."
    323,  // "Anzeige der Solarenergie..."
    324,  // "Heizung in Sparmodus \nschalten."
    325,  // "Einstellung der gewünschten..."
    326,  // "Für den Schornsteinfeger zur..."
    327,  // "Einstellung der gewünschten..."
    328,  // "Schaltzeiten einstellen...."
    329,  // "An allen Wochentagen..."
    330,  // "Von Montag bis Freitag..."
    331,  // "Samstag und Sonntag..."
    332,  // "Schaltzeiten für diesen Tag\nwählen."
    333,  // "Zeitprogramm besteht aus ..."
    334,  // "Bei Abwesenheit ..."
    335,  // "Das Ferienprogramm startet..."
    336,  // "Das Ferienprogramm endet..."
    337,  // "In Abhängigkeit von ..."
    338,  // "In der kalten Jahreszeit..."
    339,  // "In der kalten Jahres- und..."
    340,  // "Einstellen der gewünschten..."
    342,  // "Freigabezeiten für die..."
    343,  // "Warmwasserbereitung..."
    344,  // "Freigabezeiten für die..."
    345,  // "Schaltzeiten einstellen...."
    346,  // "Zirkulation zu den..."
    347,  // "Schaltzeiten für die..."
    348,  // "Abfrage von Anlagendaten..."
    349,  // "Zählerstände und Bilanzen..."
    350,  // "Aktuelle Uhrzeit und Datum,..."
    351,  // "Aktuelle Uhrzeit und..."
    352,  // "Sprache einstellen"
    353,  // "Displaykontrast einstellen."
    354,  // "Anpassung des Displays..."
    355,  // "Einstellung der Beleuchtung..."
    356,  // "Einstellung der Helligkeit..."
    357,  // "Einstellen der..."
    358,  // "Bezeichnung der ..."
    359,  // "Alle für einen Heizkreis..."
    360,  // "Wartung wurde quittiert,..."
    361,  // "Wartung des Heizkessels...."
    362,  // "Der vom Heizungsfachbetrieb..."
    363,  // "Alarm für die Wartung wird..."
    364,  // "Der Zähler für die..."
    365,  // "Wartung des Heizkessels...."
    366,  // "Anstehende,nicht behobene..."
    367,  // "Mit < OK > Alarm quittieren...."
    368,  // "Alarm für die Störung wird..."
    369,  // "Störung wurde nicht..."
    370,  // "Reset< R > drücken. Kessel..."
    371,  // "Bei zu kalten oder zu warmen..."
    372,  // "Der Brenner ist gesperrt...."
    373,  // "Heizungsanlage bleibt in..."
    374,  // "Heizungsanlage bleibt in..."
    375,  // "Solarregelung. Keine..."
    376,  // "Niedriger Wasserdruck...."
    377,  // "Max. Wasserdruck..."
    378,  // "Pumpe im Heizkessel ist\nblockiert."
    379,  // "Störung Fernbedienung..."
    380,  // "Fernüberwachung und..."
    381,  // "Externe Erweiterung H1 / H2..."
    382,  // "Kommunikationsunterbre-..."
    383,  // "Ausfall eines Teilnehmers"
    384,  // "Brenner. Keine Heizung und..."
    385,  // "Störung an der Regelung...."
    386,  // "Abfrage der Störungsursache..."
    387,  // "Solarregelung...."
    388,  // "Der Brenner wird auf..."
    389,  // "Nach spätestens 25 min wird..."
    390,  // "Für diesen Dialog ist keine..."
    391,  // "Siehe technische Unterlagen..."
};
// Holiday program: labels beside a date, the weekdays of the date list,
// "Datum" beside the date field of the date dialogs.
constexpr TextId kHolidayDateLabels[] = {
    8,    // "Abreisetag"
    220,  // "Rückreisetag"
};
constexpr TextId kWeekdays[] = {
    177,  // "Montag"
    68,   // "Dienstag"
    173,  // "Mittwoch"
    72,   // "Donnerstag"
    101,  // "Freitag"
    224,  // "Samstag"
    248,  // "Sonntag"
};
constexpr TextId kDateFieldLabels[] = {
    65,  // "Datum"
};
// The answers of yes/no queries, big in their box; the state of a mode and
// the refusal of economy mode, big across the content.
constexpr TextId kAnswers[] = {
    141,  // "Ja"
    184,  // "Nein"
};
constexpr TextId kModeStates[] = {
    76,  // "Ein"
    24,  // "Aus"
};
constexpr TextId kRefusals[] = {
    187,  // "Nicht einstellbar"
};
// Time programs: day-group lists, the Automatik choice, the phase screens.
constexpr TextId kTimeProgramMarkedLines[] = {
    179,  // "Montag-Sonntag"
    178,  // "Montag-Freitag"
    225,  // "Samstag-Sonntag"
    30,   // "Automatik"
    134,  // "Individuell"
};
constexpr TextId kTimeProgramDayLines[] = {
    177,  // "Montag"
    68,   // "Dienstag"
    173,  // "Mittwoch"
    72,   // "Donnerstag"
    101,  // "Freitag"
    224,  // "Samstag"
    248,  // "Sonntag"
};
constexpr TextId kTimeProgramListTitles[] = {
    305,  // "Zeitprogramm Heizung"
    302,  // "Zeitprogr.Warmwasser"
    303,  // "Zeitprogr.Zirkulation"
};
constexpr TextId kTimeProgramChoiceTitles[] = {
    302,  // "Zeitprogr.Warmwasser"
    303,  // "Zeitprogr.Zirkulation"
};
constexpr TextId kPhaseTitles[] = {
    126,  // "Heizung"
    285,  // "Warmwasser"
    308,  // "Zirkulation"
};
constexpr TextId kDayGroupShortNames[] = {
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
constexpr TextId kPhaseStates[] = {
    191,  // "Normal"
    76,   // "Ein"
    0,    // "---"
};
constexpr TextId kNoTime[] = {
    2,  // "--:--"
};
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
constexpr TextId kSettingsLines[] = {
    273,  // "Uhrzeit / Datum"
    154,  // "Kontrast"
    128,  // "Helligkeit"
    268,  // "Temperatureinheit"
    119,  // "Heizkreisbeschriftung"
    111,  // "Grundeinstellung"
    32,   // "Bedienung"
    70,   // "Displayschoner"
};
constexpr TextId kLanguageLine[] = {
    255,  // "Sprache"
};
constexpr TextId kTimeLine[] = {
    272,  // "Uhrzeit"
};
constexpr TextId kDateLine[] = {
    65,  // "Datum"
};
constexpr TextId kLanguageNames[] = {
    394,  // "Deutsch"
};
constexpr TextId kUnitLines[] = {
    109,  // "Grad Celsius"
    110,  // "Grad Fahrenheit"
};
constexpr TextId kBarSubtitles[] = {
    32,  // "Bedienung"
    70,  // "Displayschoner"
};
constexpr TextId kCurveLines[] = {
    183,  // "Neigung"
    190,  // "Niveau"
};
constexpr TextId kCircuitSettingsTitles[] = {
    115,  // "Heizkennlinie"
    111,  // "Grundeinstellung"
};
constexpr TextId kBasicSettingQuestion[] = {
    111,  // "Grundeinstellung"
};
// Fault and maintenance messages: dialog titles, the message texts (the
// normal font is their fallback when a word is too wide for the big one),
// questions, the rows of the fault lists (slot number left, code right) and
// of the maintenance data (value and unit right).
constexpr TextId kMessageTitles[] = {
    94,   // "Fehlerhistorie"
    230,  // "Service-Message"
};
constexpr TextId kMessageTexts[] = {
    98,   // "Feuerungsautomat\nverriegelt"
    143,  // "Kalibration aktiv"
    196,  // "Parametr.Feuerungsaut.aktiv"
    36,   // "Befüllung"
    81,   // "Entlüftung"
    274,  // "Uhrzeit und Datum\neinstellen"
    33,   // "Bedienung gesperrt"
    146,  // "Keine Störung"
    157,  // "Liste gelöscht"
    159,  // "LON-Modul"
};
constexpr TextId kMessageQuestions[] = {
    206,  // "Quittieren?"
    312,  // "Zurücksetzen?"
    161,  // "Löschen?"
};
constexpr TextId kServiceQuestions[] = {
    228,  // "Service beenden?"
};
constexpr TextId kAssistantSteps[] = {
    256,  // "Sprache einstellen"
    274,  // "Uhrzeit und Datum\neinstellen"
    133,  // "Inbetriebnahme\nbeendet"
};
constexpr TextId kFaultSources[] = {
    259,  // "Störung"
    291,  // "Wartung"
    50,   // "Brenner"
    267,  // "Temperaturbegrenzer"
    232,  // "Sicherheitskette"
    26,   // "Außensensor"
    279,  // "Vorlaufsensor"
    149,  // "Kesselsensor"
    252,  // "Speichersensor"
    6,    // "Abgassensor"
    208,  // "Raumsensor"
    260,  // "Störung Teilnehm."
    266,  // "Teilnehmer-Nr."
    27,   // "Auslaufsensor"
    151,  // "Kollektorsensor"
    236,  // "Solar WW Sensor"
    97,   // "Feuerungsautomat"
    96,   // "Fernbedienung"
    107,  // "Gem.Vorlaufsensor"
    242,  // "Solarregelung"
    170,  // "Mischermodul"
    31,   // "Bedienteil"
    153,  // "Kommunikation"
    63,   // "Codierstecker"
};
constexpr TextId kMaintenanceRows[] = {
    50,   // "Brenner"
    301,  // "Zeitintervall"
};
constexpr TextId kHistoryChoices[] = {
    22,   // "Anzeigen?"
    161,  // "Löschen?"
};
constexpr uint8_t kFaultRowRoom = 50;  // "10 " before the name, "FF" right
constexpr uint8_t kMaintenanceValueRoom = 90;
// Coding levels: the group menus' titles and lines, the group titles with
// the level ("Cod.1") at the right, the descriptions of coding level 1
// and the question of the basic-setting query.
constexpr TextId kCodingTitles[] = {
    61,  // "Codierebene 1"
    62,  // "Codierebene 2"
    59,  // "Cod.1"
    60,  // "Cod.2"
};
constexpr TextId kCodingGroupLines[] = {
    15,   // "Allgemein"
    147,  // "Kessel"
    285,  // "Warmwasser"
    235,  // "Solar"
    111,  // "Grundeinstellung"
};
constexpr TextId kCodingGroupTitles[] = {
    15,   // "Allgemein"
    147,  // "Kessel"
    285,  // "Warmwasser"
    235,  // "Solar"
    116,  // "Heizkreis 1"
    117,  // "Heizkreis 2"
    111,  // "Grundeinstellung"
};
constexpr TextId kCodingDescriptions[] = {
    77,   // "Ein-/Mehrkesselanlage"
    148,  // "Kesselnummer"
    292,  // "Wartung Brenner\nBetriebsstunden in 100"
    294,  // "Wartung Zeitintervall\nin Monaten"
    258,  // "Status Wartung"
    37,   // "Befüllung/Entlüftung"
    90,   // "Extern Sperren auf Pumpen"
    89,   // "Extern Anfordern auf Pumpen"
    288,  // "Warmwasser-Solltemp...."
    100,  // "Freigabe Zirkulationspumpe"
    21,   // "Anlagenschema"
    102,  // "Funktion interne\nUmwälzpumpe"
    266,  // "Teilnehmer-Nr."
    78,   // "Einfamilien-/\nMehrfamilienhaus"
    34,   // "Bedienung sperren"
    88,   // "Ext.Betriebsprogramm-..."
    280,  // "Vorlauf-Solltemperatur..."
    290,  // "Warmwasser-Vorrang"
    246,  // "Sommersparfunktion\nAußentemperatur"
    245,  // "Sommersparfunktion\nAbsolut"
    171,  // "Mischersparfunktion"
    204,  // "Pumpenstillstandszeit..."
    298,  // "Witterungsgeführt/\nRaumaufschaltung"
    247,  // "Sommersparfunktion\nRaumtemperatur"
    278,  // "Vorlauftemperatur-\nMinimalbegrenzung"
    277,  // "Vorlauftemperatur-\nMaximalbegrenzung"
    42,   // "Betriebsprogramm-\nUmschaltung"
    165,  // "Max. Pumpendrehzahl\nim Normalbetrieb"
    168,  // "Min. Pumpendrehzahl"
    85,   // "Estrichfunktion"
    198,  // "Partybetrieb\nZeitbegrenzung"
    203,  // "Pumpenschaltung\nbei \"Nur Warmwasser\""
    202,  // "Pumpenschaltung\nbei \"Abschaltbetrieb\""
    39,   // "Beginn Temperaturanhebung"
    80,   // "Ende Temperaturanhebung"
    84,   // "Erhöhung Vorlauf-\nSolltemperatur"
    300,  // "Zeitdauer Erhöhung..."
    251,  // "Speicher-\nMaximaltemperatur"
    257,  // "Stagnationszeit Reduzierung"
    185,  // "Nennvolumenstrom\nKollektorkreis"
};
constexpr TextId kCodingQuestions[] = {
    12,  // "Aktivieren?"
};
// Actuator test: the actuators switched on and their "Ein", valve and
// mixer with their positions; flue gas check: the question, its answers and
// the boiler temperature row.
constexpr TextId kActuatorOnLabels[] = {
    112,  // "Grundlast"
    52,   // "Brenner 1.Stufe"
    276,  // "Volllast"
    51,   // "Brenner 1.+2.Stufe"
    136,  // "Interne Pumpe"
    125,  // "Heizpumpe M2"
    25,   // "Ausgang Intern"
    124,  // "Heizpumpe A1"
    250,  // "Speicherladepumpe"
    309,  // "Zirkulationspumpe"
    223,  // "Sammelstörung"
    238,  // "Solarpumpe"
    240,  // "Solarpumpe Min."
    239,  // "Solarpumpe Max."
};
constexpr TextId kActuatorPositionLabels[] = {
    275,  // "Ventil"
    169,  // "Mischer"
};
constexpr TextId kActuatorPositions[] = {
    126,  // "Heizung"
    172,  // "Mitte"
    253,  // "Speicher"
    23,   // "Auf"
    310,  // "Zu"
};
constexpr TextId kActuatorStates[] = {
    76,   // "Ein"
    126,  // "Heizung"
    172,  // "Mitte"
    253,  // "Speicher"
    23,   // "Auf"
    310,  // "Zu"
};
constexpr TextId kActuatorLabels[] = {
    112,  // "Grundlast"
    52,   // "Brenner 1.Stufe"
    276,  // "Volllast"
    51,   // "Brenner 1.+2.Stufe"
    136,  // "Interne Pumpe"
    275,  // "Ventil"
    125,  // "Heizpumpe M2"
    169,  // "Mischer"
    25,   // "Ausgang Intern"
    124,  // "Heizpumpe A1"
    250,  // "Speicherladepumpe"
    309,  // "Zirkulationspumpe"
    223,  // "Sammelstörung"
    238,  // "Solarpumpe"
    240,  // "Solarpumpe Min."
    239,  // "Solarpumpe Max."
};
constexpr GUI_Rect kActuatorOnRect{239 - kActuatorOnRoom, 0, 238, 23};
constexpr GUI_Rect kActuatorPositionRect{239 - kActuatorPositionRoom, 0, 238, 23};
constexpr TextId kFlueGasQuestion[] = {
    5,  // "Abgasprüfung"
};
constexpr TextId kFlueGasRow[] = {
    150,  // "Kesseltemperatur"
};
template <std::size_t N>
constexpr uint8_t countOf(const TextId (&)[N]) {
  return static_cast<uint8_t>(N);
}

}  // namespace

const TextFitArea kTextFitAreas[] = {
    {"hint line", kHintRect, 0, FitFont::Normal, kMenuHintTexts, kHintNone, false},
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
    {"solar chart weekday", kSolarWeekdayRect, 0, FitFont::Normal, kShortWeekdayTexts,
     countOf(kShortWeekdayTexts), false},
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
