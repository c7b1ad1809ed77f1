// A whole virtual day, with and without the simulated controller, against a
// recorded digest of its trace and of the panel after every refresh: the
// virtual-time host may hand ticks over in any way it likes, the firmware
// must do exactly what it did before, byte for byte.
//
// When the firmware's behaviour changes on purpose, record the digests again:
//   KALVERO_RECORD_DAY=1 build/default/tests/sim/virtual_day_tests
// (writes tests/sim/data/virtual_day.txt) and commit them with the change.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "platform/key_port.h"
#include "platform/panel_memory.h"
#include "sim/controller/sim_controller.h"
#include "sim/unit.h"
#include "sim/virtual_time_host.h"

namespace {

constexpr uint64_t kHourMs = 60ull * 60 * 1000;
constexpr uint64_t kDayMs = 24 * kHourMs;
constexpr int64_t kStartLocalSeconds = 1796889600;  // 2026-12-10 08:00
const char* const kReferencePath = KALVERO_SOURCE_DIR "/tests/sim/data/virtual_day.txt";

// FNV-1a style over 64-bit words (the tail byte by byte), fed in pieces.
class Digest {
 public:
  void add(const void* data, size_t size) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
      uint64_t word;
      std::memcpy(&word, bytes + i, 8);
      mix(word);
    }
    for (; i < size; ++i) mix(bytes[i]);
    count_ += size;
  }
  std::string text() const {
    std::ostringstream out;
    out << std::hex << hash_ << std::dec << "/" << count_;
    return out.str();
  }

 private:
  void mix(uint64_t value) { hash_ = (hash_ ^ value) * 0x100000001B3ull; }

  uint64_t hash_ = 0xCBF29CE484222325ull;
  uint64_t count_ = 0;
};

// The trace with its virtual times, and the panel (pixels, shades, texts)
// after every refresh with the time of the refresh.
class DayRecorder : public VirtualTimeHost::Listener {
 public:
  explicit DayRecorder(VirtualTimeHost& host) : host_(host) {}
  void onTrace(uint64_t timeMs, const char* text) override {
    trace.add(&timeMs, sizeof timeMs);
    trace.add(text, std::strlen(text));
  }
  void onPanelRefreshed(uint64_t timeMs) override {
    const PanelMemory& panel = *host_.panel();
    panels.add(&timeMs, sizeof timeMs);
    // The rows that changed since the refresh before, with their numbers:
    // the same sequence of pictures gives the same sequence of rows.
    for (int16_t y = 0; y < PanelMemory::kHeight; ++y) {
      if (std::memcmp(previous_[y], panel.pixels[y], PanelMemory::kWidth) == 0) continue;
      std::memcpy(previous_[y], panel.pixels[y], PanelMemory::kWidth);
      panels.add(&y, sizeof y);
      panels.add(panel.pixels[y], PanelMemory::kWidth);
    }
    const uint32_t shades[] = {panel.darkShade.load(), panel.lightShade.load()};
    panels.add(shades, sizeof shades);
    for (int i = 0; i < panel.textRunCount; ++i) {
      const PanelTextRun& run = panel.textRuns[i];
      const int16_t box[] = {run.x0, run.y0, run.x1, run.y1, static_cast<int16_t>(run.inverted)};
      panels.add(box, sizeof box);
      panels.add(run.text, std::strlen(run.text));
    }
    ++refreshes;
  }
  void onSerialTransmit(uint64_t timeMs, uint8_t byte) override {
    trace.add(&timeMs, sizeof timeMs);
    trace.add(&byte, 1);
  }

  Digest trace;
  Digest panels;
  uint64_t refreshes = 0;

 private:
  VirtualTimeHost& host_;
  uint8_t previous_[PanelMemory::kHeight][PanelMemory::kWidth] = {};
};

// Keys now and then through the day: short presses, a held key that
// repeats, a combination, so that key scans and their timers count too.
void pressKeys(VirtualTimeHost& host) {
  struct Press {
    uint64_t atMs;
    uint8_t hardkey;
    uint64_t holdMs;
  };
  const Press presses[] = {
      {12000, kHardkeyMenu, 100},
      {12400, kHardkeyDown, 100},
      {12800, kHardkeyOk, 100},
      {13500, kHardkeyUp, 2600},
      {17000, kHardkeyBack, 60},
      {2 * kHourMs, kHardkeyOk, 100},
      {2 * kHourMs + 700, kHardkeyOk, 100},
      {5 * kHourMs, kHardkeyMenuOk, 4500},
      {19 * kHourMs + 333, kHardkeyDown, 1500},
  };
  for (const Press& p : presses) {
    host.schedule(p.atMs, [&host, k = p.hardkey] { host.setHardkey(k, true); });
    host.schedule(p.atMs + p.holdMs, [&host, k = p.hardkey] { host.setHardkey(k, false); });
  }
}

std::string runDay(bool withController) {
  VirtualTimeHost host(kStartLocalSeconds);
  DayRecorder recorder(host);
  host.setListener(&recorder);
  std::unique_ptr<simctl::SimController> controller;
  if (withController) {
    controller = std::make_unique<simctl::SimController>();
    controller->attachTo(host);
  }
  pressKeys(host);
  host.schedule(kDayMs, [&host] { host.requestStop(); });
  SIM_RunUnit(host);
  std::ostringstream out;
  out << "trace " << recorder.trace.text() << " panels " << recorder.panels.text() << " refreshes "
      << recorder.refreshes;
  return out.str();
}

std::map<std::string, std::string> readReference() {
  std::map<std::string, std::string> reference;
  std::ifstream in(kReferencePath);
  for (std::string line; std::getline(in, line);) {
    const size_t colon = line.find(": ");
    if (line.empty() || line[0] == '#' || colon == std::string::npos) continue;
    reference[line.substr(0, colon)] = line.substr(colon + 2);
  }
  return reference;
}

TEST(VirtualDay, TraceAndPanelsAreThoseRecorded) {
  const std::map<std::string, std::string> measured = {{"headless", runDay(false)},
                                                       {"controller", runDay(true)}};
  if (std::getenv("KALVERO_RECORD_DAY") != nullptr) {
    std::ofstream out(kReferencePath);
    out << "# A virtual day's trace and panels (digest/bytes); see tests/sim/virtual_day_test.cpp.\n";
    for (const auto& [name, digest] : measured) out << name << ": " << digest << "\n";
    GTEST_SKIP() << "recorded " << kReferencePath;
  }
  const std::map<std::string, std::string> reference = readReference();
  for (const auto& [name, digest] : measured) {
    ASSERT_TRUE(reference.count(name)) << "no reference for " << name << " in " << kReferencePath;
    EXPECT_EQ(digest, reference.at(name)) << name;
  }
}

}  // namespace
