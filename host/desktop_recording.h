// Recording on the desktop: what the user does with the unit becomes a
// scenario file that kalvero-cli replays headless. Starting a recording
// restarts the unit with the simulated controller at its start data, as
// every headless run begins; screenshots asked for are saved beside the
// scenario and compared by the replay.
#pragma once

#include <QString>
#include <cstdint>
#include <string>

#include "sim/scenario_recorder.h"

class AppControl;
class HostLog;

class DesktopRecording {
 public:
  DesktopRecording(AppControl& app, HostLog& log);

  // Everything but panelRefreshed on the window thread.
  void start(const QString& scenarioPath);
  // Writes the scenario; false (and a log line) when it cannot.
  bool stop();
  bool active() const { return recorder_.recording(); }
  void key(int hardkey, bool pressed);
  void screenshot();
  void controllerCondition(const std::string& name, const std::string& value);
  // On the application thread, after each refresh of the panel.
  void panelRefreshed();

 private:
  uint64_t unitMs() const;

  AppControl& app_;
  HostLog& log_;
  ScenarioRecorder recorder_;
  QString path_;
  uint32_t startMs_ = 0;
  int screenshots_ = 0;
};
