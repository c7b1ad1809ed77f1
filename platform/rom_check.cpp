/*
 * Computes a 16-bit cyclic check word, most significant bit first, with a 256-entry table built at
 * compile time so that each byte costs one lookup; rom_checkWord runs it over the host's program
 * image from the seed.
 */
#include "platform/rom_check.h"

#include <array>

#include "platform/host_services.h"

namespace {

constexpr uint16_t kPolynomial = 0x1021;

constexpr std::array<uint16_t, 256> makeTable() {
  std::array<uint16_t, 256> table{};
  for (unsigned byte = 0; byte < 256; ++byte) {
    // Each entry is that byte placed in the top of the register after eight shift-and-reduce
    // steps, so rom_crc16 can fold a whole byte at once.
    auto crc = static_cast<uint16_t>(byte << 8);
    for (int bit = 0; bit < 8; ++bit)
      crc = static_cast<uint16_t>((crc & 0x8000) != 0 ? (crc << 1) ^ kPolynomial : crc << 1);
    table[byte] = crc;
  }
  return table;
}

// One lookup per byte: the program image is a few megabytes on the host.
constexpr std::array<uint16_t, 256> kTable = makeTable();

}  // namespace

uint16_t rom_crc16(uint16_t crc, const uint8_t* data, size_t count) {
  // The top byte XORed with the data byte picks the entry and the low byte moves up; a count of 0
  // returns the seed unchanged.
  for (size_t i = 0; i < count; ++i)
    crc = static_cast<uint16_t>((crc << 8) ^ kTable[((crc >> 8) ^ data[i]) & 0xFF]);
  return crc;
}

uint16_t rom_checkWord() {
  const ProgramImage image = HOST().programImage();
  return rom_crc16(kCheckWordSeed, image.data, image.size);
}
