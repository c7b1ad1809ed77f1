/*
 * Cuts a controller's byte stream into bus messages and builds the messages sent either way.
 * Decoder::next reads the kind byte: a read is two bytes, while a write goes through checkWrite as
 * soon as its length and id have arrived, so a bad id or an oversized length fails before the rest
 * of the message comes. wholeMessages counts complete messages by their length alone, without
 * checking ids and without taking any bytes.
 */
#include "sim/bus/bus_framing.h"

#include <algorithm>

#include "data/dis_objects.h"
#include "sim/controller/bus_port.h"

namespace busframe {

namespace {

std::string hex(uint8_t byte) {
  static const char kDigits[] = "0123456789ABCDEF";
  return std::string("0x") + kDigits[byte >> 4] + kDigits[byte & 0x0F];
}

// Checks the length and id of a write as soon as they are there; 0 while
// they are not, else the whole message's size.
Decoder::Result checkWrite(const Bytes& buffer, size_t* size, std::string* error) {
  // Kind, length and id must all be present before either can be checked.
  if (buffer.size() < 3) return Decoder::Result::NeedMore;
  const uint8_t length = buffer[1];
  const uint8_t id = buffer[2];
  DisObject object{};
  if (!DIS_FindObject(id, &object)) {
    *error = "unknown object id " + std::to_string(id) + " (objects are " +
             std::to_string(kDisFirstObjectId) + ".." + std::to_string(kDisLastObjectId) + ")";
    return Decoder::Result::Error;
  }
  if (length == 0) {
    *error = "write of object " + std::to_string(id) + " with length 0 (the length counts the id)";
    return Decoder::Result::Error;
  }
  // An object of 4 data bytes takes L up to 5; L=6 would carry 5 data bytes and is refused. L=0
  // was refused above, so the unsigned subtraction cannot wrap.
  if (length - 1u > object.size) {
    *error = "oversized write: object " + std::to_string(id) + " takes at most " +
             std::to_string(object.size) + " data bytes, the message has " + std::to_string(length - 1);
    return Decoder::Result::Error;
  }
  *size = 1u + length + 1u + 1u;  // kind, L, id and data, checksum
  // For L=5 the message is 1+5+1+1 = 7 bytes; until all 7 are buffered the result is NeedMore.
  return buffer.size() < *size ? Decoder::Result::NeedMore : Decoder::Result::Message;
}

}  // namespace

Decoder::Result Decoder::next(Message* message, std::string* error) {
  if (buffer_.empty()) return Result::NeedMore;
  size_t size = 0;
  Result result = Result::NeedMore;
  switch (buffer_[0]) {
    case kRead:
      size = 2;
      result = buffer_.size() < size ? Result::NeedMore : Result::Message;
      break;
    case kWrite:
      result = checkWrite(buffer_, &size, error);
      break;
    default:
      *error = "unknown message kind " + hex(buffer_[0]) + " (use 'W' or 'R')";
      return Result::Error;
  }
  if (result != Result::Message) return result;
  message->kind = buffer_[0];
  // request is filled only for a read; a write carries the bytes after 'W' through the checksum in
  // frame.
  message->request = message->kind == kRead ? buffer_[1] : 0;
  message->frame.clear();
  if (message->kind == kWrite)
    message->frame.assign(buffer_.begin() + 1, buffer_.begin() + static_cast<std::ptrdiff_t>(size));
  // Only the taken message leaves the buffer; later bytes wait for the next call.
  buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(size));
  return Result::Message;
}

size_t Decoder::wholeMessages(bool* partial) const {
  size_t count = 0;
  size_t at = 0;
  while (at < buffer_.size()) {
    size_t size = 0;
    // A write's size is L+3, the same total checkWrite computes; an unknown kind byte or a write
    // whose length byte is missing stops the count and leaves partial true.
    if (buffer_[at] == kRead)
      size = 2;
    else if (buffer_[at] == kWrite && at + 1 < buffer_.size())
      size = buffer_[at + 1] + 3u;  // kind, L, id and data, checksum
    if (size == 0 || at + size > buffer_.size()) break;
    at += size;
    ++count;
  }
  *partial = at < buffer_.size();
  return count;
}

Bytes EncodeWrite(uint8_t id, const Bytes& data) {
  Bytes message{kWrite};
  const Bytes frame = simctl::BUS_EncodeWriteFrame(id, data);
  message.insert(message.end(), frame.begin(), frame.end());
  return message;
}

Bytes EncodeRead(uint8_t request) { return {kRead, request}; }

Bytes EncodeError(const std::string& text) {
  // Longer text is cut to 255 bytes so that its length fits the single length byte.
  const size_t length = std::min<size_t>(text.size(), 255);
  Bytes message(2 + length);
  message[0] = kError;
  message[1] = static_cast<uint8_t>(length);
  std::copy_n(text.begin(), length, message.begin() + 2);
  return message;
}

}  // namespace busframe
