/*
 * Simulates the boiler controller's plant and keeps the byte blocks it answers with in step with
 * that plant. seedFromDataImage fills the blocks, circuit records, names and clock from the unit's
 * data image; without it, advance works on zeroed blocks and the default temperatures. Each
 * advance moves the clock, updates modes, rooms, boiler and hot water in degrees Celsius, and
 * writes them back in half degrees. It then hands the model to the service, information, message,
 * network and actuator steps. Time programs, modes and holidays live in each circuit's job 1 bytes
 * and times table.
 */
#include "sim/controller/plant_model.h"

#include <algorithm>
#include <cmath>

#include "data/data_fields.h"
#include "data/data_image.h"
#include "sim/controller/time_programs.h"

namespace simctl {

namespace {

// Copies as much of the data-image block as fits in `to`. If the block is shorter, the tail of
// `to` keeps its earlier contents; a longer block is cut at to.size().
void copyBlock(DatBlock block, Bytes& to) {
  const uint8_t* from = DAT_Block(block);
  const size_t n = std::min<size_t>(to.size(), DAT_BlockSize(block));
  std::copy(from, from + n, to.begin());
}

// Copies exactly N bytes starting at `offset` of a circuit record, so the record must hold at
// least offset + N bytes.
template <size_t N>
void copyRecord(const uint8_t* record, int offset, std::array<uint8_t, N>& to) {
  std::copy(record + offset, record + offset + N, to.begin());
}

// Converts to the blocks' half-degree byte, rounding to nearest: 21.3 °C gives lround(42.6) = 43.
// Values below 0 °C clamp to 0 and values above 127 °C to 254, so this serves unsigned values
// only; the signed outdoor byte is written separately in advance.
uint8_t halfDegrees(double celsius) {
  return static_cast<uint8_t>(std::clamp(std::lround(celsius * 2), 0L, 254L));
}

// Sets or clears bit `bit` (0 = lowest) of bytes[byte] and leaves the other bits alone; the index
// is not checked against the size.
void setBit(Bytes& bytes, int byte, int bit, bool on) {
  const auto mask = static_cast<uint8_t>(1u << bit);
  bytes[byte] = static_cast<uint8_t>(on ? bytes[byte] | mask : bytes[byte] & ~mask);
}

// A one-bit field of the unit's data image, in the block that feeds it.
void setBit(Bytes& bytes, DatField field, bool on) { setBit(bytes, field.byte, field.shift, on); }

constexpr double kPi = 3.14159265358979;

}  // namespace

void PlantModel::seedFromDataImage() {
  // The configuration copy must come before the circulation-pump bit is set below, because the
  // copy would overwrite it.
  copyBlock(DatBlock::Config, config);
  // The controller's own plant has a circulation pump, which the unit's
  // demonstration data set lacks: its program is worth simulating.
  config[place::kPlantOptions] |= place::kCirculationPumpBit;
  copyBlock(DatBlock::Status, status);
  copyBlock(DatBlock::Job0, job0);
  copyBlock(DatBlock::Job1, job1);
  copyBlock(DatBlock::Job2Short, job2Short);
  copyBlock(DatBlock::Job2Long, job2Long);
  copyBlock(DatBlock::Job13_14, job13);
  copyBlock(DatBlock::Job15, job15);
  copyBlock(DatBlock::Job16, job16);
  copyBlock(DatBlock::Job17, job17);
  copyBlock(DatBlock::Job18, job18);
  copyBlock(DatBlock::Job24, job24);
  copyBlock(DatBlock::Job26, job26);
  copyBlock(DatBlock::FaultHistoryA, historyA);
  copyBlock(DatBlock::FaultHistoryB, historyB);
  // Circuits are 0-based here but numbered 1 and 2 in the data image, hence c + 1. A name stops at
  // its first zero unit or at the end of the array.
  for (int c = 0; c < kCircuits; ++c) {
    const uint8_t* record = DAT_CircuitRecord(static_cast<uint8_t>(c + 1));
    CircuitState& circuit = circuits[c];
    copyRecord(record, kRecordJob0Offset, circuit.job0);
    copyRecord(record, kRecordJob1Offset, circuit.job1);
    copyRecord(record, kRecordJob2Offset, circuit.job2);
    TP_LoadStartPrograms(&circuit);
    const CircuitName* name = DAT_GetCircuitName(static_cast<uint8_t>(c + 1));
    circuit.name.clear();
    for (uint16_t unit : name->units) {
      if (unit == 0) break;
      circuit.name.push_back(static_cast<char16_t>(unit));
    }
    circuit.nameLanguage = name->language;
    // The room model starts from the stored room temperature: a byte of 42 gives 21.0 °C.
    rooms[c] = circuit.job0[place::kRoomTemperature] / 2.0;
  }
  clock = static_cast<uint32_t>(DAT_Get(df::ControllerClock));
  boiler = job0[place::kBoilerTemperature] / 2.0;
  hotWater = job0[place::kHotWaterTemperature] / 2.0;
}

// Little-endian: bytes 01 02 00 00 read as 0x0201 = 513. All four bytes are read without a bounds
// check.
uint32_t PL_ReadLong(const uint8_t* bytes) {
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(bytes[i]) << (8 * i);
  return v;
}

void PL_WriteLong(uint8_t* bytes, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<uint8_t>(value >> (8 * i));
}

bool PlantModel::timeProgramNormal(int circuit) const {
  // Day 0 of the epoch was a Thursday, so adding 3 makes 0 Monday. The step is the 10-minute slot
  // of the day, 0..143, so 06:05 is step 36.
  const int day = static_cast<int>((clock / 86400 + 3) % 7);  // 0 = Monday
  const int step = static_cast<int>((clock % 86400) / 600);
  // Only program 0 of the times table is consulted here. A period is on from its on step inclusive
  // to its off step exclusive. With no matching period, the reduced phase applies.
  for (const auto& period : circuits[circuit].times[0][day]) {
    if (period[0] == 255 || period[1] == 255) continue;
    if (step >= period[0] && step < period[1]) return true;
  }
  return false;
}

bool PlantModel::holidayNow(int circuit) const {
  const auto& settings = circuits[circuit].job1;
  const uint32_t departure = PL_ReadLong(&settings[place::kHolidayDeparture]);
  const uint32_t back = PL_ReadLong(&settings[place::kHolidayReturn]);
  // Both ends are strict, so the holiday begins the second after departure and ends before the
  // return second. A return of 0, or one not after departure, gives no holiday.
  return departure != 0 && clock > departure && clock < back;
}

bool PlantModel::heatingNormal(int circuit) const {
  const uint8_t word = circuits[circuit].job1[place::kProgramWord];
  // Party overrides economy and holiday. Either of those forces the reduced set-point, and only
  // with none of them set does the time program decide.
  if ((word & place::kPartyBit) != 0) return true;
  if ((word & (place::kEconomyBit | place::kHolidayBit)) != 0) return false;
  return timeProgramNormal(circuit);
}

void PlantModel::setPartyMode(int circuit, bool on) {
  CircuitState& c = circuits[circuit];
  uint8_t& word = c.job1[place::kProgramWord];
  // Switching party on clears economy; switching it off leaves economy as it was. The time
  // program's current phase is recorded so followModes can end the mode at the next switch.
  word =
      static_cast<uint8_t>(on ? (word | place::kPartyBit) & ~place::kEconomyBit : word & ~place::kPartyBit);
  c.modeStartedNormal = timeProgramNormal(circuit);
}

void PlantModel::setEconomyMode(int circuit, bool on) {
  CircuitState& c = circuits[circuit];
  uint8_t& word = c.job1[place::kProgramWord];
  // The mirror of setPartyMode: economy on clears party, and the phase is recorded for
  // followModes.
  word =
      static_cast<uint8_t>(on ? (word | place::kEconomyBit) & ~place::kPartyBit : word & ~place::kEconomyBit);
  c.modeStartedNormal = timeProgramNormal(circuit);
}

void PlantModel::resetHeatingProgram(int circuit) {
  // Only program 0 is reset. Each day's four periods are cleared to unused, and the first is set
  // to steps 36..132; programs 1 and 2 keep their times.
  for (auto& day : circuits[circuit].times[0]) {
    for (auto& period : day) period[0] = period[1] = 255;
    day[0][0] = place::kBasicHeatingOn;
    day[0][1] = place::kBasicHeatingOff;
  }
}

namespace {

// Party and economy mode last until the time program next switches; a
// holiday ends at its return day, and the controller then forgets it.
void followModes(PlantModel& m, int c) {
  CircuitState& circuit = m.circuits[c];
  uint8_t& word = circuit.job1[place::kProgramWord];
  const bool normal = m.timeProgramNormal(c);
  // Example: party switched on at 05:00 records the reduced phase. When the program turns normal
  // at 06:00, the phases differ and both the party and economy bits are cleared.
  if ((word & (place::kPartyBit | place::kEconomyBit)) != 0 && normal != circuit.modeStartedNormal)
    word = static_cast<uint8_t>(word & ~(place::kPartyBit | place::kEconomyBit));
  uint8_t* back = &circuit.job1[place::kHolidayReturn];
  const uint32_t returnSeconds = PL_ReadLong(back);
  // Once the return second is reached, both dates are zeroed, so holidayNow is false from then on
  // and the holiday bit below is cleared.
  if (returnSeconds != 0 && m.clock >= returnSeconds) {
    PL_WriteLong(&circuit.job1[place::kHolidayDeparture], 0);
    PL_WriteLong(back, 0);
  }
  // The holiday bit is recomputed on each step from the dates, whatever a command wrote into it.
  word = static_cast<uint8_t>(m.holidayNow(c) ? word | place::kHolidayBit : word & ~place::kHolidayBit);
}

bool heatingProgram(uint8_t word) {
  // Program values 3 and 4 count as heating; the others leave the circuit at frost protection.
  const uint8_t program = word & place::kProgramMask;
  return program == 3 || program == 4;
}

}  // namespace

void PlantModel::advance(uint32_t seconds) {
  clock += seconds;
  // Rates below are per hour, so a 60-second step gives dt = 1/60.
  const double dt = seconds / 3600.0;  // hours
  const double dayFraction = (clock % 86400) / 86400.0;
  // Coldest at 5 o'clock, warmest at 17 o'clock.
  const double outdoor = 4.0 + 6.0 * std::sin(2 * kPi * (dayFraction - 11.0 / 24.0));
  // At 17:00 the sine is 1 and outdoor is 10 °C. At 05:00 it is -1 and outdoor is -2 °C, stored as
  // the signed byte -4, that is 252.
  job0[place::kOutdoorTemperature] = static_cast<uint8_t>(static_cast<int8_t>(std::lround(outdoor * 2)));

  bool heatDemand = false;
  double flowTarget = 0;
  for (int c = 0; c < kCircuits; ++c) {
    CircuitState& circuit = circuits[c];
    // followModes runs first so the mode bits, and with them heatingNormal and the set-point
    // below, match the current second.
    followModes(*this, c);
    const bool normal = heatingNormal(c);
    const uint8_t word = circuit.job1[place::kProgramWord];
    const bool heating =
        heatingProgram(word) && (circuit.job1[place::kCircuitFlags] & place::kHeatingEnabled) != 0;
    // The party set-point wins, then the normal or reduced one by phase; a circuit that is not
    // heating gets 5 °C. Set-points here are whole degrees.
    const uint8_t setpointByte =
        heating ? (word & place::kPartyBit) != 0
                      ? circuit.job1[place::kPartySetpoint]
                      : circuit.job1[normal ? place::kRoomSetpointNormal : place::kRoomSetpointReduced]
                : 5;  // frost protection only
    const double setpoint = setpointByte;
    const double slope = circuit.job1[place::kSlope] / 10.0;
    // Heating curve: set-point 20, slope byte 12 (1.2) and outdoor 0 give 20 + 1.2 × 20 + 5 = 49
    // °C. The flow target is the highest circuit target, capped at 75 °C.
    const double target = setpoint + slope * std::max(0.0, setpoint - outdoor) + 5;
    if (rooms[c] < setpoint) heatDemand = true;
    flowTarget = std::max(flowTarget, std::min(75.0, target));
    // Rooms lose heat to the outside and gain it from the flow.
    rooms[c] +=
        dt * (0.08 * (outdoor - rooms[c]) + (boiler > rooms[c] + 10 ? 0.02 * (boiler - rooms[c]) : 0));
    circuit.job0[place::kCircuitPhase] = normal ? 1 : 0;
    circuit.job0[place::kRoomTemperature] = halfDegrees(rooms[c]);
    circuit.job0[place::kRoomSetpointNow] = halfDegrees(setpoint);
  }
  const double hotWaterSetpoint = job1[place::kHotWaterSetpointWhole];
  job0[place::kHotWaterSetpoint] = halfDegrees(hotWaterSetpoint);
  // Bit 0 of the plant options enables hot water, which is then wanted while any circuit's program
  // is not Off.
  bool hotWaterWanted = (config[place::kPlantOptions] & 0x01) != 0;
  if (hotWaterWanted) {
    hotWaterWanted = false;
    for (const CircuitState& circuit : circuits)
      if ((circuit.job1[place::kProgramWord] & place::kProgramMask) != place::kProgramOff)
        hotWaterWanted = true;
  }
  // Hysteresis: with a set-point of 50 °C, charging starts below 45 °C and stops at 50 °C, and in
  // between the previous state holds. While charging, the flow target is at least 65 °C.
  if (hotWaterWanted && hotWater < hotWaterSetpoint - 5) hotWaterCharging = true;
  if (!hotWaterWanted || hotWater >= hotWaterSetpoint) hotWaterCharging = false;
  if (hotWaterCharging) flowTarget = std::max(flowTarget, hotWaterSetpoint + 15);
  // The burner runs until the boiler reaches 3 K above the flow target. A host override replaces
  // the demand but not a lockout, and ACT_TakeOverBurner may then change the state again and
  // supply its own modulation.
  burner = !injection.lockout && (heatDemand || hotWaterCharging) && boiler < flowTarget + 3;
  int forcedModulation = 0;
  if (injection.burner) burner = *injection.burner && !injection.lockout;
  const bool takenOver = ACT_TakeOverBurner(*this, &burner, &forcedModulation);
  // A running burner adds 60 K per hour. Otherwise the boiler loses a third of its excess over 20
  // °C per hour, so at 50 °C it loses 10 K/h. Hot water closes half its gap to the boiler per hour
  // while charging, and otherwise loses 1.5 K per hour.
  boiler += dt * (burner ? 60.0 : -10.0 * (boiler - 20) / 30);
  boiler = std::clamp(boiler, 15.0, 85.0);
  hotWater += dt * (hotWaterCharging ? 0.5 * (boiler - hotWater) : -1.5);
  hotWater = std::clamp(hotWater, 10.0, 80.0);

  job0[place::kBoilerTemperature] = halfDegrees(boiler);
  // Flow reads 4 K below the boiler but never under 20 °C.
  job0[place::kFlowTemperature] = halfDegrees(std::max(20.0, boiler - 4));
  job0[place::kHotWaterTemperature] = halfDegrees(hotWater);
  // While burning, modulation follows the distance to the flow target, kept between 20 and 100:
  // target 49 with a 40 °C boiler gives 49 %. An actuator takeover reports its own value instead.
  job0[place::kModulation] = takenOver ? static_cast<uint8_t>(forcedModulation)
                             : burner
                                 ? static_cast<uint8_t>(std::clamp(flowTarget - boiler + 40, 20.0, 100.0))
                                 : 0;
  SVC_Advance(*this, seconds);
  INFO_Advance(*this, seconds, outdoor, flowTarget);
  // The job 15 indications are refreshed from the injection on each step, so they follow the
  // host's switches.
  setBit(job15, df::CommissioningPending, injection.commissioning);
  setBit(job15, df::FillingActive, injection.filling);
  setBit(job15, df::VentingActive, injection.venting);
  MSG_Advance(*this, seconds);
  NET_Publish(*this);
  ACT_Advance(*this, seconds);
}

Bytes PlantModel::statusRecord() const {
  // Works on a copy, so the injected indications appear only in the answer and the stored status
  // block keeps its seeded bytes.
  Bytes record = status;
  const Injection& in = injection;
  setBit(record, df::FaultIndication, in.fault);
  setBit(record, df::DailyRestartRequest, in.dailyRestart);
  setBit(record, df::MaintenanceIndication, in.maintenance);
  setBit(record, df::ResetRequest, in.resetRequest);
  setBit(record, df::BurnerParametrisation, in.parametrisation);
  setBit(record, df::Calibration, in.calibration);
  setBit(record, df::FlueGasCheck, in.flueGasCheck);
  setBit(record, df::StatusEventBit, in.lockout);
  for (int c = 0; c < kCircuits; ++c) {
    // Each circuit has four bytes from byte 8. Circuit 0's room temperature and current set-point
    // go to bytes 9 and 10, circuit 1's to 13 and 14, taken from the values advance last wrote.
    record[8 + 4 * c + 1] = circuits[c].job0[place::kRoomTemperature];
    record[8 + 4 * c + 2] = circuits[c].job0[place::kRoomSetpointNow];
  }
  return record;
}

}  // namespace simctl
