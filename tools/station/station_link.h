// The test station's end of the service port: a tty (or the unit's
// pseudo-terminal) at 4800 baud, even parity, 8 data bits, 1 stop bit, and
// reads that give up at a deadline.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace station {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::milliseconds;

// Anything that ends a station run: a port that will not open, a unit that
// stays silent, a wrong answer. The message says which.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Link {
 public:
  // Opens the port and drops whatever the unit sent before.
  explicit Link(const std::string& path);
  ~Link();
  Link(const Link&) = delete;
  Link& operator=(const Link&) = delete;

  void send(std::span<const uint8_t> bytes);
  void send(uint8_t byte) { send(std::span<const uint8_t>(&byte, 1)); }
  // The next byte from the unit, or nothing once the deadline has passed.
  std::optional<uint8_t> receive(Clock::time_point deadline);
  // Exactly `count` bytes; fewer when the deadline passes first.
  std::vector<uint8_t> receive(size_t count, Clock::time_point deadline);

  const std::string& path() const { return path_; }

 private:
  int fd_ = -1;
  std::string path_;
};

}  // namespace station
