// Today's program as the information screens draw it: 9 pixels an hour,
// the running phase solid, the others as a checkerboard, the scale below.
#include <gtest/gtest.h>

#include "gui/core/gui.h"
#include "gui/core/lcd_frame_buffer.h"
#include "kernel/timer_task.h"
#include "menus/time_programs/schaltuhr.h"
#include "platform/host_services.h"
#include "sim/virtual_time_host.h"

namespace {

constexpr uint8_t E = kTimeEmpty;
constexpr int kY = 40;  // bar rows 56..63, line 64, ticks from 65, labels at 76

class DayBar : public ::testing::Test {
 protected:
  DayBar() {
    HOST_Install(&host);
    GUI_Startup();
    DTM_ProcessReset();  // the clock at 00:00
    GUI_ClearScreen();
    background = LCD_GetPixelIndex(0, 0);
  }
  bool set(int x, int y) const { return LCD_GetPixelIndex(x, y) != background; }

  VirtualTimeHost host{0};
  uint32_t background = 0;
};

TEST_F(DayBar, DrawsTheRunningPhaseSolidAndTheOthersAsACheckerboard) {
  // 00:00-01:00 runs now (x 10..19), 02:00-04:00 does not (x 28..46).
  const uint8_t phases[8] = {0, 6, 12, 24, E, E, E, E};
  Schaltuhr_DrawDayBar(kY, phases);
  for (int y = 56; y <= 63; ++y) {
    for (int x = 10; x <= 19; ++x) EXPECT_TRUE(set(x, y)) << x << "," << y;
    EXPECT_FALSE(set(20, y));
    EXPECT_EQ(set(28, y), y % 2 == 0) << "even rows start at the left edge, y " << y;
    EXPECT_EQ(set(29, y), y % 2 != 0) << "odd rows one pixel later, y " << y;
    EXPECT_EQ(set(46, y), y % 2 == 0);
    EXPECT_FALSE(set(48, y));
  }
  for (int x = 10; x <= 226; ++x) EXPECT_TRUE(set(x, 64)) << "the line under the bar, x " << x;
  EXPECT_TRUE(set(28, 72)) << "2 o'clock: long tick";
  EXPECT_FALSE(set(28, 73));
  EXPECT_TRUE(set(19, 68)) << "1 o'clock: short tick";
  EXPECT_FALSE(set(19, 69));
  EXPECT_TRUE(set(226, 72)) << "24 o'clock";
}

TEST_F(DayBar, PhasesOutOfTheirLimitsAreLeftOut) {
  const uint8_t phases[8] = {200, 210, 30, 20, 0, E, E, E};
  Schaltuhr_DrawDayBar(kY, phases);
  for (int x = 10; x <= 226; ++x)
    for (int y = 56; y <= 63; ++y) EXPECT_FALSE(set(x, y)) << x << "," << y;
}

}  // namespace
