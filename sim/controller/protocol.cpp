/*
 * Answers the controller's telegrams from a PlantModel. CTL_Answer sorts a telegram into a name
 * write, an identification, a coding-table write, a data request or a command, and applies any
 * change to the model. It then returns the data of the job named in the telegram. Commands pass
 * the time-program and service handlers before the switch here, and the rest fall through to the
 * information, message, network and actuator handlers. CTL_JobData lays the blocks out at each
 * job's offsets, converting time-program steps to their hour-and-step byte form.
 */
#include "sim/controller/protocol.h"

#include <algorithm>

#include "sim/controller/actuator_model.h"
#include "sim/controller/coding_table.h"
#include "sim/controller/commissioning_plant.h"
#include "sim/controller/service_model.h"
#include "sim/controller/time_programs.h"

namespace simctl {

namespace {

constexpr uint8_t kDataRequest = 231;
constexpr uint8_t kIdentification = 240;
constexpr uint8_t kWriteMarker = '#';
// The two header bytes come before the data, so an answer is kAnswerSize bytes long.
constexpr size_t kDataSize = kAnswerSize - 2;

// Stops at the end of `to`, so a block longer than the remaining space is cut; `from` must hold n
// bytes.
void put(Bytes& to, size_t at, const uint8_t* from, size_t n) {
  for (size_t i = 0; i < n && at + i < to.size(); ++i) to[at + i] = from[i];
}
void put(Bytes& to, size_t at, const Bytes& from) { put(to, at, from.data(), from.size()); }

// Packs a 10-minute step as hour × 8 plus the step within the hour: 37 (06:10) gives 6 × 8 + 1 =
// 49, and 132 gives 176. Anything past 144, including the unused marker 255, becomes 255.
uint8_t encodeTime(uint8_t steps) {
  if (steps > 144) return 255;
  return static_cast<uint8_t>(steps / 6 * 8 + steps % 6);
}

// Circuit number 2 maps to index 1; every other number, 0 and 1 included, maps to index 0.
int circuitIndex(uint8_t circuit) { return circuit == 2 ? 1 : 0; }

// Little-endian like PL_ReadLong, reading b[at]..b[at + 3] without a size check.
uint32_t readLong(const Bytes& b, size_t at) {
  uint32_t v = 0;
  for (size_t i = 0; i < 4; ++i) v |= static_cast<uint32_t>(b[at + i]) << (8 * i);
  return v;
}

// Part 2 answers characters 11..20, and any other part answers characters 1..10. Byte 1 holds the
// count, up to 10, followed by UTF-16 units low byte first, so a 14-character name gives counts 10
// and 4. Byte 22 carries the language.
Bytes nameData(const CircuitState& circuit, uint8_t part) {
  Bytes data(kDataSize);
  const size_t first = part == 2 ? 10 : 0;
  const size_t count = circuit.name.size() > first ? std::min<size_t>(10, circuit.name.size() - first) : 0;
  data[0] = part == 2 ? 2 : 1;
  data[1] = static_cast<uint8_t>(count);
  for (size_t i = 0; i < count; ++i) {
    data[2 + 2 * i] = static_cast<uint8_t>(circuit.name[first + i] & 0xFF);
    data[3 + 2 * i] = static_cast<uint8_t>(circuit.name[first + i] >> 8);
  }
  data[22] = circuit.nameLanguage;
  return data;
}

// A name comes in two telegrams (part 2: characters 1..10, part 3: 11..20).
// Like a real controller, this one takes a name only when both parts have
// arrived: the first waits for its second, a new first replaces it, and a
// second without a first is dropped. A name never shows half changed.
void applyNameTelegram(PlantModel& model, const Bytes& t) {
  // Byte 2 is the circuit (only 1 or 2) and byte 3 the part, where 3 is the second and anything
  // else a first. Byte 4 is the count, capped at 10, and the characters start at byte 5, low byte
  // first. Byte 29 is the language, which only a second part sets.
  if (t[2] != 1 && t[2] != 2) return;
  CircuitState& circuit = model.circuits[circuitIndex(t[2])];
  const size_t count = std::min<size_t>(t[4], 10);
  std::u16string characters;
  for (size_t i = 0; i < count; ++i)
    characters.push_back(static_cast<char16_t>(t[5 + 2 * i] | (t[6 + 2 * i] << 8)));
  if (t[3] != 3) {
    circuit.nameHead = characters;
    circuit.nameHeadPending = true;
    return;
  }
  if (!circuit.nameHeadPending) return;
  circuit.name = circuit.nameHead + characters;
  circuit.nameHeadPending = false;
  circuit.nameLanguage = t[29];
  // A whole name counts as two applied commands.
  model.commandsApplied += 2;
}

uint8_t clampByte(uint8_t value, uint8_t low, uint8_t high) { return std::clamp(value, low, high); }

// Room set-points the controller accepts, whole degrees.
constexpr uint8_t kRoomMinimum = 3;
constexpr uint8_t kRoomMaximum = 37;

// Choosing a program clears the external-program flag, and any program other than heating and hot
// water ends economy mode.
void setProgram(PlantModel& model, int c, uint8_t program) {
  CircuitState& circuit = model.circuits[c];
  uint8_t& word = circuit.job1[place::kProgramWord];
  word = static_cast<uint8_t>((word & ~place::kProgramMask) | program);
  circuit.job1[place::kCircuitFlags] &= static_cast<uint8_t>(~place::kExternalProgram);
  if (program != place::kProgramHeatingAndHotWater) model.setEconomyMode(c, false);
}

// Applies a write telegram; false for a command the controller does not know.
bool applyCommand(PlantModel& model, uint8_t code, uint8_t circuitNumber, const Bytes& t) {
  const int c = circuitIndex(circuitNumber);
  auto& job1 = model.circuits[c].job1;
  const uint8_t p4 = t[4];
  const uint8_t p5 = t[5];
  // The time-program and service handlers are asked first, so they can claim any code before the
  // switch below.
  if (TP_ApplyCommand(model, code, c, t)) return true;
  if (SVC_ApplyCommand(model, code, t)) return true;
  switch (code) {
    case 200:
      setProgram(model, c, place::kProgramOff);
      break;
    case 201:
      setProgram(model, c, place::kProgramHotWaterOnly);
      break;
    case 202:
      setProgram(model, c, place::kProgramHeatingAndHotWater);
      break;
    case 203:
    case 204:
      model.setPartyMode(c, code == 203);
      break;
    case 205:
      // Room set-points are clamped, not rejected: 40 becomes 37 and 1 becomes 3.
      job1[place::kRoomSetpointNormal] = clampByte(p4, kRoomMinimum, kRoomMaximum);
      break;
    case 206:
      job1[place::kRoomSetpointReduced] = clampByte(p4, kRoomMinimum, kRoomMaximum);
      break;
    case 207:
      job1[place::kPartySetpoint] = clampByte(p4, kRoomMinimum, kRoomMaximum);
      break;
    case 208:
      // The hot-water limits come from bytes 1 and 2 of the same job 1 block.
      model.job1[place::kHotWaterSetpointWhole] =
          clampByte(p4, model.job1[place::kHotWaterMinimum], model.job1[place::kHotWaterMaximum]);
      break;
    case 210:
      job1[place::kSlope] = clampByte(p4, place::kSlopeMinimum, place::kSlopeMaximum);
      break;
    case 211:
      // The level is a signed byte: 0xF0 (-16) is raised to -13 and stored as 0xF3.
      job1[place::kLevel] = static_cast<uint8_t>(
          std::clamp<int>(static_cast<int8_t>(p4), place::kLevelMinimum, place::kLevelMaximum));
      break;
    case 212:
    case 213:
      // Bytes 4..7 carry the new local time in seconds, low byte first, and setting it clears the
      // clock-not-set message.
      model.clock = readLong(t, 4);
      MSG_SetClockNotSet(model, false);
      break;
    case 217:
      // Holiday dates are stored as sent; holidayNow and followModes interpret them.
      PL_WriteLong(&job1[place::kHolidayDeparture], readLong(t, 4));
      break;
    case 218:
      PL_WriteLong(&job1[place::kHolidayReturn], readLong(t, 4));
      break;
    case 219:
      PL_WriteLong(&job1[place::kHolidayDeparture], 0);
      PL_WriteLong(&job1[place::kHolidayReturn], 0);
      break;
    case 220:
    case 221:
      model.setEconomyMode(c, code == 220);
      break;
    case 234:
      model.job2Short[4] = p5;
      model.job2Short[5] = t[6];
      break;
    case 252:
      // p4 of 1 writes job 1 byte 6, and any other value writes byte 5.
      model.job1[p4 == 1 ? 6 : 5] = p5;
      break;
    case 229:
      // 1 is a circuit's basic setting, 7..14 the solar counter resets.
      if (p4 == 1) {
        model.resetHeatingProgram(c);
        break;
      }
      return INFO_ApplyCommand(model, code, p4);
    case 247:
      // A service function request: byte 4 the function, byte 5 its state.
      // 11 and 12 choose the temperature unit; the message states take the rest.
      if (COMM_ApplyCommand(model, code, &t[4])) return true;
      // Functions other than the two unit choices go to the actuator handler, then the message
      // handler. A unit choice sets bit 0 of the short job 2 block for Fahrenheit and clears it
      // for Celsius.
      if (p4 != place::kUnitCelsius && p4 != place::kUnitFahrenheit)
        return ACT_ApplyCommand(model, code, &t[4]) || MSG_ApplyCommand(model, code, &t[4]);
      model.job2Short[place::kUnitFlags] = static_cast<uint8_t>((model.job2Short[place::kUnitFlags] & ~1) |
                                                                (p4 == place::kUnitFahrenheit ? 1 : 0));
      break;
    default:
      // A command that no handler accepts returns false, and CTL_Answer then does not count it.
      return INFO_ApplyCommand(model, code, p4) || MSG_ApplyCommand(model, code, &t[4]) ||
             NET_ApplyCommand(model, code, &t[4]) || ACT_ApplyCommand(model, code, &t[4]);
  }
  return true;
}

}  // namespace

// Blocks are placed at fixed offsets in a zeroed buffer. put cuts whatever runs past the buffer,
// and an unknown job answers all zeros.
Bytes CTL_JobData(const PlantModel& model, uint8_t job, uint8_t circuitNumber, uint8_t part) {
  const CircuitState& circuit = model.circuits[circuitIndex(circuitNumber)];
  Bytes data(kDataSize);
  switch (job) {
    case 0:
      put(data, 0, model.job0);
      put(data, 24, circuit.job0.data(), circuit.job0.size());
      break;
    case 1:
      put(data, 0, circuit.job1.data(), circuit.job1.size());
      put(data, 20, model.job1);
      break;
    case 2: {
      put(data, 0, circuit.job2.data(), circuit.job2.size());
      Bytes shortBlock = model.job2Short;
      // The short block is sent with the current clock in bytes 6..9, low byte first; the stored
      // block is left unchanged.
      for (size_t i = 0; i < 4; ++i) shortBlock[6 + i] = static_cast<uint8_t>(model.clock >> (8 * i));
      put(data, 5, shortBlock);
      put(data, 15, model.job2Long);
      break;
    }
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
      // Jobs 3..9 are Monday..Sunday. Each answers that day's three programs with four on/off
      // pairs apiece, 24 bytes in all.
      for (int p = 0; p < 3; ++p)
        for (int k = 0; k < 4; ++k)
          for (int e = 0; e < 2; ++e) data[p * 8 + k * 2 + e] = encodeTime(circuit.times[p][job - 3][k][e]);
      break;
    case 10:
      put(data, 0, model.config);
      break;
    case 13:
      put(data, 0, model.job13);
      break;
    case 14:
      put(data, 0, model.coding.record());
      break;
    case 15:
      put(data, 0, model.job15);
      break;
    case 16:
      put(data, 0, model.job16);
      break;
    case 17:
      put(data, 0, model.job17);
      break;
    case 18:
      put(data, 0, model.job18);
      break;
    case 24:
      put(data, 0, model.job24);
      break;
    case 26:
      put(data, 0, model.job26);
      break;
    case 22:
    case 23: {
      const Bytes& history = job == 22 ? model.historyA : model.historyB;
      // A history block is read in 22-byte parts, and part numbers above 4 act as 4. Part 4 reads
      // bytes 88..109, the end of the 110-byte block, and byte 0 echoes the part.
      const size_t at = std::min<size_t>(part, 4) * 22;
      data[0] = std::min<uint8_t>(part, 4);
      put(data, 1, history.data() + at, 22);
      break;
    }
    case 25:
      return nameData(circuit, part);
    default:
      break;
  }
  return data;
}

Bytes CTL_Answer(PlantModel& model, const Bytes& telegram) {
  // Byte 1 is job × 8 plus a sequence, byte 2 the circuit, byte 3 the command and byte 4 the part.
  // Telegrams that are too short, or that start with an unknown byte, get an empty answer.
  if (telegram.size() < 9) return {};
  const uint8_t jobAndSequence = telegram[1];
  const uint8_t job = jobAndSequence >> 3;
  const uint8_t circuit = telegram[2];
  uint8_t part = telegram[4];
  // A name write needs at least 30 bytes, and its answer is part 1 of the telegram's job whatever
  // byte 4 held.
  if (telegram[0] == kWriteMarker && telegram.size() >= 30) {
    applyNameTelegram(model, telegram);
    part = 1;
  } else if (telegram[0] != 20) {
    return {};
  } else if (telegram[3] == kIdentification) {
    model.lastResetReason = telegram[6];
    model.injection.dailyRestart = false;
    model.injection.resetRequest = false;
  } else if (bool applied = false; CODING_Apply(model.coding, telegram, &applied)) {
    if (applied) ++model.commandsApplied;
  } else if (telegram[3] != kDataRequest) {
    if (applyCommand(model, telegram[3], circuit, telegram)) ++model.commandsApplied;
  }
  // Each answered telegram, write or read, gets the job and circuit bytes followed by that job's
  // current data, so a write's answer already shows its effect.
  Bytes answer{jobAndSequence, circuit};
  const Bytes data = CTL_JobData(model, job, circuit, part);
  answer.insert(answer.end(), data.begin(), data.end());
  return answer;
}

}  // namespace simctl
