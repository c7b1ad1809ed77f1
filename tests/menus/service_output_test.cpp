// The maximum heat output and blower speed dialogs: values and limits as
// the controller reports them, made sane, and the bar they are drawn as.
#include <gtest/gtest.h>

#include "data/service_fields.h"
#include "menus/service/output_dialog.h"

namespace {

void draw() {}

constexpr OutputValue kValue[] = {{.current = df::MaxHeatOutput,
                                   .minimum = df::MaxHeatOutputMinimum,
                                   .maximum = df::MaxHeatOutputMaximum,
                                   .hint = 0,
                                   .changedHint = 0}};
constexpr OutputDialogDef kDef{
    .command = 248, .staged = false, .count = 1, .values = kValue, .drawTitle = &draw, .drawValues = &draw};

TEST(OutputDialog, ControllerValuesAreKeptWithinSaneLimits) {
  struct Case {
    uint8_t current, minimum, maximum;
    uint8_t value, low, high;
  };
  const Case cases[] = {
      {85, 30, 100, 85, 30, 100},      // as reported
      {120, 40, 90, 90, 40, 90},       // above its maximum
      {5, 30, 70, 30, 30, 70},         // below its minimum
      {60, 40, 30, 40, 40, 40},        // maximum below minimum
      {200, 120, 250, 100, 100, 100},  // beyond 100 %
  };
  for (const Case& c : cases) {
    DAT_Set(df::MaxHeatOutput, c.current);
    DAT_Set(df::MaxHeatOutputMinimum, c.minimum);
    DAT_Set(df::MaxHeatOutputMaximum, c.maximum);
    OD_Load(kDef);
    EXPECT_EQ(OD_Edit().value[0], c.value) << int(c.current);
    EXPECT_EQ(OD_Edit().minimum[0], c.low) << int(c.current);
    EXPECT_EQ(OD_Edit().maximum[0], c.high) << int(c.current);
    EXPECT_FALSE(OD_Edit().stored);
  }
}

TEST(OutputDialog, BarEndsWithinTheFrame) {
  EXPECT_EQ(OD_BarEnd(30, 30, 100), 19);
  EXPECT_EQ(OD_BarEnd(100, 30, 100), 218);
  EXPECT_EQ(OD_BarEnd(65, 30, 100), 118);
  EXPECT_EQ(OD_BarEnd(50, 0, 100), 118);
  EXPECT_EQ(OD_BarEnd(50, 50, 50), 218);  // no range: full
}

}  // namespace
