/*
 * Maps the operating program in the data image to the three lines of the program list, and writes
 * a chosen line back to the data image and as a command. kProgramRows is indexed by ProgramIndex,
 * so its row order must follow the enum.
 */
#include "menus/heating/operating_program.h"

#include "data/data_fields.h"
#include "data/dis_write.h"

namespace {

struct ProgramRow {
  TextId text;
  uint8_t bits;  // program bits of the data image
  uint8_t command;
};

constexpr ProgramRow kProgramRows[] = {
    {.text = 114, .bits = df::kProgramHeatingAndHotWater, .command = 202},  // "Heizen und Warmwasser"
    {.text = 193, .bits = df::kProgramHotWaterOnly, .command = 201},        // "Nur Warmwasser"
    {.text = 10, .bits = df::kProgramOff, .command = 200},                  // "Abschaltbetrieb"
};

constexpr uint8_t kEconomyOffCommand = 221;

}  // namespace

uint8_t OP_ProgramIndex() {
  switch (DAT_Get(df::OperatingProgram)) {
    case df::kProgramHeatingAndHotWater:
    // Both heating patterns show as the same line.
    case df::kProgramHeatingAndHotWaterAlt:
      return kProgramIndexHeatingAndHotWater;
    case df::kProgramHotWaterOnly:
      return kProgramIndexHotWaterOnly;
    // Any other value shows as the off line.
    default:
      return kProgramIndexOff;
  }
}

TextId OP_ProgramText(uint8_t index) { return index < 3 ? kProgramRows[index].text : TEXT_NONE; }

void OP_WriteProgram(uint8_t index) {
  if (index >= 3) return;
  const ProgramRow& row = kProgramRows[index];
  DAT_Set(df::OperatingProgram, row.bits);
  DAT_Set(df::ExternalProgram, 0);
  DIS_SendCommand(row.command, nullptr, 0);
  // Only the heating program keeps economy mode on.
  if (index == kProgramIndexHeatingAndHotWater) return;
  DAT_Set(df::EconomyMode, 0);
  DIS_SendCommand(kEconomyOffCommand, nullptr, 0);
}
