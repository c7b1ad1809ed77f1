/*
 * Keeps one buffer of switching times for the selected day group and lets the time-program screens
 * load, edit, compare and store it. df::DayGroup, df::TimeProgram and the current circuit are read
 * on every load and store, so the group must be selected, by menu line or by weekday, before
 * Schaltuhr_LoadGroup. Loading also copies the buffer to its backup, which Schaltuhr_PhaseChanged
 * compares against. Edits go through the SR_ rules and redraw their phase when a time changed.
 * Storing sends each phase and writes it into the data store.
 */
#include "menus/time_programs/schaltuhr.h"

#include <cstdio>
#include <cstring>

#include "data/data_fields.h"
#include "data/dis_time_program.h"
#include "menus/time_programs/schaltuhr_redraw.h"

namespace {

constexpr uint8_t kEdgeOn = 0;
constexpr uint8_t kEdgeOff = 1;
constexpr uint8_t kFirstSingleDayLine = 3;
constexpr uint8_t kLineGroups[kFirstSingleDayLine] = {kDayGroupWeek, kDayGroupWorkdays, kDayGroupWeekend};

SwitchingEdit Edit;

// Circuit 2 maps to index 1, and any other circuit to 0.
uint8_t circuitIndex() {
  const uint8_t circuit = DAT_GetCurrentCircuit();
  return static_cast<uint8_t>(circuit == 2 ? 1 : 0);
}
uint8_t program() { return static_cast<uint8_t>(DAT_Get(df::TimeProgram)); }
uint8_t group() { return static_cast<uint8_t>(DAT_Get(df::DayGroup)); }

bool redrawWhen(bool changed, uint8_t phase) {
  if (changed) SU_RedrawPhase(phase);
  return changed;
}

}  // namespace

void Schaltuhr_SelectGroup(uint8_t line) {
  const uint8_t g = line < kFirstSingleDayLine ? kLineGroups[line]
                    : line < kDayGroupLines    ? static_cast<uint8_t>(line - kFirstSingleDayLine + 1)
                                               : kDayGroupWeek;
  DAT_Set(df::DayGroup, g);
}

uint8_t Schaltuhr_GroupLine() {
  const uint8_t g = group();
  if (g >= 1 && g <= kDays) return static_cast<uint8_t>(g - 1 + kFirstSingleDayLine);
  if (g == kDayGroupWorkdays) return 1;
  if (g == kDayGroupWeekend) return 2;
  return 0;
}

void Schaltuhr_LoadGroup() {
  for (uint8_t k = 0; k < kPhases; ++k) {
    Edit.day.on[k] = DAT_GetGroupTime(group(), circuitIndex(), program(), k, kEdgeOn);
    Edit.day.off[k] = DAT_GetGroupTime(group(), circuitIndex(), program(), k, kEdgeOff);
  }
  Edit.backup = Edit.day;
}

void Schaltuhr_StoreGroup() {
  for (uint8_t k = 0; k < kPhases; ++k) {
    DIS_SendSwitchingTime(kEdgeOn, k, group(), program(), Edit.day.on[k]);
    DIS_SendSwitchingTime(kEdgeOff, k, group(), program(), Edit.day.off[k]);
    DAT_SetGroupTime(group(), circuitIndex(), program(), k, kEdgeOn, Edit.day.on[k]);
    DAT_SetGroupTime(group(), circuitIndex(), program(), k, kEdgeOff, Edit.day.off[k]);
  }
}

void Schaltuhr_Backup() { Edit.backup = Edit.day; }
void Schaltuhr_Restore() { Edit.day = Edit.backup; }

bool Schaltuhr_PhaseChanged(uint8_t phase) {
  if (phase >= kPhases) return false;
  return Edit.day.on[phase] != Edit.backup.on[phase] || Edit.day.off[phase] != Edit.backup.off[phase];
}

bool Schaltuhr_IncOn(uint8_t phase) { return redrawWhen(SR_IncOn(&Edit, phase), phase); }
bool Schaltuhr_DecOn(uint8_t phase) { return redrawWhen(SR_DecOn(&Edit, phase), phase); }
bool Schaltuhr_IncOff(uint8_t phase) { return redrawWhen(SR_IncOff(&Edit, phase), phase); }
bool Schaltuhr_DecOff(uint8_t phase) { return redrawWhen(SR_DecOff(&Edit, phase), phase); }

void Schaltuhr_NewPhaseDefaults(uint8_t phase, uint8_t on, uint8_t off) {
  SR_NewPhaseDefaults(&Edit, phase, on, off);
}

bool Schaltuhr_GroupUniform(uint8_t circuit, uint8_t g) {
  if (g >= 1 && g <= kDays) return false;
  if (circuit != 1 && circuit != 2) return false;
  return DAT_GroupIsUniform(g, static_cast<uint8_t>(circuit - 1), program());
}

// Out-of-range weekdays count as day 1. The week group wins when uniform, then Monday..Friday for
// days 1..5, then the weekend for days 6 and up. A Saturday with a mixed week but a uniform
// weekend selects kDayGroupWeekend.
uint8_t Schaltuhr_GroupOfDay(uint8_t circuit, uint8_t weekday) {
  uint8_t g = weekday >= 1 && weekday <= kDays ? weekday : 1;
  if (Schaltuhr_GroupUniform(circuit, kDayGroupWeek)) {
    g = kDayGroupWeek;
  } else if (g <= 5 && Schaltuhr_GroupUniform(circuit, kDayGroupWorkdays)) {
    g = kDayGroupWorkdays;
  } else if (g >= 6 && Schaltuhr_GroupUniform(circuit, kDayGroupWeekend)) {
    g = kDayGroupWeekend;
  }
  DAT_Set(df::DayGroup, g);
  return g;
}

const SwitchingEdit& Schaltuhr_Edit() { return Edit; }

void Schaltuhr_FormatTime(uint8_t time, char* out, int size) {
  if (time > kLastOffTime) {
    TXT_GetText(2, out, static_cast<uint16_t>(size));
    return;
  }
  // time counts 10-minute steps: 39 gives 39/6 = 6 hours and 39%6*10 = 30 minutes, "06:30".
  std::snprintf(out, static_cast<size_t>(size), "%02u:%02u", time / 6u, time % 6u * 10u);
}
