// How the controller serves the participant check and the wink: it hands
// out its participant list one entry per command, passes a check on to
// the participant and reports its reply, and reports a wink request in the
// status word until the unit answers it.
#include "sim/controller/network_model.h"
#include "sim/controller/plant_model.h"

namespace simctl {

namespace {

constexpr uint8_t kParticipantCommand = 0xF3;
constexpr uint8_t kBuildList = 1;
constexpr uint8_t kFetchEntry = 3;
constexpr uint8_t kCheck = 4;
constexpr uint8_t kDeleteList = 5;
constexpr uint8_t kWinkAnswered = 6;
constexpr int kIndexParam = 4;  // telegram byte 8

constexpr uint8_t kListEnd = 255;
constexpr uint8_t kNoReply = 255;

// Places in the blocks the unit reads.
constexpr int kEventWordAt = 0;  // status word bit 3: an event of the network (the wink)
constexpr int kEventBit = 3;
constexpr int kNetworkAt = 6;  // status byte 6 bit 3: participant check offered
constexpr int kCheckOfferedBit = 3;
constexpr int kEntryNumberAt = 0;  // job 16
constexpr int kEntryIndexAt = 1;
constexpr int kCheckReplyAt = 29;  // job 15

void setBit(uint8_t& byte, int bit, bool on) {
  const auto mask = static_cast<uint8_t>(1u << bit);
  byte = static_cast<uint8_t>(on ? byte | mask : byte & ~mask);
}

// The entry at `index`, or the end of the list after the last one.
void reportEntry(NetworkModel& net, size_t index) {
  net.entryIndex = static_cast<uint8_t>(index);
  net.entryNumber = index < net.participants.size() ? net.participants[index].number : kListEnd;
}

void check(NetworkModel& net, uint8_t index) {
  ++net.checks;
  const bool replies = index < net.participants.size() && net.participants[index].answers;
  net.checkReply = replies ? net.participants[index].number : kNoReply;
}

}  // namespace

NetworkModel::NetworkModel()
    : participants(NET_Defaults().participants), checkOffered(NET_Defaults().checkOffered) {}

bool NET_ApplyCommand(PlantModel& m, uint8_t code, const uint8_t* params) {
  if (code != kParticipantCommand) return false;
  NetworkModel& net = m.network;
  const uint8_t index = params[kIndexParam];
  switch (params[0]) {
    case kBuildList:
      net.listDeleted = false;
      net.checks = 0;
      reportEntry(net, 0);
      break;
    case kFetchEntry:
      reportEntry(net, static_cast<size_t>(index) + 1);
      break;
    case kCheck:
      check(net, index);
      break;
    case kDeleteList:
      net.listDeleted = true;
      reportEntry(net, net.participants.size());
      break;
    case kWinkAnswered:
      net.winkAnswer = index;
      net.winkRequest = false;
      break;
    default:
      return false;
  }
  NET_Publish(m);
  return true;
}

void NET_Publish(PlantModel& m) {
  const NetworkModel& net = m.network;
  setBit(m.status[kEventWordAt], kEventBit, net.winkRequest);
  setBit(m.status[kNetworkAt], kCheckOfferedBit, net.checkOffered);
  m.job16[kEntryNumberAt] = net.entryNumber;
  m.job16[kEntryIndexAt] = net.entryIndex;
  m.job15[kCheckReplyAt] = net.checkReply;
}

}  // namespace simctl
