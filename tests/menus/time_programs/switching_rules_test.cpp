// The editing rules of the switching phases and the day groups that apply
// to a weekday.
#include "menus/time_programs/switching_rules.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "data/data_fields.h"
#include "data/data_image.h"
#include "data/dis_time_program.h"
#include "menus/time_programs/schaltuhr.h"
#include "tests/support/test_host.h"

namespace {

// Marker for an unused switching time; a phase with either time set to it counts as empty.
constexpr uint8_t E = kTimeEmpty;

// Test names from the cases' descriptions.
template <typename Case>
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
  // Builds the test's name from its description, turning every character that is not a letter or a
  // digit into '_', because gtest accepts only such characters in parameter names.
  std::string name;
  for (const char* p = info.param.what; *p != 0; ++p)
    name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return name;
}

enum class Op { IncOn, DecOn, IncOff, DecOff };

// Dispatches one key step to the matching rule so the case tables can name the step as data; the
// final return covers values outside the enum.
bool apply(Op op, SwitchingEdit* edit, uint8_t phase) {
  switch (op) {
    case Op::IncOn:
      return SR_IncOn(edit, phase);
    case Op::DecOn:
      return SR_DecOn(edit, phase);
    case Op::IncOff:
      return SR_IncOff(edit, phase);
    case Op::DecOff:
      return SR_DecOff(edit, phase);
  }
  return false;
}

// Times count 10-minute steps from midnight: 36 is 06:00, 132 is 22:00, 143 is 23:50, 144 is
// 24:00.
struct StepCase {
  const char* what;
  uint8_t on, off;          // phase 1 before
  uint8_t pairOn, pairOff;  // remembered pair before
  Op op;
  bool changed;
  uint8_t onAfter, offAfter;  // phase 1 after
  uint8_t pairOnAfter, pairOffAfter;
};

// Raising 131 onto 132 gives 132-133, so the switch-off time stays after the switch-on time; a
// removed phase leaves its last times in the remembered pair, e.g. 36-37 after lowering 37 onto
// 36.
const StepCase kSteps[] = {
    {"Up on an empty phase takes the remembered pair", E, E, 36, 132, Op::IncOn, true, 36, 132, 36, 132},
    {"Up on the switch-off time of an empty phase too", E, E, 49, 101, Op::IncOff, true, 49, 101, 49, 101},
    {"Down on an empty switch-on time does nothing", E, E, 36, 132, Op::DecOn, false, E, E, 36, 132},
    {"Down on an empty switch-off time does nothing", E, E, 36, 132, Op::DecOff, false, E, E, 36, 132},
    {"a phase with one time only counts as empty", 40, E, 36, 132, Op::IncOn, true, 36, 132, 36, 132},
    {"raising the switch-on time onto the switch-off time pushes it", 131, 132, 0, 0, Op::IncOn, true, 132,
     133, 0, 0},
    {"the switch-on time stops at 23:50", 143, 144, 0, 0, Op::IncOn, false, 143, 144, 0, 0},
    {"the switch-off time stops at 24:00", 36, 144, 0, 0, Op::IncOff, false, 36, 144, 0, 0},
    {"lowering the switch-on time below 00:00 removes the phase", 0, 132, 36, 132, Op::DecOn, true, E, E, 0,
     132},
    {"lowering the switch-off time onto the switch-on time removes the phase", 36, 37, 0, 0, Op::DecOff, true,
     E, E, 36, 37},
    {"a switch-off time below 00:20 removes the phase", 0, 1, 0, 0, Op::DecOff, true, E, E, 0, 1},
    {"otherwise the switch-off time goes down by 10 minutes", 36, 38, 0, 0, Op::DecOff, true, 36, 37, 0, 0},
    // Phases the controller sent outside the rules: the first step clamps, then steps.
    {"a phase starting at 24:00 starts at 23:50 on Up", 144, 144, 0, 0, Op::IncOn, true, 143, 144, 0, 0},
    {"a phase ending before it starts ends after it on Up", 132, 36, 0, 0, Op::IncOff, true, 132, 134, 0, 0},
    {"a phase ending before it starts keeps its start on Down", 132, 36, 0, 0, Op::DecOn, true, 131, 133, 0,
     0},
    {"a phase ending before it starts goes on Down of its end", 132, 36, 0, 0, Op::DecOff, true, E, E, 132,
     133},
};

class SwitchingSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(SwitchingSteps, ChangeOnePhaseWithinItsLimits) {
  const StepCase& c = GetParam();
  // Zero-initialising is not enough, since 0 is the valid time 00:00; every phase is then marked
  // empty by the loop below.
  SwitchingEdit edit{};
  for (uint8_t k = 0; k < kPhases; ++k) edit.day.on[k] = edit.day.off[k] = E;
  edit.day.on[0] = c.on;
  edit.day.off[0] = c.off;
  edit.defaultOn = c.pairOn;
  edit.defaultOff = c.pairOff;
  // Only phase 0 is stepped; the result says whether the rule changed anything.
  EXPECT_EQ(apply(c.op, &edit, 0), c.changed);
  EXPECT_EQ(edit.day.on[0], c.onAfter);
  EXPECT_EQ(edit.day.off[0], c.offAfter);
  EXPECT_EQ(edit.defaultOn, c.pairOnAfter);
  EXPECT_EQ(edit.defaultOff, c.pairOffAfter);
  // Phase 1 was empty before the step and must stay so: a step on one phase leaves the others
  // alone.
  EXPECT_EQ(edit.day.on[1], E) << "the other phases stay";
}

INSTANTIATE_TEST_SUITE_P(Rules, SwitchingSteps, ::testing::ValuesIn(kSteps), caseName<StepCase>);

// The day is written as its switch-on times and then its switch-off times, so phase 0 runs 36 to
// 37.
TEST(SwitchingSteps, ARemovedPhaseComesBackWithItsTimes) {
  SwitchingEdit edit{};
  edit.day = {{36, E, E, E}, {37, E, E, E}};
  // Lowering 37 onto 36 removes the phase and remembers 36-37, so the Up that follows brings those
  // exact times back.
  EXPECT_TRUE(SR_DecOff(&edit, 0));
  EXPECT_FALSE(SR_InUse(edit.day, 0));
  EXPECT_TRUE(SR_IncOff(&edit, 0));
  EXPECT_EQ(edit.day.on[0], 36);
  EXPECT_EQ(edit.day.off[0], 37);
}

struct DefaultsCase {
  const char* what;
  SwitchingDay day;
  uint8_t phase;
  uint8_t on, off;
};

// Between phase 0 (36-48) and phase 2 (102-132), phase 1 gets 49-101, one step after the end of
// one and one step before the start of the next; with no such gap the proposal is 06:00 to 22:00.
const DefaultsCase kDefaults[] = {
    {"an empty day proposes 06:00 to 22:00", {{E, E, E, E}, {E, E, E, E}}, 0, 36, 132},
    {"between two phases: from the end of one to the start of the next",
     {{36, E, 102, E}, {48, E, 132, E}},
     1,
     49,
     101},
    {"after the last phase: until 24:00", {{36, E, E, E}, {132, E, E, E}}, 1, 133, 144},
    {"before the first phase: from 00:00", {{E, 36, E, E}, {E, 132, E, E}}, 0, 0, 35},
    {"no room between the neighbours: 06:00 to 22:00", {{36, E, 49, E}, {48, E, 60, E}}, 1, 36, 132},
    {"a phase ending at 23:50 or later gives no start", {{36, E, E, E}, {143, E, E, E}}, 1, 36, 132},
};

class NewPhase : public ::testing::TestWithParam<DefaultsCase> {};

TEST_P(NewPhase, ProposesTheGapBetweenItsNeighbours) {
  const DefaultsCase& c = GetParam();
  SwitchingEdit edit{};
  edit.day = c.day;
  // Neither case table puts 36 or 132 anywhere the gap rules would give them, so the 06:00 to
  // 22:00 expectations come from these two arguments.
  SR_NewPhaseDefaults(&edit, c.phase, kNewPhaseOn, kNewPhaseOff);
  EXPECT_EQ(edit.defaultOn, c.on);
  EXPECT_EQ(edit.defaultOff, c.off);
}

