#include "sim/controller/actuator_keys.h"

#include <yaml-cpp/yaml.h>

#include <cstdlib>

#include "data/actuator_fields.h"
#include "sim/controller/actuator_model.h"

namespace simctl {

namespace {

const std::string kActuatorPrefix = "actuator{name=";

bool onOff(const std::string& v, bool* on) {
  if (v == "on" || v == "true" || v == "yes" || v == "1") return *on = true, true;
  if (v == "off" || v == "false" || v == "no" || v == "0") return *on = false, true;
  return false;
}

Reading flag(bool on) { return {on ? "on" : "off", true, on ? 1.0 : 0.0}; }

// "actuator{name=internal-pump}" names the actuator; nullptr for another key
// or an actuator the boiler's table does not know.
bool actuatorOf(const std::string& name, const ActuatorInfo** out) {
  if (name.compare(0, kActuatorPrefix.size(), kActuatorPrefix) != 0 || name.back() != '}') return false;
  *out = ACT_Find(name.substr(kActuatorPrefix.size(), name.size() - kActuatorPrefix.size() - 1));
  return true;
}

// `[internal-pump, 0x0C]` by names or codes, `none` or `[]` for an empty list.
bool setList(PlantModel& m, const std::string& value, std::string* error) {
  std::vector<uint8_t> codes;
  YAML::Node node;
  try {
    node = YAML::Load(value == "none" ? "[]" : value);
  } catch (const YAML::Exception& e) {
    return *error = "cannot read '" + value + "': " + e.what(), false;
  }
  if (!node.IsSequence() || node.size() > kActuatorListSize - 1)
    return *error = "actuator-list takes a list of at most 24 actuators (names or codes) or none", false;
  for (const YAML::Node& item : node) {
    const std::string text = item.IsScalar() ? item.Scalar() : "";
    char* end = nullptr;
    const long code = std::strtol(text.c_str(), &end, 0);
    if (const ActuatorInfo* info = ACT_Find(text)) {
      codes.push_back(info->code);
    } else if (end != text.c_str() && *end == 0 && code >= 2 && code <= 0xFF) {
      codes.push_back(static_cast<uint8_t>(code));
    } else {
      return *error = "'" + text + "' is no actuator of the table and no code 2..0xFF", false;
    }
  }
  m.actuators.list = codes;
  ACT_Publish(m);
  return true;
}

bool setTest(PlantModel& m, const std::string& value, std::string* error) {
  bool on = false;
  if (!onOff(value, &on)) return *error = "actuator-test takes on or off", false;
  if (!on) {
    ACT_EndTest(m);
    return true;
  }
  m.actuators.test = ActuatorTest::Running;
  m.actuators.lastRequest = m.clock;
  ACT_Publish(m);
  return true;
}

}  // namespace

std::string ACT_ReadingName(const std::string& actuator) { return kActuatorPrefix + actuator + "}"; }

bool ACT_SetCondition(PlantModel& m, const std::string& name, const std::string& value, std::string* error,
                      bool* known) {
  *known = name == "actuator-list" || name == "actuator-test";
  if (!*known) return false;
  return name == "actuator-list" ? setList(m, value, error) : setTest(m, value, error);
}

bool ACT_Read(const PlantModel& m, const std::string& name, Reading* out) {
  const ActuatorInfo* info = nullptr;
  if (actuatorOf(name, &info)) {
    *out = info == nullptr ? Reading{"none", false, 0} : flag(m.actuators.running == info->code);
    return true;
  }
  if (name == "actuator-test") return *out = flag(m.actuators.test != ActuatorTest::Off), true;
  if (name == "flue-gas-check") return *out = flag(m.injection.flueGasCheck), true;
  return false;
}

bool ACT_CheckExpected(const std::string& name, const std::string& expected, std::string* error,
                       bool* known) {
  const ActuatorInfo* info = nullptr;
  const bool actuator = actuatorOf(name, &info);
  *known = actuator || name == "actuator-test" || name == "flue-gas-check";
  if (!*known) return false;
  if (actuator && info == nullptr)
    return *error = "no actuator '" +
                    name.substr(kActuatorPrefix.size(), name.size() - kActuatorPrefix.size() - 1) +
                    "' in the boiler's table",
           false;
  bool on = false;
  if (!onOff(expected, &on)) return *error = name + " is on or off, not '" + expected + "'", false;
  return true;
}

std::string ACT_ConditionNames() { return "actuator-list, actuator-test"; }
std::string ACT_ReadableNames() { return "actuator: {name, state}, actuator-test, flue-gas-check"; }

}  // namespace simctl
