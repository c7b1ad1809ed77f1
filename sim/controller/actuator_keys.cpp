/*
 * Scenario keys for the actuator test. Readings named actuator{name=...} say whether that actuator
 * is the one running, actuator-list replaces the codes the controller answers, and actuator-test
 * starts or ends the test. Each handler answers NotMine for a name outside its prefix, so another
 * family can take it. Names resolve against the data file's table through ACT_Find, and every
 * change is written to the unit's blocks through ACT_Publish or ACT_EndTest.
 */
#include "sim/controller/actuator_keys.h"

#include <yaml-cpp/yaml.h>

#include "data/actuator_fields.h"
#include "sim/controller/actuator_model.h"
#include "sim/controller/key_families.h"

namespace simctl {

namespace {

const std::string kActuatorPrefix = "actuator{name=";

// "actuator{name=internal-pump}" → "internal-pump"; false for another key.
bool actuatorOf(const std::string& name, std::string* actuator) {
  // A name shorter than the prefix fails the compare first, so back() is never reached on an empty
  // name.
  if (name.compare(0, kActuatorPrefix.size(), kActuatorPrefix) != 0 || name.back() != '}') return false;
  *actuator = name.substr(kActuatorPrefix.size(), name.size() - kActuatorPrefix.size() - 1);
  return true;
}

// An actuator the boiler's table does not know reads as "none".
KeyAnswer readActuator(const PlantModel& m, const std::string& name, Reading* out) {
  std::string actuator;
  if (!actuatorOf(name, &actuator)) return KeyAnswer::NotMine;
  const ActuatorInfo* info = ACT_Find(actuator);
  *out = info == nullptr ? KEY_Word("none") : KEY_Flag(m.actuators.running == info->code);
  return KeyAnswer::Done;
}

KeyAnswer checkActuator(const std::string& name, const std::string& expected, std::string* error) {
  std::string actuator;
  if (!actuatorOf(name, &actuator)) return KeyAnswer::NotMine;
  if (ACT_Find(actuator) == nullptr)
    return *error = "no actuator '" + actuator + "' in the boiler's table", KeyAnswer::Refused;
  // Refusing an unknown actuator makes a misspelt name fail the check instead of passing as off.
  return KEY_Fits(kOnOffForm, name, expected, error) ? KeyAnswer::Done : KeyAnswer::Refused;
}

// `[internal-pump, 0x0C]` by names or codes, `none` or `[]` for an empty list.
bool setList(PlantModel& m, int, const std::string& value, std::string* error) {
  std::vector<uint8_t> codes;
  YAML::Node node;
  try {
    // Both none and [] load as an empty sequence, which clears the list.
    node = YAML::Load(value == "none" ? "[]" : value);
  } catch (const YAML::Exception& e) {
    return *error = "cannot read '" + value + "': " + e.what(), false;
  }
  // The cap of kActuatorListSize - 1 codes matches what ACT_Publish copies into job13.
  if (!node.IsSequence() || node.size() > kActuatorListSize - 1) return false;
  for (const YAML::Node& item : node) {
    const std::string text = item.IsScalar() ? item.Scalar() : "";
    int64_t code = 0;
    // A table name is tried first, then a number 2..0xFF. For example, 0x0C is no name, so it is
    // kept as code 12 even if the table has no such actuator.
    if (const ActuatorInfo* info = ACT_Find(text)) {
      codes.push_back(info->code);
    } else if (KEY_ParseInteger(text, 2, 0xFF, &code)) {
      codes.push_back(static_cast<uint8_t>(code));
    } else {
      return *error = "'" + text + "' is no actuator of the table and no code 2..0xFF", false;
    }
  }
  // The list is replaced only after every item has parsed, so one bad item leaves the old list in
  // place.
  m.actuators.list = codes;
  ACT_Publish(m);
  return true;
}

void setTest(PlantModel& m, int, bool on) {
  if (!on) {
    ACT_EndTest(m);
    return;
  }
  // This goes straight to Running, skipping Started. Setting lastRequest to the clock makes
  // ACT_Advance count the unattended limit from now.
  m.actuators.test = ActuatorTest::Running;
  m.actuators.lastRequest = m.clock;
  ACT_Publish(m);
}

constexpr ConditionKey kConditions[] = {
    {.name = "actuator-list",
     .takes = "a list of at most 24 actuators (names or codes) or none",
     .set = &setList},
    {.name = "actuator-test", .setFlag = &setTest},
};

constexpr ReadingKey kReadings[] = {
    {.name = "actuator-test",
     .form = kOnOffForm,
     .read = [](const PlantModel& m, int) { return KEY_Flag(m.actuators.test != ActuatorTest::Off); }},
    {.name = "flue-gas-check",
     .form = kOnOffForm,
     .read = [](const PlantModel& m, int) { return KEY_Flag(m.injection.flueGasCheck); }},
};

}  // namespace

// This builds the same form that actuatorOf takes apart: internal-pump gives
// actuator{name=internal-pump}.
std::string ACT_ReadingName(const std::string& actuator) { return kActuatorPrefix + actuator + "}"; }

const KeyFamily kActuatorKeys{
    .readings = kReadings,
    .conditions = kConditions,
    .read = &readActuator,
    .check = &checkActuator,
    .readableNames = [] { return std::string("actuator: {name, state}"); },
};

}  // namespace simctl
