// The two-wire bus on a byte stream (a socket): one message for each
// transaction of the bus, so that a controller in another program can take
// the bus master's place.
//
// Controller (client) to unit:
//   'W' L id data[L-1] checksum   write object `id` (16..35); exactly the
//                                 bus's write frame after the 'W', with
//                                 1 <= L <= the object's size + 1
//   'R' request                   read: the one byte the master writes
//                                 before it reads
// Unit to controller:
//   to a write: 0x06 (every byte acknowledged, object committed) or 0x15
//               (refused: checksum error, nothing committed)
//   to a read:  N data[N] checksum, the bus's read frame (N = 0: nothing)
//   'E' length text               the client broke the framing and is
//                                 dropped
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace busframe {

using Bytes = std::vector<uint8_t>;

constexpr uint8_t kWrite = 'W';
constexpr uint8_t kRead = 'R';
constexpr uint8_t kAcknowledged = 0x06;
constexpr uint8_t kRefused = 0x15;
constexpr uint8_t kError = 'E';
// The largest object (the answer, 32 bytes) with kind, length, id and checksum.
constexpr size_t kLargestMessage = 36;
// The largest read answer: object 35 (30 bytes) with length and checksum.
constexpr size_t kLargestReadReply = 32;

struct Message {
  uint8_t kind = kRead;
  uint8_t request = 0;  // of a read
  Bytes frame;          // of a write: L, id, data, checksum as on the bus
};

// Cuts the client's byte stream into messages and refuses what the bus
// could not carry as soon as the bytes that show it have arrived.
class Decoder {
 public:
  enum class Result { Message, NeedMore, Error };

  void feed(const uint8_t* data, size_t size) { buffer_.insert(buffer_.end(), data, data + size); }
  // Takes the next complete message; on Error `error` says what was wrong.
  Result next(Message* message, std::string* error);
  // Bytes received and not yet taken as a message.
  size_t pending() const { return buffer_.size(); }
  // Whole messages among the pending bytes, and whether a begun one
  // follows them (bytes that break the framing count as begun).
  size_t wholeMessages(bool* partial) const;

 private:
  Bytes buffer_;
};

Bytes EncodeWrite(uint8_t id, const Bytes& data);
Bytes EncodeRead(uint8_t request);
// 'E', length, text (cut to 255 bytes).
Bytes EncodeError(const std::string& text);

}  // namespace busframe
