// The one mechanism behind the scenario keys of the simulated controller:
// `controller:` conditions set a value or state, `expect-controller:` keys
// read a value and compare it with what the scenario expects. Each family of
// keys (messages, network, service, ...) is a table of rows; the controller
// walks its families in turn.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "sim/controller/controller_keys.h"

namespace simctl {

// The kinds of value a scenario may write for a key.
enum class ValueKind : uint8_t {
  Flag,     // on/off, also true/false, yes/no, 1/0
  Integer,  // a whole number (also 0x..)
  Number,   // any number
  Text,     // any text
  Date,     // YYYY-MM-DD
  Clock,    // YYYY-MM-DD HH:MM
  Word,     // only the words of the form
};

// What a value of a key looks like, and how an error names it.
struct ValueForm {
  ValueKind kind;
  const char* wanted;  // "on or off", "a number": the error says "<key> is <wanted>, not '<value>'"
  // Integer and Number: the value's range; Text: the range of its length.
  // Without a range when both are 0.
  double low = 0;
  double high = 0;
  const char* words = nullptr;  // also taken, separated by '|': "none", "celsius|fahrenheit"
};

inline constexpr ValueForm kOnOffForm{.kind = ValueKind::Flag, .wanted = "on or off"};
inline constexpr ValueForm kNumberForm{.kind = ValueKind::Number, .wanted = "a number"};

// A value a scenario reads. A per-circuit key ends in -hc1 or -hc2 and is
// read for that circuit only.
struct ReadingKey {
  const char* name;
  bool perCircuit = false;
  ValueForm form = kNumberForm;
  Reading (*read)(const PlantModel& m, int circuit) = nullptr;
};

// A condition a scenario sets. A per-circuit key without its suffix sets
// every circuit. Either `setFlag` (the value is on or off) or `set`: that
// one returns false for a value it does not take and leaves `error` empty
// where "<key> takes <takes>" says it all.
struct ConditionKey {
  const char* name;
  bool perCircuit = false;
  const char* takes = "on or off";
  void (*setFlag)(PlantModel& m, int circuit, bool on) = nullptr;
  bool (*set)(PlantModel& m, int circuit, const std::string& value, std::string* error) = nullptr;
};

// How a family answers a key it handles in code of its own.
enum class KeyAnswer : uint8_t { NotMine, Done, Refused };

// One family of keys: its rows, and for names that carry a selector
// (`coding{level=1,group=1,address=0x07}`) code of its own, asked before
// the rows.
struct KeyFamily {
  std::span<const ReadingKey> readings;
  std::span<const ConditionKey> conditions;
  // After any of the family's conditions was set.
  void (*afterSet)(PlantModel& m) = nullptr;
  KeyAnswer (*read)(const PlantModel& m, const std::string& name, Reading* out) = nullptr;
  KeyAnswer (*check)(const std::string& name, const std::string& expected, std::string* error) = nullptr;
  KeyAnswer (*set)(PlantModel& m, const std::string& name, const std::string& value,
                   std::string* error) = nullptr;
  // The names of the keys handled in code, listed before the rows' names.
  std::string (*readableNames)() = nullptr;
  std::string (*conditionNames)() = nullptr;
};

KeyAnswer KEY_Read(const KeyFamily& family, const PlantModel& m, const std::string& name, Reading* out);
KeyAnswer KEY_CheckExpected(const KeyFamily& family, const std::string& name, const std::string& expected,
                            std::string* error);
KeyAnswer KEY_SetCondition(const KeyFamily& family, PlantModel& m, const std::string& name,
                           const std::string& value, std::string* error);
// Appends the family's names, comma-separated ("[-hc1|-hc2]" marks a
// per-circuit key).
void KEY_AppendReadableNames(const KeyFamily& family, std::string& out);
void KEY_AppendConditionNames(const KeyFamily& family, std::string& out);

// Whether `expected` has the form; false with the error set otherwise.
bool KEY_Fits(const ValueForm& form, const std::string& name, const std::string& expected,
              std::string* error);

// "room-setpoint-hc2" → "room-setpoint", circuit index 1; without a suffix
// the circuit is -1.
void KEY_SplitCircuit(const std::string& name, std::string* base, int* circuit);

// Parsing shared by the families: each takes the whole text or nothing.
bool KEY_ParseOnOff(const std::string& text, bool* on);
// base 0: decimal, or hexadecimal after 0x.
bool KEY_ParseInteger(const std::string& text, int64_t low, int64_t high, int64_t* out, int base = 0);
bool KEY_ParseNumber(const std::string& text, double* out);
bool KEY_ParseClock(const std::string& text, uint32_t* seconds);

// Readings.
Reading KEY_Flag(bool on);
Reading KEY_Number(double value);  // as printf's %g
Reading KEY_Count(long long value);
Reading KEY_Word(const std::string& text);

}  // namespace simctl
