#include "sim/bus/bus_server.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>

struct BusServer::Client {
  int fd = -1;
  std::string peer;
  busframe::Decoder decoder;
  BusSession session;
  Clock::time_point nextSlot{};
  // The last time nothing was pending: a message begun since must be
  // complete within kMessageTimeout.
  Clock::time_point partialSince{};
};

namespace {

constexpr size_t kReceiveChunk = 4096;
constexpr int kIdlePollMs = 50;
constexpr int kBusyPollMs = 2;

void sendAll(int fd, const busframe::Bytes& bytes, bool* complete) {
  const ssize_t sent = send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
  *complete = sent == static_cast<ssize_t>(bytes.size());
}

// After an error message the client may still be sending; closing with
// unread bytes would reset the connection and could lose the message, so
// the rest is read away for a moment first.
void closeAfterError(int fd) {
  shutdown(fd, SHUT_WR);
  std::array<uint8_t, 4096> discard;
  for (int round = 0; round < 20; ++round) {
    pollfd p{.fd = fd, .events = POLLIN, .revents = 0};
    if (poll(&p, 1, 10) <= 0) continue;
    if (recv(fd, discard.data(), discard.size(), MSG_DONTWAIT) <= 0) break;
  }
  close(fd);
}

}  // namespace

BusServer::BusServer(Callbacks callbacks) : callbacks_(std::move(callbacks)) {}

BusServer::~BusServer() { stop(); }

bool BusServer::listen(BusAddress address, std::string* error) {
  listenFd_ = BUS_Listen(&address, error);
  if (listenFd_ < 0) return false;
  address_ = address;
  thread_ = std::thread([this] { run(); });
  return true;
}

std::string BusServer::controllerPeer() const {
  std::lock_guard<std::mutex> lock(peerMutex_);
  return peer_;
}

void BusServer::hold() {
  std::lock_guard<std::mutex> lock(transactionMutex_);
  held_ = true;
}

void BusServer::release() {
  std::lock_guard<std::mutex> lock(transactionMutex_);
  held_ = false;
  servingFrom_ = Clock::now() + kPowerUp;
}

void BusServer::stop() {
  stopping_ = true;
  if (thread_.joinable()) thread_.join();
  if (client_) drop("the unit ends", true);
  if (listenFd_ >= 0) {
    close(listenFd_);
    listenFd_ = -1;
    if (address_.kind == BusAddress::Kind::Unix) unlink(address_.path.c_str());
  }
}

void BusServer::run() {
  while (!stopping_) {
    std::array<pollfd, 2> fds{pollfd{.fd = listenFd_, .events = POLLIN, .revents = 0},
                              pollfd{.fd = client_ ? client_->fd : -1, .events = POLLIN, .revents = 0}};
    if (ppoll(fds.data(), fds.size(), &pollTimeout(Clock::now()), nullptr) < 0) continue;
    // The client first: a controller that reconnects at once must find its
    // old connection gone.
    if (client_ && (fds[1].revents & (POLLIN | POLLHUP | POLLERR))) receive();
    if (fds[0].revents & POLLIN) accept();
    if (client_) serve(Clock::now());
  }
}

// A message waiting for its turn is carried out as soon as the bus is free
// again, not at the next round of a coarse poll: the pace is the bus's.
const timespec& BusServer::pollTimeout(Clock::time_point now) {
  using std::chrono::nanoseconds;
  nanoseconds wait = std::chrono::milliseconds(kIdlePollMs);
  if (client_ && client_->decoder.pending() > 0) {
    // Until the bus is free, or a short look while the unit is not ready
    // or the message is not complete yet.
    const nanoseconds busy = std::chrono::milliseconds(kBusyPollMs);
    const nanoseconds untilFree = client_->nextSlot - now;
    wait = untilFree > nanoseconds{0} ? std::min(untilFree, busy) : busy;
  }
  pollTimeout_.tv_sec = 0;
  pollTimeout_.tv_nsec = wait.count();
  return pollTimeout_;
}

