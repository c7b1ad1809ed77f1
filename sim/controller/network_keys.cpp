#include "sim/controller/network_keys.h"

#include <yaml-cpp/yaml.h>

#include <cstdlib>

#include "sim/controller/network_model.h"

namespace simctl {

namespace {

constexpr int kUnitNumberAt = 14;  // job 0

bool onOff(const std::string& v, bool* on) {
  if (v == "on" || v == "true" || v == "yes" || v == "1") return *on = true, true;
  if (v == "off" || v == "false" || v == "no" || v == "0") return *on = false, true;
  return false;
}

bool number(const std::string& text, long low, long high, long* out) {
  char* end = nullptr;
  *out = std::strtol(text.c_str(), &end, 0);
  return end != text.c_str() && *end == 0 && *out >= low && *out <= high;
}

// `[2, {number: 10, answers: false}, 11]`: numbers alone reply to a check.
bool participantOf(const YAML::Node& node, NetworkParticipant* out) {
  long value = 0;
  if (node.IsScalar()) {
    if (!number(node.Scalar(), 0, 254, &value)) return false;
    *out = {static_cast<uint8_t>(value), true};
    return true;
  }
  if (!node.IsMap() || !node["number"] || !node["number"].IsScalar() ||
      !number(node["number"].Scalar(), 0, 254, &value))
    return false;
  bool answers = true;
  for (const auto& field : node) {
    const std::string key = field.first.as<std::string>();
    if (key == "answers") {
      if (!field.second.IsScalar() || !onOff(field.second.Scalar(), &answers)) return false;
    } else if (key != "number") {
      return false;
    }
  }
  *out = {static_cast<uint8_t>(value), answers};
  return true;
}

bool setParticipants(PlantModel& m, const std::string& value, std::string* error) {
  constexpr const char* kForm =
      "participants takes a list of participant numbers 0..254 or {number, answers: on|off}";
  YAML::Node node;
  try {
    node = YAML::Load(value);
  } catch (const YAML::Exception&) {
    return *error = kForm, false;
  }
  if (!node.IsSequence()) return *error = kForm, false;
  std::vector<NetworkParticipant> participants;
  for (const auto& item : node) {
    NetworkParticipant p;
    if (!participantOf(item, &p)) return *error = kForm, false;
    participants.push_back(p);
  }
  m.network.participants = participants;
  m.network.checkOffered = true;
  return true;
}

bool setFlag(bool NetworkModel::*flag, PlantModel& m, const std::string& value, std::string* error,
             const char* name) {
  bool on = false;
  if (!onOff(value, &on)) return *error = std::string(name) + " takes on or off", false;
  m.network.*flag = on;
  return true;
}

using Setter = bool (*)(PlantModel& m, const std::string& value, std::string* error);

struct NetworkCondition {
  const char* name;
  Setter set;
};

const NetworkCondition kConditions[] = {
    {"participants", &setParticipants},
    {"participant-check",
     [](PlantModel& m, const std::string& v, std::string* e) {
       return setFlag(&NetworkModel::checkOffered, m, v, e, "participant-check");
     }},
    // The unit's own participant number as the controller reports it (job 0).
    {"unit-participant-number",
     [](PlantModel& m, const std::string& v, std::string* e) {
       long value = 0;
       if (!number(v, 0, 254, &value)) return *e = "unit-participant-number takes 0..254", false;
       m.job0[kUnitNumberAt] = static_cast<uint8_t>(value);
       return true;
     }},
    {"wink-request",
     [](PlantModel& m, const std::string& v, std::string* e) {
       return setFlag(&NetworkModel::winkRequest, m, v, e, "wink-request");
     }},
};

Reading flag(bool on) { return {on ? "on" : "off", true, on ? 1.0 : 0.0}; }

enum class Form : uint8_t { Flag, Count, NumberOrNone };

struct NetworkReading {
  const char* name;
  Form form;
  Reading (*read)(const PlantModel& m);
};

const NetworkReading kReadings[] = {
    {"wink", Form::NumberOrNone,
     [](const PlantModel& m) {
       const int n = m.network.winkAnswer;
       return n < 0 ? Reading{"none", false, 0} : Reading{std::to_string(n), true, static_cast<double>(n)};
     }},
    {"wink-request", Form::Flag, [](const PlantModel& m) { return flag(m.network.winkRequest); }},
    {"participant-list-deleted", Form::Flag, [](const PlantModel& m) { return flag(m.network.listDeleted); }},
    {"participant-checks", Form::Count,
     [](const PlantModel& m) {
       return Reading{std::to_string(m.network.checks), true, static_cast<double>(m.network.checks)};
     }},
};

template <typename Row, size_t N>
const Row* find(const Row (&rows)[N], const std::string& name) {
  for (const Row& row : rows)
    if (name == row.name) return &row;
  return nullptr;
}

template <typename Row, size_t N>
std::string names(const Row (&rows)[N]) {
  std::string out;
  for (const Row& row : rows) out += std::string(out.empty() ? "" : ", ") + row.name;
  return out;
}

}  // namespace

bool NET_SetCondition(PlantModel& m, const std::string& name, const std::string& value, std::string* error,
                      bool* known) {
  const NetworkCondition* c = find(kConditions, name);
  *known = c != nullptr;
  if (c == nullptr || !c->set(m, value, error)) return false;
  NET_Publish(m);
  return true;
}

bool NET_Read(const PlantModel& m, const std::string& name, Reading* out) {
  const NetworkReading* r = find(kReadings, name);
  if (r == nullptr) return false;
  *out = r->read(m);
  return true;
}

bool NET_CheckExpected(const std::string& name, const std::string& expected, std::string* error,
                       bool* known) {
  const NetworkReading* r = find(kReadings, name);
  *known = r != nullptr;
  if (r == nullptr) return false;
  bool on = false;
  long value = 0;
  bool fits = false;
  const char* wanted = "";
  switch (r->form) {
    case Form::Flag:
      fits = onOff(expected, &on), wanted = "on or off";
      break;
    case Form::Count:
      fits = number(expected, 0, 100000, &value), wanted = "a number";
      break;
    case Form::NumberOrNone:
      fits = expected == "none" || number(expected, 0, 255, &value), wanted = "a participant number or none";
      break;
  }
  if (!fits) *error = name + " is " + wanted + ", not '" + expected + "'";
  return fits;
}

std::string NET_ConditionNames() { return names(kConditions); }
std::string NET_ReadableNames() { return names(kReadings); }

}  // namespace simctl
