// The rules by which the information lists print values and draw the
// solar chart.
#include "menus/information/info_format.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "data/data_fields.h"
#include "data/data_image.h"
#include "gui/core/text.h"
#include "menus/information/info_solar_chart.h"

namespace {

class InfoFormat : public ::testing::Test {
 protected:
  // Resets the data image and selects German before each test, and resets again afterwards, so a
  // field such as the Fahrenheit unit does not carry into the next test.
  InfoFormat() {
    DAT_ProcessReset();
    TXT_SetLanguage(kLanguageGerman);
  }
  ~InfoFormat() override { DAT_ProcessReset(); }

  // Formats a temperature given in half degrees Celsius into a 32-byte buffer.
  static std::string measured(int halves, bool fault = false) {
    char text[32];
    Info_FormatMeasured(halves, fault, text, sizeof text);
    return text;
  }
};

// -1 half degree is -0.5 °C and shows as -1; 3 is 1.5 °C and shows as 2.
TEST_F(InfoFormat, MeasuredTemperaturesRoundAwayFromZero) {
  const struct {
    int halves;
    const char* shown;
  } cases[] = {{-1, "-1°C"}, {1, "1°C"}, {0, "0°C"}, {-2, "-1°C"}, {3, "2°C"}, {-3, "-2°C"}, {106, "53°C"}};
  for (const auto& c : cases) EXPECT_EQ(measured(c.halves), c.shown) << c.halves;
  EXPECT_EQ(measured(106, true), "---°C");
}

// -36 halves are -18 °C, which is -0.4 °F and rounds to 0.
TEST_F(InfoFormat, MeasuredTemperaturesInFahrenheit) {
  DAT_Set(df::FahrenheitUnit, 1);
  EXPECT_EQ(measured(40), "68°F");  // 20 °C
  EXPECT_EQ(measured(-36), "0°F");  // -18 °C
  EXPECT_EQ(measured(-36, true), "---°F");
}

// Watt-hours round half up to tenths of a kilowatt-hour: 49 stays below 50 and gives 0, while 50
// gives 1.
TEST_F(InfoFormat, DailySolarYieldInTenthsOfKilowattHours) {
  EXPECT_EQ(Info_WattHoursToTenths(49), 0u);
  EXPECT_EQ(Info_WattHoursToTenths(50), 1u);
  EXPECT_EQ(Info_WattHoursToTenths(4567), 46u);
  // UINT32_MAX divided by 100 leaves a remainder of 95, which rounds the result up to one more
  // than the quotient.
  EXPECT_EQ(Info_WattHoursToTenths(UINT32_MAX), UINT32_MAX / 100 + 1);  // no wrap to 0
  char text[16];
  Info_FormatTenths(0, ',', text, sizeof text);
  EXPECT_STREQ(text, "0,0");
  Info_FormatTenths(46, '.', text, sizeof text);
  EXPECT_STREQ(text, "4.6");
}

TEST_F(InfoFormat, FixedWidthKeepsTheLowestDigits) {
  char text[8];
  Info_FormatFixed(0x1A7, 2, 16, text);
  EXPECT_STREQ(text, "A7");
  Info_FormatFixed(1234, 3, 10, text);
  EXPECT_STREQ(text, "234");
  Info_FormatFixed(5, 3, 10, text);
  EXPECT_STREQ(text, "005");
}

// Bar 0 is today at the right and bar 7 is the oldest, with bars 24 pixels apart. Tops scale by
// each day's yield over the largest, so 220 of 440 stands at half the height and 110 at a quarter.
TEST(SolarChart, BarsScaleToTheLargestDay) {
  SolarChartDays days{{440, 220, 0, 0, 0, 0, 0, 110}};
  EXPECT_EQ(SolarChart_Maximum(days), 440u);
  const SolarBar today = SolarChart_Bar(days, 0);
  EXPECT_EQ(today.x0, 216);
  EXPECT_EQ(today.x1, 234);
  EXPECT_EQ(today.top, kSolarChartTop);  // the largest day spans the whole height
  EXPECT_EQ(SolarChart_Bar(days, 1).top, 58);
  EXPECT_EQ(SolarChart_Bar(days, 2).top, kSolarChartBottom);
  const SolarBar oldest = SolarChart_Bar(days, 7);
  EXPECT_EQ(oldest.x0, 48);
  EXPECT_EQ(oldest.top, 69);
}

TEST(SolarChart, DaysWithoutYieldDrawFlatBars) {
  const SolarChartDays none{};
  // All-zero days report a maximum of 1, so every bar has zero height.
  EXPECT_EQ(SolarChart_Maximum(none), 1u);
  for (uint8_t k = 0; k < kSolarChartDays; ++k) EXPECT_EQ(SolarChart_Bar(none, k).top, kSolarChartBottom);
}

}  // namespace

// Uses the InfoFormat fixture, so the test starts in German.
TEST_F(InfoFormat, TimeOfDayCarriesTheClockWordOnlyWhereTheLanguageWritesOne) {
  const DateTime t{.hour = 8, .minute = 5};
  char text[32];
  Info_FormatTime(t, text, sizeof text);
  EXPECT_STREQ(text, "08:05 Uhr");
  TXT_SetLanguage(3);  // English writes the time alone
  Info_FormatTime(t, text, sizeof text);
  EXPECT_STREQ(text, "08:05");
}
