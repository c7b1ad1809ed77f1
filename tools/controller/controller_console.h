// The lines kalvero-controller takes on its standard input while it runs:
// a person at a terminal or a test script sets conditions and reads the
// controller's values with them.
//
//   get NAME...        prints "NAME: value" for each (the expect-controller: names)
//   set CONDITIONS     as a controller: step writes them: "fault: on" or
//                      "{fault: on, circuits: 2}"
//   names              the names get takes
//   stats              bus frames written and read, telegrams answered
//   quit               ends the program
#pragma once

#include <string>

#include "sim/controller/sim_controller.h"

class ControllerConsole {
 public:
  explicit ControllerConsole(simctl::SimController& controller) : controller_(controller) {}

  // The text to print for `line`, every line of it ending in '\n'.
  std::string execute(const std::string& line);
  bool quitRequested() const { return quit_; }

 private:
  std::string get(const std::string& names) const;
  std::string set(const std::string& conditions);
  std::string statistics() const;

  simctl::SimController& controller_;
  bool quit_ = false;
};
