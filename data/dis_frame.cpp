/*
 * Runs the byte level of the bus link. A received frame (length byte, object id, data, checksum)
 * is written into the object its id names, and a matching checksum raises the answer or status
 * flag. On a read frame end one of three answers is chosen and then sent byte by byte. The
 * prepared object stays pending until a send of it is acknowledged, and each unacknowledged send
 * uses one of eight retries. Frame ends mark the link active and clear the error count, and their
 * count becomes the time of the last frame only when the application asks for it.
 */
#include "data/dis_frame.h"

#include "data/dis_objects.h"
#include "kernel/timer_task.h"
#include "platform/interrupt.h"

namespace {

struct Reception {
  // Wider than the frame's own byte counter: with L = 255 the checksum is
  // byte 256 and must not wrap round to a new length byte.
  uint16_t byteIndex;
  uint8_t length;
  uint8_t objectId;
  // False when no object has this id: the frame is still checksummed, but its data go nowhere and
  // no flag is raised.
  bool hasTarget;
  DisObject target;
  // Next buffer byte to fill; data beyond the object's size are added to the checksum and dropped.
  uint8_t position;
  // Sum of the object id and the data bytes, wrapping at 256; the length byte is not part of it.
  uint8_t checksum;
};

struct Transmission {
  const uint8_t* prepared;
  uint8_t preparedLength;
  uint8_t retries;
  // What the current send reads from: the prepared object, the identity or nothing.
  const uint8_t* sending;
  uint8_t sendingLength;
  // Only a send from the prepared object may consume it once acknowledged.
  bool sendingPrepared;
  // 0 sends the length byte, 1..length the data, length + 1 the checksum.
  uint16_t position;
  // Starts at the length and adds each data byte sent: length 2 with data 0x10, 0x20 gives 0x32.
  uint8_t checksum;
};

constexpr uint8_t kTransmitRetries = 8;
constexpr uint8_t kLastTelegramRead = 0x3F;
constexpr uint8_t kLastIdentityRead = 0x7F;
constexpr uint8_t kIdentity[] = {0x11, 0x21, 0x00, 0x03};

Reception rx;
Transmission tx;
// Answer and status bits set by the bus routine; cleared only through DIS_ClearFlags or
// DIS_ResetFrameCounters.
uint8_t flags;
bool linkActive;
uint32_t lastFrameTime;
// The tick count is read through the interrupt-routine frame, which the bus
// routine already holds: the routine only counts frame ends, and the
// application thread turns a new count into the time of the last frame.
uint32_t frameEnds;
uint32_t frameEndsSeen;
// Link errors since the last frame end; any frame end clears it.
uint8_t errorCount;

void busSignal() {}

// Clears the whole target before data arrive, so a frame shorter than the object leaves zeros in
// its tail instead of old bytes.
void startObject(uint8_t id) {
  rx.objectId = id;
  rx.checksum = id;
  rx.position = 0;
  rx.hasTarget = DIS_FindObject(id, &rx.target);
  if (!rx.hasTarget) return;
  for (uint8_t i = 0; i < rx.target.size; ++i) rx.target.buffer[i] = 0;
}

void storeData(uint8_t byte) {
  rx.checksum = static_cast<uint8_t>(rx.checksum + byte);
  if (!rx.hasTarget || rx.position >= rx.target.size) return;
  rx.target.buffer[rx.position++] = byte;
}

bool checkAndCommit(uint8_t byte) {
  if (byte != rx.checksum) return false;
  if (!rx.hasTarget) return true;
  if (rx.target.commit == DisCommit::Answer) flags |= kDisFlagAnswer;
  if (rx.target.commit == DisCommit::Status) flags |= kDisFlagStatus;
  return true;
}

void startSending(const uint8_t* data, uint8_t length, bool prepared) {
  tx.sending = data;
  tx.sendingLength = length;
  tx.sendingPrepared = prepared;
  tx.position = 0;
  tx.checksum = length;
}

void chooseReadAnswer(uint8_t request) {
  if (request <= kLastTelegramRead) {
    startSending(tx.prepared, tx.preparedLength, true);
  } else if (request <= kLastIdentityRead) {
    startSending(kIdentity, sizeof kIdentity, false);
  } else {
    startSending(nullptr, 0, false);
  }
}

}  // namespace

