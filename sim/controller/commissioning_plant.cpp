/*
 * Holds the commissioning request in two places: the injection flag, which scenarios read, and one
 * bit of the job 15 block, which the unit receives. COMM_SetRequested is the single writer that
 * keeps the two in step. Three paths use it: the scenario condition `commissioning`, the unit's
 * service command through COMM_ApplyCommand, and any other caller of COMM_SetRequested.
 */
#include "sim/controller/commissioning_plant.h"

#include "sim/controller/key_families.h"

namespace simctl {

namespace {

constexpr uint8_t kServiceFunction = 247;
constexpr uint8_t kFunctionCommissioning = 4;
constexpr uint8_t kFunctionOff = 0;
constexpr uint8_t kFunctionOn = 0xFF;
// Job 15 byte 1 bit 5.
constexpr size_t kRequestByte = 1;
constexpr uint8_t kRequestBit = 0x20;

// "on"/"off" as the other indications take them, or the words of this key.
bool requestOf(const std::string& v, bool* requested) {
  // The comma operator stores the word's meaning and then returns true for a recognised word.
  if (v == "requested" || v == "on") return *requested = true, true;
  if (v == "done" || v == "off") return *requested = false, true;
  return false;
}

// The int parameter and the error pointer are not used. A false return means the word was not
// recognised.
bool setRequest(PlantModel& m, int, const std::string& value, std::string*) {
  bool requested = false;
  if (!requestOf(value, &requested)) return false;
  COMM_SetRequested(m, requested);
  return true;
}

constexpr ConditionKey kConditions[] = {
    {.name = "commissioning", .takes = "requested or done", .set = &setRequest},
};

constexpr ReadingKey kReadings[] = {
    {.name = "commissioning",
     .form = {.kind = ValueKind::Word, .wanted = "requested or done", .words = "requested|done"},
     .read = [](const PlantModel& m,
                int) { return KEY_Word(m.injection.commissioning ? "requested" : "done"); }},
};

}  // namespace

void COMM_SetRequested(PlantModel& m, bool requested) {
  m.injection.commissioning = requested;
  // Also in the block at once, so that the answer to the unit's telegram
  // already carries it.
  uint8_t& flags = m.job15[kRequestByte];
  // Only bit 5 changes, so the other flags in byte 1 of job 15 are kept.
  flags = static_cast<uint8_t>(requested ? flags | kRequestBit : flags & ~kRequestBit);
}

// params must hold at least two bytes: the function number, then 0 (off) or 0xFF (on).
bool COMM_ApplyCommand(PlantModel& m, uint8_t code, const uint8_t* params) {
  if (code != kServiceFunction || params[0] != kFunctionCommissioning) return false;
  if (params[1] != kFunctionOff && params[1] != kFunctionOn) return false;
  // Switching function 4 on sets the request again, and switching it off marks commissioning as
  // done.
  COMM_SetRequested(m, params[1] == kFunctionOn);
  return true;
}

const KeyFamily kCommissioningKeys{
    .readings = kReadings,
    .conditions = kConditions,
};

}  // namespace simctl
