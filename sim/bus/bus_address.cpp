/*
 * Parses and formats bus addresses and opens the sockets behind them: Unix-domain stream sockets
 * at a path, or TCP on whatever getaddrinfo resolves. BUS_ParseAddress turns text into a
 * BusAddress, BUS_Listen and BUS_Connect dispatch on its kind, and BUS_FormatAddress gives text
 * back for messages. Listening on a Unix path first probes an existing socket file with
 * BUS_Connect and removes it only when nobody answers. TCP listening writes the bound port back,
 * so port 0 becomes the system's choice. Failures return -1 or false with a message in error.
 */
#include "sim/bus/bus_address.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

bool parsePort(const std::string& text, uint16_t* port) {
  // Only one to five decimal digits pass, so stoul cannot throw; "99999" passes here and is
  // refused by the range test, while "0" is accepted.
  if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos)
    return false;
  const unsigned long value = std::stoul(text);
  if (value > 65535) return false;
  *port = static_cast<uint16_t>(value);
  return true;
}

// Reads errno, so it must run right after the failing call.
std::string systemError(const std::string& what) { return what + ": " + std::strerror(errno); }

bool fillUnix(const std::string& path, sockaddr_un* address, std::string* error) {
  *address = sockaddr_un{};
  address->sun_family = AF_UNIX;
  // sun_path needs room for the terminating zero, so the path may be at most one byte shorter than
  // the array; the copy below includes that zero.
  if (path.size() >= sizeof address->sun_path) {
    *error = "socket path too long (at most " + std::to_string(sizeof address->sun_path - 1) + " bytes)";
    return false;
  }
  std::memcpy(address->sun_path, path.c_str(), path.size() + 1);
  return true;
}

// A socket file nobody listens on any more (left by a unit that ended
// without cleaning up) may be replaced; anything else may not.
bool clearStaleSocket(const std::string& path, std::string* error) {
  struct stat info {};
  // No file at the path means nothing to clear.
  if (lstat(path.c_str(), &info) != 0) return true;
  // lstat does not follow links, so a symbolic link at the path is refused as well.
  if (!S_ISSOCK(info.st_mode)) return *error = path + " exists and is no socket", false;
  BusAddress probe{.kind = BusAddress::Kind::Unix, .path = path};
  std::string ignored;
  // A successful connect shows a live listener; a failed one marks the file as stale.
  const int peer = BUS_Connect(probe, &ignored);
  if (peer >= 0) {
    close(peer);
    return *error = "another unit listens on " + path, false;
  }
  // Removing the stale file lets bind create the socket at the same path.
  unlink(path.c_str());
  return true;
}

int listenUnix(const BusAddress& address, std::string* error) {
  sockaddr_un where{};
  if (!fillUnix(address.path, &where, error) || !clearStaleSocket(address.path, error)) return -1;
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return *error = systemError("socket"), -1;
  if (bind(fd, reinterpret_cast<sockaddr*>(&where), sizeof where) != 0 || listen(fd, 4) != 0) {
    *error = systemError("cannot listen on " + address.path);
    close(fd);
    return -1;
  }
  return fd;
}

addrinfo* resolve(const BusAddress& address, bool passive, std::string* error) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  // AI_NUMERICSERV because the port is always passed as digits; AI_PASSIVE marks a lookup made for
  // bind.
  hints.ai_flags = AI_NUMERICSERV | (passive ? AI_PASSIVE : 0);
  addrinfo* found = nullptr;
  // The caller owns the returned list and must free it with freeaddrinfo, as both callers do.
  const int rc = getaddrinfo(address.host.c_str(), std::to_string(address.port).c_str(), &hints, &found);
  if (rc != 0) {
    *error = "cannot resolve " + address.host + ": " + gai_strerror(rc);
    return nullptr;
  }
  return found;
}

uint16_t boundPort(int fd) {
  sockaddr_storage bound{};
  socklen_t size = sizeof bound;
  if (getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &size) != 0) return 0;
  // The port sits at a different place in the IPv6 and IPv4 layouts, so the family decides which
  // to read; a failed lookup gives 0.
  if (bound.ss_family == AF_INET6) return ntohs(reinterpret_cast<sockaddr_in6*>(&bound)->sin6_port);
  return ntohs(reinterpret_cast<sockaddr_in*>(&bound)->sin_port);
}

int listenTcp(BusAddress* address, std::string* error) {
  addrinfo* found = resolve(*address, true, error);
  if (found == nullptr) return -1;
  // Only the first resolved address is used for listening, while BUS_Connect walks the whole list.
  int fd = socket(found->ai_family, found->ai_socktype | SOCK_CLOEXEC, found->ai_protocol);
  if (fd >= 0) {
    const int on = 1;
    // SO_REUSEADDR lets a restarted unit bind a port whose earlier connections still linger.
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    if (bind(fd, found->ai_addr, found->ai_addrlen) != 0 || listen(fd, 4) != 0) {
      *error = systemError("cannot listen on " + BUS_FormatAddress(*address));
      close(fd);
      fd = -1;
    }
  } else {
    *error = systemError("socket");
  }
  freeaddrinfo(found);
  // After bind, a requested port 0 has become the one the system chose; writing it back lets the
  // caller report the real address.
  if (fd >= 0) address->port = boundPort(fd);
  return fd;
}

}  // namespace

