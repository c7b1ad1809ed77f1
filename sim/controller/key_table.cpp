/*
 * Carries out the key families' scenario keys. Each public call first asks the family's own hook
 * (`read`, `check` or `set`) and falls back to the family's rows only when the hook answers
 * NotMine. A row is found by its exact name, or, for a per-circuit row, by its base name plus an
 * -hc1/-hc2 suffix. A found row is then read, checked against its value form, or set for one
 * circuit or for every circuit. The shared parsers at the end accept only a whole text, and the
 * Reading builders give every family the same text for the same value.
 */
#include "sim/controller/key_table.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kernel/calendar.h"

namespace simctl {

namespace {

// Whether `text` is one of `words` ("a|b|c").
bool oneOf(const char* words, const std::string& text) {
  // Walks the '|'-separated words one by one and compares whole words only. With
  // "celsius|fahrenheit" and text "fahrenheit", the first word has length 7 and does not match;
  // the next starts after the bar, has length 10 and matches. Null `words` takes nothing.
  for (const char* at = words; at != nullptr && *at != 0;) {
    const char* bar = std::strchr(at, '|');
    const size_t length = bar == nullptr ? std::strlen(at) : static_cast<size_t>(bar - at);
    if (text.size() == length && text.compare(0, length, at, length) == 0) return true;
    at = bar == nullptr ? nullptr : bar + 1;
  }
  return false;
}

bool fitsKind(const ValueForm& form, const std::string& text) {
  // A form counts as ranged only when low or high is nonzero, so a range of exactly 0..0 cannot be
  // expressed.
  const bool ranged = form.low != 0 || form.high != 0;
  switch (form.kind) {
    case ValueKind::Flag: {
      bool on = false;
      return KEY_ParseOnOff(text, &on);
    }
    case ValueKind::Integer: {
      int64_t value = 0;
      return KEY_ParseInteger(text, ranged ? static_cast<int64_t>(form.low) : INT64_MIN,
                              ranged ? static_cast<int64_t>(form.high) : INT64_MAX, &value);
    }
    case ValueKind::Number: {
      double value = 0;
      return KEY_ParseNumber(text, &value) && (!ranged || (value >= form.low && value <= form.high));
    }
    case ValueKind::Text:
      return !ranged ||
             (static_cast<double>(text.size()) >= form.low && static_cast<double>(text.size()) <= form.high);
    case ValueKind::Date: {
      // Any year: the check is of the form, not of the controller's range.
      unsigned y = 0, m = 0, d = 0;
      char end = 0;
      // The trailing %c makes sscanf return 4 when anything follows the day, so "2026-01-05x" is
      // refused. Only a count of exactly 3 passes.
      return std::sscanf(text.c_str(), "%4u-%2u-%2u%c", &y, &m, &d, &end) == 3 && m >= 1 && m <= 12 &&
             d >= 1 && d <= 31;
    }
    case ValueKind::Clock: {
      uint32_t seconds = 0;
      return KEY_ParseClock(text, &seconds);
    }
    case ValueKind::Word:
      // A Word form takes only its `words`, which KEY_Fits checks before this.
      return false;
  }
  return false;
}

// The row called `name`: a per-circuit row also by its name with a circuit
// suffix (`circuit` then 0 or 1, else -1).
template <typename Row>
const Row* find(std::span<const Row> rows, const std::string& name, int* circuit) {
  std::string base;
  // Rows are tried in table order and the first match wins. A suffixed name matches a per-circuit
  // row by its base. For "room-setpoint-hc2", the base is "room-setpoint" and the circuit is 1.
  KEY_SplitCircuit(name, &base, circuit);
  for (const Row& row : rows) {
    if (*circuit >= 0 && row.perCircuit && base == row.name) return &row;
    // An exact match resets the circuit to -1. A row that is not per-circuit but whose name ends
    // in -hc1 is therefore taken whole.
    if (name == row.name) return *circuit = -1, &row;
  }
  return nullptr;
}

template <typename Row>
void appendNames(std::string& out, std::string (*coded)(), std::span<const Row> rows) {
  if (coded != nullptr) {
    const std::string names = coded();
    // The comma goes in only when `out` already holds text, so a second family's names continue
    // the same list.
    if (!names.empty()) out += (out.empty() ? "" : ", ") + names;
  }
  for (const Row& row : rows) {
    out += (out.empty() ? "" : ", ") + std::string(row.name);
    if (row.perCircuit) out += "[-hc1|-hc2]";
  }
}

bool setOne(const ConditionKey& key, PlantModel& m, int circuit, const std::string& value,
            std::string* error) {
  // A setFlag row refuses anything but on/off and leaves `error` empty. The caller then reports
  // "<key> takes <takes>".
  if (key.setFlag != nullptr) {
    bool on = false;
    if (!KEY_ParseOnOff(value, &on)) return false;
    key.setFlag(m, circuit, on);
    return true;
  }
  return key.set(m, circuit, value, error);
}

}  // namespace

KeyAnswer KEY_Read(const KeyFamily& family, const PlantModel& m, const std::string& name, Reading* out) {
  if (family.read != nullptr)
    if (const KeyAnswer answer = family.read(m, name, out); answer != KeyAnswer::NotMine) return answer;
  int circuit = -1;
  const ReadingKey* key = find(family.readings, name, &circuit);
  // A row that is not per-circuit is read with circuit 0.
  if (key == nullptr) return KeyAnswer::NotMine;
  // A circuit's value needs the circuit.
  if (key->perCircuit && circuit < 0) return KeyAnswer::Refused;
  *out = key->read(m, circuit < 0 ? 0 : circuit);
  return KeyAnswer::Done;
}

KeyAnswer KEY_CheckExpected(const KeyFamily& family, const std::string& name, const std::string& expected,
                            std::string* error) {
  if (family.check != nullptr)
    if (const KeyAnswer answer = family.check(name, expected, error); answer != KeyAnswer::NotMine)
      return answer;
  int circuit = -1;
  const ReadingKey* key = find(family.readings, name, &circuit);
  if (key == nullptr) return KeyAnswer::NotMine;
  // Only the form of the expected text is checked. The circuit is not needed, so "room-setpoint"
  // without a suffix passes here even though reading it is refused.
  return KEY_Fits(key->form, name, expected, error) ? KeyAnswer::Done : KeyAnswer::Refused;
}

KeyAnswer KEY_SetCondition(const KeyFamily& family, PlantModel& m, const std::string& name,
                           const std::string& value, std::string* error) {
  if (family.set != nullptr)
    if (const KeyAnswer answer = family.set(m, name, value, error); answer != KeyAnswer::NotMine)
      return answer;
  int circuit = -1;
  const ConditionKey* key = find(family.conditions, name, &circuit);
  if (key == nullptr) return KeyAnswer::NotMine;
  const int first = circuit < 0 ? 0 : circuit;
  // A suffixed name sets only that circuit. A per-circuit name without a suffix sets circuits 0
  // through kCircuits-1. A row that is not per-circuit is set once with circuit 0.
  const int last = key->perCircuit && circuit < 0 ? kCircuits - 1 : first;
  for (int c = first; c <= last; ++c) {
    std::string why;
    if (!setOne(*key, m, c, value, &why)) {
      *error = why.empty() ? name + " takes " + key->takes : why;
      return KeyAnswer::Refused;
    }
  }
  // Runs once, and only after every circuit took the value.
  if (family.afterSet != nullptr) family.afterSet(m);
  return KeyAnswer::Done;
}

void KEY_AppendReadableNames(const KeyFamily& family, std::string& out) {
  appendNames(out, family.readableNames, family.readings);
}

void KEY_AppendConditionNames(const KeyFamily& family, std::string& out) {
  appendNames(out, family.conditionNames, family.conditions);
}

bool KEY_Fits(const ValueForm& form, const std::string& name, const std::string& expected,
              std::string* error) {
  // The words are tried before the kind, so a Number form with words "none" takes "none" as well
  // as "21.5". A refusal reads, for example, "fault-count is a number, not 'x'".
  if (oneOf(form.words, expected) || fitsKind(form, expected)) return true;
  *error = name + " is " + form.wanted + ", not '" + expected + "'";
  return false;
}

void KEY_SplitCircuit(const std::string& name, std::string* base, int* circuit) {
  *base = name;
  *circuit = -1;
  // Requiring more than 4 characters keeps the base non-empty. Only a final '1' or '2' after "-hc"
  // counts; "x-hc3" stays whole with circuit -1.
  if (name.size() > 4 && name.compare(name.size() - 4, 3, "-hc") == 0) {
    const char last = name.back();
    if (last == '1' || last == '2') {
      *base = name.substr(0, name.size() - 4);
      *circuit = last - '1';
    }
  }
}

bool KEY_ParseOnOff(const std::string& text, bool* on) {
  if (text == "on" || text == "true" || text == "yes" || text == "1") return *on = true, true;
  if (text == "off" || text == "false" || text == "no" || text == "0") return *on = false, true;
  return false;
}

bool KEY_ParseInteger(const std::string& text, int64_t low, int64_t high, int64_t* out, int base) {
  if (base == 0) {
    // Decimal or 0x..: a leading zero is no octal prefix ("010" is 10).
    const size_t sign = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    // The sign is skipped before looking for 0x. "-0x10" therefore parses in base 16 as -16, and
    // "010" parses as 10.
    base = text.compare(sign, 2, "0x") == 0 || text.compare(sign, 2, "0X") == 0 ? 16 : 10;
  }
  char* end = nullptr;
  *out = std::strtoll(text.c_str(), &end, base);
  // The whole text must be consumed, and an empty text fails because `end` stays at the start.
  // strtoll clamps an overflow to the int64 limits, which the range check then judges.
  return end != text.c_str() && *end == 0 && *out >= low && *out <= high;
}

bool KEY_ParseNumber(const std::string& text, double* out) {
  char* end = nullptr;
  *out = std::strtod(text.c_str(), &end);
  return end != text.c_str() && *end == 0;
}

// "2027-03-01 14:05"
bool KEY_ParseClock(const std::string& text, uint32_t* seconds) {
  unsigned y = 0, mo = 0, d = 0, h = 0, mi = 0;
  char end = 0;
  // A count of 6 means something followed the minutes, so "2027-03-01 14:05:30" is refused.
  if (std::sscanf(text.c_str(), "%4u-%2u-%2u %2u:%2u%c", &y, &mo, &d, &h, &mi, &end) != 5) return false;
  if (y < 1970 || y > 2105 || mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59) return false;
  DateTime record{static_cast<uint16_t>(y),
                  static_cast<uint8_t>(mo),
                  static_cast<uint8_t>(d),
                  0,
                  static_cast<uint8_t>(h),
                  static_cast<uint8_t>(mi),
                  0};
  *seconds = CAL_RecordToSeconds(&record);
  return true;
}

Reading KEY_Flag(bool on) { return {on ? "on" : "off", true, on ? 1.0 : 0.0}; }

Reading KEY_Number(double value) {
  char text[32];
  // %g keeps six significant digits: 21.5 gives "21.5", and 1234567 gives "1.23457e+06".
  std::snprintf(text, sizeof text, "%g", value);
  return {text, true, value};
}

Reading KEY_Count(long long value) { return {std::to_string(value), true, static_cast<double>(value)}; }

// A word carries no numeric value, unlike flags, numbers and counts.
Reading KEY_Word(const std::string& text) { return {text, false, 0}; }

}  // namespace simctl
