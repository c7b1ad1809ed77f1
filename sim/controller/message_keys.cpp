/*
 * Provides the scenario keys for the controller's messages. Conditions raise, clear or replace
 * faults, fill the history, force maintenance and set the clock, the network module and several
 * flags. Readings report the acknowledgement and alarm flags and the fault counts. Values other
 * than on/off are YAML flow text read with yaml-cpp, such as a map, a list of maps or a
 * maintenance map. Every change goes through an MSG_ function, or sets fields and then calls
 * MSG_Publish, so the blocks the unit reads follow. The family has rows only, so KEY_SetCondition
 * finds them, and a setter that refuses with an empty error gets "<key> takes <takes>".
 */
#include <yaml-cpp/yaml.h>

#include <cstdio>

#include "kernel/calendar.h"
#include "sim/controller/key_families.h"
#include "sim/controller/message_data.h"

namespace simctl {

namespace {

// `{code: 0x2A, source: 2, category: 2, time: 0}`; the time stamp defaults
// to the controller's clock, an empty map is an empty slot.
bool faultOf(const YAML::Node& node, uint32_t clock, FaultRecord* out, std::string* error) {
  if (!node.IsMap()) return *error = "a fault is a map {code, source, category[, time]}", false;
  // Fields may come in any order. A missing time takes the controller's clock, and a field given
  // twice keeps its later value.
  FaultRecord fault{.code = 0, .source = 0, .category = 0, .time = clock};
  for (const auto& field : node) {
    const std::string key = field.first.as<std::string>();
    int64_t value = 0;
    const bool isTime = key == "time";
    // Each value is first limited to 0..0xFFFF, or to 0..0xFFFFFFFF for time. A code or source
    // above 0xFF then falls through to the "unknown or too large" error, so "code: 0x100" is
    // refused there.
    if (!field.second.IsScalar() ||
        !KEY_ParseInteger(field.second.Scalar(), 0, isTime ? INT64_C(0xFFFFFFFF) : 0xFFFF, &value))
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

bool setFaults(PlantModel& m, int, const std::string& value, std::string* error) {
  bool on = false;
  // Off clears every current fault. On raises the default burner fault, stamped with the
  // controller's clock, only while no fault is current, so repeating "fault: on" adds nothing.
  if (KEY_ParseOnOff(value, &on)) {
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
  // A single map is read again wrapped in brackets, so "{code: 0x41, source: 6, category: 3}" is
  // handled as a one-element list.
  if (node.IsMap()) node = YAML::Load("[" + value + "]");
  // A value that is not a list, or a list longer than kFaultSlots (10), returns with an empty
  // error and gets the row's `takes` text.
  if (!node.IsSequence() || node.size() > kFaultSlots) return false;
  std::vector<FaultRecord> faults;
  for (const auto& item : node) {
    FaultRecord fault;
    if (!faultOf(item, m.clock, &fault, error)) return false;
    if (fault.code == 0) return *error = "a current fault needs a code other than 0", false;
    faults.push_back(fault);
  }
  // Every entry is validated before any is raised, so one bad entry raises none.
  for (const FaultRecord& fault : faults) MSG_RaiseFault(m, fault);
  return true;
}

bool setHistory(PlantModel& m, int, const std::string& value, std::string* error) {
  YAML::Node node;
  if (!parse(value, &node, error)) return false;
  if (!node.IsSequence() || node.size() > kFaultSlots) return false;
  std::array<FaultRecord, kFaultSlots> history{};
  for (size_t i = 0; i < node.size(); ++i) {
    // The list positions are kept. `[{}, {code: 1, source: 2, category: 3}]` leaves slot 0 empty
    // and fills slot 1, and slots past the list's end stay empty.
    if (node[i].IsMap() && node[i].size() == 0) continue;
    if (!faultOf(node[i], m.clock, &history[i], error)) return false;
  }
  // The history is built locally and replaces the whole history only when every entry parsed.
  m.messages.history = history;
  MSG_Publish(m);
  return true;
}

bool setMaintenance(PlantModel& m, int, const std::string& value, std::string* error) {
  MessageModel& msg = m.messages;
  bool on = false;
  if (KEY_ParseOnOff(value, &on)) {
    // The defaults (2000 burner hours, 12 months) are filled in only when both counters are 0, so
    // limits a scenario set earlier are kept.
    if (on && msg.burnerHoursLimit == 0 && msg.intervalMonths == 0) {
      msg.burnerHoursLimit = MSG_Defaults().burnerHoursLimit;
      msg.intervalMonths = MSG_Defaults().intervalMonths;
    }
    MSG_SetMaintenanceForced(m, on);
    return true;
  }
  YAML::Node node;
  if (!parse(value, &node, error)) return false;
  if (!node.IsMap()) return false;
  // `due` defaults to true, so `{burner-hours: 500}` both sets the limit and forces maintenance
  // due. Each field is applied as it is read.
  bool due = true;
  for (const auto& field : node) {
    const std::string key = field.first.as<std::string>();
    const std::string text = field.second.IsScalar() ? field.second.Scalar() : "";
    int64_t number = 0;
    if (key == "burner-hours" && KEY_ParseInteger(text, 0, 0xFFFF, &number)) {
      msg.burnerHoursLimit = static_cast<uint16_t>(number);
    } else if (key == "interval-months" && KEY_ParseInteger(text, 0, 0xFF, &number)) {
      msg.intervalMonths = static_cast<uint8_t>(number);
    } else if (key == "acknowledgeable" && KEY_ParseOnOff(text, &on)) {
      msg.maintenanceAcknowledgeable = on;
    } else if (key == "due" && KEY_ParseOnOff(text, &on)) {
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
bool setClock(PlantModel& m, int, const std::string& value, std::string*) {
  unsigned year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  const int n =
      std::sscanf(value.c_str(), "%4u-%2u-%2u %2u:%2u:%2u", &year, &month, &day, &hour, &minute, &second);
  // The seconds are optional: five fields are enough, and `second` then stays 0.
  if (n < 5 || year < 1970 || month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 ||
      second > 59)
    return false;
  DateTime t{};
  t.year = static_cast<uint16_t>(year);
  t.month = static_cast<uint8_t>(month);
  t.day = static_cast<uint8_t>(day);
  // Days times 86400 plus the time of day. For 06:59:30, that adds 21600 + 3540 + 30 = 25170
  // seconds.
  m.clock = CAL_DateToDays(&t) * 86400u + hour * 3600u + minute * 60u + second;
  // Advancing by 0 lets the counters, reminders and published data follow the new clock without
  // time passing.
  MSG_Advance(m, 0);
  return true;
}

bool clearFault(PlantModel& m, int, const std::string& value, std::string*) {
  int64_t code = 0;
  // Takes decimal or 0x.. codes, so "42" and "0x2A" name the same fault.
  if (!KEY_ParseInteger(value, 1, 0xFF, &code)) return false;
  MSG_ClearFault(m, static_cast<uint8_t>(code));
  return true;
}

bool setNetworkModule(PlantModel& m, int, const std::string& v, std::string*) {
  if (v != "ready" && v != "missing" && v != "busy") return false;
  // Publishing makes the unit's blocks show the new module state at once.
  m.messages.network = v == "ready"  ? NetworkModule::Ready
                       : v == "busy" ? NetworkModule::Busy
                                     : NetworkModule::Missing;
  MSG_Publish(m);
  return true;
}

// None of these rows is per-circuit, so the circuit argument is ignored. Rows with `setFlag` keep
// the default `takes` of "on or off".
constexpr ConditionKey kConditions[] = {
    {.name = "fault",
     .takes = "on, off, a fault {code, source, category} or a list of at most 10",
     .set = &setFaults},
    {.name = "fault-acknowledgeable",
     .setFlag =
         [](PlantModel& m, int, bool on) {
           m.messages.faultAcknowledgeable = on;
           MSG_Publish(m);
         }},
    // The indication alone, as for a participant's fault the controller does not list.
    {.name = "fault-alarm",
     .setFlag =
         [](PlantModel& m, int, bool on) {
           m.messages.faultAlarm = on;
           MSG_Publish(m);
         }},
    {.name = "clear-fault", .takes = "a fault code 1..0xFF", .set = &clearFault},
    {.name = "maintenance",
     .takes = "on, off or {burner-hours, interval-months, ...}",
     .set = &setMaintenance},
    {.name = "history", .takes = "a list of at most 10 faults ({} leaves a slot empty)", .set = &setHistory},
    {.name = "clock-not-set", .setFlag = [](PlantModel& m, int, bool on) { MSG_SetClockNotSet(m, on); }},
    {.name = "operation-locked",
     .setFlag = [](PlantModel& m, int, bool on) { MSG_SetOperationLocked(m, on); }},
    {.name = "network-module", .takes = "ready, missing or busy", .set = &setNetworkModule},
    {.name = "clock", .takes = "a date and time such as \"2026-12-13 06:59\"", .set = &setClock},
};

// Applies only to expected texts: a count expectation must be an integer from 0 to 1000.
constexpr ValueForm kCountForm{.kind = ValueKind::Integer, .wanted = "a number", .low = 0, .high = 1000};

constexpr ReadingKey kReadings[] = {
    {.name = "fault-acknowledged",
     .form = kOnOffForm,
     .read = [](const PlantModel& m, int) { return KEY_Flag(m.messages.faultAcknowledged); }},
    {.name = "fault-alarm",
     .form = kOnOffForm,
     .read = [](const PlantModel& m, int) { return KEY_Flag(m.messages.faultAlarm); }},
    {.name = "fault-count",
     .form = kCountForm,
     .read = [](const PlantModel& m,
                int) { return KEY_Count(static_cast<long long>(m.messages.current.size())); }},
    {.name = "maintenance-acknowledged",
     .form = kOnOffForm,
     .read = [](const PlantModel& m, int) { return KEY_Flag(m.messages.maintenanceAcknowledged); }},
    {.name = "maintenance-reset",
     .form = kOnOffForm,
     .read = [](const PlantModel& m, int) { return KEY_Flag(m.messages.maintenanceReset); }},
    {.name = "maintenance-alarm",
     .form = kOnOffForm,
     .read = [](const PlantModel& m, int) { return KEY_Flag(m.messages.maintenanceAlarm); }},
    {.name = "history-count",
     .form = kCountForm,
     .read =
         [](const PlantModel& m, int) {
           long long n = 0;
           // Counts only the history slots holding a code, not the ten slots of the array.
           for (const FaultRecord& f : m.messages.history) n += f.code != 0 ? 1 : 0;
           return KEY_Count(n);
         }},
    {.name = "filling",
     .form = kOnOffForm,
     .read = [](const PlantModel& m, int) { return KEY_Flag(m.injection.filling); }},
    {.name = "venting",
     .form = kOnOffForm,
     .read = [](const PlantModel& m, int) { return KEY_Flag(m.injection.venting); }},
    {.name = "service-pin-sent",
     .form = kOnOffForm,
     .read = [](const PlantModel& m, int) { return KEY_Flag(m.messages.servicePinSent); }},
};

}  // namespace

// Without hooks, every message key is resolved through these rows, and the name lists come from
// the rows alone.
const KeyFamily kMessageKeys{.readings = kReadings, .conditions = kConditions};

}  // namespace simctl
