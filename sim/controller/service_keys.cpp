#include "sim/controller/service_keys.h"

#include <yaml-cpp/yaml.h>

#include <cstdlib>

#include "sim/controller/service_model.h"

namespace simctl {

namespace {

bool onOff(const std::string& v, bool* on) {
  if (v == "on" || v == "true" || v == "yes" || v == "1") return *on = true, true;
  if (v == "off" || v == "false" || v == "no" || v == "0") return *on = false, true;
  return false;
}

bool number(const std::string& text, double low, double high, double* out) {
  char* end = nullptr;
  *out = std::strtod(text.c_str(), &end);
  return end != text.c_str() && *end == 0 && *out >= low && *out <= high;
}

bool percentByte(const std::string& text, uint8_t* out) {
  double value = 0;
  if (!number(text, 0, 255, &value) || value != static_cast<int>(value)) return false;
  *out = static_cast<uint8_t>(value);
  return true;
}

// `{a: 1, b: 2}`: each field must be one of `names` and a byte; the bytes
// land in `slots` in the order of `names`.
bool byteMap(const std::string& value, std::initializer_list<const char*> names, uint8_t* const* slots,
             const std::string& key, std::string* error) {
  std::string usage = key + " takes {";
  for (const char* n : names) usage += std::string(usage.back() == '{' ? "" : ", ") + n + ": 0..255";
  usage += "}";
  YAML::Node node;
  try {
    node = YAML::Load(value);
  } catch (const YAML::Exception&) {
    return *error = usage, false;
  }
  if (!node.IsMap() || node.size() == 0) return *error = usage, false;
  for (const auto& field : node) {
    const std::string name = field.first.as<std::string>();
    size_t i = 0;
    for (const char* n : names) {
      if (name == n) break;
      ++i;
    }
    uint8_t byte = 0;
    if (i == names.size() || !field.second.IsScalar() || !percentByte(field.second.Scalar(), &byte))
      return *error = usage, false;
    *slots[i] = byte;
  }
  return true;
}

using Setter = bool (*)(PlantModel& m, const std::string& value, std::string* error);

struct ServiceCondition {
  const char* name;
  Setter set;
};

const ServiceCondition kConditions[] = {
    {"heat-output-selectable",
     [](PlantModel& m, const std::string& v, std::string* e) {
       bool on = false;
       if (!onOff(v, &on)) return *e = "heat-output-selectable takes on or off", false;
       uint8_t& byte = m.status[place::kHeatOutputSelectableByte];
       byte = static_cast<uint8_t>((byte & ~place::kHeatOutputSelectableBits) | (on ? 0x10 : 0));
       return true;
     }},
    // Set as given, limits or not: to see how the unit copes.
    {"max-heat-output",
     [](PlantModel& m, const std::string& v, std::string* e) {
       if (!percentByte(v, &m.job15[place::kMaxHeatOutput]))
         return *e = "max-heat-output takes 0..255", false;
       return true;
     }},
    {"heat-output-limits",
     [](PlantModel& m, const std::string& v, std::string* e) {
       uint8_t* const slots[] = {&m.job15[place::kMaxHeatOutput + 1], &m.job15[place::kMaxHeatOutput + 2]};
       return byteMap(v, {"minimum", "maximum"}, slots, "heat-output-limits", e);
     }},
    {"max-blower-speed",
     [](PlantModel& m, const std::string& v, std::string* e) {
       uint8_t* const slots[] = {&m.job2Long[0], &m.job2Long[place::kBlowerStageSize]};
       return byteMap(v, {"stage1", "stage2"}, slots, "max-blower-speed", e);
     }},
    {"water-pressure",
     [](PlantModel& m, const std::string& v, std::string* e) {
       if (!number(v, 0, 4, &m.service.waterPressure)) return *e = "water-pressure takes 0..4 (bar)", false;
       return true;
     }},
};

Reading numeric(double n) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", n);
  return {text, true, n};
}

enum class Form : uint8_t { Number, Flag, Text };

struct ServiceReading {
  const char* name;
  Form form;
  Reading (*read)(const PlantModel& m);
};

const ServiceReading kReadings[] = {
    {"max-heat-output", Form::Number, [](const PlantModel& m) { return numeric(SVC_HeatOutput(m)); }},
    {"heat-output-trial", Form::Flag,
     [](const PlantModel& m) {
       const bool on = m.service.heatOutputTrial >= 0;
       return Reading{on ? "on" : "off", true, on ? 1.0 : 0.0};
     }},
    {"max-blower-speed.stage1", Form::Number,
     [](const PlantModel& m) { return numeric(SVC_BlowerSpeed(m, 0)); }},
    {"max-blower-speed.stage2", Form::Number,
     [](const PlantModel& m) { return numeric(SVC_BlowerSpeed(m, 1)); }},
    {"blower-speed-stores", Form::Text,
     [](const PlantModel& m) {
       std::string order;
       for (uint8_t stage : m.service.blowerStores)
         order += (order.empty() ? "" : ",") + std::to_string(stage);
       return Reading{order.empty() ? "none" : order, false, 0};
     }},
    {"burner-output", Form::Number,
     [](const PlantModel& m) { return numeric(m.burner ? m.job0[place::kModulation] : 0); }},
    {"water-pressure", Form::Number, [](const PlantModel& m) { return numeric(m.service.waterPressure); }},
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

bool SVC_SetCondition(PlantModel& m, const std::string& name, const std::string& value, std::string* error,
                      bool* known) {
  const ServiceCondition* c = find(kConditions, name);
  *known = c != nullptr;
  return c != nullptr && c->set(m, value, error);
}

bool SVC_Read(const PlantModel& m, const std::string& name, Reading* out) {
  const ServiceReading* r = find(kReadings, name);
  if (r == nullptr) return false;
  *out = r->read(m);
  return true;
}

bool SVC_CheckExpected(const std::string& name, const std::string& expected, std::string* error,
                       bool* known) {
  const ServiceReading* r = find(kReadings, name);
  *known = r != nullptr;
  if (r == nullptr) return false;
  bool on = false;
  double value = 0;
  const bool fits = r->form == Form::Text   ? !expected.empty()
                    : r->form == Form::Flag ? onOff(expected, &on)
                                            : number(expected, -1e9, 1e9, &value);
  if (!fits)
    *error = name + " is " +
             (r->form == Form::Flag   ? "on or off"
              : r->form == Form::Text ? "a text"
                                      : "a number") +
             ", not '" + expected + "'";
  return fits;
}

std::string SVC_ConditionNames() { return names(kConditions); }
std::string SVC_ReadableNames() { return names(kReadings); }

}  // namespace simctl
