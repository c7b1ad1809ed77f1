/*
 * Computes the flow set temperature from the outside and room temperature, a slope in tenths and a
 * level, limited to 0..100 °C.
 */
#include "menus/circuit_settings/heating_curve.h"

double HKL_FlowTemperature(double outside, double room, uint8_t slopeTenths, int level) {
  const double d = outside - room;
  const double slope = slopeTenths / 10.0;
  const double flow = room + level - slope * d * (1.4347 + 0.021 * d + 0.0002479 * d * d);
  return flow < kFlowMinimum ? kFlowMinimum : flow > kFlowMaximum ? kFlowMaximum : flow;
}
