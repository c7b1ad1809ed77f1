// The hardware quality check as a test station drives it: start it in the
// unit's start window, send commands, check every answer. A wrong answer or
// silence ends in station::Error. The station keeps its requests within the
// display memory and the items' 40 bytes itself: the unit would answer
// anything else with zeros.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "tools/station/station_link.h"

namespace station {

inline constexpr uint16_t kDisplayBytes = 4800;  // 240 x 160 pixels, one bit each
inline constexpr uint8_t kDisplayChunk = 60;     // the most one display command moves
inline constexpr uint8_t kVirtualChunk = 40;     // the unit's buffer for item commands

struct Timing {
  Milliseconds answer{2000};   // for each answer of the unit
  Milliseconds window{10000};  // for the start window after a restart
};

class Session {
 public:
  Session(Link& link, Timing timing) : link_(link), timing_(timing) {}

  // Knocks with the start byte until the unit answers that it is ready. The
  // unit listens only in the first 3 s after it has started.
  void start();
  // The unit answers, then restarts.
  void stop();
  // The harmless "test start" command: the check stays alive for 1 s more.
  void keepAlive();

  // The display memory: a set bit is a dark pixel; 30 bytes per pixel line.
  void writeDisplay(uint16_t address, std::span<const uint8_t> bytes);
  std::vector<uint8_t> readDisplay(uint16_t address, size_t count);

  // Items of the parameter store and the unit by virtual address.
  void writeItem(uint16_t address, std::span<const uint8_t> bytes);
  std::vector<uint8_t> readItem(uint16_t address, uint8_t count);

  void specialFunction(uint8_t number);

 private:
  void expectAcknowledge(const char* request);
  std::vector<uint8_t> receiveAnswer(size_t count, const char* request);
  void drainReadyAnswers();

  Link& link_;
  Timing timing_;
};

}  // namespace station
