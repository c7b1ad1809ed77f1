// The controller's end of the bus on a socket: each bus action is one
// message to the unit and its answer (see bus_framing.h). Once the
// connection fails or the unit drops the controller, every action fails
// and error() says why.
#pragma once

#include <string>

#include "sim/bus/bus_address.h"
#include "sim/controller/bus_port.h"

class SocketBus : public simctl::BusPort {
 public:
  SocketBus() = default;
  ~SocketBus() override;
  SocketBus(const SocketBus&) = delete;
  SocketBus& operator=(const SocketBus&) = delete;

  bool connect(const BusAddress& address, std::string* error);
  bool writeObject(uint8_t id, const simctl::Bytes& data) override;
  simctl::Bytes readData(uint8_t request) override;

  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }

 private:
  bool send(const simctl::Bytes& message);
  bool receive(uint8_t* out, size_t size);
  // After the first byte of an answer: reads the unit's error message, if it is one.
  void failWith(uint8_t first);

  int fd_ = -1;
  std::string error_;
};
