// A unit the station starts itself: the quality check starts only in the
// unit's first 3 s, which a person copying a port name from one terminal
// to another cannot meet; a station that starts the unit knocks in time.
#pragma once

#include <sys/types.h>

#include <string>

#include "tools/station/station_link.h"

namespace station {

class StartedUnit {
 public:
  // Runs `program --realtime --no-view --service-port pty` (kalvero-cli)
  // and waits for the pseudo-terminal it names; Error when none comes.
  explicit StartedUnit(const std::string& program, Milliseconds within = Milliseconds(10000));
  // Ends the unit (SIGTERM, as Ctrl+C would).
  ~StartedUnit();
  StartedUnit(const StartedUnit&) = delete;
  StartedUnit& operator=(const StartedUnit&) = delete;

  const std::string& port() const { return port_; }

 private:
  void end();

  pid_t pid_ = -1;
  int output_ = -1;
  std::string port_;
};

}  // namespace station
