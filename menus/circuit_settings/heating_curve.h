// The heating curve: the flow set temperature the controller aims at for
// an outside temperature, by slope and level.
#pragma once

#include <cstdint>

constexpr uint8_t kSlopeMinimum = 2;  // tenths
constexpr uint8_t kSlopeMaximum = 35;
constexpr int8_t kLevelMinimum = -13;  // kelvin
constexpr int8_t kLevelMaximum = 40;
constexpr double kFlowMinimum = 0;  // °C
constexpr double kFlowMaximum = 100;

// T_flow = T_room + N - S * d * (1.4347 + 0.021 * d + 0.0002479 * d²) with
// d = T_out - T_room, limited to 0..100 °C. Slope in tenths.
double HKL_FlowTemperature(double outside, double room, uint8_t slopeTenths, int level);
