/*
 * Records a desktop session as a scenario. Start restarts the unit fresh and notes its clock; each
 * key, controller condition, screenshot and change of panel text is then stamped with the unit
 * milliseconds since that start. Stop writes the recorder's text to the scenario path, and
 * screenshots go as numbered PNG files in the same folder.
 */
#include "host/desktop_recording.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "host/app_control.h"
#include "host/host_log.h"
#include "sim/panel_image.h"
#include "sim/screen_text.h"
#include "sim/start_language.h"

DesktopRecording::DesktopRecording(AppControl& app, HostLog& log) : app_(app), log_(log) {}

uint64_t DesktopRecording::unitMs() const { return app_.host().milliseconds() - startMs_; }

void DesktopRecording::start(const QString& scenarioPath) {
  path_ = scenarioPath;
  screenshots_ = 0;
  app_.startFresh();
  // The clock is read after the restart, so step times count from the new run of the unit.
  startMs_ = app_.host().milliseconds();
  recorder_.start({.name = "Recorded on the desktop: " + QFileInfo(path_).completeBaseName().toStdString(),
                   .controller = app_.controllerConnected(),
                   .language = SIM_StartLanguage().value_or(-1),
                   .file = QFileInfo(path_).fileName().toStdString()});
  log_.log("\nRecording into " + path_.toStdString());
}

bool DesktopRecording::stop() {
  // Stopping when nothing is recording succeeds and writes no file.
  if (!recorder_.recording()) return true;
  const std::string text = recorder_.stop(unitMs());
  QFile file(path_);
  // A short write fails just like a failed open.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size())) {
    log_.error("Could not write the recording " + path_.toStdString());
    return false;
  }
  log_.log("\nRecording saved: " + path_.toStdString() + " (" + std::to_string(recorder_.stepCount()) +
           " steps); replay it with kalvero-cli --scenario");
  return true;
}

void DesktopRecording::key(int hardkey, bool pressed) {
  if (hardkey < 0 || hardkey > 255) return;
  if (pressed)
    recorder_.keyDown(static_cast<uint8_t>(hardkey), unitMs());
  else
    recorder_.keyUp(static_cast<uint8_t>(hardkey), unitMs());
}

// At zoom 1, as the replay takes its screenshots.
void DesktopRecording::screenshot() {
  if (!recorder_.recording()) return;
  const QFileInfo scenario(path_);
  // The pre-increment numbers the first screenshot 1: a scenario named run.txt gives run-1.png.
  const QString name = QString("%1-%2.png").arg(scenario.completeBaseName()).arg(++screenshots_);
  const std::string error = panel_image::savePng(panel_image::render(*app_.host().panel(), 1),
                                                 scenario.dir().filePath(name).toStdString());
  // A failed save adds no step, but its number stays used.
  if (!error.empty()) {
    log_.error("Could not save the screenshot: " + error);
    return;
  }
  recorder_.screenshotTaken(name.toStdString(), unitMs());
}

void DesktopRecording::controllerCondition(const std::string& name, const std::string& value) {
  recorder_.controllerCondition(name, value, unitMs());
}

void DesktopRecording::panelRefreshed() {
  // The panel's text runs reach the recorder only while it records.
  if (recorder_.recording()) recorder_.screenShown(screen_text::runs(*app_.host().panel()));
}
