/*
 * Builds the five parameter bytes of switching-time command 214 and queues them through
 * DIS_QueueJob for the current circuit, as the weekday job of the group's first day.
 */
#include "data/dis_time_program.h"

#include "data/data_fields.h"
#include "data/dis_jobs.h"

namespace {

constexpr uint8_t kFirstWeekdayJob = 3;
constexpr uint8_t kStepsPerHour = 6;
constexpr uint8_t kLastTimeStep = 144;

}  // namespace

uint8_t DIS_GroupCode(uint8_t group) {
  // Single days pass unchanged. The workday and weekend selectors get their link codes, and any
  // other value becomes 0, the whole week.
  if (group >= 1 && group <= kDays) return group;
  if (group == kDayGroupWorkdays) return kGroupCodeWorkdays;
  if (group == kDayGroupWeekend) return kGroupCodeWeekend;
  return 0;
}

uint8_t DIS_TimeCode(uint8_t steps) {
  if (steps > kLastTimeStep) return kNoTime;
  // Whole hours go to the upper bits and tens of minutes to the low three. For example, 39 steps
  // give 39 / 6 = 6 and 39 % 6 = 3, so the code is 6 * 8 + 3 = 51. 144 steps (24:00) give 192.
  return static_cast<uint8_t>(steps / kStepsPerHour * 8 + steps % kStepsPerHour);
}

bool DIS_SendSwitchingTime(uint8_t edge, uint8_t phase, uint8_t group, uint8_t program, uint8_t time) {
  uint8_t params[kSwitchParamCount] = {};
  params[kSwitchParamEdge] = edge;
  params[kSwitchParamPhase] = phase;
  params[kSwitchParamGroup] = DIS_GroupCode(group);
  params[kSwitchParamProgram] = program;
  params[kSwitchParamTime] = DIS_TimeCode(time);
  const uint8_t job = static_cast<uint8_t>(kFirstWeekdayJob + DAT_GroupFirstDay(group));
  const auto circuit = static_cast<uint8_t>(DAT_Get(df::CurrentCircuit));
  return DIS_QueueJob(job, circuit, kCmdSwitchingTime, params, kSwitchParamCount);
}
