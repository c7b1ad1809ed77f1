/*
 * Scenario keys of the network: conditions that replace the participant list, switch the check
 * offer or the wink request and set the unit's own participant number, and readings of the wink
 * answer, the wink request, the list deletion and the check count. Conditions that take text
 * validate all of it before writing, so a false return leaves the model as it was.
 */
#include <yaml-cpp/yaml.h>

#include "sim/controller/key_families.h"
#include "sim/controller/network_model.h"

namespace simctl {

namespace {

constexpr int kUnitNumberAt = 14;  // job 0

// `[2, {number: 10, answers: false}, 11]`: numbers alone reply to a check.
bool participantOf(const YAML::Node& node, NetworkParticipant* out) {
  // A plain number is a participant that answers checks. A map needs a number 0..254 and may add
  // only `answers`; any other key rejects the entry.
  int64_t value = 0;
  if (node.IsScalar()) {
    if (!KEY_ParseInteger(node.Scalar(), 0, 254, &value)) return false;
    *out = {static_cast<uint8_t>(value), true};
    return true;
  }
  if (!node.IsMap() || !node["number"] || !node["number"].IsScalar() ||
      !KEY_ParseInteger(node["number"].Scalar(), 0, 254, &value))
    return false;
  bool answers = true;
  for (const auto& field : node) {
    const std::string key = field.first.as<std::string>();
    if (key == "answers") {
      if (!field.second.IsScalar() || !KEY_ParseOnOff(field.second.Scalar(), &answers)) return false;
    } else if (key != "number") {
      return false;
    }
  }
  *out = {static_cast<uint8_t>(value), answers};
  return true;
}

bool setParticipants(PlantModel& m, int, const std::string& value, std::string*) {
  YAML::Node node;
  try {
    node = YAML::Load(value);
  } catch (const YAML::Exception&) {
    return false;
  }
  // Every entry is checked before the list is replaced, so one bad entry keeps the previous
  // participants. A valid list also turns the participant check offer on.
  if (!node.IsSequence()) return false;
  std::vector<NetworkParticipant> participants;
  for (const auto& item : node) {
    NetworkParticipant p;
    if (!participantOf(item, &p)) return false;
    participants.push_back(p);
  }
  m.network.participants = participants;
  m.network.checkOffered = true;
  return true;
}

constexpr ConditionKey kConditions[] = {
    {.name = "participants",
     .takes = "a list of participant numbers 0..254 or {number, answers: on|off}",
     .set = &setParticipants},
    {.name = "participant-check",
     .setFlag = [](PlantModel& m, int, bool on) { m.network.checkOffered = on; }},
    // The unit's own participant number as the controller reports it (job 0).
    {.name = "unit-participant-number",
     .takes = "0..254",
     .set =
         [](PlantModel& m, int, const std::string& v, std::string*) {
           int64_t value = 0;
           if (!KEY_ParseInteger(v, 0, 254, &value)) return false;
           m.job0[kUnitNumberAt] = static_cast<uint8_t>(value);
           return true;
         }},
    {.name = "wink-request", .setFlag = [](PlantModel& m, int, bool on) { m.network.winkRequest = on; }},
};

constexpr ReadingKey kReadings[] = {
    {.name = "wink",
     .form = {.kind = ValueKind::Integer,
              .wanted = "a participant number or none",
              .low = 0,
              .high = 255,
              .words = "none"},
     .read =
         [](const PlantModel& m, int) {
           // A negative value means the unit has not answered a wink, and it reads as "none".
           const int n = m.network.winkAnswer;
           return n < 0 ? KEY_Word("none") : KEY_Count(n);
         }},
    {.name = "wink-request",
     .form = kOnOffForm,
     .read = [](const PlantModel& m, int) { return KEY_Flag(m.network.winkRequest); }},
    {.name = "participant-list-deleted",
     .form = kOnOffForm,
     .read = [](const PlantModel& m, int) { return KEY_Flag(m.network.listDeleted); }},
    {.name = "participant-checks",
     .form = {.kind = ValueKind::Integer, .wanted = "a number", .low = 0, .high = 100000},
     .read = [](const PlantModel& m, int) { return KEY_Count(m.network.checks); }},
};

}  // namespace

// NET_Publish is the family's afterSet; it rewrites the status and job bytes from the network
// state.
const KeyFamily kNetworkKeys{.readings = kReadings, .conditions = kConditions, .afterSet = &NET_Publish};

}  // namespace simctl
