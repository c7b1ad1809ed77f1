/*
 * Turns eight daily solar yields into bar rectangles, each placed a fixed pitch further left per
 * day back and scaled against the week's largest yield.
 */
#include "menus/information/info_solar_chart.h"

namespace {

constexpr int kTodayLeft = 216;
constexpr int kBarWidth = 19;
constexpr int kBarPitch = 24;
constexpr int kHeight = kSolarChartBottom - kSolarChartTop;

}  // namespace

uint32_t SolarChart_Maximum(const SolarChartDays& days) {
  // Starting at 1 avoids dividing by zero when every yield is 0.
  uint32_t maximum = 1;
  for (uint32_t t : days.tenths)
    if (t > maximum) maximum = t;
  return maximum;
}

SolarBar SolarChart_Bar(const SolarChartDays& days, uint8_t daysBack) {
  const uint8_t k = daysBack < kSolarChartDays ? daysBack : kSolarChartDays - 1;
  const int x0 = kTodayLeft - kBarPitch * k;
  // The height is 44, so a yield of 50 with a maximum of 200 gives 50*44/200 = 11 and a top of 69.
  const uint64_t scaled = static_cast<uint64_t>(days.tenths[k]) * kHeight / SolarChart_Maximum(days);
  const int top = kSolarChartBottom - static_cast<int>(scaled > kHeight ? kHeight : scaled);
  return {x0, x0 + kBarWidth - 1, top < kSolarChartTop ? kSolarChartTop : top};
}
