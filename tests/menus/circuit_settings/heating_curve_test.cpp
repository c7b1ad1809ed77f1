#include "menus/circuit_settings/heating_curve.h"

#include <gtest/gtest.h>

namespace {

struct CurveCase {
  double outside;
  double room;
  uint8_t slope;
  int level;
  double flow;
};

// Worked by hand from the formula; the last rows hit the limits.
constexpr CurveCase kCases[] = {
    {20, 20, 14, 0, 20},                                // outside = room: room + level
    {20, 20, 14, 5, 25},                                // the level shifts by whole kelvins
    {21, 21, 35, -13, 8},                               // the steepest curve passes room + level too
    {0, 20, 14, 0, 51.1881},                            // d = -20: 20 + 1.4 * 20 * (1.4347 - 0.42 + 0.0992)
    {0, 20, 15, 0, 53.4158},                            // a steeper slope gives a higher flow
    {-10, 20, 10, 0, 50.8343}, {-30, 20, 35, 40, 100},  // limited to 100 °C
    {40, 20, 35, -13, 0},                               // limited to 0 °C
};

TEST(HeatingCurve, FlowTemperatureByTheFormulaWithinItsLimits) {
  for (const CurveCase& c : kCases) {
    EXPECT_NEAR(HKL_FlowTemperature(c.outside, c.room, c.slope, c.level), c.flow, 0.001)
        << "outside " << c.outside << ", room " << c.room << ", slope " << int{c.slope} << ", level "
        << c.level;
  }
}

TEST(HeatingCurve, NeverLeavesZeroToHundredDegrees) {
  for (int slope = kSlopeMinimum; slope <= kSlopeMaximum; ++slope)
    for (int level = kLevelMinimum; level <= kLevelMaximum; ++level)
      for (int outside = -30; outside <= 20; ++outside) {
        const double flow = HKL_FlowTemperature(outside, 20, static_cast<uint8_t>(slope), level);
        ASSERT_GE(flow, 0);
        ASSERT_LE(flow, 100);
      }
}

}  // namespace
