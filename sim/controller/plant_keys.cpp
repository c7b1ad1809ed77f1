/*
 * Scenario keys of the plant: readings that render bytes of the controller's blocks and model
 * values as numbers, flags, words, dates and texts, and conditions that parse scenario text and
 * write it into those bytes or into the injected indications. Most byte-sized values go through
 * ByteValue, which finds the byte with byteAt and scales between the byte and whole units or
 * tenths. Dates, heating phases and names are converted between text and the controller's forms:
 * seconds counted from day 0, 10-minute steps and 16-bit characters. Text setters return false on
 * text they cannot use.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "kernel/calendar.h"
#include "sim/controller/key_families.h"

namespace simctl {

namespace {

// The blocks a byte-sized value can live in.
enum class Where { CircuitJob1, Job0, Job1, Job2Short };

// Picks the block for `where`. `c` is used only for the per-circuit job 1, where it must be a
// valid circuit index.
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
  // Reached only with a value outside the four enumerators.
  return nullptr;
}

const uint8_t* byteAt(const PlantModel& m, Where where, int c, int offset) {
  // Shares the lookup with the writable overload; callers of this one only read through the
  // pointer.
  return byteAt(const_cast<PlantModel&>(m), where, c, offset);
}

Reading date(uint32_t seconds) {
  // 0 stands for no date and reads as "none".
  if (seconds == 0) return KEY_Word("none");
  DateTime d{};
  CAL_SecondsToRecord(seconds, &d);
  char text[16];
  std::snprintf(text, sizeof text, "%04u-%02u-%02u", d.year, d.month, d.day);
  return {text, false, 0};
}

Reading program(uint8_t programWord) {
  // Only the program bits count. Both 3 and 4 read as heating-and-hot-water and unnamed values as
  // "other", while the number carries the raw value.
  const uint8_t value = programWord & place::kProgramMask;
  const char* name = value == place::kProgramHotWaterOnly ? "hot-water-only"
                     : value == 3 || value == 4           ? "heating-and-hot-water"
                     : value == place::kProgramOff        ? "off"
                                                          : "other";
  return {name, true, static_cast<double>(value)};
}

// "2027-03-01 14:05"
Reading clockReading(uint32_t seconds) {
  // Fields come from the calendar record; seconds are not shown.
  DateTime d{};
  CAL_SecondsToRecord(seconds, &d);
  char text[24];
  std::snprintf(text, sizeof text, "%04u-%02u-%02u %02u:%02u", d.year, d.month, d.day, d.hour, d.minute);
  return {text, false, 0};
}

// Encodes each 16-bit unit on its own in one to three bytes; for example, 0xE4 becomes 0xC3 0xA4.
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
  // Only program 0 is compared, day by day against its first day; any difference in any of the
  // four phases gives "varies".
  const auto& days = circuit.times[0];
  for (const auto& day : days)
    for (int k = 0; k < 4; ++k)
      if (day[k][0] != days[0][k][0] || day[k][1] != days[0][k][1]) return KEY_Word("varies");
  std::string text;
  for (const auto& period : days[0]) {
    // A start or end of 255 marks an unused phase. Values count 10-minute steps from midnight, so
    // 36 prints 06:00 and 133 prints 22:10.
    if (period[0] == 255 || period[1] == 255) continue;
    char phase[16];
    std::snprintf(phase, sizeof phase, "%02d:%02d-%02d:%02d", period[0] / 6, period[0] % 6 * 10,
                  period[1] / 6, period[1] % 6 * 10);
    text += (text.empty() ? "" : " ") + std::string(phase);
  }
  return {text.empty() ? "none" : text, false, 0};
}

// Takes a mask, not a bit number, so several bits can change at once.
void setBit(uint8_t& byte, uint8_t mask, bool on) {
  byte = static_cast<uint8_t>(on ? byte | mask : byte & ~mask);
}

// A holiday day as the controller keeps it: seconds of the departure day at
// 23:59:59 or of the return day at 00:00:00; "none" is 0.
constexpr uint32_t kEndOfDay = 86399;

// On success `days` holds the calendar's day count for the date, which setHolidayDay scales to
// seconds.
bool parseDate(const std::string& text, uint32_t* days) {
  unsigned y = 0, m = 0, d = 0;
  char end = 0;
  // A character after the day makes sscanf return 4, so trailing text is rejected.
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
  // "none" stores 0; a date stores its day in seconds plus the time of day, so a departure on day
  // 20000 becomes 1,728,086,399.
  PL_WriteLong(&m.circuits[c].job1[offset], value == "none" ? 0 : days * 86400 + timeOfDay);
  return true;
}

// UTF-8 of up to three bytes per character (the unit's names are 16 bits wide).
bool decodeUtf8(const std::string& text, std::u16string* out) {
  for (size_t i = 0; i < text.size();) {
    const auto b = static_cast<uint8_t>(text[i]);
    // Lead bytes of four-byte sequences and stray continuation bytes give length 0 and fail, as
    // does a sequence cut off at the end of the text.
    const int length = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : 0;
    if (length == 0 || i + length > text.size()) return false;
    uint32_t c = length == 1 ? b : length == 2 ? b & 0x1F : b & 0x0F;
    // Each following byte adds six bits, so 0xC3 0xA9 gives (0x03 << 6) | 0x29 = 0xE9.
    for (int k = 1; k < length; ++k) c = (c << 6) | (static_cast<uint8_t>(text[i + k]) & 0x3F);
    // At most three bytes are read, so the value fits in 16 bits.
    out->push_back(static_cast<char16_t>(c));
    i += static_cast<size_t>(length);
  }
  return true;
}

// "06:00-08:00 16:00-22:00": up to four phases in 10-minute steps, written
// into every day of a program.
bool parsePhases(const std::string& text, uint8_t (&days)[7][4][2]) {
  uint8_t phases[4][2];
  // Slots the text does not fill stay 255, meaning unused, so an empty text clears all four phases
  // on every day.
  std::fill(&phases[0][0], &phases[0][0] + 8, uint8_t{255});
  int count = 0;
  const char* p = text.c_str();
  while (*p != 0) {
    unsigned h1 = 0, m1 = 0, h2 = 0, m2 = 0;
    int used = 0;
    // A fifth phase fails. %n records how far the phase reached, so parsing resumes right after
    // it.
    if (count == 4 || std::sscanf(p, " %2u:%2u-%2u:%2u%n", &h1, &m1, &h2, &m2, &used) != 4) return false;
    if (h1 > 24 || h2 > 24 || m1 % 10 != 0 || m2 % 10 != 0 || m1 > 50 || m2 > 50) return false;
    phases[count][0] = static_cast<uint8_t>(h1 * 6 + m1 / 10);
    phases[count][1] = static_cast<uint8_t>(h2 * 6 + m2 / 10);
    // 144 steps is 24:00, so 24:10 and later fail.
    if (phases[count][0] > 144 || phases[count][1] > 144) return false;
    ++count;
    p += used;
    while (*p == ' ') ++p;
  }
  // The days are written only after the whole text has parsed, so a failure leaves the program as
  // it was.
  for (auto& day : days)
    for (int k = 0; k < 4; ++k) day[k][0] = phases[k][0], day[k][1] = phases[k][1];
  return true;
}

// A value that is one byte of a block, read and set as a number in the
// byte's unit (tenths: 10 for whole degrees, 1 for tenths).
template <Where W, int Offset, int Tenths = 10>
struct ByteValue {
  // With Tenths 10 the scale is 1 (whole units); with Tenths 1 it is 0.1, so a slope byte of 14
  // reads 1.4 and "1.4" is stored as 14 after rounding.
  static constexpr double kScale = Tenths / 10.0;

  // The byte is read unsigned, giving 0..255 times the scale.
  static Reading read(const PlantModel& m, int c) { return KEY_Number(*byteAt(m, W, c, Offset) * kScale); }

  static bool set(PlantModel& m, int c, const std::string& v, std::string*) {
    double number = 0;
    // The range is checked in byte units, so with scale 0.1 any value above 25.5 fails.
    if (!KEY_ParseNumber(v, &number) || number / kScale < 0 || number / kScale > 255) return false;
    *byteAt(m, W, c, Offset) = static_cast<uint8_t>(std::lround(number / kScale));
    return true;
  }
};

using RoomSetpoint = ByteValue<Where::CircuitJob1, place::kRoomSetpointNormal>;
using RoomSetpointReduced = ByteValue<Where::CircuitJob1, place::kRoomSetpointReduced>;
using PartySetpoint = ByteValue<Where::CircuitJob1, place::kPartySetpoint>;
using HotWaterSetpoint = ByteValue<Where::Job1, place::kHotWaterSetpointWhole>;
using HotWaterMinimum = ByteValue<Where::Job1, place::kHotWaterMinimum>;
using HotWaterMaximum = ByteValue<Where::Job1, place::kHotWaterMaximum>;
using Contrast = ByteValue<Where::Job2Short, 4>;
using Language = ByteValue<Where::Job2Short, 5>;
using BrightnessOperating = ByteValue<Where::Job1, 6>;
using BrightnessScreenSaver = ByteValue<Where::Job1, 5>;
using HeatingCurveSlope = ByteValue<Where::CircuitJob1, place::kSlope, 1>;

constexpr ValueForm kProgramForm{.kind = ValueKind::Number,
                                 .wanted = "heating-and-hot-water, hot-water-only or off",
                                 .words = "heating-and-hot-water|hot-water-only|off"};
constexpr ValueForm kDateForm{
    .kind = ValueKind::Date, .wanted = "a date YYYY-MM-DD or none", .words = "none"};
constexpr ValueForm kUnitForm{
    .kind = ValueKind::Word, .wanted = "celsius or fahrenheit", .words = "celsius|fahrenheit"};
constexpr ValueForm kClockForm{.kind = ValueKind::Clock, .wanted = "a time YYYY-MM-DD HH:MM"};
constexpr ValueForm kTextForm{.kind = ValueKind::Text, .wanted = "a text"};

// Keys marked perCircuit read circuit `c`; the others ignore it.
constexpr ReadingKey kReadings[] = {
    {.name = "room-setpoint", .perCircuit = true, .read = &RoomSetpoint::read},
    {.name = "room-setpoint-reduced", .perCircuit = true, .read = &RoomSetpointReduced::read},
    {.name = "party-setpoint", .perCircuit = true, .read = &PartySetpoint::read},
    {.name = "hot-water-setpoint", .read = &HotWaterSetpoint::read},
    {.name = "hot-water-minimum", .read = &HotWaterMinimum::read},
    {.name = "hot-water-maximum", .read = &HotWaterMaximum::read},
    {.name = "contrast", .read = &Contrast::read},
    {.name = "language", .read = &Language::read},
    {.name = "brightness-operating", .read = &BrightnessOperating::read},
    {.name = "brightness-screen-saver", .read = &BrightnessScreenSaver::read},
    {.name = "heating-curve-slope", .perCircuit = true, .read = &HeatingCurveSlope::read},
    {.name = "operating-program",
     .perCircuit = true,
     .form = kProgramForm,
     .read = [](const PlantModel& m, int c) { return program(m.circuits[c].job1[place::kProgramWord]); }},
    {.name = "party",
     .perCircuit = true,
     .form = kOnOffForm,
     .read =
         [](const PlantModel& m, int c) {
           // Party and economy are single bits of the circuit's program word.
           return KEY_Flag((m.circuits[c].job1[place::kProgramWord] & place::kPartyBit) != 0);
         }},
    {.name = "economy",
     .perCircuit = true,
     .form = kOnOffForm,
     .read =
         [](const PlantModel& m, int c) {
           return KEY_Flag((m.circuits[c].job1[place::kProgramWord] & place::kEconomyBit) != 0);
         }},
    {.name = "holiday-departure",
     .perCircuit = true,
     .form = kDateForm,
     .read = [](const PlantModel& m,
                int c) { return date(PL_ReadLong(&m.circuits[c].job1[place::kHolidayDeparture])); }},
    {.name = "holiday-return",
     .perCircuit = true,
     .form = kDateForm,
     .read = [](const PlantModel& m,
                int c) { return date(PL_ReadLong(&m.circuits[c].job1[place::kHolidayReturn])); }},
    {.name = "holiday-active",
     .perCircuit = true,
     .form = kOnOffForm,
     .read = [](const PlantModel& m, int c) { return KEY_Flag(m.holidayNow(c)); }},
    {.name = "unit",
     .form = kUnitForm,
     .read =
         [](const PlantModel& m, int) {
           return KEY_Word((m.job2Short[place::kUnitFlags] & 1) != 0 ? "fahrenheit" : "celsius");
         }},
    {.name = "boiler-temperature", .read = [](const PlantModel& m, int) { return KEY_Number(m.boiler); }},
    {.name = "hot-water-temperature",
     .read = [](const PlantModel& m, int) { return KEY_Number(m.hotWater); }},
    {.name = "outdoor-temperature",
     .read = [](const PlantModel& m,
                int) { return KEY_Number(static_cast<int8_t>(m.job0[place::kOutdoorTemperature]) / 2.0); }},
    {.name = "burner",
     .form = kOnOffForm,
     .read = [](const PlantModel& m, int) { return KEY_Flag(m.burner); }},
    {.name = "reset-reason", .read = [](const PlantModel& m, int) { return KEY_Number(m.lastResetReason); }},
    {.name = "commands", .read = [](const PlantModel& m, int) { return KEY_Number(m.commandsApplied); }},
    {.name = "clock",
     .form = kClockForm,
     .read = [](const PlantModel& m, int) { return clockReading(m.clock); }},
    {.name = "clock-not-set",
     .form = kOnOffForm,
     .read = [](const PlantModel& m,
                int) { return KEY_Flag((m.job15[place::kClockNotSetByte] & place::kClockNotSetBit) != 0); }},
    {.name = "heating-curve-level",
     .perCircuit = true,
     .read = [](const PlantModel& m,
                int c) { return KEY_Number(static_cast<int8_t>(m.circuits[c].job1[place::kLevel])); }},
    {.name = "circuit-name",
     .perCircuit = true,
     .form = kTextForm,
     .read = [](const PlantModel& m, int c) { return utf8(m.circuits[c].name); }},
    {.name = "heating-phases",
     .perCircuit = true,
     .form = kTextForm,
     .read = [](const PlantModel& m, int c) { return heatingPhases(m.circuits[c]); }},
};

void setCircuitFlag(PlantModel& m, int c, uint8_t mask, bool on) {
  setBit(m.circuits[c].job1[place::kCircuitFlags], mask, on);
}

bool setProgram(PlantModel& m, int c, const std::string& v, std::string*) {
  int value = v == "heating-and-hot-water" ? place::kProgramHeatingAndHotWater
              : v == "hot-water-only"      ? place::kProgramHotWaterOnly
              : v == "off"                 ? place::kProgramOff
                                           : -1;
  // Besides the three names, a single digit 0..7 sets the raw program number.
  if (value < 0 && v.size() == 1 && v[0] >= '0' && v[0] <= '7') value = v[0] - '0';
  if (value < 0) return false;
  uint8_t& word = m.circuits[c].job1[place::kProgramWord];
  // Only the bits of kProgramMask change; the other bits of the word are kept.
  word = static_cast<uint8_t>((word & ~place::kProgramMask) | value);
  return true;
}

bool setCircuitName(PlantModel& m, int c, const std::string& v, std::string*) {
  std::u16string name;
  // The limit counts 16-bit units after decoding, not bytes. The name is tagged with the current
  // language byte, the same byte the language key sets.
  if (!decodeUtf8(v, &name) || name.size() > 20) return false;
  m.circuits[c].name = name;
  m.circuits[c].nameLanguage = m.job2Short[5];
  return true;
}

bool setBurner(PlantModel& m, int, const std::string& v, std::string*) {
  bool on = false;
  // "auto" clears the injected value, unlike off, which forces the burner off.
  if (v == "auto") {
    m.injection.burner.reset();
    return true;
  }
  if (!KEY_ParseOnOff(v, &on)) return false;
  m.injection.burner = on;
  return true;
}

// setFlag keys receive on or off as a bool; set keys receive their raw text.
constexpr ConditionKey kConditions[] = {
    // Indications the controller raises on its own.
    {.name = "daily-restart", .setFlag = [](PlantModel& m, int, bool on) { m.injection.dailyRestart = on; }},
    {.name = "reset-request", .setFlag = [](PlantModel& m, int, bool on) { m.injection.resetRequest = on; }},
    {.name = "lockout", .setFlag = [](PlantModel& m, int, bool on) { m.injection.lockout = on; }},
    {.name = "burner", .takes = "on, off or auto", .set = &setBurner},
    {.name = "calibration", .setFlag = [](PlantModel& m, int, bool on) { m.injection.calibration = on; }},
    {.name = "parametrisation",
     .setFlag = [](PlantModel& m, int, bool on) { m.injection.parametrisation = on; }},
    {.name = "filling", .setFlag = [](PlantModel& m, int, bool on) { m.injection.filling = on; }},
    {.name = "venting", .setFlag = [](PlantModel& m, int, bool on) { m.injection.venting = on; }},
    {.name = "flue-gas-check", .setFlag = [](PlantModel& m, int, bool on) { m.injection.flueGasCheck = on; }},
    // Bits of the circuits' and the plant's configuration.
    {.name = "remote-control",
     .perCircuit = true,
     .setFlag = [](PlantModel& m, int c, bool on) { setCircuitFlag(m, c, place::kRemoteControl, on); }},
    {.name = "external-hook-up",
     .perCircuit = true,
     .setFlag = [](PlantModel& m, int c, bool on) { setCircuitFlag(m, c, place::kExternalHookUp, on); }},
    {.name = "external-program",
     .perCircuit = true,
     .setFlag = [](PlantModel& m, int c, bool on) { setCircuitFlag(m, c, place::kExternalProgram, on); }},
    {.name = "heating-enabled",
     .perCircuit = true,
     .setFlag = [](PlantModel& m, int c, bool on) { setCircuitFlag(m, c, place::kHeatingEnabled, on); }},
    {.name = "hot-water-adjustable",
     .setFlag = [](PlantModel& m, int, bool on) { setBit(m.job1[place::kHotWaterFlags], 0x01, on); }},
    // Settings.
    {.name = "operating-program",
     .perCircuit = true,
     .takes = "heating-and-hot-water, hot-water-only, off or the program number 0..7",
     .set = &setProgram},
    {.name = "hot-water",
     .setFlag =
         [](PlantModel& m, int, bool on) {
           // Bit 0 of the plant options and of the hot-water storage byte are set together.
           setBit(m.config[place::kPlantOptions], 0x01, on);
           setBit(m.config[place::kHotWaterStorage], 0x01, on);
         }},
    {.name = "circulation",
     .setFlag = [](PlantModel& m, int,
                   bool on) { setBit(m.config[place::kPlantOptions], place::kCirculationPumpBit, on); }},
    {.name = "circuits",
     .takes = "1 or 2",
     .set =
         [](PlantModel& m, int, const std::string& v, std::string*) {
           if (v != "1" && v != "2") return false;
           uint8_t& present = m.config[place::kCircuitsPresent];
           // Bits 2..3 hold the circuit count: "2" sets 0x08 and "1" clears both.
           present = static_cast<uint8_t>((present & ~0x0C) | (v == "2" ? 0x08 : 0));
           return true;
         }},
    {.name = "circuit-name",
     .perCircuit = true,
     .takes = "a name of at most 20 characters",
     .set = &setCircuitName},
    {.name = "heating-phases",
     .perCircuit = true,
     .takes = "up to four phases HH:MM-HH:MM separated by blanks, the same on every day",
     .set = [](PlantModel& m, int c, const std::string& v,
               std::string*) { return parsePhases(v, m.circuits[c].times[0]); }},
    {.name = "heating-curve-level",
     .perCircuit = true,
     .takes = "a whole number -128..127",
     .set =
         [](PlantModel& m, int c, const std::string& v, std::string*) {
           int64_t level = 0;
           if (!KEY_ParseInteger(v, -128, 127, &level, 10)) return false;
           // Stored as the two's-complement byte, so -5 becomes 251, and read back through int8_t.
           m.circuits[c].job1[place::kLevel] = static_cast<uint8_t>(static_cast<int8_t>(level));
           return true;
         }},
    {.name = "unit",
     .takes = "celsius or fahrenheit",
     .set =
         [](PlantModel& m, int, const std::string& v, std::string*) {
           if (v != "celsius" && v != "fahrenheit") return false;
           // Bit 0 of the unit flags, the bit the unit reading checks.
           setBit(m.job2Short[place::kUnitFlags], 0x01, v == "fahrenheit");
           return true;
         }},
    {.name = "party",
     .perCircuit = true,
     .setFlag = [](PlantModel& m, int c, bool on) { m.setPartyMode(c, on); }},
    {.name = "economy",
     .perCircuit = true,
     .setFlag = [](PlantModel& m, int c, bool on) { m.setEconomyMode(c, on); }},
    {.name = "holiday-departure",
     .perCircuit = true,
     .takes = "a date YYYY-MM-DD or none",
     .set = [](PlantModel& m, int c, const std::string& v,
               std::string*) { return setHolidayDay(m, c, place::kHolidayDeparture, v, kEndOfDay); }},
    {.name = "holiday-return",
     .perCircuit = true,
     .takes = "a date YYYY-MM-DD or none",
     .set = [](PlantModel& m, int c, const std::string& v,
               std::string*) { return setHolidayDay(m, c, place::kHolidayReturn, v, 0); }},
    // The byte-sized values, set as numbers.
    {.name = "room-setpoint", .perCircuit = true, .takes = "a number", .set = &RoomSetpoint::set},
    {.name = "room-setpoint-reduced",
     .perCircuit = true,
     .takes = "a number",
     .set = &RoomSetpointReduced::set},
    {.name = "party-setpoint", .perCircuit = true, .takes = "a number", .set = &PartySetpoint::set},
    {.name = "hot-water-setpoint", .takes = "a number", .set = &HotWaterSetpoint::set},
    {.name = "hot-water-minimum", .takes = "a number", .set = &HotWaterMinimum::set},
    {.name = "hot-water-maximum", .takes = "a number", .set = &HotWaterMaximum::set},
    {.name = "contrast", .takes = "a number", .set = &Contrast::set},
    {.name = "language", .takes = "a number", .set = &Language::set},
    {.name = "brightness-operating", .takes = "a number", .set = &BrightnessOperating::set},
    {.name = "brightness-screen-saver", .takes = "a number", .set = &BrightnessScreenSaver::set},
    {.name = "heating-curve-slope", .perCircuit = true, .takes = "a number", .set = &HeatingCurveSlope::set},
};

}  // namespace

// No afterSet is given, so a plant key changes only what its own setter writes.
const KeyFamily kPlantKeys{.readings = kReadings, .conditions = kConditions};

}  // namespace simctl
