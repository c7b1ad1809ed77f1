// The unit's side of the bus on a socket: one controller at a time, its
// messages carried out as bus transactions at no more than the bus's pace.
// A client that breaks the framing, stalls in the middle of a message or
// floods gets an error message and is dropped; the unit then sees a silent
// bus until the next client connects.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "sim/bus/bus_address.h"
#include "sim/bus/bus_framing.h"
#include "sim/bus/bus_session.h"

class BusServer {
 public:
  // How long a transaction holds the bus (real time): the pace of a slow
  // two-wire bus, which also keeps the link task's queue (16 events, one
  // for each committed write) from overflowing.
  static constexpr std::chrono::milliseconds kWriteSlot{20};
  static constexpr std::chrono::milliseconds kReadSlot{5};
  // A message begun must be complete within this time.
  static constexpr std::chrono::milliseconds kMessageTimeout{1000};
  // More bytes than this many messages waiting for their turn is flooding.
  static constexpr size_t kBacklogMessages = 16;
  // After release() the unit's firmware first sets itself up (its locks
  // and queues); the bus stays quiet meanwhile, as for a boiler switched on
  // with the unit.
  static constexpr std::chrono::milliseconds kPowerUp{1500};

  struct Callbacks {
    // Whether the unit takes transactions now (running, not paused).
    std::function<bool()> unitReady;
    std::function<void(const std::string&)> log;
  };

  explicit BusServer(Callbacks callbacks);
  ~BusServer();
  BusServer(const BusServer&) = delete;
  BusServer& operator=(const BusServer&) = delete;

  // Listens on `address` and serves from a thread of its own, once
  // released.
  bool listen(BusAddress address, std::string* error);
  // The address listened on, with the port the system chose.
  std::string address() const { return BUS_FormatAddress(address_); }
  // The connected controller's address ("127.0.0.1:48794"); "" while none is.
  std::string controllerPeer() const;
  // No transaction from hold() until kPowerUp after release(): call
  // release() right after the unit started, hold() before it stops. A
  // client stays connected meanwhile. A new server is held.
  void hold();
  void release();
  void stop();

 private:
  struct Client;
  using Clock = std::chrono::steady_clock;

  void run();
  // How long the server thread may sleep before the next look.
  const timespec& pollTimeout(Clock::time_point now);
  void accept();
  // Takes what the client sent; drops it when it has gone or floods.
  void receive();
  // Carries out the next message when the unit and the pace allow.
  void serve(Clock::time_point now);
  void answer(uint8_t kind, const busframe::Bytes& reply, Clock::time_point now);
  void drop(const std::string& reason, bool tellClient);

  Callbacks callbacks_;
  BusAddress address_;
  int listenFd_ = -1;
  std::unique_ptr<Client> client_;  // server thread only
  timespec pollTimeout_{};          // server thread only
  std::mutex transactionMutex_;
  bool held_ = true;               // under transactionMutex_
  Clock::time_point servingFrom_;  // under transactionMutex_
  mutable std::mutex peerMutex_;
  std::string peer_;  // under peerMutex_: the client's address, for other threads
  std::atomic<bool> stopping_{false};
  std::thread thread_;
};
