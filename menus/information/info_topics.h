// Help topics of the information and diagnosis lists.
#pragma once

#include <cstdint>

constexpr uint8_t kHelpExpertInfo = 96;
constexpr uint8_t kHelpGeneral = 99;
constexpr uint8_t kHelpCircuit1 = 100;
constexpr uint8_t kHelpCircuit2 = 101;
constexpr uint8_t kHelpHotWater = 102;
constexpr uint8_t kHelpSolar = 103;
constexpr uint8_t kHelpReset = 104;
