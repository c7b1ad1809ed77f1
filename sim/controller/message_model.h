// The controller's messages: its current faults and fault history, its
// maintenance counters, the acknowledgements and their reminders, and the
// network module the service pin goes to.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace simctl {

struct PlantModel;

struct FaultRecord {
  uint8_t code = 0;  // 0 = empty slot
  uint8_t source = 0;
  uint16_t category = 0;
  uint32_t time = 0;  // seconds since 1970, 0 = none
};

constexpr int kFaultSlots = 10;

enum class NetworkModule : uint8_t { Ready, Missing, Busy };

struct MessageModel {
  std::vector<FaultRecord> current;  // at most kFaultSlots
  std::array<FaultRecord, kFaultSlots> history{};

  bool faultAlarm = false;         // status word bit 1
  bool faultAcknowledged = false;  // until the reminder
  uint32_t faultReminderAt = 0;
  bool faultAcknowledgeable = true;

  uint16_t burnerHoursLimit = 0;  // 0 = not counted by burner hours
  uint8_t intervalMonths = 0;     // 0 = not counted by interval
  bool maintenanceAcknowledgeable = true;
  bool maintenanceForced = false;  // due whatever the counters say
  double burnerSeconds = 0;        // burner running time since the last reset
  uint32_t intervalStart = 0;
  bool maintenanceDue = false;
  bool maintenanceAlarm = false;  // status word bit 14
  bool maintenanceAcknowledged = false;
  uint32_t maintenanceReminderAt = 0;
  bool maintenanceReset = false;  // a reset has been received

  bool clockNotSet = false;
  bool operationLocked = false;
  NetworkModule network = NetworkModule::Missing;
  bool servicePinSent = false;
};

// Reminders come at 07:00 of the controller's clock.
constexpr uint32_t kReminderHour = 7;

// A fault the controller raises now (time stamp from its clock).
void MSG_RaiseFault(PlantModel& m, FaultRecord fault);
// The fault with `code` is cleared and moves into the history.
void MSG_ClearFault(PlantModel& m, uint8_t code);
void MSG_ClearAllFaults(PlantModel& m);
void MSG_SetMaintenanceForced(PlantModel& m, bool due);
void MSG_SetClockNotSet(PlantModel& m, bool on);
void MSG_SetOperationLocked(PlantModel& m, bool on);
// Applies a message command of the unit; false for other commands.
bool MSG_ApplyCommand(PlantModel& m, uint8_t code, const uint8_t* params);
// Counters, reminders and the data the unit reads, after the clock moved.
void MSG_Advance(PlantModel& m, uint32_t seconds);
// Writes the blocks the unit reads from the message state.
void MSG_Publish(PlantModel& m);

// Scripted faults for a user trying the desktop out.
struct ScriptedFault {
  const char* label;
  FaultRecord fault;
};
const std::vector<ScriptedFault>& MSG_ScriptedFaults();

}  // namespace simctl
