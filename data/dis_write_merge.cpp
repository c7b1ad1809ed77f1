#include "data/dis_write_merge.h"

#include "data/dis_queue.h"

namespace {

constexpr uint8_t kKindAt = 3;  // command code, or the kind of a data request
constexpr uint8_t kParamsAt = 4;
constexpr uint8_t kParamCount = kDisTelegramSize - kParamsAt;

// A command that sets a setting, and which of its parameter bytes (bit k:
// byte 4 + k) name the setting; the others carry the value. A command whose
// telegrams form a sequence (a trial, then its store or its end) keeps the
// order of all its telegrams: only its newest queued one may be replaced.
// Commands that are events (acknowledgements, service functions, the
// actuator test, resets, on/off pairs) are not here: each of them must
// reach the controller.
struct SettingCommand {
  uint8_t code;
  uint8_t keyBytes = 0;
  bool sequence = false;
};

constexpr uint8_t kFirstParam = 1 << 0;
constexpr uint8_t kSecondParam = 1 << 1;
constexpr uint8_t kThirdParam = 1 << 2;

constexpr SettingCommand kSettingCommands[] = {
    {.code = 205},  // room set-points, hot water, ...: byte 4 the value
    {.code = 206},
    {.code = 207},
    {.code = 208},
    {.code = 209},
    {.code = 210},                                              // heating curve slope
    {.code = 211},                                              // heating curve level
    {.code = 212},                                              // time
    {.code = 213},                                              // date
    {.code = 217},                                              // holiday departure
    {.code = 218},                                              // holiday return
    {.code = 228, .keyBytes = kFirstParam | kSecondParam},      // coding value: level and group, address
    {.code = 234, .keyBytes = kFirstParam},                     // contrast and language
    {.code = 248, .keyBytes = kSecondParam, .sequence = true},  // heat output: the mode
    {.code = 250, .keyBytes = kFirstParam | kThirdParam, .sequence = true},  // blower: stage and mode
    {.code = 252, .keyBytes = kFirstParam},                                  // one backlight level
};

uint16_t Refused;

const SettingCommand* settingOf(const uint8_t* telegram) {
  if (telegram[0] == kDisWriteSlotMarker) return nullptr;
  for (const SettingCommand& command : kSettingCommands)
    if (command.code == telegram[kKindAt]) return &command;
  return nullptr;
}

bool sameSetting(const SettingCommand& command, const uint8_t* a, const uint8_t* b) {
  for (uint8_t k = 0; k < kParamCount; ++k)
    if ((command.keyBytes & (1u << k)) != 0 && a[kParamsAt + k] != b[kParamsAt + k]) return false;
  return true;
}

}  // namespace

bool DIS_ReplaceQueuedSetting(const uint8_t* telegram, uint8_t size, uint32_t stamp) {
  const SettingCommand* command = settingOf(telegram);
  if (command == nullptr || size > kDisTelegramSize) return false;
  // Newest first: the same command for the same circuit and job.
  for (uint8_t age = 0; uint8_t* slot = DIS_QueueSlotByAge(age); ++age) {
    if (slot[0] == kDisWriteSlotMarker || slot[kKindAt] != telegram[kKindAt] ||
        DIS_JobOf(slot[1]) != DIS_JobOf(telegram[1]) || slot[2] != telegram[2])
      continue;
    if (!sameSetting(*command, slot, telegram)) {
      if (command->sequence) return false;
      continue;
    }
    for (uint8_t i = 0; i < size; ++i) slot[i] = telegram[i];
    DIS_QueueSetStampByAge(age, stamp);
    return true;
  }
  return false;
}

uint16_t DIS_RefusedWrites() { return Refused; }
void DIS_CountRefusedWrite() { ++Refused; }
