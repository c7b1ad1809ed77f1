// The characters a circuit name may hold in each language: the order in
// which the naming dialog's character wheel turns. The sets are language
// data (lang/name_charsets.txt), built into the program.
#pragma once

#include <cstdint>

constexpr uint8_t kNameCharsetMax = 100;

// Number of characters of the set of `language` (0 for an unknown one).
uint8_t NCS_Count(uint8_t language);
// Character `index` of the set, wrapping around at both ends.
uint16_t NCS_At(uint8_t language, int index);
// Position of `c` in the set; a character that is not in it counts as the first.
uint8_t NCS_IndexOf(uint8_t language, uint16_t c);

// The text of the language data file, as built into the program.
extern const char kNameCharsetData[];
