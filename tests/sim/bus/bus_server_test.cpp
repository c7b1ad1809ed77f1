// The bus socket of a unit running in real time: garbage, disconnects and
// floods drop the client with a clear error, and the next one is served.
// Run it under ThreadSanitizer too: the server thread meets the unit's.
#include "sim/bus/bus_server.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <mutex>
#include <thread>

#include "sim/real_time_host.h"

namespace {

using busframe::Bytes;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The answer to a read with request 0x40: the unit's identity, whatever
// state its link is in.
const Bytes kIdentityAnswer{4, 0x11, 0x21, 0x00, 0x03, 0x39};

// Client connects through BUS_Connect in its constructor. A failed connect is reported as a test
// failure and leaves fd_ negative.
class Client {
 public:
  explicit Client(const BusAddress& address) {
    std::string error;
    fd_ = BUS_Connect(address, &error);
    EXPECT_GE(fd_, 0) << error;
  }
  ~Client() {
    if (fd_ >= 0) ::close(fd_);
  }
  // MSG_NOSIGNAL stops a send to a socket the server has already closed from raising SIGPIPE and
  // ending the test process. The result is ignored because several cases expect to be dropped.
  void send(const Bytes& bytes) const { ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
  // Bytes until `count` have come, the peer closed or `within` passed.
  Bytes receive(size_t count, Clock::duration within = 5s) const {
    Bytes out;
    const auto until = Clock::now() + within;
    // poll waits in 20 ms steps, so the deadline is rechecked even when nothing arrives. A recv of
    // 0, meaning the peer closed, or an error ends the read early.
    while (out.size() < count && Clock::now() < until) {
      pollfd p{.fd = fd_, .events = POLLIN, .revents = 0};
      if (poll(&p, 1, 20) <= 0) continue;
      uint8_t buffer[512];
      const ssize_t n = recv(fd_, buffer, sizeof buffer, 0);
      if (n <= 0) break;
      out.insert(out.end(), buffer, buffer + n);
    }
    return out;
  }
  // Everything until the unit closes the connection.
  std::string receiveUntilClosed(Clock::duration within = 5s) const {
    // A count of SIZE_MAX can never be reached, so only a close or the time limit ends this read.
    const Bytes bytes = receive(SIZE_MAX, within);
    return std::string(bytes.begin(), bytes.end());
  }

 private:
  int fd_ = -1;
};

class BusServerTest : public ::testing::Test {
 protected:
  // The host is started before server->release(). unitReady reports whether the host is running
  // and not paused. Log lines come from the server's thread, so they are appended under mutex.
  void SetUp() override {
    RealTimeHost::Options options;
    options.servicePort = "none";
    host = std::make_unique<RealTimeHost>(options, RealTimeHost::Callbacks{});
    server = std::make_unique<BusServer>(BusServer::Callbacks{
        .unitReady = [this] { return host->running() && !host->paused(); },
        .log =
            [this](const std::string& line) {
              std::lock_guard<std::mutex> lock(mutex);
              log += line + "\n";
            },
    });
    host->start();
    server->release();
  }
  void TearDown() override {
    // The server is reset before the host stops. Its unitReady callback reaches into host, so the
    // server must not outlive a running host.
    server.reset();
    host->stop();
  }
  // listen parses the requested address, then reads back the server's actual address. For "tcp:0",
  // that is how the port the system chose becomes known.
  BusAddress listen(const std::string& text) {
    BusAddress address;
    std::string error;
    EXPECT_TRUE(BUS_ParseAddress(text, &address, &error));
    EXPECT_TRUE(server->listen(address, &error)) << error;
    EXPECT_TRUE(BUS_ParseAddress(server->address(), &address, &error)) << server->address();
    return address;
  }
  // The server logs from its own thread, so logged polls the shared log every 10 ms until the text
  // appears or the deadline passes.
  bool logged(const std::string& text, Clock::duration within = 5s) {
    const auto until = Clock::now() + within;
    while (Clock::now() < until) {
      {
        std::lock_guard<std::mutex> lock(mutex);
        if (log.find(text) != std::string::npos) return true;
      }
      std::this_thread::sleep_for(10ms);
    }
    return false;
  }
  // A fresh client asks for identity with request 0x40 and must get kIdentityAnswer. This shows
  // the server still accepts and serves clients after the previous one was dropped.
  void expectServed(const BusAddress& address) {
    Client next(address);
    next.send(busframe::EncodeRead(0x40));
    EXPECT_EQ(next.receive(kIdentityAnswer.size()), kIdentityAnswer);
  }

