// Pictures of the display memory as the test station reads and writes it:
// 240 x 160 pixels, one bit each, a set bit dark.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sim/panel_image.h"

namespace station {

inline constexpr int kDisplayWidth = 240;
inline constexpr int kDisplayHeight = 160;

// The grey a lit pixel shows at a contrast of 0..99 (larger values count as 99).
uint32_t contrastGrey(unsigned contrast);

// The display memory (4800 bytes) as the panel shows it: set bits in
// `dark`, clear bits in `light`.
panel_image::Image displayPicture(const std::vector<uint8_t>& memory, uint32_t dark, uint32_t light);

// A test pattern as display memory, by name: dark, light, checker,
// checker-inverse, odd-columns, even-columns, frame. Nothing for other names.
std::optional<std::vector<uint8_t>> testPattern(const std::string& name);
// The names testPattern knows, for help texts.
const char* testPatternNames();

}  // namespace station
