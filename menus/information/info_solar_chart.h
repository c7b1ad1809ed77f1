// The geometry of the solar energy chart: the scale and the bars of the
// eight days (index 0 = today, drawn at the right).
#pragma once

#include <cstdint>

constexpr int kSolarChartTop = 36;
constexpr int kSolarChartBottom = 80;
constexpr int kSolarAxisX = 42;
constexpr uint8_t kSolarChartDays = 8;

struct SolarChartDays {
  uint32_t tenths[kSolarChartDays];  // yields in tenths of kWh
};

struct SolarBar {
  int x0;
  int x1;
  int top;
};

// The largest yield in tenths of kWh, at least 1.
uint32_t SolarChart_Maximum(const SolarChartDays& days);
SolarBar SolarChart_Bar(const SolarChartDays& days, uint8_t daysBack);
