/*
 * Opens a serial device as the unit's service port and moves raw bytes over it. The constructor
 * sets the line's framing, without parity on a pseudo-terminal, and drops stale bytes. send writes
 * until every byte has gone. Both receive forms wait with poll against an absolute deadline, so
 * repeated calls share one time budget.
 */
#include "tools/station/station_link.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "sim/serial_device.h"

namespace station {

namespace {

constexpr SerialSettings kServicePort{.baud = 4800, .parity = 'E', .dataBits = 8, .stopBits = 1};
// A pseudo-terminal has no line to put a parity bit on, and its driver
// refuses the setting; the bytes pass unchanged without it.
constexpr SerialSettings kPseudoTerminal{.baud = 4800, .parity = 'N', .dataBits = 8, .stopBits = 1};

bool isPseudoTerminal(int fd) {
  struct stat info {};
  if (fstat(fd, &info) != 0) return false;
  const unsigned m = major(info.st_rdev);
  return m >= 136 && m <= 143;  // the terminal side of Unix98 pseudo-terminals
}

std::string systemError(const std::string& what) { return what + ": " + std::strerror(errno); }

// Rounds up so that 0.3 ms left waits 1 ms instead of polling at once; a passed deadline gives 0,
// which makes poll return without waiting.
int millisecondsUntil(Clock::time_point deadline) {
  const auto left = std::chrono::ceil<Milliseconds>(deadline - Clock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

}  // namespace

Link::Link(const std::string& path) : path_(path) {
  fd_ = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (fd_ < 0) throw Error(systemError("cannot open " + path));
  std::string error;
  if (!isatty(fd_)) error = path + " is not a serial port";
  if (error.empty() &&
      !SIM_ApplyLineSettings(fd_, isPseudoTerminal(fd_) ? kPseudoTerminal : kServicePort, &error))
    error = path + ": " + error;
  // The descriptor is closed here because a constructor that throws never reaches the destructor.
  if (!error.empty()) {
    ::close(fd_);
    throw Error(error);
  }
  tcflush(fd_, TCIOFLUSH);
}

Link::~Link() { ::close(fd_); }

void Link::send(std::span<const uint8_t> bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    // write may take fewer bytes than offered; the loop sends the rest from where it stopped.
    const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw Error(systemError("cannot write to " + path_));
    done += static_cast<size_t>(n);
  }
}

std::optional<uint8_t> Link::receive(Clock::time_point deadline) {
  for (;;) {
    pollfd p{.fd = fd_, .events = POLLIN, .revents = 0};
    // The wait is worked out afresh on each pass, so a retry after a signal does not push the
    // deadline back.
    const int ready = ::poll(&p, 1, millisecondsUntil(deadline));
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0) throw Error(systemError("cannot wait for " + path_));
    if (ready == 0) return std::nullopt;
    // Woken without data to read, as on a hang-up, the port counts as closed.
    if ((p.revents & POLLIN) == 0) throw Error(path_ + " was closed by the unit");
    uint8_t byte = 0;
    const ssize_t n = ::read(fd_, &byte, 1);
    if (n == 1) return byte;
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    throw Error(n == 0 ? path_ + " was closed by the unit" : systemError("cannot read from " + path_));
  }
}

std::vector<uint8_t> Link::receive(size_t count, Clock::time_point deadline) {
  std::vector<uint8_t> bytes;
  bytes.reserve(count);
  while (bytes.size() < count) {
    const std::optional<uint8_t> byte = receive(deadline);
    if (!byte) break;
    bytes.push_back(*byte);
  }
  return bytes;
}

}  // namespace station
