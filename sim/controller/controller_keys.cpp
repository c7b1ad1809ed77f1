/*
 * Routes scenario names to the key families in kFamilies. For reading, form checks and conditions,
 * each family is asked in turn. The first one that does not answer NotMine decides the result,
 * whether Done or Refused. Names no family claims fall back to different rules: reading returns
 * false, form checks require a number, and conditions get an error that lists every name.
 * CTL_SplitNames turns the comma-separated name lists back into entries even when a selector
 * contains commas.
 */
#include "sim/controller/controller_keys.h"

#include <cmath>

#include "sim/controller/key_families.h"

namespace simctl {

namespace {

// In the order their names are listed; no two families share a name of the
// same kind, so the order does not decide which one answers.
const KeyFamily* const kFamilies[] = {
    &kPlantKeys,    &kTimeProgramKeys, &kInfoKeys,          &kMessageKeys, &kNetworkKeys,
    &kActuatorKeys, &kServiceKeys,     &kCommissioningKeys, &kCodingKeys,
};

}  // namespace

bool CTL_Read(const PlantModel& model, const std::string& name, Reading* out) {
  for (const KeyFamily* family : kFamilies)
    if (const KeyAnswer answer = KEY_Read(*family, model, name, out); answer != KeyAnswer::NotMine)
      return answer == KeyAnswer::Done;
  return false;
}

bool CTL_Matches(const Reading& reading, const std::string& expected) {
  double value = 0;
  // Numbers match within 0.01, so a reading of 21.5 matches the expected text "21.505".
  if (reading.numeric && KEY_ParseNumber(expected, &value)) return std::fabs(reading.number - value) <= 0.01;
  bool on = false;
  // On/off readings take any on/off spelling that KEY_ParseOnOff accepts. Other words must match
  // exactly.
  if ((reading.text == "on" || reading.text == "off") && KEY_ParseOnOff(expected, &on))
    return on == (reading.text == "on");
  return reading.text == expected;
}

bool CTL_CheckExpected(const std::string& name, const std::string& expected, std::string* error) {
  for (const KeyFamily* family : kFamilies)
    if (const KeyAnswer answer = KEY_CheckExpected(*family, name, expected, error);
        answer != KeyAnswer::NotMine)
      return answer == KeyAnswer::Done;
  // The counters, the coding table and names still unknown: their values are numbers.
  return KEY_Fits(kNumberForm, name, expected, error);
}

bool CTL_SetCondition(PlantModel& model, const std::string& name, const std::string& value,
                      std::string* error) {
  for (const KeyFamily* family : kFamilies)
    if (const KeyAnswer answer = KEY_SetCondition(*family, model, name, value, error);
        answer != KeyAnswer::NotMine)
      return answer == KeyAnswer::Done;
  *error = "unknown controller condition '" + name + "' (use " + CTL_LinkConditionNames() + ", " +
           CTL_ConditionNames() + ")";
  return false;
}

std::string CTL_LinkConditionNames() { return "silent, answer-delay"; }

// Appending "," flushes the last entry. depth counts braces, so only commas outside them split.
// "a, coding{level,group,address}" gives "a" and "coding{level,group,address}". An empty list
// gives one empty entry, and trailing blanks are kept.
std::vector<std::string> CTL_SplitNames(const std::string& list) {
  std::vector<std::string> entries;
  std::string entry;
  int depth = 0;
  for (const char c : list + ",") {
    depth += c == '{' ? 1 : c == '}' ? -1 : 0;
    if (c != ',' || depth != 0) {
      entry += c;
      continue;
    }
    const size_t first = entry.find_first_not_of(' ');
    entries.push_back(first == std::string::npos ? std::string() : entry.substr(first));
    entry.clear();
  }
  return entries;
}

std::string CTL_ReadableNames() {
  std::string names;
  for (const KeyFamily* family : kFamilies) KEY_AppendReadableNames(*family, names);
  return names;
}

std::string CTL_ConditionNames() {
  std::string names;
  for (const KeyFamily* family : kFamilies) KEY_AppendConditionNames(*family, names);
  return names;
}

}  // namespace simctl
