// How the controller handles its messages: faults come and go, the
// acknowledgements silence them until the reminder, maintenance falls due
// by burner hours or by interval.
#include <algorithm>

#include "sim/controller/message_model.h"
#include "sim/controller/plant_model.h"

namespace simctl {

namespace {

// Command codes of the unit's telegrams. kAcknowledge and kReset are the only parameter bytes the
// fault and maintenance commands accept; any other byte makes MSG_ApplyCommand refuse the command.
constexpr uint8_t kAcknowledgeFault = 235;
constexpr uint8_t kDeleteHistory = 239;
constexpr uint8_t kMaintenance = 242;
constexpr uint8_t kServicePin = 245;
constexpr uint8_t kServiceFunction = 247;
constexpr uint8_t kAcknowledge = 0x55;
constexpr uint8_t kReset = 0xAA;
constexpr uint8_t kFunctionFilling = 13;
constexpr uint8_t kFunctionVenting = 14;

// kMonth is a fixed 30 days, so an interval of 2 months falls due 5,184,000 seconds after
// intervalStart, whatever the calendar says.
constexpr uint32_t kDay = 86400;
constexpr uint32_t kMonth = 30 * kDay;

// Places in the blocks the unit reads.
constexpr int kAcceptFlagsAt = 24;  // job 15: bit 0 fault, 1 maintenance acknowledgeable,
                                    // 2 by burner hours, 3 by interval
constexpr int kMaintenanceHoursAt = 25;
constexpr int kMaintenanceMonthsAt = 27;
constexpr int kNotResetAt = 0;  // status: bit 4 maintenance acknowledged, not reset
constexpr int kNetworkAt = 6;   // status: bit 0 module present, bits 1..2 state

void setBit(uint8_t& byte, int bit, bool on) {
  const auto mask = static_cast<uint8_t>(1u << bit);
  byte = static_cast<uint8_t>(on ? byte | mask : byte & ~mask);
}

// Returns the start of the day after `clock` plus the reminder hour. With clock 100000 (day 1) the
// result is 172800 + kReminderHour * 3600, so an acknowledgement at any time of day holds until at
// least the next day.
uint32_t nextDayAt7(uint32_t clock) { return (clock / kDay + 1) * kDay + kReminderHour * 3600; }

// Day 0 of the clock counts as weekday 3, so day 4 is a Monday. On a Monday the result is the
// following Monday (day 4 gives day 11), never the same day.
uint32_t nextMondayAt7(uint32_t clock) {
  const uint32_t day = clock / kDay;
  const uint32_t weekday = (day + 3) % 7;  // 0 = Monday
  return (day + 7 - weekday) * kDay + kReminderHour * 3600;
}

// Records go into 11-byte slots: code, source, category low and high byte at 5 and 6, and the time
// at 7. Bytes 2..4 stay zero. The block is zeroed first so that slots of faults that are gone read
// as empty, and records past kFaultSlots are dropped.
void writeRecords(Bytes& block, const FaultRecord* records, size_t count) {
  std::fill(block.begin(), block.end(), 0);
  for (size_t i = 0; i < count && i < kFaultSlots; ++i) {
    uint8_t* at = &block[i * 11];
    at[0] = records[i].code;
    at[1] = records[i].source;
    at[5] = static_cast<uint8_t>(records[i].category);
    at[6] = static_cast<uint8_t>(records[i].category >> 8);
    PL_WriteLong(at + 7, records[i].time);
  }
}

// Shifts the history one place towards its end, dropping the last record, and puts the cleared
// fault at index 0, so the newest comes first.
void intoHistory(MessageModel& msg, const FaultRecord& fault) {
  std::copy_backward(msg.history.begin(), msg.history.end() - 1, msg.history.end());
  msg.history[0] = fault;
}

void acknowledgeFault(PlantModel& m) {
  MessageModel& msg = m.messages;
  if (!msg.faultAcknowledgeable) return;
  msg.faultAlarm = false;
  // The acknowledged state is only kept while a fault is still current; with no current faults
  // there is nothing left to remind of.
  msg.faultAcknowledged = !msg.current.empty();
  msg.faultReminderAt = nextDayAt7(m.clock);
}

void maintenanceCommand(PlantModel& m, uint8_t what) {
  MessageModel& msg = m.messages;
  // An acknowledge only counts while it is allowed. The acknowledged state then mirrors whether
  // maintenance is due, and the reminder moves to the next Monday.
  if (what == kAcknowledge && msg.maintenanceAcknowledgeable) {
    msg.maintenanceAlarm = false;
    msg.maintenanceAcknowledged = msg.maintenanceDue;
    msg.maintenanceReminderAt = nextMondayAt7(m.clock);
  } else if (what == kReset) {
    msg.maintenanceForced = false;
    msg.burnerSeconds = 0;
    msg.intervalStart = m.clock;
    msg.maintenanceDue = false;
    msg.maintenanceAlarm = false;
    msg.maintenanceAcknowledged = false;
    msg.maintenanceReset = true;
  }
}

bool countersDue(const PlantModel& m) {
  const MessageModel& msg = m.messages;
  // A limit of 0 switches that counter off. The hours limit is scaled to seconds, so 500 hours
  // fall due at 1,800,000 burner seconds.
  const bool byHours = msg.burnerHoursLimit != 0 && msg.burnerSeconds >= msg.burnerHoursLimit * 3600.0;
  const bool byInterval =
      msg.intervalMonths != 0 && m.clock >= msg.intervalStart + msg.intervalMonths * kMonth;
  return msg.maintenanceForced || byHours || byInterval;
}

}  // namespace

void MSG_RaiseFault(PlantModel& m, FaultRecord fault) {
  MessageModel& msg = m.messages;
  if (fault.code == 0) return;
  auto same = std::find_if(msg.current.begin(), msg.current.end(),
                           [&](const FaultRecord& f) { return f.code == fault.code; });
  // A code already present is replaced in place rather than stored twice. With all kFaultSlots
  // taken, a new code is not stored, yet the alarm below is still raised.
  if (same != msg.current.end()) {
    *same = fault;
  } else if (msg.current.size() < kFaultSlots) {
    msg.current.push_back(fault);
  }
  msg.faultAlarm = true;
  msg.faultAcknowledged = false;
  MSG_Publish(m);
}

void MSG_ClearFault(PlantModel& m, uint8_t code) {
  MessageModel& msg = m.messages;
  auto it = std::find_if(msg.current.begin(), msg.current.end(),
                         [&](const FaultRecord& f) { return f.code == code; });
  if (it == msg.current.end()) return;
  intoHistory(msg, *it);
  msg.current.erase(it);
  // The alarm drops only with the last current fault; any remaining fault keeps it raised.
  if (msg.current.empty()) {
    msg.faultAlarm = false;
    msg.faultAcknowledged = false;
  }
  MSG_Publish(m);
}

// Each call removes the front fault, so the loop ends with the list empty and every fault moved
// into the history.
void MSG_ClearAllFaults(PlantModel& m) {
  while (!m.messages.current.empty()) MSG_ClearFault(m, m.messages.current.front().code);
}

void MSG_SetMaintenanceForced(PlantModel& m, bool due) {
  MessageModel& msg = m.messages;
  msg.maintenanceForced = due;
  // Ending a forced maintenance also restarts the counters. The zero-second advance then
  // recomputes due and the alarms without adding burner time.
  if (!due) {
    msg.burnerSeconds = 0;
    msg.intervalStart = m.clock;
  }
  MSG_Advance(m, 0);
}

// Returns false without publishing when the code is unknown or its parameter is refused. params[0]
// is read for every known code except history deletion and the service pin; params[1] is read too
// for service functions.
bool MSG_ApplyCommand(PlantModel& m, uint8_t code, const uint8_t* params) {
  MessageModel& msg = m.messages;
  switch (code) {
    case kAcknowledgeFault:
      if (params[0] != kAcknowledge) return false;
      acknowledgeFault(m);
      break;
    case kDeleteHistory:
      msg.history.fill(FaultRecord{});
      break;
    case kMaintenance:
      if (params[0] != kAcknowledge && params[0] != kReset) return false;
      maintenanceCommand(m, params[0]);
      break;
    case kServicePin:
      if (msg.network != NetworkModule::Ready) return false;
      msg.servicePinSent = true;
      break;
    case kServiceFunction:
      if (params[0] == kFunctionFilling) {
        m.injection.filling = params[1] != 0;
      } else if (params[0] == kFunctionVenting) {
        m.injection.venting = params[1] != 0;
      } else {
        return false;
      }
      break;
    default:
      return false;
  }
  MSG_Publish(m);
  return true;
}

void MSG_Advance(PlantModel& m, uint32_t seconds) {
  MessageModel& msg = m.messages;
  // An intervalStart of 0 means the interval has not begun, so it starts at the current clock.
  if (msg.intervalStart == 0) msg.intervalStart = m.clock;
  if (m.burner) msg.burnerSeconds += seconds;
  const bool due = countersDue(m);
  // The alarm is raised only when maintenance becomes due, not on every advance while it stays
  // due, so an acknowledgement survives later ticks.
  if (due && !msg.maintenanceDue) {
    msg.maintenanceAlarm = true;
    msg.maintenanceAcknowledged = false;
  }
  if (!due) {
    msg.maintenanceAlarm = false;
    msg.maintenanceAcknowledged = false;
  }
  msg.maintenanceDue = due;
  // Once the reminder time is reached, an acknowledged alarm sounds again and needs a new
  // acknowledgement.
  if (msg.maintenanceAcknowledged && m.clock >= msg.maintenanceReminderAt) {
    msg.maintenanceAlarm = true;
    msg.maintenanceAcknowledged = false;
  }
  if (msg.faultAcknowledged && m.clock >= msg.faultReminderAt) {
    msg.faultAlarm = true;
    msg.faultAcknowledged = false;
  }
  MSG_Publish(m);
}

void MSG_SetClockNotSet(PlantModel& m, bool on) {
  m.messages.clockNotSet = on;
  setBit(m.job15[0], 7, on);  // job 15 byte 0 bit 7
}

void MSG_SetOperationLocked(PlantModel& m, bool on) {
  // Configuration byte 5: upper four bits 1 = locked.
  m.messages.operationLocked = on;
  m.config[5] = static_cast<uint8_t>((m.config[5] & 0x0F) | (on ? 0x10 : 0));
}

void MSG_Publish(PlantModel& m) {
  const MessageModel& msg = m.messages;
  // Every function here that changes faults, maintenance or commands ends with this call, which
  // copies the state into the injection flags and the blocks the unit reads.
  m.injection.fault = msg.faultAlarm;
  m.injection.maintenance = msg.maintenanceAlarm;
  writeRecords(m.historyA, msg.current.data(), msg.current.size());
  writeRecords(m.historyB, msg.history.data(), msg.history.size());
  uint8_t& accept = m.job15[kAcceptFlagsAt];
  setBit(accept, 0, msg.faultAcknowledgeable);
  setBit(accept, 1, msg.maintenanceAcknowledgeable);
  setBit(accept, 2, msg.burnerHoursLimit != 0);
  setBit(accept, 3, msg.intervalMonths != 0);
  m.job15[kMaintenanceHoursAt] = static_cast<uint8_t>(msg.burnerHoursLimit);
  m.job15[kMaintenanceHoursAt + 1] = static_cast<uint8_t>(msg.burnerHoursLimit >> 8);
  m.job15[kMaintenanceMonthsAt] = msg.intervalMonths;
  setBit(m.status[kNotResetAt], 4, msg.maintenanceAcknowledged);
  // Missing gives 0, Ready gives 0x01 (present, state 0) and any other state gives 0x03 (present,
  // state 1). Only bits 0..2 of status byte 6 are replaced, so other bits there, such as the
  // check-offered bit, are kept.
  const uint8_t network = msg.network == NetworkModule::Missing ? 0
                          : msg.network == NetworkModule::Ready ? 0x01
                                                                : 0x03;  // present, state 1
  m.status[kNetworkAt] = static_cast<uint8_t>((m.status[kNetworkAt] & ~0x07) | network);
}

}  // namespace simctl