// Returns false for a checksum mismatch or for a byte after the checksum; true on the checksum
// byte means the frame is accepted.
bool DIS_ByteReceived(uint8_t byte) {
  const uint16_t index = rx.byteIndex;
  if (rx.byteIndex < UINT16_MAX) ++rx.byteIndex;
  if (index == 0) {
    rx.length = byte;
    rx.hasTarget = false;
    rx.checksum = 0;
    return true;
  }
  // With L = 3 the frame is length, object id, two data bytes, and the checksum at index 4.
  const uint16_t checksumIndex = static_cast<uint16_t>(rx.length + 1);
  if (index == checksumIndex) return checkAndCommit(byte);
  if (index > checksumIndex) return false;
  if (index == 1) {
    startObject(byte);
  } else {
    storeData(byte);
  }
  return true;
}

uint8_t DIS_ByteToTransmit() {
  const uint16_t position = tx.position;
  if (tx.position < UINT16_MAX) ++tx.position;
  if (position == 0) return tx.sendingLength;
  if (position <= tx.sendingLength) {
    const uint8_t byte = tx.sending[position - 1];
    tx.checksum = static_cast<uint8_t>(tx.checksum + byte);
    return byte;
  }
  if (position == tx.sendingLength + 1) return tx.checksum;
  return 0;
}

bool DIS_MoreToTransmit() { return tx.position <= tx.sendingLength + 1; }

void DIS_FrameEnd(uint8_t kind) {
  // A read frame end with no bytes received counts as request 0 and is answered with the prepared
  // telegram.
  if (kind == kDisFrameEndRead) chooseReadAnswer(rx.byteIndex > 0 ? rx.length : 0);
  rx.byteIndex = 0;
  ++frameEnds;
  errorCount = 0;
  linkActive = true;
}

void DIS_TransmitFinished(bool acknowledged) {
  if (!acknowledged) {
    // Without acknowledgement only the retry count changes; at zero the failure is ignored and the
    // object stays pending.
    if (tx.retries == 0) return;
    --tx.retries;
    busSignal();
    return;
  }
  // Only a read of the prepared object consumes it; the identity read
  // in between must not lose a telegram that is still waiting.
  if (tx.sendingPrepared && tx.sendingLength > 0) tx.preparedLength = 0;
}

void DIS_PrepareTransmit(uint8_t objectId) {
  DisObject object{};
  // Only objects of type 1 can be sent; any other id leaves the previous prepared object in place.
  if (!DIS_FindObject(objectId, &object) || DIS_ObjectType(object) != 1) return;
  tx.prepared = object.buffer;
  tx.preparedLength = object.size;
  tx.retries = kTransmitRetries;
  busSignal();
}

// The bus routine clears the length when the controller has read the object.
bool DIS_TransmitPending() {
  __disable_interrupt();
  const bool pending = tx.preparedLength > 0;
  __enable_interrupt();
  return pending;
}

// Drops any half-received frame and any prepared or running send; flags, error count and the
// link-active mark stay as they are.
void DIS_ResetFrameState() {
  rx = Reception{};
  tx = Transmission{};
}

uint8_t DIS_GetFlags() { return flags; }

void DIS_ClearFlags(uint8_t bits) {
  __disable_interrupt();
  flags = static_cast<uint8_t>(flags & ~bits);
  __enable_interrupt();
}

bool DIS_IsLinkActive() { return linkActive; }
void DIS_SetLinkActive(bool active) { linkActive = active; }
uint32_t DIS_GetLastFrameTime() {
  __disable_interrupt();
  const uint32_t ends = frameEnds;
  __enable_interrupt();
  // The time is taken here, outside the interrupt, so it is the time of the first call after the
  // frame end.
  if (ends != frameEndsSeen) {
    frameEndsSeen = ends;
    lastFrameTime = DTM_GetTicks100ms();
  }
  return lastFrameTime;
}

// Counts as a frame now, so supervision measures silence from this moment and frames already
// counted do not set the time again.
void DIS_TouchLastFrameTime() {
  __disable_interrupt();
  frameEndsSeen = frameEnds;
  __enable_interrupt();
  lastFrameTime = DTM_GetTicks100ms();
}
uint8_t DIS_GetErrorCount() { return errorCount; }
void DIS_CountLinkError() { ++errorCount; }

// The frame-end count is kept, so the next DIS_GetLastFrameTime does not treat old frames as new.
void DIS_ResetFrameCounters() {
  flags = 0;
  linkActive = false;
  errorCount = 0;
}

void DIS_BusEnable() {}
void DIS_BusDisable() {}
void DIS_BusReset() {}