INSTANTIATE_TEST_SUITE_P(Rules, NewPhase, ::testing::ValuesIn(kDefaults), caseName<DefaultsCase>);

// A time becomes hours * 8 plus tens of minutes: 39 steps are 6 h and 3 tens, so 51; 144 gives
// 192, and any step above 144 gives 255.
TEST(SwitchingTimeTelegram, CarriesHoursAndTensOfMinutes) {
  EXPECT_EQ(DIS_TimeCode(0), 0);
  EXPECT_EQ(DIS_TimeCode(39), 6 * 8 + 3);  // 06:30
  EXPECT_EQ(DIS_TimeCode(144), 24 * 8);
  EXPECT_EQ(DIS_TimeCode(145), 255);
  EXPECT_EQ(DIS_TimeCode(255), 255);
  EXPECT_EQ(DIS_GroupCode(kDayGroupWeek), 0);
  EXPECT_EQ(DIS_GroupCode(kDayGroupWorkdays), 0x15);
  // Week, workdays and weekend each have a code of their own, while a single day (3) passes
  // through unchanged.
  EXPECT_EQ(DIS_GroupCode(kDayGroupWeekend), 0x67);
  EXPECT_EQ(DIS_GroupCode(3), 3);
}

class GroupOfDay : public ::testing::Test {
 protected:
  GroupOfDay() {
    // A cold start with circuit 1 and the heating program selected, so every day starts with the
    // same switching times.
    DAT_Init(kStartCold);
    DAT_ChangeCircuit(1);
    DAT_Set(df::TimeProgram, kProgramHeating);
  }
  // Changes phase 0's switch-on time of one day so that day stops matching the others; days here
  // count from 0, with 6 as Sunday.
  static void setDay(uint8_t day, uint8_t on) { DAT_SetSwitchingTime(0, kProgramHeating, day, 0, 0, on); }
  TestHost test;
};

// Day 3 at first lies in a uniform week; once Sunday differs the workdays are the largest uniform
// group, and Sunday (7 here, 6 for setDay) stands alone.
TEST_F(GroupOfDay, IsTheLargestUniformGroupThatHoldsTheDay) {
  EXPECT_EQ(Schaltuhr_GroupOfDay(1, 3), kDayGroupWeek);
  setDay(6, 40);  // Sunday differs
  EXPECT_EQ(Schaltuhr_GroupOfDay(1, 3), kDayGroupWorkdays);
  EXPECT_EQ(Schaltuhr_GroupOfDay(1, 7), 7) << "Saturday and Sunday differ";
  // Schaltuhr_GroupOfDay also writes its result to df::DayGroup.
  EXPECT_EQ(DAT_Get(df::DayGroup), 7u) << "the result becomes the selected group";
  setDay(5, 40);
  EXPECT_EQ(Schaltuhr_GroupOfDay(1, 6), kDayGroupWeekend);
  setDay(2, 40);  // Wednesday differs as well
  EXPECT_EQ(Schaltuhr_GroupOfDay(1, 1), 1);
  // Only circuit 1 was changed, so day 1 of circuit 2 still lies in a uniform week.
  EXPECT_EQ(Schaltuhr_GroupOfDay(2, 1), kDayGroupWeek) << "circuit 2 is untouched";
}

TEST_F(GroupOfDay, SingleDaysAreNeverUniform) {
  // A one-day group gets false from Schaltuhr_GroupUniform even though it cannot differ from
  // itself, while the unchanged week gets true.
  for (uint8_t day = 1; day <= 7; ++day) EXPECT_FALSE(Schaltuhr_GroupUniform(1, day));
  EXPECT_TRUE(Schaltuhr_GroupUniform(1, kDayGroupWeek));
}

}  // namespace