bool BUS_ParseAddress(const std::string& text, BusAddress* address, std::string* error) {
  const std::string usage = "bad bus address '" + text + "' (use tcp:PORT, tcp:HOST:PORT or unix:PATH)";
  if (text.rfind("unix:", 0) == 0) {
    *address = BusAddress{.kind = BusAddress::Kind::Unix, .path = text.substr(5)};
    if (address->path.empty()) return *error = usage, false;
    return true;
  }
  if (text.rfind("tcp:", 0) != 0) return *error = usage, false;
  const std::string rest = text.substr(4);
  // The last colon splits host from port, so "tcp:[::1]:5000" gives host "[::1]", unbracketed
  // below to "::1", and port 5000.
  const size_t colon = rest.rfind(':');
  BusAddress parsed;
  if (colon != std::string::npos) {
    parsed.host = rest.substr(0, colon);
    if (parsed.host.size() >= 2 && parsed.host.front() == '[' && parsed.host.back() == ']')
      parsed.host = parsed.host.substr(1, parsed.host.size() - 2);
    // "tcp::5000" leaves an empty host and is refused rather than falling back to the default
    // host.
    if (parsed.host.empty()) return *error = usage, false;
  }
  if (!parsePort(colon == std::string::npos ? rest : rest.substr(colon + 1), &parsed.port))
    return *error = usage, false;
  *address = parsed;
  return true;
}

std::string BUS_FormatAddress(const BusAddress& address) {
  if (address.kind == BusAddress::Kind::Unix) return "unix:" + address.path;
  // A colon marks an IPv6 literal, bracketed so the port separator stays clear: host ::1 and port
  // 5000 give "tcp:[::1]:5000", which BUS_ParseAddress reads back.
  const bool ipv6 = address.host.find(':') != std::string::npos;
  return "tcp:" + (ipv6 ? "[" + address.host + "]" : address.host) + ":" + std::to_string(address.port);
}

std::string BUS_CheckAddress(const std::string& text) {
  BusAddress ignored;
  std::string error;
  return BUS_ParseAddress(text, &ignored, &error) ? std::string() : error;
}

int BUS_Listen(BusAddress* address, std::string* error) {
  return address->kind == BusAddress::Kind::Unix ? listenUnix(*address, error) : listenTcp(address, error);
}

int BUS_Connect(const BusAddress& address, std::string* error) {
  if (address.kind == BusAddress::Kind::Unix) {
    sockaddr_un where{};
    if (!fillUnix(address.path, &where, error)) return -1;
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd >= 0 && connect(fd, reinterpret_cast<sockaddr*>(&where), sizeof where) == 0) return fd;
    *error = systemError("cannot connect to " + address.path);
    if (fd >= 0) close(fd);
    return -1;
  }
  addrinfo* found = resolve(address, false, error);
  if (found == nullptr) return -1;
  int fd = -1;
  // Tries each resolved address in turn and stops at the first that connects; error keeps the last
  // connect failure.
  for (addrinfo* a = found; a != nullptr && fd < 0; a = a->ai_next) {
    fd = socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
    if (fd >= 0 && connect(fd, a->ai_addr, a->ai_addrlen) != 0) {
      *error = systemError("cannot connect to " + BUS_FormatAddress(address));
      close(fd);
      fd = -1;
    }
  }
  freeaddrinfo(found);
  return fd;
}

std::string BUS_PeerName(int socket) {
  sockaddr_storage peer{};
  socklen_t size = sizeof peer;
  // "?" stands for a socket whose peer cannot be read.
  if (getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &size) != 0) return "?";
  char host[INET6_ADDRSTRLEN] = "";
  if (peer.ss_family == AF_INET) {
    const auto* in = reinterpret_cast<sockaddr_in*>(&peer);
    inet_ntop(AF_INET, &in->sin_addr, host, sizeof host);
    return std::string(host) + ":" + std::to_string(ntohs(in->sin_port));
  }
  if (peer.ss_family == AF_INET6) {
    const auto* in = reinterpret_cast<sockaddr_in6*>(&peer);
    inet_ntop(AF_INET6, &in->sin6_addr, host, sizeof host);
    return "[" + std::string(host) + "]:" + std::to_string(ntohs(in->sin6_port));
  }
  // Any other family, such as a Unix-domain peer, has no host and port to show.
  return "(local)";
}
