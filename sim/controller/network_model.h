// The network behind the controller's network module: its participants,
// the participant list the controller builds for the unit, the checks it
// passes on, and the wink another device can ask of the unit.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace simctl {

struct PlantModel;

struct NetworkParticipant {
  uint8_t number = 0;
  bool answers = true;  // replies when it is checked
};

struct NetworkModel {
  std::vector<NetworkParticipant> participants;
  bool checkOffered = false;
  bool listDeleted = false;   // the unit deleted the list since the last build
  uint32_t checks = 0;        // check commands since the last build
  uint8_t entryNumber = 255;  // the list entry the last answer carries
  uint8_t entryIndex = 0;
  uint8_t checkReply = 255;  // reply of the participant last checked
  bool winkRequest = false;  // reported in the status word until answered
  int winkAnswer = -1;       // participant number the unit answered with

  NetworkModel();
};

// The network of the data file (sim/controller/data/network.yaml).
struct NetworkDefaults {
  bool checkOffered = false;
  std::vector<NetworkParticipant> participants;
};
const NetworkDefaults& NET_Defaults();
// Reads a network file; false with `error` set when it does not fit.
bool NET_Parse(const std::string& yamlText, NetworkDefaults* out, std::string* error);

// Applies a participant command (0xF3) of the unit; false for other commands.
bool NET_ApplyCommand(PlantModel& m, uint8_t code, const uint8_t* params);
// Writes the blocks the unit reads from the network state.
void NET_Publish(PlantModel& m);

}  // namespace simctl
