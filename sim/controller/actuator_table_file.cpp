// The actuator table's data file (sim/controller/data/actuators.yaml,
// compiled in as text) and its reader.
#include <yaml-cpp/yaml.h>

#include <cstdlib>

#include "actuator_table_data.h"
#include "data/actuator_fields.h"
#include "sim/controller/actuator_model.h"
#include "sim/controller/key_table.h"

namespace simctl {

namespace {

bool parseCode(const YAML::Node& node, uint8_t* out) {
  int64_t v = 0;
  // Codes below 2 are left out because requests use 0 to keep the test alive and 1 for no
  // actuator.
  if (!node.IsScalar() || !KEY_ParseInteger(node.Scalar(), 2, 0xFF, &v)) return false;
  *out = static_cast<uint8_t>(v);
  return true;
}

bool parseSeconds(const YAML::Node& node, uint32_t unit, uint32_t* out) {
  // An absent key leaves the default in *out.
  if (!node) return true;
  char* end = nullptr;
  // strtol must use up the whole scalar and give more than 0. So 30s and 0 fail, and a non-scalar
  // gives -1 and fails too. With a unit of 60, unattended-minutes: 30 becomes 1800 seconds.
  const long v = node.IsScalar() ? std::strtol(node.Scalar().c_str(), &end, 10) : -1;
  if (v <= 0 || *end != 0) return false;
  *out = static_cast<uint32_t>(v) * unit;
  return true;
}

}  // namespace

bool ACT_Parse(const std::string& yamlText, ActuatorTable* out, std::string* error) {
  YAML::Node root;
  try {
    root = YAML::Load(yamlText);
  } catch (const YAML::Exception& e) {
    return *error = e.what(), false;
  }
  ActuatorTable table;
  if (!parseSeconds(root["keep-alive-seconds"], 1, &table.keepAliveSeconds) ||
      !parseSeconds(root["unattended-minutes"], 60, &table.unattendedSeconds) ||
      !parseSeconds(root["flue-gas-check-minutes"], 60, &table.flueGasCheckSeconds))
    return *error = "the time limits are whole numbers above 0", false;
  const YAML::Node list = root["actuators"];
  if (!list.IsSequence()) return *error = "actuators is a list of {code, name, fitted}", false;
  for (const YAML::Node& item : list) {
    ActuatorInfo info;
    if (!item.IsMap() || !parseCode(item["code"], &info.code) || !item["name"] || !item["name"].IsScalar())
      return *error = "an actuator needs a code 2..0xFF and a name", false;
    info.name = item["name"].Scalar();
    // A missing fitted, or one that does not read as a bool, counts as not fitted.
    info.fitted = item["fitted"] && item["fitted"].as<bool>(false);
    table.actuators.push_back(info);
  }
  if (table.actuators.size() > kActuatorListSize - 1)
    return *error = "the controller lists at most 24 actuators", false;
  *out = table;
  return true;
}

const ActuatorTable& ACT_DataFileTable() {
  // The static local is built once, on first call; C++ makes that initialisation thread-safe.
  static const ActuatorTable table = [] {
    ActuatorTable t;
    std::string error;
    // A table that fails to parse leaves t default-constructed: limits of 30, 1800 and 1800
    // seconds, and no actuators.
    ACT_Parse(kActuatorTableYaml, &t, &error);
    return t;
  }();
  return table;
}

}  // namespace simctl
