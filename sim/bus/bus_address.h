// Where the bus's socket is: "tcp:PORT", "tcp:HOST:PORT" or "unix:PATH".
#pragma once

#include <cstdint>
#include <string>

struct BusAddress {
  enum class Kind : uint8_t { Tcp, Unix };
  Kind kind = Kind::Tcp;
  std::string host = "127.0.0.1";  // tcp: a name or a numeric address (IPv6 without brackets)
  uint16_t port = 0;               // tcp: 0 lets the system choose
  std::string path;                // unix
};

// False with `error` set for text of another form.
bool BUS_ParseAddress(const std::string& text, BusAddress* address, std::string* error);
std::string BUS_FormatAddress(const BusAddress& address);
// Empty for a good address, else the error: a check for command-line options.
std::string BUS_CheckAddress(const std::string& text);

// A listening socket on `address` (tcp: port 0 gets a free port, written
// back into `address`); -1 with `error` set when it cannot listen.
int BUS_Listen(BusAddress* address, std::string* error);
// A connected socket, or -1 with `error` set.
int BUS_Connect(const BusAddress& address, std::string* error);
// The peer of an accepted connection, for the log ("127.0.0.1:53712").
std::string BUS_PeerName(int socket);
