// The rows of the actuator test: what each one runs at the controller, and
// which of them the controller's actuator list lets the unit offer.
#pragma once

#include <cstdint>

#include "gui/core/text.h"

struct ActuatorRow {
  TextId label;  // what runs
  TextId state;  // how it runs ("Ein", "Auf", "Heizung", ...)
  uint8_t code;  // the actuator code sent to the controller
};

constexpr uint8_t kActuatorRowCount = 19;
constexpr uint8_t kNoActuatorRow = 0xFF;

const ActuatorRow& ACT_Row(uint8_t row);
// The row a byte of the actuator list makes visible; kNoActuatorRow for none.
uint8_t ACT_RowOfListByte(uint8_t listByte);
// Whether `row` is offered by `list` (at most `size` bytes, ended by 0).
bool ACT_RowListed(const uint8_t* list, uint8_t size, uint8_t row);
