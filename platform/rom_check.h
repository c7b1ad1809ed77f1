// Check word of the program memory, as the factory tests show and report it.
#pragma once

#include <cstddef>
#include <cstdint>

// The seed of the check word: the start marker holds it after every start.
constexpr uint16_t kCheckWordSeed = 0xFFFF;

// CRC-16 with the polynomial 0x1021, most significant bit first, continued
// from `crc` over `count` bytes.
uint16_t rom_crc16(uint16_t crc, const uint8_t* data, size_t count);
// The check word over the program image the host reports, from the seed on.
uint16_t rom_checkWord();
