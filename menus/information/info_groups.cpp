/*
 * Defines the groups that list rows open: program, status, the time programs, holiday and
 * extension, each a fixed row array with its count. All time-program groups come from one
 * constexpr builder that takes a first label and a program index, so the heating, hot-water and
 * circulation variants differ only in those two values. The row arrays stay in the anonymous
 * namespace; other files see only the InfoGroup objects and reach them through a row's .group
 * pointer.
 */
#include "menus/information/info_groups.h"

#include <array>

#include "data/info_fields.h"

namespace {

// Program indexes handed to Info_Program; the day-group and day-bar rows of a time program read
// the program chosen here.
constexpr uint8_t kHeating = 0, kHotWater = 1, kCirculation = 2;

// Rows with only a label carry no value; the program itself comes from InfoKind::Program in the
// second row.
constexpr InfoRow kProgramRows[] = {
    {.label = 41},  // "Betriebsprogramm:"
    {.value = Info_Of(InfoKind::Program)},
};
constexpr InfoRow kStatusRows[] = {
    {.label = 44},  // "Betriebsstatus:"
    {.value = Info_Of(InfoKind::Status)},
};

// A time program: the day group that applies today, today's bar, the time.
using TimeProgramRows = std::array<InfoRow, 3>;
// Each returned array has exactly three rows, which is why the groups built on it give .count = 3
// instead of using Info_Count.
constexpr TimeProgramRows timeProgramRows(TextId first, uint8_t program) {
  return {{
      {.label = first, .value = Info_Program(InfoKind::DayGroup, program)},
      {.value = Info_Program(InfoKind::DayBar, program)},
      {.label = 272, .value = Info_Of(InfoKind::Time)},  // "Uhrzeit"
  }};
}

// The hot-water and circulation programs each come in an automatic and an own variant that differ
// only in the first label, 30 or 134.
constexpr TimeProgramRows kTimeProgramRows = timeProgramRows(304, kHeating);
constexpr TimeProgramRows kHotWaterAutomaticRows = timeProgramRows(30, kHotWater);
constexpr TimeProgramRows kHotWaterOwnRows = timeProgramRows(134, kHotWater);
constexpr TimeProgramRows kCirculationAutomaticRows = timeProgramRows(30, kCirculation);
constexpr TimeProgramRows kCirculationOwnRows = timeProgramRows(134, kCirculation);

constexpr InfoRow kHolidayRows[] = {
    {.label = 95},                                                                    // "Ferienprogramm"
    {.label = 8, .value = Info_Of(InfoKind::DateShort, df::RecordHolidayDeparture)},  // "Abreisetag"
    {.label = 220, .value = Info_Of(InfoKind::DateShort, df::RecordHolidayReturn)},   // "Rückreisetag"
};

constexpr InfoRow kExtensionRows[] = {
    {.label = 86},                                                                   // "Ext.Anschlusserweit."
    {.label = 20, .value = Info_OnOff(df::ExternalRequest)},                         // "Anfordern"
    {.label = 254, .value = Info_OnOff(df::ExternalLock)},                           // "Sperren"
    {.label = 87, .value = Info_Of(InfoKind::Percent, df::ExternalVoltagePercent)},  // "Ext.Aufschlt.0...10V"
};

}  // namespace

const InfoGroup kGroupProgram{
    .title = 40, .rows = kProgramRows, .count = Info_Count(kProgramRows)};  // "Betriebsprogramm"
const InfoGroup kGroupStatus{
    .title = 43, .rows = kStatusRows, .count = Info_Count(kStatusRows)};  // "Betriebsstatus"
const InfoGroup kGroupTimeProgram{
    .title = 304, .rows = kTimeProgramRows.data(), .count = 3};  // "Zeitprogramm"
const InfoGroup kGroupHoliday{
    .title = 95, .rows = kHolidayRows, .count = Info_Count(kHolidayRows)};  // "Ferienprogramm"
const InfoGroup kGroupExtension{
    .title = 86, .rows = kExtensionRows, .count = Info_Count(kExtensionRows)};  // "Ext.Anschlusserweit."
const InfoGroup kGroupHotWaterAutomatic{
    .title = 302, .rows = kHotWaterAutomaticRows.data(), .count = 3};  // "Zeitprogr.Warmwasser"
const InfoGroup kGroupHotWaterOwn{
    .title = 306, .rows = kHotWaterOwnRows.data(), .count = 3};  // "Zeitprogr.Warmwasser"
const InfoGroup kGroupCirculationAutomatic{
    .title = 303, .rows = kCirculationAutomaticRows.data(), .count = 3};  // "Zeitprogr.Zirkulation"
const InfoGroup kGroupCirculationOwn{
    .title = 307, .rows = kCirculationOwnRows.data(), .count = 3};  // "Zeitprogr.Zirkulation"
