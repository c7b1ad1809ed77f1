// The service port's line timing: characters of 11 bits at 4800 baud, one
// after another, with the unit's bytes confirmed while the transmit FIFO
// has room.
#include "sim/serial_line.h"

#include <gtest/gtest.h>

#include "tests/support/test_host.h"

namespace {

constexpr int64_t kChar = kServicePortCharacterNs;

TEST(SerialLine, CharacterTimeCountsEveryBitOfTheFrame) {
  struct Case {
    SerialSettings settings;
    int64_t ns;
  };
  const Case cases[] = {
      {{.baud = 4800, .parity = 'E', .dataBits = 8, .stopBits = 1}, 2291667},  // 11 bits
      {{.baud = 4800, .parity = 'N', .dataBits = 8, .stopBits = 1}, 2083333},  // 10 bits
      {{.baud = 9600, .parity = 'O', .dataBits = 7, .stopBits = 2}, 1145833},  // 11 bits
      {{.baud = 0, .parity = 'N', .dataBits = 8, .stopBits = 1}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(SIM_CharacterNanoseconds(c.settings), c.ns) << c.settings.baud;
}

TEST(SerialLine, ABurstFollowsBackToBackAndTheFifoHoldsSixteen) {
  SerialLineClock line(kChar);
  const int64_t t0 = 1000000000;
  for (int i = 0; i < 20; ++i) {
    const CharacterTimes times = line.next(t0);
    EXPECT_EQ(times.arrivalNs, t0 + (i + 1) * kChar) << i;
    // The 17th waits until the first has gone out.
    EXPECT_EQ(times.confirmNs,
              i < kTransmitFifoCharacters ? t0 : t0 + (i + 1 - kTransmitFifoCharacters) * kChar)
        << i;
  }
  // After the line has fallen idle a character starts when it is given.
  const int64_t later = t0 + 100 * kChar;
  EXPECT_EQ(line.next(later).arrivalNs, later + kChar);
}

// Records when each of the unit's bytes reaches the station.
class TimedHost : public TestHost {
 public:
  void onSerialTransmit(uint64_t timeMs, uint8_t byte) override {
    TestHost::onSerialTransmit(timeMs, byte);
    arrivalsMs.push_back(timeMs);
  }
  std::vector<uint64_t> arrivalsMs;
};

TEST(SerialLine, AStationInVirtualTimeSeesTheLinesPace) {
  TimedHost t;
  const uint8_t start = 0x05;
  const uint8_t read60[] = {0x32, 0x00, 0x00, 60};
  constexpr uint64_t kStartMs = 1500;  // in the start window
  constexpr uint64_t kReadMs = 1600;
  t.at(kStartMs, [&t, start] { t.host.receiveSerial(0, &start, 1); });
  t.at(kReadMs, [&t, &read60] { t.host.receiveSerial(0, read60, sizeof read60); });
  t.runUnitFor(2000);
  ASSERT_EQ(t.arrivalsMs.size(), 61u);  // ready, then the 60 display bytes
  // Virtual time counts whole milliseconds: each way over the line rounds up once.
  constexpr double kRounding = 2.0;
  // The start byte and the ready byte: two characters.
  EXPECT_NEAR(static_cast<double>(t.arrivalsMs[0] - kStartMs), 2 * kChar / 1e6, kRounding);
  // Four request characters, then the first answer character.
  EXPECT_NEAR(static_cast<double>(t.arrivalsMs[1] - kReadMs), 5 * kChar / 1e6, kRounding);
  // The answer's characters follow back to back: 59 character times, not 59 milliseconds.
  EXPECT_NEAR(static_cast<double>(t.arrivalsMs[60] - t.arrivalsMs[1]), 59 * kChar / 1e6, 1.0);
}

}  // namespace
