// kalvero-sim: the operating unit of the Kalvero 200 KM3D on the desktop.
#include <QApplication>
#include <QImage>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <string>

#include "host/desktop_settings.h"
#include "host/host_log.h"
#include "host/host_options.h"
#include "host/preview_texts_watch.h"
#include "host/sim_host.h"
#include "sim/start_language.h"

namespace {

// The window as it looks on screen: outside a shaped window's mask the
// picture is transparent.
QImage HOST_GrabWindow(QWidget* window) {
  // ARGB32, so that pixels outside the mask can be made fully transparent (value 0).
  QImage image = window->grab().toImage().convertToFormat(QImage::Format_ARGB32);
  const QRegion mask = window->mask();
  // A window without a shape has an empty mask and is returned as grabbed.
  if (mask.isEmpty()) return image;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (!mask.contains(QPoint(x, y))) image.setPixel(x, y, 0);
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  HostOptions options;
  // A returned exit code ends the program before any window is made.
  if (auto exitCode = HOST_ParseOptions(argc, argv, &options)) return *exitCode;
  text_preview::Load texts;
  if (!options.textsFile.empty()) {
    texts = text_preview::readFile(options.textsFile);
    if (!texts.texts) {
      std::fprintf(stderr, "kalvero-sim: %s\n", texts.error.c_str());
      return 2;
    }
    // Without a language given on the command line, the texts file's own language is used.
    if (!options.language) options.language = texts.texts->language->index;
    text_preview::install(texts.texts);
  }

  QApplication application(argc, argv);
  QApplication::setApplicationName("kalvero-sim");
  // The program ends through the host's quitRequested, not when the last window closes.
  QApplication::setQuitOnLastWindowClosed(false);

  SimHost::Config config;
  SIM_ConfigureApplication(config.settings);
  if (options.frameWindow) config.settings.lcdX = config.settings.lcdY = -1;
  config.settings.zoom = HOST_StartZoom(options.zoom, DesktopSettings(), QGuiApplication::primaryScreen());
  config.settings.messageBoxes = HOST_MessageBoxesWanted(argc);
  config.speed = options.speed;
  config.traceToStderr = options.trace;
  config.servicePort = options.servicePort;
  config.controller = options.controller;
  config.bus = options.bus;

  HostLog log;
  SIM_SetStartLanguage(options.language);
  SimHost host(config, log);

  QWidget* window = host.mainWindow();
  // Queued, so the quit runs after endProgram has returned to the event loop.
  QObject::connect(&host, &SimHost::quitRequested, &application, &QApplication::quit, Qt::QueuedConnection);
  window->show();
  // The host is built without starting the unit; restart starts it once the window is shown.
  host.restart();
  std::unique_ptr<PreviewTextsWatch> textsWatch;
  // The watcher is made after the start, since it hands reloaded texts to the running unit's
  // thread.
  if (texts.texts)
    textsWatch = std::make_unique<PreviewTextsWatch>(options.textsFile, texts, host.app(), log);

  if (options.quitAfterMs) {
    // Captures main's locals by reference, which holds because they outlive exec; the window is
    // grabbed to a PNG only when a grab file is named.
    QTimer::singleShot(*options.quitAfterMs, &application, [&] {
      if (!options.grabFile.empty())
        HOST_GrabWindow(window).save(QString::fromStdString(options.grabFile), "PNG");
      application.quit();
    });
  }
  const int exitCode = application.exec();
  // The unit is stopped first, then the log's error file is closed.
  host.app().stop();
  log.closeErrorFile();
  return exitCode;
}
