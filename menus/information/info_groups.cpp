#include "menus/information/info_groups.h"

#include <array>

#include "data/info_fields.h"

namespace {

constexpr uint8_t kHeating = 0, kHotWater = 1, kCirculation = 2;

constexpr InfoRow kProgramRows[] = {
    {.label = 41},
    {.value = Info_Of(InfoKind::Program)},
};
constexpr InfoRow kStatusRows[] = {
    {.label = 44},
    {.value = Info_Of(InfoKind::Status)},
};

// A time program: the day group that applies today, today's bar, the time.
using TimeProgramRows = std::array<InfoRow, 3>;
constexpr TimeProgramRows timeProgramRows(TextId first, uint8_t program) {
  return {{
      {.label = first, .value = Info_Program(InfoKind::DayGroup, program)},
      {.value = Info_Program(InfoKind::DayBar, program)},
      {.label = 272, .value = Info_Of(InfoKind::Time)},
  }};
}

constexpr TimeProgramRows kTimeProgramRows = timeProgramRows(304, kHeating);
constexpr TimeProgramRows kHotWaterAutomaticRows = timeProgramRows(30, kHotWater);
constexpr TimeProgramRows kHotWaterOwnRows = timeProgramRows(134, kHotWater);
constexpr TimeProgramRows kCirculationAutomaticRows = timeProgramRows(30, kCirculation);
constexpr TimeProgramRows kCirculationOwnRows = timeProgramRows(134, kCirculation);

constexpr InfoRow kHolidayRows[] = {
    {.label = 95},
    {.label = 8, .value = Info_Of(InfoKind::DateShort, df::RecordHolidayDeparture)},
    {.label = 220, .value = Info_Of(InfoKind::DateShort, df::RecordHolidayReturn)},
};

constexpr InfoRow kExtensionRows[] = {
    {.label = 86},
    {.label = 20, .value = Info_OnOff(df::ExternalRequest)},
    {.label = 254, .value = Info_OnOff(df::ExternalLock)},
    {.label = 87, .value = Info_Of(InfoKind::Percent, df::ExternalVoltagePercent)},
};

}  // namespace

const InfoGroup kGroupProgram{40, kProgramRows, Info_Count(kProgramRows)};
const InfoGroup kGroupStatus{43, kStatusRows, Info_Count(kStatusRows)};
const InfoGroup kGroupTimeProgram{304, kTimeProgramRows.data(), 3};
const InfoGroup kGroupHoliday{95, kHolidayRows, Info_Count(kHolidayRows)};
const InfoGroup kGroupExtension{86, kExtensionRows, Info_Count(kExtensionRows)};
const InfoGroup kGroupHotWaterAutomatic{302, kHotWaterAutomaticRows.data(), 3};
const InfoGroup kGroupHotWaterOwn{306, kHotWaterOwnRows.data(), 3};
const InfoGroup kGroupCirculationAutomatic{303, kCirculationAutomaticRows.data(), 3};
const InfoGroup kGroupCirculationOwn{307, kCirculationOwnRows.data(), 3};
