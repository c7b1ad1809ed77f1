/*
 * Simulates the controller's information values by writing them into the plant model's byte blocks
 * on each advance. The values are the damped outdoor temperature, the burner and circuit states,
 * the solar loop, and the operating counters. The first INFO_Advance seeds InfoPlant's continuous
 * values from the blocks, so whatever a scenario has set becomes the starting state. Counters live
 * little-endian in job26 and job17, and InfoPlant keeps the fractions not yet counted.
 * INFO_ApplyCommand zeroes a counter together with its fraction. kInfoKeys exposes the counters,
 * temperatures, flags and yields to scenarios by name.
 */
#include "sim/controller/info_plant.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "data/data_fields.h"
#include "sim/controller/key_families.h"
#include "sim/controller/plant_model.h"

namespace simctl {

namespace {

// Places in the controller's blocks (as the unit's data image has them).
namespace at {
constexpr int kDamped = 7;  // job 0, signed half degrees
constexpr int kBoilerSet = 8;
constexpr int kDemand = 9;
constexpr int kSensorFaults = 10;
constexpr int kOutputs = 11;  // bit 0 internal pump, bit 6 storage charge pump, bit 7 circulation
constexpr int kPlantFlags =
    25;  // configuration: bit 0 outdoor sensor, 1 fuel, 2 solar, 3 statistics, 4 speed
constexpr int kBurnerStages = 26;
constexpr int kPlantType = 27;
constexpr int kSolarModule = 1;  // job 24
constexpr uint8_t kSolarModulePresent = 0x63;
constexpr int kCollector = 2;
constexpr int kSolarStorage = 4;
constexpr int kPumpSpeed = 6;
constexpr int kSolarFlags = 7;
constexpr int kYields = 8;
// Circuit job 1 part (record byte − 3) and job 2 part (record byte − 23).
constexpr int kCircuitFlags2 = 7;  // bit 0 reduced, 1 pump, 2 mixer opening, 3 closing, 6 flow sensor
constexpr int kCircuitFlow = 9;
constexpr int kCircuitReturn = 10;
constexpr int kCircuitFaults = 19;
constexpr int kCircuitFlowSet = 0;
constexpr int kCircuitReturnSet = 1;
}  // namespace at

// Counters: a 16- or 32-bit value in a block, and the fraction of its next
// unit not yet counted (none for counts of events).
struct Counter {
  // block and carry are member pointers. Each one selects a byte vector of PlantModel or a
  // fraction field of InfoPlant.
  const char* name;
  Bytes PlantModel::*block;
  int offset;
  int bytes;
  double InfoPlant::*carry = nullptr;
};

// These values index kCounters, so the two lists must stay in the same order.
enum CounterIndex {
  kBurnerHours,
  kStage2Hours,
  kStarts,
  kFuel,
  kPumpHours,
  kEnergy,
  kPumpStarts,
  kStagnation,
  kNightCirculation,
  kDiffTemperature,
};

constexpr Counter kCounters[] = {
    {"burner-hours", &PlantModel::job26, 0, 4, &InfoPlant::burnerCarry},
    {"burner-hours-stage-2", &PlantModel::job26, 4, 4, &InfoPlant::stage2Carry},
    {"burner-starts", &PlantModel::job26, 8, 4},
    {"fuel-consumption", &PlantModel::job26, 12, 4, &InfoPlant::fuelCarry},
    {"solar-pump-hours", &PlantModel::job17, 0, 2, &InfoPlant::pumpCarry},
    {"solar-energy", &PlantModel::job17, 2, 4, &InfoPlant::energyCarry},
    {"solar-pump-starts", &PlantModel::job17, 6, 4},
    {"solar-stagnation-hours", &PlantModel::job17, 10, 4, &InfoPlant::stagnationCarry},
    {"night-circulation", &PlantModel::job17, 14, 4},
    {"diff-temperature-monitoring", &PlantModel::job17, 18, 4},
};

// The reset requests of the reset dialogs: command, its argument (byte 4;
// kAnyArgument where the command alone names the counter) and the counter
// it zeroes.
constexpr int kAnyArgument = -1;
struct CounterReset {
  uint8_t code;
  int argument = kAnyArgument;
  CounterIndex counter;
};

// Entries with the same code are told apart by their argument, and the first match wins.
constexpr CounterReset kCounterResets[] = {
    {.code = 0xE0, .counter = kBurnerHours},
    {.code = 0xE1, .counter = kStage2Hours},
    {.code = 0xE2, .counter = kStarts},
    {.code = 0xDF, .counter = kFuel},
    {.code = 0xE5, .argument = 7, .counter = kPumpHours},
    {.code = 0xE5, .argument = 8, .counter = kEnergy},
    {.code = 0xE5, .argument = 11, .counter = kStagnation},
    {.code = 0xE5, .argument = 12, .counter = kPumpStarts},
    {.code = 0xE5, .argument = 13, .counter = kNightCirculation},
    {.code = 0xE5, .argument = 14, .counter = kDiffTemperature},
};

// The bytes are assembled low byte first, so 10 27 00 00 reads as 10000.
uint32_t getCounter(const PlantModel& m, int i) {
  const Counter& c = kCounters[i];
  const Bytes& b = m.*c.block;
  uint32_t v = 0;
  for (int k = 0; k < c.bytes; ++k) v |= static_cast<uint32_t>(b[c.offset + k]) << (8 * k);
  return v;
}

// Only c.bytes bytes are written, so a 2-byte counter keeps the value modulo 65536.
void setCounter(PlantModel& m, int i, uint32_t v) {
  const Counter& c = kCounters[i];
  Bytes& b = m.*c.block;
  for (int k = 0; k < c.bytes; ++k) b[c.offset + k] = static_cast<uint8_t>(v >> (8 * k));
}

// The addition wraps within the counter's width.
void addCounter(PlantModel& m, int i, uint32_t n) { setCounter(m, i, getCounter(m, i) + n); }

// Adds whole units out of a carry of fractions.
void count(PlantModel& m, int i, double* carry, double add, double unit) {
  *carry += add;
  // With unit 3600, a carry of 3000 plus 1200 seconds makes 4200. That gives 1 whole unit, and 600
  // stays carried.
  const auto whole = static_cast<uint32_t>(*carry / unit);
  if (whole == 0) return;
  *carry -= whole * unit;
  addCounter(m, i, whole);
}

// Flags: one bit of a block.
struct Flag {
  const char* name;
  Bytes PlantModel::*block;
  int offset;
  uint8_t mask;
};

constexpr Flag kFlags[] = {
    {"outdoor-sensor", &PlantModel::config, at::kPlantFlags, 0x01},
    {"fuel-metering", &PlantModel::config, at::kPlantFlags, 0x02},
    {"solar-configured", &PlantModel::config, at::kPlantFlags, 0x04},
    {"solar-statistics", &PlantModel::config, at::kPlantFlags, 0x08},
    {"solar-pump-speed-controlled", &PlantModel::config, at::kPlantFlags, 0x10},
    {"hot-water-program-own", &PlantModel::config, at::kPlantFlags, 0x20},
    {"circulation-program-own", &PlantModel::config, at::kPlantFlags, 0x40},
    {"boiler-sensor-fault", &PlantModel::job0, at::kSensorFaults, 0x01},
    {"outdoor-sensor-fault", &PlantModel::job0, at::kSensorFaults, 0x02},
    {"flow-sensor-fault", &PlantModel::job0, at::kSensorFaults, 0x04},
    {"hot-water-sensor-fault", &PlantModel::job0, at::kSensorFaults, 0x08},
    {"collector-sensor-fault", &PlantModel::job0, at::kSensorFaults, 0x10},
    {"solar-storage-sensor-fault", &PlantModel::job0, at::kSensorFaults, 0x20},
};

bool bit(const Bytes& b, int offset, uint8_t mask) { return (b[offset] & mask) != 0; }
void setBit(Bytes& b, int offset, uint8_t mask, bool on) {
  b[offset] = static_cast<uint8_t>(on ? b[offset] | mask : b[offset] & ~mask);
}
// This overload takes the byte and bit position from a data field description.
void setBit(Bytes& b, DatField field, bool on) {
  setBit(b, field.byte, static_cast<uint8_t>(1u << field.shift), on);
}
template <size_t N>
void setBit(std::array<uint8_t, N>& b, int offset, uint8_t mask, bool on) {
  b[offset] = static_cast<uint8_t>(on ? b[offset] | mask : b[offset] & ~mask);
}

// The value is signed, in half degrees, and clamped to the range of int8_t. -3.25 becomes
// lround(-6.5), which is -7, stored as F9.
uint8_t halves(double celsius) {
  return static_cast<uint8_t>(static_cast<int8_t>(std::clamp(std::lround(celsius * 2), -128L, 127L)));
}
// The value is unsigned, in half degrees, and clamped to 0..254. 21.3 becomes 43.
uint8_t halvesUnsigned(double celsius) {
  return static_cast<uint8_t>(std::clamp(std::lround(celsius * 2), 0L, 254L));
}
void putWord(Bytes& b, int offset, int value) {
  b[offset] = static_cast<uint8_t>(value & 0xFF);
  b[offset + 1] = static_cast<uint8_t>((value >> 8) & 0xFF);
}
// Reads a little-endian signed 16-bit value.
int16_t getWord(const Bytes& b, int offset) { return static_cast<int16_t>(b[offset] | (b[offset + 1] << 8)); }

// "burner-stages: 2" stores 1 in this byte.
bool twoStage(const PlantModel& m) { return m.config[at::kBurnerStages] == 1; }
bool solar(const PlantModel& m) {
  // The module byte and configuration bit 2 must both be set. The condition `solar` sets both,
  // while `solar-module` and `solar-configured` set one each.
  return m.job24[at::kSolarModule] == at::kSolarModulePresent && bit(m.config, at::kPlantFlags, 0x04);
}

// Continuous values are read back from the blocks, and the edge detectors start from the current
// states, so seeding itself counts no start.
void seed(PlantModel& m) {
  InfoPlant& p = m.info;
  p.seeded = true;
  p.damped = static_cast<int8_t>(m.job0[at::kDamped]) / 2.0;
  p.collector = getWord(m.job24, at::kCollector) / 2.0;
  p.solarStorage = getWord(m.job24, at::kSolarStorage) / 2.0;
  p.day = m.clock / 86400;
  p.burnerWas = m.burner;
  p.pumpWas = bit(m.job24, at::kSolarFlags, 0x01);
}

void advanceBurner(PlantModel& m, double seconds) {
  InfoPlant& p = m.info;
  // Stage 2 runs only on a two-stage burner above 60 percent modulation.
  const bool stage2 = m.burner && twoStage(m) && m.job0[place::kModulation] > 60;
  // The bits the unit reads for its flame symbol.
  setBit(m.job0, df::BurnerStage1, m.burner);
  setBit(m.job0, df::BurnerStage2, stage2);
  // Starts are counted on the rising edge, when the burner is on now but was off on the previous
  // advance.
  if (m.burner && !p.burnerWas) addCounter(m, kStarts, 1);
  p.burnerWas = m.burner;
  if (m.burner) count(m, kBurnerHours, &p.burnerCarry, seconds, 3600);
  if (stage2) count(m, kStage2Hours, &p.stage2Carry, seconds, 3600);
  // About 1.5 units of fuel an hour at full modulation.
  if (m.burner) count(m, kFuel, &p.fuelCarry, seconds * 1.5 * m.job0[place::kModulation] / 100.0, 3600);
}

void advanceCircuits(PlantModel& m, double flowTarget) {
  for (int c = 0; c < kCircuits; ++c) {
    CircuitState& circuit = m.circuits[c];
    const uint8_t program = circuit.job1[place::kProgramWord] & place::kProgramMask;
    // A circuit heats only when its program is 3 or 4 and its enable flag is set.
    const bool heating =
        (program == 3 || program == 4) && (circuit.job1[place::kCircuitFlags] & place::kHeatingEnabled) != 0;
    const bool normal = m.heatingNormal(c);
    setBit(circuit.job1, at::kCircuitFlags2, 0x01, heating && !normal);
    setBit(circuit.job1, at::kCircuitFlags2, 0x02, heating);
    // The flow set point is capped at 75. Flow then follows the boiler at 2 below it, but never
    // goes more than 1 above the set point.
    const double set = std::min(flowTarget, 75.0);
    const double flow = std::min(m.boiler - 2, set + 1);
    // The mixer bits show a gap of more than 2. With the boiler at 40 and a set point of 50, flow
    // is 38, below 48, so the opening bit is set.
    setBit(circuit.job1, at::kCircuitFlags2, 0x04, heating && flow < set - 2);
    setBit(circuit.job1, at::kCircuitFlags2, 0x08, heating && flow > set + 2);
    // Flow and return are stored in half degrees with a floor of 15. Return is taken as 8 below
    // flow.
    circuit.job1[at::kCircuitFlow] = halvesUnsigned(std::max(15.0, flow));
    circuit.job1[at::kCircuitReturn] = halvesUnsigned(std::max(15.0, flow - 8));
    // Set points in job 2 are whole degrees, not halves.
    circuit.job2[at::kCircuitFlowSet] = static_cast<uint8_t>(std::lround(std::max(0.0, set)));
    circuit.job2[at::kCircuitReturnSet] = static_cast<uint8_t>(std::lround(std::max(0.0, set - 8)));
  }
}

// There are eight 16-bit daily yields, with slot 0 for today. After two elapsed days, slot k takes
// slot k-2 and slots 0 and 1 become 0. Going from 7 down reads each source before it is
// overwritten. Eight or more days clear all of them.
void shiftYields(PlantModel& m) {
  InfoPlant& p = m.info;
  const uint32_t today = m.clock / 86400;
  if (today <= p.day) return;
  const uint32_t days = std::min<uint32_t>(today - p.day, 8);
  for (int k = 7; k >= 0; --k) {
    const int from = k - static_cast<int>(days);
    putWord(m.job24, at::kYields + 2 * k,
            from >= 0 ? static_cast<uint16_t>(getWord(m.job24, at::kYields + 2 * from)) : 0);
  }
  p.day = today;
  p.yieldCarry = 0;
}

// Sunshine from 8 to 16 o'clock, strongest at noon.
double irradiance(uint32_t clock) {
  // At 12 o'clock the result is sin(pi/2) = 1, at 10 it is about 0.71, and outside 8..16 it is 0.
  const double hour = (clock % 86400) / 3600.0;
  return hour > 8 && hour < 16 ? std::sin(3.14159265358979 * (hour - 8) / 8) : 0;
}

void advanceSolar(PlantModel& m, double seconds, double outdoor) {
  InfoPlant& p = m.info;
  // Days are shifted even without solar, so day tracking stays current if solar is switched on
  // later.
  shiftYields(m);
  if (!solar(m)) return;
  const double dt = seconds / 3600.0;
  const double sun = irradiance(m.clock);
  bool pump = bit(m.job24, at::kSolarFlags, 0x01);
  const double idle = outdoor + 90 * sun;
  // dt is in hours, so the collector moves all the way to its target in steps of 15 minutes or
  // more and part of the way in shorter ones. With the pump running, its target is the storage
  // temperature plus up to 12.
  p.collector += std::min(1.0, dt * 4) * ((pump ? p.solarStorage + 12 * sun : idle) - p.collector);
  // Hysteresis: the pump starts above storage + 7 and stops below storage + 3 or at a storage
  // temperature of 75 or more. Both tests run in the same step.
  if (!pump && p.collector > p.solarStorage + 7 && p.solarStorage < 75) pump = true;
  if (pump && (p.collector < p.solarStorage + 3 || p.solarStorage >= 75)) pump = false;
  const double watts = pump ? 4000 * sun : 0;
  // At noon the storage gains 4000/350 - 0.8, about 10.6 degrees an hour. With the pump off it
  // loses 0.8 an hour, then the result is clamped to 10..90.
  p.solarStorage += dt * (watts / 350.0 - 0.8);
  p.solarStorage = std::clamp(p.solarStorage, 10.0, 90.0);
  if (pump && !p.pumpWas) addCounter(m, kPumpStarts, 1);
  p.pumpWas = pump;
  if (pump) count(m, kPumpHours, &p.pumpCarry, seconds, 3600);
  // Stagnation hours count only while the pump is off and the collector is above 110.
  if (!pump && p.collector > 110) count(m, kStagnation, &p.stagnationCarry, seconds, 3600);
  const double wh = watts * dt;
  p.yieldCarry += wh;
  // Today's yield in slot 0 gains whole watt-hours, saturating at FFFF. The fraction stays in
  // yieldCarry.
  const auto whole = static_cast<uint32_t>(p.yieldCarry);
  if (whole > 0) {
    p.yieldCarry -= whole;
    const auto today = static_cast<uint16_t>(getWord(m.job24, at::kYields));
    putWord(m.job24, at::kYields, static_cast<int>(std::min<uint32_t>(0xFFFF, today + whole)));
  }
  // The energy counter advances once per 1000 of the watt-hours added.
  count(m, kEnergy, &p.energyCarry, wh, 1000);
  setBit(m.job24, at::kSolarFlags, 0x01, pump);
  const bool speed = bit(m.config, at::kPlantFlags, 0x10);
  // Speed is 30 to 100 with a speed-controlled pump and 0 otherwise.
  m.job24[at::kPumpSpeed] = static_cast<uint8_t>(pump && speed ? std::lround(30 + 70 * sun) : 0);
  putWord(m.job24, at::kCollector, static_cast<int>(std::lround(p.collector * 2)));
  putWord(m.job24, at::kSolarStorage, static_cast<int>(std::lround(p.solarStorage * 2)));
}

}  // namespace

// Seeding must run before anything else, so the first step starts from the block contents.
void INFO_Advance(PlantModel& m, uint32_t seconds, double outdoor, double flowTarget) {
  InfoPlant& p = m.info;
  if (!p.seeded) seed(m);
  // The damped outdoor temperature follows the outdoor one over about a day.
  p.damped += std::min(1.0, seconds / 86400.0) * (outdoor - p.damped);
  // With outdoor at 0, damped at 12 and 3600 s, damped becomes 12 - 12/24 = 11.5, stored as 23.
  m.job0[at::kDamped] = halves(p.damped);
  // The boiler set point is the flow target rounded to whole degrees within 0..90. The demand byte
  // copies it.
  m.job0[at::kBoilerSet] = static_cast<uint8_t>(std::lround(std::clamp(flowTarget, 0.0, 90.0)));
  m.job0[at::kDemand] = m.job0[at::kBoilerSet];
  setBit(m.job0, at::kOutputs, 0x01, m.burner);
  setBit(m.job0, at::kOutputs, 0x40, m.hotWaterCharging);
  advanceBurner(m, seconds);
  advanceCircuits(m, flowTarget);
  advanceSolar(m, seconds, outdoor);
}

// This returns false for any command that is not a damped reset or a counter reset.
bool INFO_ApplyCommand(PlantModel& m, uint8_t code, uint8_t argument) {
  constexpr uint8_t kDampedReset = 0xE8;
  if (code == kDampedReset) {
    m.info.damped = 0;
    m.job0[at::kDamped] = 0;
    return true;
  }
  for (const CounterReset& reset : kCounterResets) {
    if (reset.code != code || (reset.argument != kAnyArgument && reset.argument != argument)) continue;
    setCounter(m, reset.counter, 0);
    // The fraction is zeroed too, so the reset counter does not jump by a leftover unit on the
    // next advance.
    if (const auto carry = kCounters[reset.counter].carry; carry != nullptr) m.info.*carry = 0;
    return true;
  }
  return false;
}

namespace {

Reading numberReading(double v) {
  Reading r;
  // std::to_string gives six decimals, such as "21.500000". CTL_Matches compares the number, not
  // this text.
  r.text = std::to_string(v);
  r.numeric = true;
  r.number = v;
  return r;
}

// "solar-yield-3" → 3; -1 for other names.
int yieldDay(const std::string& name) {
  const std::string prefix = "solar-yield-";
  // The exact length rules out names like "solar-yield-10".
  if (name.size() != prefix.size() + 1 || name.compare(0, prefix.size(), prefix) != 0) return -1;
  const char d = name.back();
  return d >= '0' && d <= '7' ? d - '0' : -1;
}

// "room-sensor-fault-hc2" → circuit index 1; -1 for other names.
int roomFaultCircuit(const std::string& name) {
  if (name == "room-sensor-fault-hc1") return 0;
  if (name == "room-sensor-fault-hc2") return 1;
  return -1;
}

bool read(const PlantModel& m, const std::string& name, Reading* out) {
  for (size_t i = 0; i < std::size(kCounters); ++i)
    if (name == kCounters[i].name) return *out = numberReading(getCounter(m, static_cast<int>(i))), true;
  if (name == "outdoor-temperature-damped")
    return *out = numberReading(static_cast<int8_t>(m.job0[at::kDamped]) / 2.0), true;
  if (name == "collector-temperature")
    return *out = numberReading(getWord(m.job24, at::kCollector) / 2.0), true;
  if (name == "solar-storage-temperature")
    return *out = numberReading(getWord(m.job24, at::kSolarStorage) / 2.0), true;
  if (const int day = yieldDay(name); day >= 0)
    return *out = numberReading(static_cast<uint16_t>(getWord(m.job24, at::kYields + 2 * day))), true;
  return false;
}

// The return value follows one rule. False means the name belongs to another family. True with ok
// false means the value was refused, and `error` says why.
bool set(PlantModel& m, const std::string& name, const std::string& value, std::string* error, bool* ok) {
  double number = 0;
  bool on = false;
  // Counter values must lie within the uint32_t range, before rounding.
  const bool isNumber = KEY_ParseNumber(value, &number) && number >= 0 && number <= 4294967295.0;
  const bool isFlag = KEY_ParseOnOff(value, &on);
  *ok = false;
  for (size_t i = 0; i < std::size(kCounters); ++i) {
    if (name != kCounters[i].name) continue;
    if (!isNumber) return *error = name + " takes a number", true;
    setCounter(m, static_cast<int>(i), static_cast<uint32_t>(std::lround(number)));
    return *ok = true, true;
  }
  for (const Flag& f : kFlags) {
    if (name != f.name) continue;
    if (!isFlag) return *error = name + " takes on or off", true;
    setBit(m.*f.block, f.offset, f.mask, on);
    return *ok = true, true;
  }
  if (const int c = roomFaultCircuit(name); c >= 0) {
    if (!isFlag) return *error = name + " takes on or off", true;
    setBit(m.circuits[c].job1, at::kCircuitFaults, 0x01, on);
    return *ok = true, true;
  }
  // "solar" is the module and the configuration together; "solar-module"
  // and "solar-configured" set one without the other.
  if (name == "solar" || name == "solar-module") {
    if (!isFlag) return *error = name + " takes on or off", true;
    m.job24[at::kSolarModule] = on ? at::kSolarModulePresent : 0;
    if (name == "solar") setBit(m.config, at::kPlantFlags, 0x04, on);
    return *ok = true, true;
  }
  if (name == "burner-stages") {
    if (value != "1" && value != "2") return *error = "burner-stages takes 1 or 2", true;
    // The burner-stages byte holds 1 for two stages and 0 for one stage.
    m.config[at::kBurnerStages] = value == "2" ? 1 : 0;
    return *ok = true, true;
  }
  if (name == "plant-type") {
    if (!isNumber || number > 255) return *error = "plant-type takes a number 0..255", true;
    m.config[at::kPlantType] = static_cast<uint8_t>(number);
    return *ok = true, true;
  }
  if (name == "outdoor-temperature-damped") {
    // This accepts negative numbers, which isNumber rejects.
    if (!KEY_ParseNumber(value, &number) || number < -60 || number > 60)
      return *error = name + " takes a temperature -60..60", true;
    m.info.damped = number;
    m.job0[at::kDamped] = halves(number);
    return *ok = true, true;
  }
  if (const int day = yieldDay(name); day >= 0) {
    if (!isNumber || number > 65535) return *error = name + " takes watt-hours 0..65535", true;
    putWord(m.job24, at::kYields + 2 * day, static_cast<int>(number));
    // Setting today's yield drops the fraction not yet counted.
    if (day == 0) m.info.yieldCarry = 0;
    return *ok = true, true;
  }
  return false;
}

std::string readableNames() {
  std::string names;
  for (const Counter& c : kCounters) names += std::string(names.empty() ? "" : ", ") + c.name;
  return names +
         ", outdoor-temperature-damped, collector-temperature, solar-storage-temperature, solar-yield-0..7";
}

std::string conditionNames() {
  std::string names = readableNames();
  // Collector and storage temperatures can be read but not set, so the list is cut before them. It
  // keeps the counters and the damped temperature, then adds the yields back.
  names = names.substr(0, names.find(", collector-temperature")) + ", solar-yield-0..7";
  for (const Flag& f : kFlags) names += std::string(", ") + f.name;
  return names + ", room-sensor-fault[-hc1|-hc2], solar, solar-module, burner-stages, plant-type";
}

}  // namespace

// Adapts the read and set functions to the family interface. Refused is returned only for a name
// this family claims.
const KeyFamily kInfoKeys{
    .read = [](const PlantModel& m, const std::string& name,
               Reading* out) { return read(m, name, out) ? KeyAnswer::Done : KeyAnswer::NotMine; },
    .set =
        [](PlantModel& m, const std::string& name, const std::string& value, std::string* error) {
          bool ok = false;
          if (!set(m, name, value, error, &ok)) return KeyAnswer::NotMine;
          return ok ? KeyAnswer::Done : KeyAnswer::Refused;
        },
    .readableNames = &readableNames,
    .conditionNames = &conditionNames,
};

}  // namespace simctl
