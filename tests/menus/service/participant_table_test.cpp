// The rules by which the participant list is built from the controller's
// list updates: a number above 254, a pair already listed or a full table
// ends the build; anything else is appended.
#include "menus/service/participant_table.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Pair = std::pair<int, int>;  // number, index

struct Outcome {
  int appended;  // updates taken before the build ended
  bool ended;    // the last update ended the build
};

Outcome feed(const std::vector<Pair>& updates) {
  PT_Clear();
  Outcome out{0, false};
  for (const auto& [number, index] : updates) {
    if (PT_Add(static_cast<uint8_t>(number), static_cast<uint8_t>(index)) == ListUpdate::BuildEnds) {
      out.ended = true;
      break;
    }
    ++out.appended;
  }
  return out;
}

std::vector<Pair> distinct(int n) {
  std::vector<Pair> pairs;
  for (int i = 0; i < n; ++i) pairs.emplace_back(i + 1, i);
  return pairs;
}

TEST(ParticipantTable, BuildRules) {
  std::vector<Pair> full = distinct(33);
  full.emplace_back(200, 33);
  const struct {
    const char* what;
    std::vector<Pair> updates;
    Outcome expected;
  } cases[] = {
      {"the end of the list at once", {{255, 0}}, {0, true}},
      {"three, then the end", {{2, 0}, {10, 1}, {11, 2}, {255, 3}}, {3, true}},
      {"254 is still a participant", {{254, 0}, {255, 1}}, {1, true}},
      {"the same pair again", {{2, 0}, {10, 1}, {10, 1}}, {2, true}},
      {"same number at another index", {{2, 0}, {2, 1}}, {2, false}},
      {"same index with another number", {{2, 0}, {3, 0}}, {2, false}},
      {"participant 0", {{0, 0}, {0, 0}}, {1, true}},
      {"33 fill the table, the 34th ends it", full, {33, true}},
  };
  for (const auto& c : cases) {
    const Outcome got = feed(c.updates);
    EXPECT_EQ(got.appended, c.expected.appended) << c.what;
    EXPECT_EQ(got.ended, c.expected.ended) << c.what;
    EXPECT_EQ(PT_Count(), c.expected.appended) << c.what;
  }
}

TEST(ParticipantTable, KeepsPairsAndResultsInOrderAndShowsAtMost32Rows) {
  feed(distinct(33));
  EXPECT_EQ(PT_Count(), 33);
  EXPECT_EQ(PT_Rows(), 32);
  EXPECT_EQ(PT_Number(32), 33);
  EXPECT_EQ(PT_Index(32), 32);
  PT_SetResult(1, CheckResult::NotOk);
  PT_SetResult(40, CheckResult::Ok);  // no such slot: nothing happens
  EXPECT_EQ(PT_Result(0), CheckResult::Unchecked);
  EXPECT_EQ(PT_Result(1), CheckResult::NotOk);

  // A new build starts from an empty table, results forgotten.
  feed({{7, 0}});
  EXPECT_EQ(PT_Rows(), 1);
  EXPECT_EQ(PT_Result(1), CheckResult::Unchecked);
  EXPECT_EQ(PT_Number(0), 7);
}

}  // namespace
