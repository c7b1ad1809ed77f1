/*
 * Scenario keys for the commissioning functions: each condition writes straight into the model's
 * status byte, its job 15 block, its job 2 long block or the service pressure. The readings report
 * what is in force, going through SVC_HeatOutput and SVC_BlowerSpeed so that a running trial shows
 * instead of the stored value. Both tables go out together as kServiceKeys. max-heat-output and
 * water-pressure are both a condition and a reading, while max-blower-speed is set as one map but
 * read per stage.
 */
#include <yaml-cpp/yaml.h>

#include "sim/controller/key_families.h"
#include "sim/controller/service_model.h"

namespace simctl {

namespace {

// Only a whole number 0..255 becomes the byte; fractions such as "12.5", negatives and values
// above 255 are refused and leave `out` untouched, and the negated range test turns a NaN into a
// refusal too.
bool percentByte(const std::string& text, uint8_t* out) {
  double value = 0;
  if (!KEY_ParseNumber(text, &value) || !(value >= 0 && value <= 255) || value != static_cast<int>(value))
    return false;
  *out = static_cast<uint8_t>(value);
  return true;
}

// `{a: 1, b: 2}`: each field must be one of `names` and a byte; the bytes
// land in `slots` in the order of `names`.
bool byteMap(const std::string& value, std::initializer_list<const char*> names, uint8_t* const* slots) {
  YAML::Node node;
  try {
    // Text that is not YAML is refused here instead of throwing to the caller.
    node = YAML::Load(value);
  } catch (const YAML::Exception&) {
    return false;
  }
  // Fields left out keep their bytes, so "{maximum: 80}" changes only the maximum; a failing field
  // returns false with the fields before it already written.
  if (!node.IsMap() || node.size() == 0) return false;
  for (const auto& field : node) {
    const std::string name = field.first.as<std::string>();
    // `i` ends at names.size() when no name matches, and the next test refuses that before `slots`
    // is indexed.
    size_t i = 0;
    for (const char* n : names) {
      if (name == n) break;
      ++i;
    }
    uint8_t byte = 0;
    if (i == names.size() || !field.second.IsScalar() || !percentByte(field.second.Scalar(), &byte))
      return false;
    *slots[i] = byte;
  }
  return true;
}

constexpr ConditionKey kConditions[] = {
    {.name = "heat-output-selectable",
     .setFlag =
         [](PlantModel& m, int, bool on) {
           // Both bits of kHeatOutputSelectableBits are cleared and only 0x10 is set when on, so
           // off leaves bits 4 and 5 clear.
           uint8_t& byte = m.status[place::kHeatOutputSelectableByte];
           byte = static_cast<uint8_t>((byte & ~place::kHeatOutputSelectableBits) | (on ? 0x10 : 0));
         }},
    // Set as given, limits or not: to see how the unit copes.
    {.name = "max-heat-output",
     .takes = "0..255",
     .set = [](PlantModel& m, int, const std::string& v,
               std::string*) { return percentByte(v, &m.job15[place::kMaxHeatOutput]); }},
    {.name = "heat-output-limits",
     .takes = "{minimum: 0..255, maximum: 0..255}",
     .set =
         [](PlantModel& m, int, const std::string& v, std::string*) {
           // The minimum and maximum sit right after the value at kMaxHeatOutput; they are not
           // checked against each other, and output() in service_plant.cpp raises a maximum below
           // the minimum to it.
           uint8_t* const slots[] = {&m.job15[place::kMaxHeatOutput + 1],
                                     &m.job15[place::kMaxHeatOutput + 2]};
           return byteMap(v, {"minimum", "maximum"}, slots);
         }},
    {.name = "max-blower-speed",
     .takes = "{stage1: 0..255, stage2: 0..255}",
     .set =
         [](PlantModel& m, int, const std::string& v, std::string*) {
           // Each stage's value opens its three-byte group, so stage 2's value is at offset
           // kBlowerStageSize (3); the limits behind the values stay as they are.
           uint8_t* const slots[] = {&m.job2Long[0], &m.job2Long[place::kBlowerStageSize]};
           return byteMap(v, {"stage1", "stage2"}, slots);
         }},
    {.name = "water-pressure",
     .takes = "0..4 (bar)",
     .set =
         [](PlantModel& m, int, const std::string& v, std::string*) {
           double bar = 0;
           // Any number from 0 to 4 bar is kept as given, fractions included; filling raises the
           // pressure from this value.
           if (!KEY_ParseNumber(v, &bar) || !(bar >= 0 && bar <= 4)) return false;
           m.service.waterPressure = bar;
           return true;
         }},
};

// Readings given as numbers use kAmount; kOrder is the form of the one reading given as text.
constexpr ValueForm kAmount{.kind = ValueKind::Number, .wanted = "a number", .low = -1e9, .high = 1e9};
constexpr ValueForm kOrder{.kind = ValueKind::Text, .wanted = "a text", .low = 1, .high = 1e9};

// The heat output and both blower stages report the tried value while a trial runs, else the
// stored one; burner-output is job 0's modulation byte only while the burner is on, else 0.
constexpr ReadingKey kReadings[] = {
    {.name = "max-heat-output",
     .form = kAmount,
     .read = [](const PlantModel& m, int) { return KEY_Number(SVC_HeatOutput(m)); }},
    {.name = "heat-output-trial",
     .form = kOnOffForm,
     .read = [](const PlantModel& m, int) { return KEY_Flag(m.service.heatOutputTrial >= 0); }},
    {.name = "max-blower-speed.stage1",
     .form = kAmount,
     .read = [](const PlantModel& m, int) { return KEY_Number(SVC_BlowerSpeed(m, 0)); }},
    {.name = "max-blower-speed.stage2",
     .form = kAmount,
     .read = [](const PlantModel& m, int) { return KEY_Number(SVC_BlowerSpeed(m, 1)); }},
    {.name = "blower-speed-stores",
     .form = kOrder,
     .read =
         [](const PlantModel& m, int) {
           std::string order;
           for (uint8_t stage : m.service.blowerStores)
             order += (order.empty() ? "" : ",") + std::to_string(stage);
           // Stages are joined in the order they were stored, repeats kept: storing stage 1, then
           // 2, then 1 reads "1,2,1", and nothing stored reads "none".
           return KEY_Word(order.empty() ? "none" : order);
         }},
    {.name = "burner-output",
     .form = kAmount,
     .read = [](const PlantModel& m, int) { return KEY_Number(m.burner ? m.job0[place::kModulation] : 0); }},
    {.name = "water-pressure",
     .form = kAmount,
     .read = [](const PlantModel& m, int) { return KEY_Number(m.service.waterPressure); }},
};

}  // namespace

// Both tables handed out as one family of keys.
const KeyFamily kServiceKeys{.readings = kReadings, .conditions = kConditions};

}  // namespace simctl
