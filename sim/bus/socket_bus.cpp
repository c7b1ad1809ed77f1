/*
 * Carries each bus action as one framed message to the unit and reads the answer back exactly as
 * long as it is. The first failure is kept in error_, and from then on send and receive stop at
 * once. An answer byte that is neither acknowledge, refuse nor a possible read length starts the
 * unit's error message, which failWith reads out.
 */
#include "sim/bus/socket_bus.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "sim/bus/bus_framing.h"

SocketBus::~SocketBus() {
  if (fd_ >= 0) close(fd_);
}

bool SocketBus::connect(const BusAddress& address, std::string* error) {
  fd_ = BUS_Connect(address, error);
  return fd_ >= 0;
}

bool SocketBus::send(const simctl::Bytes& message) {
  if (failed()) return false;
  size_t done = 0;
  while (done < message.size()) {
    // MSG_NOSIGNAL makes a peer that has closed show up as an error here, rather than as SIGPIPE
    // ending the process.
    const ssize_t n = ::send(fd_, message.data() + done, message.size() - done, MSG_NOSIGNAL);
    if (n <= 0) {
      error_ = n < 0 ? std::string("bus connection: ") + std::strerror(errno) : "bus connection closed";
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

bool SocketBus::receive(uint8_t* out, size_t size) {
  size_t done = 0;
  // A zero from recv means the unit closed the socket, so any one failure ends the loop.
  while (done < size && !failed()) {
    const ssize_t n = recv(fd_, out + done, size - done, 0);
    if (n == 0) error_ = "the unit closed the bus connection";
    if (n < 0) error_ = std::string("bus connection: ") + std::strerror(errno);
    if (n > 0) done += static_cast<size_t>(n);
  }
  return !failed();
}

void SocketBus::failWith(uint8_t first) {
  if (first != busframe::kError) {
    error_ = "the unit answered with an unknown byte " + std::to_string(first);
    return;
  }
  uint8_t length = 0;
  if (!receive(&length, 1)) return;
  std::string text(length, '\0');
  if (!receive(reinterpret_cast<uint8_t*>(text.data()), length)) return;
  error_ = "the unit dropped the controller: " + text;
}

bool SocketBus::writeObject(uint8_t id, const simctl::Bytes& data) {
  uint8_t reply = 0;
  if (!send(busframe::EncodeWrite(id, data)) || !receive(&reply, 1)) return false;
  if (reply == busframe::kAcknowledged) return true;
  // A refusal is a plain false that leaves the connection usable. Any other byte fails it for
  // good.
  if (reply != busframe::kRefused) failWith(reply);
  return false;
}

simctl::Bytes SocketBus::readData(uint8_t request) {
  uint8_t length = 0;
  if (!send(busframe::EncodeRead(request)) || !receive(&length, 1)) return {};
  // A read answer is length, data and checksum, so length + 2 must fit kLargestReadReply. A larger
  // first byte can only begin an error message or be an unknown byte.
  if (length + 2u > busframe::kLargestReadReply) {
    failWith(length);
    return {};
  }
  simctl::Bytes frame(length + 2u);
  frame[0] = length;
  // The data and the checksum follow the length byte. BUS_FrameData then checks the sum and gives
  // empty data when it is wrong.
  if (!receive(frame.data() + 1, length + 1u)) return {};
  return simctl::BUS_FrameData(frame);
}
