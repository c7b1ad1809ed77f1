// The check word: CRC-16 with the polynomial 0x1021 (most significant bit
// first) from the seed 0xFFFF, over the program image.
#include "platform/rom_check.h"

#include <gtest/gtest.h>

#include "sim/program_image.h"

namespace {

TEST(RomCheck, KnownWordsAndContinuation) {
  const auto* digits = reinterpret_cast<const uint8_t*>("123456789");
  EXPECT_EQ(rom_crc16(kCheckWordSeed, digits, 9), 0x29B1);  // the usual check value of this CRC
  EXPECT_EQ(rom_crc16(kCheckWordSeed, digits, 0), kCheckWordSeed);
  // Computed in pieces, as over a long image, the word is the same.
  EXPECT_EQ(rom_crc16(rom_crc16(kCheckWordSeed, digits, 4), digits + 4, 5), 0x29B1);
  const uint8_t zero = 0;
  EXPECT_NE(rom_crc16(kCheckWordSeed, &zero, 1), kCheckWordSeed);  // a zero byte still counts
}

TEST(RomCheck, TheProgramImageHoldsTheRunningCode) {
  const ProgramImage image = SIM_ProgramImage();
  ASSERT_NE(image.data, nullptr);
  EXPECT_GT(image.size, 4096u);
  const auto* here = reinterpret_cast<const uint8_t*>(&rom_crc16);
  EXPECT_TRUE(here >= image.data && here < image.data + image.size) << "rom_crc16 lies outside the image";
}

}  // namespace
