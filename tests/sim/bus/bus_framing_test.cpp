// The framing of the bus on a byte stream, and the addresses of its socket.
#include "sim/bus/bus_framing.h"

#include <gtest/gtest.h>

#include "sim/bus/bus_address.h"

namespace {

using busframe::Bytes;
using busframe::Decoder;

// Decoded bundles what one next() call yields, so each case can be checked as a single value.
struct Decoded {
  Decoder::Result result;
  busframe::Message message;
  std::string error;
};

// decode feeds the whole stream at once and takes out only one message; anything after it stays in
// the local decoder and is discarded.
Decoded decode(const Bytes& stream) {
  Decoder decoder;
  decoder.feed(stream.data(), stream.size());
  Decoded out;
  out.result = decoder.next(&out.message, &out.error);
  return out;
}

TEST(BusFraming, WriteCarriesTheBusFrameAndReadItsRequestByte) {
  const Bytes write = busframe::EncodeWrite(24, {0x01, 0x80});
  // The length byte 3 counts the object id and the two data bytes. Everything from the length byte
  // on is kept as the message's frame.
  EXPECT_EQ(write, (Bytes{'W', 3, 24, 0x01, 0x80, 0x99}));
  Decoded d = decode(write);
  ASSERT_EQ(d.result, Decoder::Result::Message);
  EXPECT_EQ(d.message.kind, busframe::kWrite);
  EXPECT_EQ(d.message.frame, (Bytes{3, 24, 0x01, 0x80, 0x99}));

  d = decode(busframe::EncodeRead(0x40));
  ASSERT_EQ(d.result, Decoder::Result::Message);
  EXPECT_EQ(d.message.kind, busframe::kRead);
  EXPECT_EQ(d.message.request, 0x40);
}

TEST(BusFraming, MessagesComeOutWholeHoweverTheBytesArrive) {
  Bytes stream = busframe::EncodeWrite(16, Bytes(32, 7));  // the largest object, full
  const Bytes read = busframe::EncodeRead(0);
  stream.insert(stream.end(), read.begin(), read.end());
  Decoder decoder;
  busframe::Message message;
  std::string error;
  std::vector<uint8_t> kinds;
  // The bytes are fed one at a time, and next() is drained after each byte. This shows that each
  // message comes out exactly once, whole, and that pending() of 0 leaves nothing behind.
  for (uint8_t byte : stream) {
    decoder.feed(&byte, 1);
    while (decoder.next(&message, &error) == Decoder::Result::Message) kinds.push_back(message.kind);
  }
  EXPECT_EQ(kinds, (std::vector<uint8_t>{'W', 'R'}));
  EXPECT_EQ(decoder.pending(), 0u);
}

// Each stream is shorter than a whole message, yet must fail at once: the decoder judges the kind,
// id and length from the first bytes alone. Worked example: {'W', 23, 28} has length 23, which
// minus the id byte is 22 data bytes, one more than the 21 that object 28 takes.
TEST(BusFraming, WhatTheBusCannotCarryIsRefusedAsSoonAsItShows) {
  const struct {
    Bytes stream;
    const char* error;
  } cases[] = {
      {{'X'}, "unknown message kind 0x58"},
      {{'W', 2, 12}, "unknown object id 12 (objects are 16..35)"},
      {{'W', 2, 36}, "unknown object id 36"},
      {{'W', 0, 24}, "length 0"},
      {{'W', 23, 28}, "oversized write: object 28 takes at most 21 data bytes, the message has 22"},
      {{'W', 34, 16}, "object 16 takes at most 32 data bytes, the message has 33"},
      {{'W', 255, 35}, "object 35 takes at most 30"},
  };
  // Errors are matched as substrings, so each case fixes only the part of the text it lists.
  for (const auto& c : cases) {
    const Decoded d = decode(c.stream);
    EXPECT_EQ(d.result, Decoder::Result::Error) << c.error;
    EXPECT_NE(d.error.find(c.error), std::string::npos) << d.error;
  }
  // One byte short of complete is no error yet: the rest may come.
  const Bytes whole = busframe::EncodeWrite(28, Bytes(21, 0));
  // whole is 'W', the length byte, id 28, 21 data bytes and one closing byte. Cutting the last
  // byte leaves a stream that must still be waiting, not failed.
  EXPECT_EQ(decode(Bytes(whole.begin(), whole.end() - 1)).result, Decoder::Result::NeedMore);
  EXPECT_EQ(decode(whole).result, Decoder::Result::Message);
}

TEST(BusFraming, ErrorMessageCarriesItsTextCutTo255Bytes) {
  // The error length counts only the text. A write's length also counts the id. No terminator
  // follows the text.
  EXPECT_EQ(busframe::EncodeError("no"), (Bytes{'E', 2, 'n', 'o'}));
  const Bytes longOne = busframe::EncodeError(std::string(300, 'x'));
  // The 300 characters are cut to 255, and the kind and length bytes make 257.
  EXPECT_EQ(longOne.size(), 257u);
  EXPECT_EQ(longOne[1], 255);
}

TEST(BusAddress, ParsesTheThreeFormsAndRefusesOthers) {
  const struct {
    const char* text;
    bool ok;
    BusAddress::Kind kind;
    const char* host;
    uint16_t port;
    const char* formatted;
  } cases[] = {
      {"tcp:5555", true, BusAddress::Kind::Tcp, "127.0.0.1", 5555, "tcp:127.0.0.1:5555"},
      {"tcp:0", true, BusAddress::Kind::Tcp, "127.0.0.1", 0, "tcp:127.0.0.1:0"},
      {"tcp:0.0.0.0:80", true, BusAddress::Kind::Tcp, "0.0.0.0", 80, "tcp:0.0.0.0:80"},
      {"tcp:[::1]:7", true, BusAddress::Kind::Tcp, "::1", 7, "tcp:[::1]:7"},
      {"unix:/tmp/bus", true, BusAddress::Kind::Unix, "", 0, "unix:/tmp/bus"},
      {"tcp:65536", false, {}, "", 0, ""},
      {"tcp:", false, {}, "", 0, ""},
      {"tcp::5", false, {}, "", 0, ""},
      {"tcp:host:port", false, {}, "", 0, ""},
      {"unix:", false, {}, "", 0, ""},
      {"5555", false, {}, "", 0, ""},
  };
  for (const auto& c : cases) {
    BusAddress address;
    std::string error;
    ASSERT_EQ(BUS_ParseAddress(c.text, &address, &error), c.ok) << c.text;
    if (!c.ok) {
      EXPECT_NE(error.find("tcp:PORT"), std::string::npos) << error;
      continue;
    }
    EXPECT_EQ(address.kind, c.kind) << c.text;
    if (c.kind == BusAddress::Kind::Tcp) {
      EXPECT_EQ(address.host, c.host) << c.text;
    }
    EXPECT_EQ(address.port, c.port) << c.text;
    EXPECT_EQ(BUS_FormatAddress(address), c.formatted);
  }
}

}  // namespace