  std::unique_ptr<RealTimeHost> host;
  std::unique_ptr<BusServer> server;
  std::mutex mutex;
  std::string log;
};

TEST_F(BusServerTest, GarbageDropsTheClientWithAClearErrorAndTheNextClientIsServed) {
  const BusAddress address = listen("tcp:0");
  EXPECT_NE(address.port, 0);
  // One message more than may wait for the bus.
  Bytes flood;
  // Each pass adds a two-byte read message, 'R' then 0. Running kBacklogMessages + 1 passes gives
  // 2 * (kBacklogMessages + 1) bytes.
  for (size_t i = 0; i <= BusServer::kBacklogMessages; ++i) flood.insert(flood.end(), {'R', 0});
  const struct {
    Bytes bytes;
    const char* error;
  } cases[] = {
      {{'H', 'T', 'T', 'P'}, "unknown message kind 0x48"},
      {{'W', 3, 40, 0, 0, 0}, "unknown object id 40"},
      {{'W', 40, 28}, "oversized write: object 28 takes at most 21 data bytes"},
      {{'W', 0, 24}, "write of object 24 with length 0 (the length counts the id)"},
      {{'W', 3, 24, 0}, "truncated message: no complete message within 1000 ms"},
      {flood, "flooding"},
  };
  // For each case, the server must answer with an 'E' message carrying the reason, close the
  // socket, and log "dropped: " plus the reason. The case {'W', 3, 24, 0} is two bytes short of a
  // whole write, so only the 1000 ms limit drops it, well inside receiveUntilClosed's 5 s.
  for (const auto& c : cases) {
    Client client(address);
    client.send(c.bytes);
    const std::string answer = client.receiveUntilClosed();
    ASSERT_FALSE(answer.empty()) << c.error;
    EXPECT_EQ(answer[0], 'E') << c.error;
    EXPECT_NE(answer.find(c.error), std::string::npos) << answer;
    EXPECT_TRUE(logged(std::string("dropped: ") + c.error));
    expectServed(address);
  }
}

TEST_F(BusServerTest, ClientGoneInTheMiddleOfAMessageLeavesTheBusToTheNext) {
  const BusAddress address = listen("tcp:0");
  {
    Client client(address);
    // Length 21 announces 20 data bytes after the id, but only two follow, so the close falls
    // inside the message.
    client.send({'W', 21, 28, 1, 2});
    // Waiting for "connected" inside the scope makes sure the server accepted the client before
    // the destructor closes it.
    EXPECT_TRUE(logged("connected"));
  }
  EXPECT_TRUE(logged("dropped: disconnected in the middle of a message"));
  expectServed(address);
}

TEST_F(BusServerTest, ClientClosingRightAfterAWholeMessageIsNoBrokenMessage) {
  const BusAddress address = listen("tcp:0");
  {
    Client client(address);
    client.send(busframe::EncodeWrite(24, {0, 0}));
    client.send(busframe::EncodeWrite(24, {0, 0}));
    EXPECT_TRUE(logged("connected"));
  }
  // Two whole writes and then a close must give a plain disconnect. The log is checked under the
  // lock for the absence of "middle of a message".
  EXPECT_TRUE(logged("dropped: disconnected"));
  std::lock_guard<std::mutex> lock(mutex);
  EXPECT_EQ(log.find("middle of a message"), std::string::npos) << log;
}

// The second client is turned away while the first stays connected. The first keeps getting
// answers: one byte kAcknowledged for a good write, kRefused for a bad final byte, and identity
// again afterward.
TEST_F(BusServerTest, OneControllerAtATime) {
  const BusAddress address = listen("tcp:0");
  Client first(address);
  first.send(busframe::EncodeRead(0x40));
  ASSERT_EQ(first.receive(kIdentityAnswer.size()), kIdentityAnswer);
  Client second(address);
  EXPECT_NE(second.receiveUntilClosed().find("another controller is on the bus"), std::string::npos);
  first.send(busframe::EncodeWrite(24, {0, 0}));
  EXPECT_EQ(first.receive(1), Bytes{busframe::kAcknowledged});
  first.send({'W', 3, 24, 0, 0, 0x55});  // checksum wrong: the bus refuses, the client stays
  EXPECT_EQ(first.receive(1), Bytes{busframe::kRefused});
  first.send(busframe::EncodeRead(0x40));
  EXPECT_EQ(first.receive(kIdentityAnswer.size()), kIdentityAnswer);
}

TEST_F(BusServerTest, UnixSocketServesAndIsRemovedAtTheEnd) {
  // The process id is part of the name, so runs happening at the same time use different socket
  // files.
  const std::string path =
      (std::filesystem::temp_directory_path() / ("kalvero-bus-" + std::to_string(getpid()) + ".sock"))
          .string();
  const BusAddress address = listen("unix:" + path);
  expectServed(address);
  server->stop();
  EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
