// The names under which scenarios read the controller's values
// (`expect-controller:`) and set its conditions (`controller:`).
#pragma once

#include <string>
#include <vector>

#include "sim/controller/plant_model.h"

namespace simctl {

// A value as the controller holds it: a number, or a word such as "on",
// "heating-and-hot-water" or "2027-07-10" (with its number where it has one).
struct Reading {
  std::string text;
  bool numeric = false;
  double number = 0;
};

// Reads the value called `name` (keys of one heating circuit end in -hc1 or
// -hc2). False for an unknown name.
bool CTL_Read(const PlantModel& model, const std::string& name, Reading* out);
// Whether `expected` (as a scenario writes it) matches the reading:
// numbers to 0.01, words exactly, on/off also as true/false/yes/no/1/0.
bool CTL_Matches(const Reading& reading, const std::string& expected);

// Whether `expected` has the form of the value called `name` (a number,
// on/off, a program, a date, a unit); false with `error` set otherwise.
bool CTL_CheckExpected(const std::string& name, const std::string& expected, std::string* error);

// Sets the condition called `name` to `value`. False with `error` set for an
// unknown name or a value the condition does not take.
bool CTL_SetCondition(PlantModel& model, const std::string& name, const std::string& value,
                      std::string* error);

// The names, comma-separated, for error messages.
std::string CTL_ReadableNames();
std::string CTL_ConditionNames();
// The conditions of the controller's link rather than of its plant
// ("silent", "answer-delay"); the controller itself applies them.
std::string CTL_LinkConditionNames();

// The entries of such a list, leading blanks trimmed: commas inside a
// selector ("coding{level,group,address}") do not split.
std::vector<std::string> CTL_SplitNames(const std::string& list);

}  // namespace simctl
