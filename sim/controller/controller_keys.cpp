#include "sim/controller/controller_keys.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "kernel/calendar.h"
#include "sim/controller/actuator_keys.h"
#include "sim/controller/coding_keys.h"
#include "sim/controller/commissioning_plant.h"
#include "sim/controller/message_keys.h"
#include "sim/controller/network_keys.h"
#include "sim/controller/service_keys.h"
#include "sim/controller/time_programs.h"

namespace simctl {

namespace {

// ---------------------------------------------------------------------------
// Places

// The blocks a byte-sized value can live in.
enum class Where { CircuitJob1, Job0, Job1, Job2Short };

uint8_t* byteAt(PlantModel& m, Where where, int c, int offset) {
  switch (where) {
    case Where::CircuitJob1:
      return &m.circuits[c].job1[offset];
    case Where::Job0:
      return &m.job0[offset];
    case Where::Job1:
      return &m.job1[offset];
    case Where::Job2Short:
      return &m.job2Short[offset];
  }
  return nullptr;
}

const uint8_t* byteAt(const PlantModel& m, Where where, int c, int offset) {
  return byteAt(const_cast<PlantModel&>(m), where, c, offset);
}

// ---------------------------------------------------------------------------
// Readings

Reading number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return {text, true, value};
}

Reading flag(bool on) { return {on ? "on" : "off", true, on ? 1.0 : 0.0}; }

Reading word(const char* text) { return {text, false, 0}; }

Reading date(uint32_t seconds) {
  if (seconds == 0) return word("none");
  DateTime d{};
  CAL_SecondsToRecord(seconds, &d);
  char text[16];
  std::snprintf(text, sizeof text, "%04u-%02u-%02u", d.year, d.month, d.day);
  return {text, false, 0};
}

Reading program(uint8_t programWord) {
  const uint8_t value = programWord & place::kProgramMask;
  const char* name = value == place::kProgramHotWaterOnly ? "hot-water-only"
                     : value == 3 || value == 4           ? "heating-and-hot-water"
                     : value == place::kProgramOff        ? "off"
                                                          : "other";
  return {name, true, static_cast<double>(value)};
}

// Values that are one byte of a block, read and set as numbers.
struct ByteKey {
  const char* name;
  bool perCircuit;
  Where where;
  int offset;
  double scale;  // the byte's unit: 1 for whole degrees, 0.5 for half degrees
};

constexpr ByteKey kByteKeys[] = {
    {.name = "room-setpoint",
     .perCircuit = true,
     .where = Where::CircuitJob1,
     .offset = place::kRoomSetpointNormal,
     .scale = 1},
    {.name = "room-setpoint-reduced",
     .perCircuit = true,
     .where = Where::CircuitJob1,
     .offset = place::kRoomSetpointReduced,
     .scale = 1},
    {.name = "party-setpoint",
     .perCircuit = true,
     .where = Where::CircuitJob1,
     .offset = place::kPartySetpoint,
     .scale = 1},
    {.name = "hot-water-setpoint",
     .perCircuit = false,
     .where = Where::Job1,
     .offset = place::kHotWaterSetpointWhole,
     .scale = 1},
    {.name = "hot-water-minimum",
     .perCircuit = false,
     .where = Where::Job1,
     .offset = place::kHotWaterMinimum,
     .scale = 1},
    {.name = "hot-water-maximum",
     .perCircuit = false,
     .where = Where::Job1,
     .offset = place::kHotWaterMaximum,
     .scale = 1},
    {.name = "contrast", .perCircuit = false, .where = Where::Job2Short, .offset = 4, .scale = 1},
    {.name = "language", .perCircuit = false, .where = Where::Job2Short, .offset = 5, .scale = 1},
    {.name = "brightness-operating", .perCircuit = false, .where = Where::Job1, .offset = 6, .scale = 1},
    {.name = "brightness-screen-saver", .perCircuit = false, .where = Where::Job1, .offset = 5, .scale = 1},
    {.name = "heating-curve-slope",
     .perCircuit = true,
     .where = Where::CircuitJob1,
     .offset = place::kSlope,
     .scale = 0.1},
};

// "2027-03-01 14:05"
Reading clockReading(uint32_t seconds) {
  DateTime d{};
  CAL_SecondsToRecord(seconds, &d);
  char text[24];
  std::snprintf(text, sizeof text, "%04u-%02u-%02u %02u:%02u", d.year, d.month, d.day, d.hour, d.minute);
  return {text, false, 0};
}

bool parseClock(const std::string& v, uint32_t* seconds) {
  unsigned y = 0, mo = 0, d = 0, h = 0, mi = 0;
  char end = 0;
  if (std::sscanf(v.c_str(), "%4u-%2u-%2u %2u:%2u%c", &y, &mo, &d, &h, &mi, &end) != 5) return false;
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

Reading utf8(const std::u16string& text) {
  std::string out;
  for (char16_t c : text) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return {out, false, 0};
}

// The phases of the heating program when every day has the same ones
// ("06:00-22:00", several separated by blanks), else "varies".
Reading heatingPhases(const CircuitState& circuit) {
  const auto& days = circuit.times[0];
  for (const auto& day : days)
    for (int k = 0; k < 4; ++k)
      if (day[k][0] != days[0][k][0] || day[k][1] != days[0][k][1]) return word("varies");
  std::string text;
  for (const auto& period : days[0]) {
    if (period[0] == 255 || period[1] == 255) continue;
    char phase[16];
    std::snprintf(phase, sizeof phase, "%02d:%02d-%02d:%02d", period[0] / 6, period[0] % 6 * 10,
                  period[1] / 6, period[1] % 6 * 10);
    text += (text.empty() ? "" : " ") + std::string(phase);
  }
  return {text.empty() ? "none" : text, false, 0};
}

// What a scenario may expect of a value.
enum class Form { Number, Flag, Program, Date, Unit, Clock, Text };

// Values with a reading of their own form.
struct ReadKey {
  const char* name;
  bool perCircuit;
  Form form;
  Reading (*read)(const PlantModel& m, int c);
};

constexpr ReadKey kReadKeys[] = {
    {.name = "operating-program",
     .perCircuit = true,
     .form = Form::Program,
     .read = [](const PlantModel& m, int c) { return program(m.circuits[c].job1[place::kProgramWord]); }},
    {.name = "party",
     .perCircuit = true,
     .form = Form::Flag,
     .read = [](const PlantModel& m,
                int c) { return flag((m.circuits[c].job1[place::kProgramWord] & place::kPartyBit) != 0); }},
    {.name = "economy",
     .perCircuit = true,
     .form = Form::Flag,
     .read = [](const PlantModel& m,
                int c) { return flag((m.circuits[c].job1[place::kProgramWord] & place::kEconomyBit) != 0); }},
    {.name = "holiday-departure",
     .perCircuit = true,
     .form = Form::Date,
     .read = [](const PlantModel& m,
                int c) { return date(PL_ReadLong(&m.circuits[c].job1[place::kHolidayDeparture])); }},
    {.name = "holiday-return",
     .perCircuit = true,
     .form = Form::Date,
     .read = [](const PlantModel& m,
                int c) { return date(PL_ReadLong(&m.circuits[c].job1[place::kHolidayReturn])); }},
    {.name = "holiday-active",
     .perCircuit = true,
     .form = Form::Flag,
     .read = [](const PlantModel& m, int c) { return flag(m.holidayNow(c)); }},
    {.name = "unit",
     .perCircuit = false,
     .form = Form::Unit,
     .read = [](const PlantModel& m,
                int) { return word((m.job2Short[place::kUnitFlags] & 1) != 0 ? "fahrenheit" : "celsius"); }},
    {.name = "boiler-temperature",
     .perCircuit = false,
     .form = Form::Number,
     .read = [](const PlantModel& m, int) { return number(m.boiler); }},
    {.name = "hot-water-temperature",
     .perCircuit = false,
     .form = Form::Number,
     .read = [](const PlantModel& m, int) { return number(m.hotWater); }},
    {.name = "outdoor-temperature",
     .perCircuit = false,
     .form = Form::Number,
     .read = [](const PlantModel& m,
                int) { return number(static_cast<int8_t>(m.job0[place::kOutdoorTemperature]) / 2.0); }},
    {.name = "burner",
     .perCircuit = false,
     .form = Form::Flag,
     .read = [](const PlantModel& m, int) { return flag(m.burner); }},
    {.name = "reset-reason",
     .perCircuit = false,
     .form = Form::Number,
     .read = [](const PlantModel& m, int) { return number(m.lastResetReason); }},
    {.name = "commands",
     .perCircuit = false,
     .form = Form::Number,
     .read = [](const PlantModel& m, int) { return number(m.commandsApplied); }},
    {.name = "clock",
     .perCircuit = false,
     .form = Form::Clock,
     .read = [](const PlantModel& m, int) { return clockReading(m.clock); }},
    {.name = "clock-not-set",
     .perCircuit = false,
     .form = Form::Flag,
     .read = [](const PlantModel& m,
                int) { return flag((m.job15[place::kClockNotSetByte] & place::kClockNotSetBit) != 0); }},
    {.name = "heating-curve-level",
     .perCircuit = true,
     .form = Form::Number,
     .read = [](const PlantModel& m,
                int c) { return number(static_cast<int8_t>(m.circuits[c].job1[place::kLevel])); }},
    {.name = "circuit-name",
     .perCircuit = true,
     .form = Form::Text,
     .read = [](const PlantModel& m, int c) { return utf8(m.circuits[c].name); }},
    {.name = "heating-phases",
     .perCircuit = true,
     .form = Form::Text,
     .read = [](const PlantModel& m, int c) { return heatingPhases(m.circuits[c]); }},
};

// ---------------------------------------------------------------------------
// Conditions

bool parseOnOff(const std::string& v, bool* on) {
  if (v == "on" || v == "true" || v == "yes" || v == "1") return *on = true, true;
  if (v == "off" || v == "false" || v == "no" || v == "0") return *on = false, true;
  return false;
}

void setBit(uint8_t& byte, uint8_t mask, bool on) {
  byte = static_cast<uint8_t>(on ? byte | mask : byte & ~mask);
}

// A condition that is one bit of a block.
struct FlagCondition {
  const char* name;
  bool perCircuit;
  Where where;
  int offset;
  uint8_t mask;
};

constexpr FlagCondition kFlagConditions[] = {
    {.name = "remote-control",
     .perCircuit = true,
     .where = Where::CircuitJob1,
     .offset = place::kCircuitFlags,
     .mask = place::kRemoteControl},
    {.name = "external-hook-up",
     .perCircuit = true,
     .where = Where::CircuitJob1,
     .offset = place::kCircuitFlags,
     .mask = place::kExternalHookUp},
    {.name = "external-program",
     .perCircuit = true,
     .where = Where::CircuitJob1,
     .offset = place::kCircuitFlags,
     .mask = place::kExternalProgram},
    {.name = "heating-enabled",
     .perCircuit = true,
     .where = Where::CircuitJob1,
     .offset = place::kCircuitFlags,
     .mask = place::kHeatingEnabled},
    {.name = "hot-water-adjustable",
     .perCircuit = false,
     .where = Where::Job1,
     .offset = place::kHotWaterFlags,
     .mask = 0x01},
};

struct InjectionCondition {
  const char* name;
  bool Injection::*flag;
};

constexpr InjectionCondition kInjections[] = {
    {"daily-restart", &Injection::dailyRestart},
    {"reset-request", &Injection::resetRequest},
    {"lockout", &Injection::lockout},
    {"calibration", &Injection::calibration},
    {"parametrisation", &Injection::parametrisation},
    {"filling", &Injection::filling},
    {"venting", &Injection::venting},
    {"flue-gas-check", &Injection::flueGasCheck},
};

// A holiday day as the controller keeps it: seconds of the departure day at
// 23:59:59 or of the return day at 00:00:00; "none" is 0.
constexpr uint32_t kEndOfDay = 86399;

bool parseDate(const std::string& text, uint32_t* days) {
  unsigned y = 0, m = 0, d = 0;
  char end = 0;
  if (std::sscanf(text.c_str(), "%4u-%2u-%2u%c", &y, &m, &d, &end) != 3) return false;
  if (y < 1970 || y > 2105 || m < 1 || m > 12 || d < 1 || d > 31) return false;
  DateTime date{};
  date.year = static_cast<uint16_t>(y);
  date.month = static_cast<uint8_t>(m);
  date.day = static_cast<uint8_t>(d);
  *days = CAL_DateToDays(&date);
  return true;
}

bool setHolidayDay(PlantModel& m, int c, int offset, const std::string& value, uint32_t timeOfDay) {
  uint32_t days = 0;
  if (value != "none" && !parseDate(value, &days)) return false;
  PL_WriteLong(&m.circuits[c].job1[offset], value == "none" ? 0 : days * 86400 + timeOfDay);
  return true;
}

// UTF-8 of up to three bytes per character (the unit's names are 16 bits wide).
bool decodeUtf8(const std::string& text, std::u16string* out) {
  for (size_t i = 0; i < text.size();) {
    const auto b = static_cast<uint8_t>(text[i]);
    const int length = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : 0;
    if (length == 0 || i + length > text.size()) return false;
    uint32_t c = length == 1 ? b : length == 2 ? b & 0x1F : b & 0x0F;
    for (int k = 1; k < length; ++k) c = (c << 6) | (static_cast<uint8_t>(text[i + k]) & 0x3F);
    out->push_back(static_cast<char16_t>(c));
    i += static_cast<size_t>(length);
  }
  return true;
}

// "06:00-08:00 16:00-22:00": up to four phases in 10-minute steps, written
// into every day of a program.
bool parsePhases(const std::string& text, uint8_t (&days)[7][4][2]) {
  uint8_t phases[4][2];
  std::fill(&phases[0][0], &phases[0][0] + 8, uint8_t{255});
  int count = 0;
  const char* p = text.c_str();
  while (*p != 0) {
    unsigned h1 = 0, m1 = 0, h2 = 0, m2 = 0;
    int used = 0;
    if (count == 4 || std::sscanf(p, " %2u:%2u-%2u:%2u%n", &h1, &m1, &h2, &m2, &used) != 4) return false;
    if (h1 > 24 || h2 > 24 || m1 % 10 != 0 || m2 % 10 != 0 || m1 > 50 || m2 > 50) return false;
    phases[count][0] = static_cast<uint8_t>(h1 * 6 + m1 / 10);
    phases[count][1] = static_cast<uint8_t>(h2 * 6 + m2 / 10);
    if (phases[count][0] > 144 || phases[count][1] > 144) return false;
    ++count;
    p += used;
    while (*p == ' ') ++p;
  }
  for (auto& day : days)
    for (int k = 0; k < 4; ++k) day[k][0] = phases[k][0], day[k][1] = phases[k][1];
  return true;
}

// Conditions that take a word of their own.
struct WordCondition {
  const char* name;
  const char* values;  // for the error message
  bool perCircuit;
  bool (*apply)(PlantModel& m, int c, const std::string& value);
};

constexpr WordCondition kWordConditions[] = {
    {.name = "operating-program",
     .values = "heating-and-hot-water, hot-water-only, off or the program number 0..7",
     .perCircuit = true,
     .apply =
         [](PlantModel& m, int c, const std::string& v) {
           int value = v == "heating-and-hot-water" ? place::kProgramHeatingAndHotWater
                       : v == "hot-water-only"      ? place::kProgramHotWaterOnly
                       : v == "off"                 ? place::kProgramOff
                                                    : -1;
           if (value < 0 && v.size() == 1 && v[0] >= '0' && v[0] <= '7') value = v[0] - '0';
           if (value < 0) return false;
           uint8_t& word = m.circuits[c].job1[place::kProgramWord];
           word = static_cast<uint8_t>((word & ~place::kProgramMask) | value);
           return true;
         }},
    {.name = "hot-water",
     .values = "on or off",
     .perCircuit = false,
     .apply =
         [](PlantModel& m, int, const std::string& v) {
           bool on = false;
           if (!parseOnOff(v, &on)) return false;
           setBit(m.config[place::kPlantOptions], 0x01, on);
           setBit(m.config[place::kHotWaterStorage], 0x01, on);
           return true;
         }},
    {.name = "circulation",
     .values = "on or off",
     .perCircuit = false,
     .apply =
         [](PlantModel& m, int, const std::string& v) {
           bool on = false;
           if (!parseOnOff(v, &on)) return false;
           setBit(m.config[place::kPlantOptions], 0x02, on);
           return true;
         }},
    {.name = "circuits",
     .values = "1 or 2",
     .perCircuit = false,
     .apply =
         [](PlantModel& m, int, const std::string& v) {
           if (v != "1" && v != "2") return false;
           uint8_t& present = m.config[place::kCircuitsPresent];
           present = static_cast<uint8_t>((present & ~0x0C) | (v == "2" ? 0x08 : 0));
           return true;
         }},
    {.name = "circuit-name",
     .values = "a name of at most 20 characters",
     .perCircuit = true,
     .apply =
         [](PlantModel& m, int c, const std::string& v) {
           std::u16string name;
           if (!decodeUtf8(v, &name) || name.size() > 20) return false;
           m.circuits[c].name = name;
           m.circuits[c].nameLanguage = m.job2Short[5];
           return true;
         }},
    {.name = "heating-phases",
     .values = "up to four phases HH:MM-HH:MM separated by blanks, the same on every day",
     .perCircuit = true,
     .apply = [](PlantModel& m, int c,
                 const std::string& v) { return parsePhases(v, m.circuits[c].times[0]); }},
    {.name = "heating-curve-level",
     .values = "a whole number -128..127",
     .perCircuit = true,
     .apply =
         [](PlantModel& m, int c, const std::string& v) {
           char* end = nullptr;
           const long level = std::strtol(v.c_str(), &end, 10);
           if (end == v.c_str() || *end != 0 || level < -128 || level > 127) return false;
           m.circuits[c].job1[place::kLevel] = static_cast<uint8_t>(static_cast<int8_t>(level));
           return true;
         }},
    {.name = "unit",
     .values = "celsius or fahrenheit",
     .perCircuit = false,
     .apply =
         [](PlantModel& m, int, const std::string& v) {
           if (v != "celsius" && v != "fahrenheit") return false;
           setBit(m.job2Short[place::kUnitFlags], 0x01, v == "fahrenheit");
           return true;
         }},
    {.name = "party",
     .values = "on or off",
     .perCircuit = true,
     .apply =
         [](PlantModel& m, int c, const std::string& v) {
           bool on = false;
           if (!parseOnOff(v, &on)) return false;
           m.setPartyMode(c, on);
           return true;
         }},
    {.name = "economy",
     .values = "on or off",
     .perCircuit = true,
     .apply =
         [](PlantModel& m, int c, const std::string& v) {
           bool on = false;
           if (!parseOnOff(v, &on)) return false;
           m.setEconomyMode(c, on);
           return true;
         }},
    {.name = "holiday-departure",
     .values = "a date YYYY-MM-DD or none",
     .perCircuit = true,
     .apply =
         [](PlantModel& m, int c, const std::string& v) {
           return setHolidayDay(m, c, place::kHolidayDeparture, v, kEndOfDay);
         }},
    {.name = "holiday-return",
     .values = "a date YYYY-MM-DD or none",
     .perCircuit = true,
     .apply = [](PlantModel& m, int c,
                 const std::string& v) { return setHolidayDay(m, c, place::kHolidayReturn, v, 0); }},
};

// "room-setpoint-hc2" → base "room-setpoint", circuit index 1; without a
// suffix the circuit is -1 (every circuit).
void splitCircuit(const std::string& name, std::string* base, int* circuit) {
  *base = name;
  *circuit = -1;
  if (name.size() > 4 && name.compare(name.size() - 4, 3, "-hc") == 0) {
    const char last = name.back();
    if (last == '1' || last == '2') {
      *base = name.substr(0, name.size() - 4);
      *circuit = last - '1';
    }
  }
}

bool parseNumber(const std::string& text, double* value) {
  char* end = nullptr;
  *value = std::strtod(text.c_str(), &end);
  return end != text.c_str() && *end == 0;
}

template <typename Row, size_t N>
const Row* find(const Row (&rows)[N], const std::string& base) {
  for (const Row& row : rows)
    if (base == row.name) return &row;
  return nullptr;
}

// Circuits a key names: one, or every circuit for a per-circuit key
// without a suffix; none when the suffix does not fit the key.
bool circuitsOf(bool perCircuit, int circuit, int* first, int* last) {
  if (!perCircuit) {
    *first = *last = 0;
    return circuit < 0;
  }
  *first = circuit < 0 ? 0 : circuit;
  *last = circuit < 0 ? kCircuits - 1 : circuit;
  return true;
}

template <typename Row, size_t N>
void appendNames(std::string& out, const Row (&rows)[N], bool withCircuits) {
  for (const Row& row : rows) {
    if (!out.empty()) out += ", ";
    out += row.name;
    if (withCircuits && row.perCircuit) out += "[-hc1|-hc2]";
  }
}

}  // namespace

bool CTL_Read(const PlantModel& model, const std::string& name, Reading* out) {
  if (TP_Handles(name)) return TP_Read(model, name, out);
  if (MSG_Read(model, name, out) || ACT_Read(model, name, out)) return true;
  if (NET_Read(model, name, out)) return true;
  if (SVC_Read(model, name, out)) return true;
  if (COMM_Read(model, name, out)) return true;
  std::string base;
  int circuit = 0;
  splitCircuit(name, &base, &circuit);
  if (const ByteKey* key = find(kByteKeys, base)) {
    if (key->perCircuit != (circuit >= 0)) return false;
    *out = number(*byteAt(model, key->where, circuit < 0 ? 0 : circuit, key->offset) * key->scale);
    return true;
  }
  if (const ReadKey* key = find(kReadKeys, base)) {
    if (key->perCircuit != (circuit >= 0)) return false;
    *out = key->read(model, circuit < 0 ? 0 : circuit);
    return true;
  }
  if (CODING_Read(model, name, out)) return true;
  return INFO_Read(model, name, out);
}

bool CTL_Matches(const Reading& reading, const std::string& expected) {
  double value = 0;
  if (reading.numeric && parseNumber(expected, &value)) return std::fabs(reading.number - value) <= 0.01;
  bool on = false;
  if ((reading.text == "on" || reading.text == "off") && parseOnOff(expected, &on))
    return on == (reading.text == "on");
  return reading.text == expected;
}

bool CTL_CheckExpected(const std::string& name, const std::string& expected, std::string* error) {
  if (TP_Handles(name)) return TP_CheckExpected(name, expected, error);
  bool message = false;
  const bool messageFits = MSG_CheckExpected(name, expected, error, &message);
  if (message) return messageFits;
  const bool networkFits = NET_CheckExpected(name, expected, error, &message);
  if (message) return networkFits;
  const bool actuatorFits = ACT_CheckExpected(name, expected, error, &message);
  if (message) return actuatorFits;
  bool service = false;
  const bool serviceFits = SVC_CheckExpected(name, expected, error, &service);
  if (service) return serviceFits;
  if (const bool fits = COMM_CheckExpected(name, expected, error, &message); message) return fits;
  std::string base;
  int circuit = 0;
  splitCircuit(name, &base, &circuit);
  Form form = Form::Number;
  if (const ReadKey* key = find(kReadKeys, base)) form = key->form;
  double number = 0;
  bool on = false;
  bool fits = false;
  const char* wanted = "";
  switch (form) {
    case Form::Number:
      fits = parseNumber(expected, &number), wanted = "a number";
      break;
    case Form::Flag:
      fits = parseOnOff(expected, &on), wanted = "on or off";
      break;
    case Form::Program:
      fits = expected == "heating-and-hot-water" || expected == "hot-water-only" || expected == "off" ||
             parseNumber(expected, &number);
      wanted = "heating-and-hot-water, hot-water-only or off";
      break;
    case Form::Date: {
      unsigned y = 0, m = 0, d = 0;
      char end = 0;
      fits = expected == "none" || (std::sscanf(expected.c_str(), "%4u-%2u-%2u%c", &y, &m, &d, &end) == 3 &&
                                    m >= 1 && m <= 12 && d >= 1 && d <= 31);
      wanted = "a date YYYY-MM-DD or none";
      break;
    }
    case Form::Unit:
      fits = expected == "celsius" || expected == "fahrenheit", wanted = "celsius or fahrenheit";
      break;
    case Form::Clock: {
      uint32_t seconds = 0;
      fits = parseClock(expected, &seconds), wanted = "a time YYYY-MM-DD HH:MM";
      break;
    }
    case Form::Text:
      fits = true;
      break;
  }
  if (!fits) *error = name + " is " + wanted + ", not '" + expected + "'";
  return fits;
}

bool CTL_SetCondition(PlantModel& model, const std::string& name, const std::string& value,
                      std::string* error) {
  if (TP_Handles(name)) return TP_SetCondition(model, name, value, error);
  bool message = false;
  const bool messageSet = MSG_SetCondition(model, name, value, error, &message);
  if (message) return messageSet;
  const bool networkSet = NET_SetCondition(model, name, value, error, &message);
  if (message) return networkSet;
  const bool actuatorSet = ACT_SetCondition(model, name, value, error, &message);
  if (message) return actuatorSet;
  bool service = false;
  const bool serviceSet = SVC_SetCondition(model, name, value, error, &service);
  if (service) return serviceSet;
  if (const bool set = COMM_SetCondition(model, name, value, error, &message); message) return set;
  std::string base;
  int circuit = 0;
  splitCircuit(name, &base, &circuit);
  int first = 0, last = 0;
  bool on = false;
  double number = 0;
  if (const InjectionCondition* c = find(kInjections, base); c != nullptr && circuit < 0) {
    if (!parseOnOff(value, &on)) return *error = name + " takes on or off", false;
    model.injection.*c->flag = on;
    return true;
  }
  if (const FlagCondition* c = find(kFlagConditions, base);
      c != nullptr && circuitsOf(c->perCircuit, circuit, &first, &last)) {
    if (!parseOnOff(value, &on)) return *error = name + " takes on or off", false;
    for (int i = first; i <= last; ++i) setBit(*byteAt(model, c->where, i, c->offset), c->mask, on);
    return true;
  }
  if (const WordCondition* c = find(kWordConditions, base);
      c != nullptr && circuitsOf(c->perCircuit, circuit, &first, &last)) {
    for (int i = first; i <= last; ++i)
      if (!c->apply(model, i, value)) return *error = name + " takes " + c->values, false;
    return true;
  }
  if (const ByteKey* c = find(kByteKeys, base);
      c != nullptr && circuitsOf(c->perCircuit, circuit, &first, &last)) {
    if (!parseNumber(value, &number) || number / c->scale < 0 || number / c->scale > 255)
      return *error = name + " takes a number", false;
    for (int i = first; i <= last; ++i)
      *byteAt(model, c->where, i, c->offset) = static_cast<uint8_t>(std::lround(number / c->scale));
    return true;
  }
  bool codingName = false;
  if (CODING_Condition(model, name, value, error, &codingName)) return true;
  if (codingName) return false;
  if (bool ok = false; INFO_SetCondition(model, name, value, error, &ok)) return ok;
  *error = "unknown controller condition '" + name + "' (use silent, " + CTL_ConditionNames() + ")";
  return false;
}

std::string CTL_ReadableNames() {
  std::string names;
  appendNames(names, kByteKeys, true);
  appendNames(names, kReadKeys, true);
  return names + ", " + TP_Names() + ", " + INFO_ReadableNames() + ", " + MSG_ReadableNames() + ", " +
         NET_ReadableNames() + ", " + ACT_ReadableNames() + ", " + SVC_ReadableNames() + ", " +
         "commissioning, " + kCodingReadNames;
}

std::string CTL_ConditionNames() {
  std::string names;
  for (const InjectionCondition& c : kInjections) names += std::string(names.empty() ? "" : ", ") + c.name;
  appendNames(names, kFlagConditions, true);
  appendNames(names, kWordConditions, true);
  appendNames(names, kByteKeys, true);
  return names + ", " + TP_Names() + ", " + INFO_ConditionNames() + ", " + MSG_ConditionNames() + ", " +
         NET_ConditionNames() + ", " + ACT_ConditionNames() + ", " + SVC_ConditionNames() + ", " +
         "commissioning, " + kCodingConditionNames;
}

}  // namespace simctl
