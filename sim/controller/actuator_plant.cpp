// How the controller runs its actuator test and the chimney sweep's flue
// gas check. The test lives only while the unit keeps asking for it: a 0
// starts it (or keeps a started one alive) and, once the unit has shown its
// list, ends it; silence ends it too.
#include <algorithm>
#include <cstdlib>

#include "data/actuator_fields.h"
#include "sim/controller/actuator_model.h"
#include "sim/controller/plant_model.h"

namespace simctl {

namespace {

constexpr uint8_t kActuatorRequest = 0xDE;
constexpr uint8_t kServiceFunction = 0xF7;
constexpr uint8_t kFunctionFlueGasCheck = 1;
constexpr uint8_t kRequestKeepAlive = 0;
constexpr uint8_t kRequestNoActuator = 1;

// Codes whose actuator fires the burner, with the modulation it runs at.
struct BurnerCode {
  uint8_t code;
  int modulation;
};
constexpr BurnerCode kBurnerCodes[] = {{0x02, 30}, {0x03, 100}, {0xC2, 50}, {0xC3, 100}};
constexpr uint8_t kInternalPump = 0x04;
constexpr uint8_t kStorageChargePump = 0x0D;
constexpr uint8_t kCirculationPump = 0x0E;

// Places in the blocks the unit reads.
constexpr int kTestStateAt = 5;  // status record, bit 2
constexpr uint8_t kTestStateBit = 0x04;
constexpr int kOutputsAt = 11;  // job 0: bit 0 internal pump, 6 storage charge pump, 7 circulation
constexpr uint8_t kPumpOutputs = 0xC1;

void setBit(uint8_t& byte, uint8_t mask, bool on) {
  byte = static_cast<uint8_t>(on ? byte | mask : byte & ~mask);
}

bool listed(const PlantModel& m, uint8_t code) {
  return std::find(m.actuators.list.begin(), m.actuators.list.end(), code) != m.actuators.list.end();
}

bool applyRequest(PlantModel& m, uint8_t value) {
  ActuatorModel& a = m.actuators;
  if (value == kRequestKeepAlive) {
    if (a.test == ActuatorTest::Running) {
      ACT_EndTest(m);
      return true;
    }
    a.test = ActuatorTest::Started;
  } else if (a.test == ActuatorTest::Off || (value != kRequestNoActuator && !listed(m, value))) {
    // A test the controller has ended is not taken up again by the list.
    return false;
  } else {
    a.test = ActuatorTest::Running;
    a.running = value == kRequestNoActuator ? 0 : value;
  }
  a.lastRequest = m.clock;
  return true;
}

}  // namespace

const ActuatorInfo* ACT_Find(const std::string& name) {
  for (const ActuatorInfo& info : ACT_DataFileTable().actuators)
    if (info.name == name) return &info;
  return nullptr;
}

const ActuatorInfo* ACT_Find(uint8_t code) {
  for (const ActuatorInfo& info : ACT_DataFileTable().actuators)
    if (info.code == code) return &info;
  return nullptr;
}

ActuatorModel::ActuatorModel() {
  for (const ActuatorInfo& info : ACT_DataFileTable().actuators)
    if (info.fitted) list.push_back(info.code);
}

bool ACT_ApplyCommand(PlantModel& m, uint8_t code, const uint8_t* params) {
  bool applied = false;
  if (code == kActuatorRequest) {
    applied = applyRequest(m, params[0]);
  } else if (code == kServiceFunction && params[0] == kFunctionFlueGasCheck) {
    m.injection.flueGasCheck = params[1] != 0;
    applied = true;
  }
  if (applied) ACT_Publish(m);
  return applied;
}

void ACT_EndTest(PlantModel& m) {
  m.actuators.test = ActuatorTest::Off;
  m.actuators.running = 0;
  setBit(m.job0[kOutputsAt], kPumpOutputs, false);
  ACT_Publish(m);
}

bool ACT_TakeOverBurner(const PlantModel& m, bool* burner, int* modulation) {
  if (m.actuators.test != ActuatorTest::Off) {
    // Nothing runs in the test but the actuator tried.
    *burner = false;
    *modulation = 0;
    for (const BurnerCode& b : kBurnerCodes)
      if (b.code == m.actuators.running) *burner = !m.injection.lockout, *modulation = b.modulation;
    if (!*burner) *modulation = 0;
    return true;
  }
  if (!m.injection.flueGasCheck) return false;
  *burner = !m.injection.lockout;
  *modulation = *burner ? 100 : 0;
  return true;
}

void ACT_Advance(PlantModel& m, uint32_t) {
  ActuatorModel& a = m.actuators;
  const uint32_t quiet = m.clock - a.lastRequest;
  const ActuatorTable& limits = ACT_DataFileTable();
  if ((a.test == ActuatorTest::Started && quiet >= limits.keepAliveSeconds) ||
      (a.test == ActuatorTest::Running && quiet >= limits.unattendedSeconds))
    ACT_EndTest(m);
  if (!m.injection.flueGasCheck) {
    a.flueGasSince = 0;
  } else if (a.flueGasSince == 0) {
    a.flueGasSince = m.clock;
  } else if (m.clock - a.flueGasSince >= limits.flueGasCheckSeconds) {
    m.injection.flueGasCheck = false;
    a.flueGasSince = 0;
  }
  ACT_Publish(m);
}

void ACT_Publish(PlantModel& m) {
  std::fill(m.job13.begin(), m.job13.end(), 0);
  const size_t n = std::min<size_t>(m.actuators.list.size(), kActuatorListSize - 1);
  std::copy_n(m.actuators.list.begin(), n, m.job13.begin());
  setBit(m.status[kTestStateAt], kTestStateBit, m.actuators.test != ActuatorTest::Off);
  // The pumps follow the tested actuator at once; after the test the plant's
  // own control sets them again.
  const uint8_t running = m.actuators.running;
  if (m.actuators.test == ActuatorTest::Off) return;
  uint8_t& outputs = m.job0[kOutputsAt];
  setBit(outputs, 0x01, running == kInternalPump || m.burner);
  setBit(outputs, 0x40, running == kStorageChargePump);
  setBit(outputs, 0x80, running == kCirculationPump);
}

}  // namespace simctl
