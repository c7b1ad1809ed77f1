#include "sim/controller/message_keys.h"

#include <yaml-cpp/yaml.h>

#include <cstdio>
#include <cstdlib>

#include "kernel/calendar.h"
#include "sim/controller/message_data.h"

namespace simctl {

namespace {

bool onOff(const std::string& v, bool* on) {
  if (v == "on" || v == "true" || v == "yes" || v == "1") return *on = true, true;
  if (v == "off" || v == "false" || v == "no" || v == "0") return *on = false, true;
  return false;
}

bool integer(const std::string& text, long low, long high, long* out) {
  char* end = nullptr;
  *out = std::strtol(text.c_str(), &end, 0);
  return end != text.c_str() && *end == 0 && *out >= low && *out <= high;
}

// `{code: 0x2A, source: 2, category: 2, time: 0}`; the time stamp defaults
// to the controller's clock, an empty map is an empty slot.
bool faultOf(const YAML::Node& node, uint32_t clock, FaultRecord* out, std::string* error) {
  if (!node.IsMap()) return *error = "a fault is a map {code, source, category[, time]}", false;
  FaultRecord fault{.code = 0, .source = 0, .category = 0, .time = clock};
  for (const auto& field : node) {
    const std::string key = field.first.as<std::string>();
    long value = 0;
    const bool isTime = key == "time";
    if (!field.second.IsScalar() || !integer(field.second.Scalar(), 0, isTime ? 0xFFFFFFFFL : 0xFFFF, &value))
      return *error = "fault field '" + key + "' takes a number", false;
    if (key == "code" && value <= 0xFF) {
      fault.code = static_cast<uint8_t>(value);
    } else if (key == "source" && value <= 0xFF) {
      fault.source = static_cast<uint8_t>(value);
    } else if (key == "category") {
      fault.category = static_cast<uint16_t>(value);
    } else if (isTime) {
      fault.time = static_cast<uint32_t>(value);
    } else {
      return *error = "unknown or too large fault field '" + key + "' (code, source, category, time)", false;
    }
  }
  *out = fault;
  return true;
}

bool parse(const std::string& value, YAML::Node* node, std::string* error) {
  try {
    *node = YAML::Load(value);
    return true;
  } catch (const YAML::Exception& e) {
    *error = std::string("cannot read '") + value + "': " + e.what();
    return false;
  }
}

bool setFaults(PlantModel& m, const std::string& value, std::string* error) {
  bool on = false;
  if (onOff(value, &on)) {
    if (!on) {
      MSG_ClearAllFaults(m);
    } else if (m.messages.current.empty()) {
      FaultRecord fault = MSG_Defaults().fault;
      fault.time = m.clock;
      MSG_RaiseFault(m, fault);
    }
    return true;
  }
  YAML::Node node;
  if (!parse(value, &node, error)) return false;
  if (node.IsMap()) node = YAML::Load("[" + value + "]");
  if (!node.IsSequence() || node.size() > kFaultSlots)
    return *error = "fault takes on, off, a fault {code, source, category} or a list of at most 10", false;
  std::vector<FaultRecord> faults;
  for (const auto& item : node) {
    FaultRecord fault;
    if (!faultOf(item, m.clock, &fault, error)) return false;
    if (fault.code == 0) return *error = "a current fault needs a code other than 0", false;
    faults.push_back(fault);
  }
  for (const FaultRecord& fault : faults) MSG_RaiseFault(m, fault);
  return true;
}

bool setHistory(PlantModel& m, const std::string& value, std::string* error) {
  YAML::Node node;
  if (!parse(value, &node, error)) return false;
  if (!node.IsSequence() || node.size() > kFaultSlots)
    return *error = "history takes a list of at most 10 faults ({} leaves a slot empty)", false;
  std::array<FaultRecord, kFaultSlots> history{};
  for (size_t i = 0; i < node.size(); ++i) {
    if (node[i].IsMap() && node[i].size() == 0) continue;
    if (!faultOf(node[i], m.clock, &history[i], error)) return false;
  }
  m.messages.history = history;
  MSG_Publish(m);
  return true;
}

bool setMaintenance(PlantModel& m, const std::string& value, std::string* error) {
  MessageModel& msg = m.messages;
  bool on = false;
  if (onOff(value, &on)) {
    if (on && msg.burnerHoursLimit == 0 && msg.intervalMonths == 0) {
      msg.burnerHoursLimit = MSG_Defaults().burnerHoursLimit;
      msg.intervalMonths = MSG_Defaults().intervalMonths;
    }
    MSG_SetMaintenanceForced(m, on);
    return true;
  }
  YAML::Node node;
  if (!parse(value, &node, error)) return false;
  if (!node.IsMap())
    return *error = "maintenance takes on, off or {burner-hours, interval-months, ...}", false;
  bool due = true;
  for (const auto& field : node) {
    const std::string key = field.first.as<std::string>();
    const std::string text = field.second.IsScalar() ? field.second.Scalar() : "";
    long number = 0;
    if (key == "burner-hours" && integer(text, 0, 0xFFFF, &number)) {
      msg.burnerHoursLimit = static_cast<uint16_t>(number);
    } else if (key == "interval-months" && integer(text, 0, 0xFF, &number)) {
      msg.intervalMonths = static_cast<uint8_t>(number);
    } else if (key == "acknowledgeable" && onOff(text, &on)) {
      msg.maintenanceAcknowledgeable = on;
    } else if (key == "due" && onOff(text, &on)) {
      due = on;
    } else {
      return *error = "maintenance field '" + key +
                      "' is not burner-hours (0..65535), interval-months (0..255), acknowledgeable or due",
             false;
    }
  }
  MSG_SetMaintenanceForced(m, due);
  return true;
}

// "2026-12-13 06:59" or "2026-12-13 06:59:30".
bool setClock(PlantModel& m, const std::string& value, std::string* error) {
  unsigned year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  const int n =
      std::sscanf(value.c_str(), "%4u-%2u-%2u %2u:%2u:%2u", &year, &month, &day, &hour, &minute, &second);
  if (n < 5 || year < 1970 || month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 ||
      second > 59)
    return *error = "clock takes a date and time such as \"2026-12-13 06:59\"", false;
  DateTime t{};
  t.year = static_cast<uint16_t>(year);
  t.month = static_cast<uint8_t>(month);
  t.day = static_cast<uint8_t>(day);
  m.clock = CAL_DateToDays(&t) * 86400u + hour * 3600u + minute * 60u + second;
  MSG_Advance(m, 0);
  return true;
}

using Setter = bool (*)(PlantModel& m, const std::string& value, std::string* error);

bool flagSetter(bool MessageModel::*flag, PlantModel& m, const std::string& value, std::string* error,
                const char* name) {
  bool on = false;
  if (!onOff(value, &on)) return *error = std::string(name) + " takes on or off", false;
  m.messages.*flag = on;
  MSG_Publish(m);
  return true;
}

bool switchSetter(void (*set)(PlantModel&, bool), PlantModel& m, const std::string& value, std::string* error,
                  const char* name) {
  bool on = false;
  if (!onOff(value, &on)) return *error = std::string(name) + " takes on or off", false;
  set(m, on);
  return true;
}

struct MessageCondition {
  const char* name;
  Setter set;
};

const MessageCondition kConditions[] = {
    {"fault", &setFaults},
    {"fault-acknowledgeable",
     [](PlantModel& m, const std::string& v, std::string* e) {
       return flagSetter(&MessageModel::faultAcknowledgeable, m, v, e, "fault-acknowledgeable");
     }},
    // The indication alone, as for a participant's fault the controller does not list.
    {"fault-alarm",
     [](PlantModel& m, const std::string& v, std::string* e) {
       return flagSetter(&MessageModel::faultAlarm, m, v, e, "fault-alarm");
     }},
    {"clear-fault",
     [](PlantModel& m, const std::string& v, std::string* e) {
       long code = 0;
       if (!integer(v, 1, 0xFF, &code)) return *e = "clear-fault takes a fault code 1..0xFF", false;
       MSG_ClearFault(m, static_cast<uint8_t>(code));
       return true;
     }},
    {"maintenance", &setMaintenance},
    {"history", &setHistory},
    {"clock-not-set",
     [](PlantModel& m, const std::string& v, std::string* e) {
       return switchSetter(&MSG_SetClockNotSet, m, v, e, "clock-not-set");
     }},
    {"operation-locked",
     [](PlantModel& m, const std::string& v, std::string* e) {
       return switchSetter(&MSG_SetOperationLocked, m, v, e, "operation-locked");
     }},
    {"network-module",
     [](PlantModel& m, const std::string& v, std::string* e) {
       if (v != "ready" && v != "missing" && v != "busy")
         return *e = "network-module takes ready, missing or busy", false;
       m.messages.network = v == "ready"  ? NetworkModule::Ready
                            : v == "busy" ? NetworkModule::Busy
                                          : NetworkModule::Missing;
       MSG_Publish(m);
       return true;
     }},
    {"clock", &setClock},
};

Reading flag(bool on) { return {on ? "on" : "off", true, on ? 1.0 : 0.0}; }
Reading count(size_t n) { return {std::to_string(n), true, static_cast<double>(n)}; }

struct MessageReading {
  const char* name;
  bool isFlag;
  Reading (*read)(const PlantModel& m);
};

const MessageReading kReadings[] = {
    {"fault-acknowledged", true, [](const PlantModel& m) { return flag(m.messages.faultAcknowledged); }},
    {"fault-alarm", true, [](const PlantModel& m) { return flag(m.messages.faultAlarm); }},
    {"fault-count", false, [](const PlantModel& m) { return count(m.messages.current.size()); }},
    {"maintenance-acknowledged", true,
     [](const PlantModel& m) { return flag(m.messages.maintenanceAcknowledged); }},
    {"maintenance-reset", true, [](const PlantModel& m) { return flag(m.messages.maintenanceReset); }},
    {"maintenance-alarm", true, [](const PlantModel& m) { return flag(m.messages.maintenanceAlarm); }},
    {"history-count", false,
     [](const PlantModel& m) {
       size_t n = 0;
       for (const FaultRecord& f : m.messages.history) n += f.code != 0 ? 1 : 0;
       return count(n);
     }},
    {"filling", true, [](const PlantModel& m) { return flag(m.injection.filling); }},
    {"venting", true, [](const PlantModel& m) { return flag(m.injection.venting); }},
    {"service-pin-sent", true, [](const PlantModel& m) { return flag(m.messages.servicePinSent); }},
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

bool MSG_SetCondition(PlantModel& m, const std::string& name, const std::string& value, std::string* error,
                      bool* known) {
  const MessageCondition* c = find(kConditions, name);
  *known = c != nullptr;
  return c != nullptr && c->set(m, value, error);
}

bool MSG_Read(const PlantModel& m, const std::string& name, Reading* out) {
  const MessageReading* r = find(kReadings, name);
  if (r == nullptr) return false;
  *out = r->read(m);
  return true;
}

bool MSG_CheckExpected(const std::string& name, const std::string& expected, std::string* error,
                       bool* known) {
  const MessageReading* r = find(kReadings, name);
  *known = r != nullptr;
  if (r == nullptr) return false;
  bool on = false;
  long number = 0;
  const bool fits = r->isFlag ? onOff(expected, &on) : integer(expected, 0, 1000, &number);
  if (!fits) *error = name + " is " + (r->isFlag ? "on or off" : "a number") + ", not '" + expected + "'";
  return fits;
}

std::string MSG_ConditionNames() { return names(kConditions); }
std::string MSG_ReadableNames() { return names(kReadings); }

}  // namespace simctl
