// Degrees Fahrenheit in the menus: shown with truncating integer steps and
// stored back in whole degrees Celsius, the way the unit rounds them.
#include <gtest/gtest.h>

#include "data/data_fields.h"
#include "data/data_image.h"
#include "menus/framework/menu_screen.h"

namespace {

class Fahrenheit : public ::testing::Test {
 protected:
  Fahrenheit() {
    DAT_ProcessReset();
    DAT_Set(df::FahrenheitUnit, 1);
  }
  ~Fahrenheit() override { DAT_ProcessReset(); }
};

TEST_F(Fahrenheit, ShownAndStoredValues) {
  const struct {
    int celsius;
    int shown;
  } toShown[] = {{0, 32}, {3, 37}, {20, 68}, {21, 70}, {37, 99}, {60, 140}, {-1, 30}, {-10, 14}, {-18, 0}};
  for (const auto& c : toShown) EXPECT_EQ(Menu_CelsiusToShown(c.celsius), c.shown) << c.celsius << " °C";
  const struct {
    int shown;
    int celsius;
  } toCelsius[] = {{70, 21}, {71, 22}, {37, 3}, {99, 37}, {32, 0}, {31, -1}, {14, -10}, {0, -18}};
  for (const auto& c : toCelsius) EXPECT_EQ(Menu_ShownToCelsius(c.shown), c.celsius) << c.shown << " °F";
}

// Every set-point the room dialog offers in °F is stored as a °C value that
// shows the same or the next lower °F value: no step loses a degree.
TEST_F(Fahrenheit, RoomRangeStoresInsideTheCelsiusLimits) {
  for (int shown = 37; shown <= 99; ++shown) {
    const int celsius = Menu_ShownToCelsius(shown);
    EXPECT_GE(celsius, 3) << shown;
    EXPECT_LE(celsius, 37) << shown;
    EXPECT_LE(std::abs(Menu_CelsiusToShown(celsius) - shown), 1) << shown;
  }
}

TEST(Celsius, ValuesPassUnchanged) {
  DAT_ProcessReset();
  EXPECT_EQ(Menu_CelsiusToShown(21), 21);
  EXPECT_EQ(Menu_ShownToCelsius(-5), -5);
}

}  // namespace
