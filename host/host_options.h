// Command line of the desktop program.
#pragma once

#include <optional>
#include <string>

struct HostOptions {
  std::optional<int> language;  // 0..18, applied at every start of the unit
  std::string textsFile;        // a PO file shown in place of its language's texts, reloaded when saved
  std::optional<int> zoom;      // 1..4; unset: remembered or the screen's natural one
  int speed = 1;                // 1, 10 or 60
  bool frameWindow = false;     // frame window instead of the device window
  bool trace = false;           // state machine traces on standard error
  bool noMessageBoxes = false;
  bool controller = false;         // simulated controller on the bus from the start
  std::optional<int> quitAfterMs;  // end the program after this time
  std::string grabFile;            // with --quit-after: picture of the main window at the end
  std::string servicePort = "pty";
  std::string bus;  // a controller of one's own on a socket (tcp:PORT, unix:PATH)
};

// Error message boxes are for a user who started the program without
// options (from a desktop menu or a file manager); anyone who gives a
// command line reads the log, standard error and "SimError.log".
bool HOST_MessageBoxesWanted(int argc);

// Returns an exit code to leave with (0 after --help, 2 on a usage error),
// or nothing to go on.
std::optional<int> HOST_ParseOptions(int argc, char** argv, HostOptions* options);