void BusServer::accept() {
  const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
  if (fd < 0) return;
  const std::string peer = BUS_PeerName(fd);
  if (client_) {
    // It may have closed since the last look.
    pollfd p{.fd = client_->fd, .events = POLLIN, .revents = 0};
    if (poll(&p, 1, 0) > 0) receive();
  }
  if (client_) {
    bool ignored = false;
    sendAll(fd, busframe::EncodeError("another controller is on the bus (" + client_->peer + ")"), &ignored);
    closeAfterError(fd);
    callbacks_.log("bus: refused controller " + peer + ": another controller is on the bus");
    return;
  }
  client_ = std::make_unique<Client>();
  client_->fd = fd;
  client_->peer = peer;
  client_->partialSince = Clock::now();
  {
    std::lock_guard<std::mutex> lock(peerMutex_);
    peer_ = peer;
  }
  callbacks_.log("bus: controller " + peer + " connected");
}

void BusServer::receive() {
  std::array<uint8_t, kReceiveChunk> buffer;
  const ssize_t n = recv(client_->fd, buffer.data(), buffer.size(), MSG_DONTWAIT);
  if (n < 0 && (errno == EAGAIN || errno == EINTR)) return;
  bool partial = false;
  if (n <= 0) {
    // Whole messages still waiting for their turn are no fault of the
    // client: it may close right after its last message.
    const size_t waiting = client_->decoder.wholeMessages(&partial);
    std::string reason = partial ? "disconnected in the middle of a message" : "disconnected";
    if (waiting > 0)
      reason +=
          " (" + std::to_string(waiting) + (waiting == 1 ? " message" : " messages") + " not carried out)";
    drop(reason, false);
    return;
  }
  client_->decoder.feed(buffer.data(), static_cast<size_t>(n));
  if (client_->decoder.wholeMessages(&partial) > kBacklogMessages) {
    drop("flooding: more than " + std::to_string(kBacklogMessages) +
             " messages wait for the bus (send each message after the answer to the last)",
         true);
  }
}

void BusServer::serve(Clock::time_point now) {
  std::unique_lock<std::mutex> lock(transactionMutex_);
  Client& client = *client_;
  if (held_ || now < servingFrom_ || !callbacks_.unitReady()) {
    // A paused or restarting unit holds the bus: the time-out starts anew.
    client.partialSince = now;
    return;
  }
  if (now < client.nextSlot) return;
  busframe::Message message;
  std::string error;
  const busframe::Decoder::Result result = client.decoder.next(&message, &error);
  if (result == busframe::Decoder::Result::Message) {
    const busframe::Bytes reply = client.session.handle(message);
    lock.unlock();
    answer(message.kind, reply, now);
    return;
  }
  lock.unlock();
  if (result == busframe::Decoder::Result::Error) {
    drop(error, true);
  } else if (client.decoder.pending() == 0) {
    client.partialSince = now;
  } else if (now - client.partialSince > kMessageTimeout) {
    drop("truncated message: no complete message within " + std::to_string(kMessageTimeout.count()) + " ms",
         true);
  }
}

void BusServer::answer(uint8_t kind, const busframe::Bytes& reply, Clock::time_point now) {
  Client& client = *client_;
  client.nextSlot = now + (kind == busframe::kWrite ? kWriteSlot : kReadSlot);
  client.partialSince = now;
  bool complete = false;
  sendAll(client.fd, reply, &complete);
  if (!complete) drop("does not take its answers", false);
}

void BusServer::drop(const std::string& reason, bool tellClient) {
  Client& client = *client_;
  {
    std::lock_guard<std::mutex> lock(transactionMutex_);
    if (!held_) client.session.end();
  }
  if (tellClient) {
    bool ignored = false;
    sendAll(client.fd, busframe::EncodeError(reason), &ignored);
    closeAfterError(client.fd);
  } else {
    close(client.fd);
  }
  callbacks_.log("bus: controller " + client.peer + " dropped: " + reason);
  {
    std::lock_guard<std::mutex> lock(peerMutex_);
    peer_.clear();
  }
  client_.reset();
}
