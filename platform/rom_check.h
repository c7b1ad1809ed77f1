// Check word of the program memory, as the factory tests show and report it.
#pragma once

#include <cstdint>

// The start marker holds this after every start, until a check word is
// computed.
constexpr uint16_t kCheckWordSeed = 0xFFFF;
// The host version has no program memory of the device to sum up: its
// check word is this fixed marker, the same in every build.
constexpr uint16_t kCheckWordMarker = 0x1234;

inline uint16_t rom_checkWord() { return kCheckWordMarker; }
