/*
 * Switches party and economy mode of the circuit. Each switch writes the mode flag into the data
 * image and sends the matching on or off command. Switching one mode on also switches the other
 * off, and party on also stores and sends its temperature. Whether economy may go on is judged
 * from data image flags and the program list line.
 */
#include "menus/holiday_party_economy/circuit_modes.h"

#include "data/data_fields.h"
#include "data/dis_write.h"
#include "menus/heating/operating_program.h"

namespace {

struct ModeCommands {
  DatField mode;
  uint8_t on;
  uint8_t off;
};

constexpr ModeCommands kParty{.mode = df::PartyMode, .on = 203, .off = 204};
constexpr ModeCommands kEconomy{.mode = df::EconomyMode, .on = 220, .off = 221};
constexpr uint8_t kPartySetpointCommand = 207;

void switchMode(const ModeCommands& mode, bool on) {
  DAT_Set(mode.mode, on ? 1 : 0);
  DIS_SendCommand(on ? mode.on : mode.off, nullptr, 0);
}

}  // namespace

bool CM_PartyActive() { return DAT_Flag(df::PartyMode) != 0; }
bool CM_EconomyActive() { return DAT_Flag(df::EconomyMode) != 0; }

// The program counts as the program list shows it: bits other than those of
// a heating program mean "Abschaltbetrieb" there, so they refuse here too.
bool CM_EconomyAllowed() {
  return DAT_Flag(df::HeatingEnabled) != 0 && OP_ProgramIndex() == kProgramIndexHeatingAndHotWater &&
         DAT_Flag(df::HolidayActive) == 0 && DAT_Get(df::CircuitPhase) != 0;
}

// Order of steps: party on, economy off, then the temperature into the data image and to the
// controller.
void CM_SwitchPartyOn(uint8_t celsius) {
  switchMode(kParty, true);
  switchMode(kEconomy, false);
  DAT_Set(df::PartySetTemperature, celsius);
  DIS_SendCommandValue(kPartySetpointCommand, celsius);
}

void CM_SwitchPartyOff() { switchMode(kParty, false); }

void CM_SwitchEconomyOn() {
  switchMode(kEconomy, true);
  switchMode(kParty, false);
}

void CM_SwitchEconomyOff() { switchMode(kEconomy, false); }
