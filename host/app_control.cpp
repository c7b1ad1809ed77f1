/*
 * Drives a RealTimeHost from window-thread commands (start, stop, pause, resume) and turns the
 * host's callbacks, which run on the unit's threads, into work queued onto this object's thread
 * with QMetaObject::invokeMethod. Start always stops first. Stop ends the controller thread, holds
 * the bus and clears the pause count, so a pause never survives a restart. The simulated
 * controller object lives as long as this object; only its thread is made on connect and dropped
 * on disconnect. A bus server, once listening, shuts the simulated controller out.
 */
#include "host/app_control.h"

#include <QApplication>
#include <QMetaObject>
#include <atomic>
#include <thread>

#include "host/host_log.h"
#include "host/pool_statistics.h"
#include "host/trace_sink.h"

AppControl::AppControl(Options options, HostLog& log, TraceSink& traces, QObject* parent)
    : QObject(parent), log_(log), traces_(traces) {
  RealTimeHost::Options hostOptions;
  hostOptions.singleInstance = options.singleInstance;
  hostOptions.servicePort = options.servicePort;
  RealTimeHost::Callbacks callbacks;
  callbacks.trace = [this](const char* text) { traces_.write(text); };
  callbacks.log = [this](const std::string& text) { log_.log(text); };
  callbacks.messageBox = [this](const char* text, const char* title) { showFirmwareMessage(text, title); };
  // The system beep belongs to the window thread.
  callbacks.beep = [this] {
    QMetaObject::invokeMethod(
        this, [] { QApplication::beep(); }, Qt::QueuedConnection);
  };
  callbacks.panelRefreshed = [this] {
    HOST_PublishPoolStatistics();
    if (panelListener_) panelListener_();
    // exchange returns the old flag: while a queued panelChanged is still pending, this refresh
    // folds into it. The queued lambda clears the flag before emitting, so a refresh that comes
    // during the emit queues a new signal.
    if (panelChangePending_.exchange(true)) return;
    QMetaObject::invokeMethod(
        this,
        [this] {
          panelChangePending_ = false;
          emit panelChanged();
        },
        Qt::QueuedConnection);
  };
  callbacks.applicationEnded = [this] {
    // A stopped unit (restart, exit) did not end: its thread was ended for it.
    if (host_->stopRequested()) return;
    log_.log("\nApplication terminated.");
    QMetaObject::invokeMethod(
        this, [this] { emit applicationEnded(); }, Qt::QueuedConnection);
  };
  host_ = std::make_unique<RealTimeHost>(hostOptions, callbacks);
  host_->setSpeedFactor(options.speed);
  controllerWanted_ = options.controller;
  if (!options.bus.empty()) listenOnBus(options.bus);
}

void AppControl::listenOnBus(const std::string& text) {
  bus_ = std::make_unique<BusServer>(BusServer::Callbacks{
      .unitReady = [this] { return host_->running() && !host_->paused(); },
      .log = [this](const std::string& message) { log_.log(message); },
  });
  BusAddress address;
  std::string error;
  // listen is tried only after the address parses. Either failure leaves bus_ empty, which lets
  // connectController use the simulated controller.
  if (!BUS_ParseAddress(text, &address, &error) || !bus_->listen(address, &error)) {
    log_.error("No bus on " + text + ": " + error);
    bus_.reset();
  }
}

AppControl::~AppControl() { stop(); }

void AppControl::showFirmwareMessage(const char* text, const char* title) {
  // The unit waits for its message box like for the real one, but gives up
  // when the host stops it, so a restart never waits for a box.
  auto shown = std::make_shared<std::atomic<bool>>(false);
  const QString qText = QString::fromUtf8(text);
  const QString qTitle = QString::fromUtf8(title);
  QMetaObject::invokeMethod(
      this,
      [this, shown, qText, qTitle] {
        log_.message(qText, qTitle, MessageIcon::None);
        *shown = true;
      },
      Qt::QueuedConnection);
  while (!*shown && !host_->stopRequested()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

void AppControl::start() {
  // The old life ends before the log begins anew, so nothing of it
  // appears after "Application started".
  stop();
  log_.beginStart();
  if (bus_) log_.log("Bus listening on " + bus_->address());
  host_->start();
  // The bus is released only once the host runs, matching the hold in stop, so bus requests never
  // reach a unit that is not started.
  if (bus_) bus_->release();
  if (controllerWanted_) connectController();
}

void AppControl::startFresh() {
  stop();
  // The controller is reset between stop and start, while no controller thread drives it.
  controller_.reset();
  start();
}

bool AppControl::setControllerCondition(const std::string& name, const std::string& value,
                                        std::string* error) {
  if (!controller_.condition(name, value, error)) return false;
  log_.log("\nController: " + name + " " + value);
  return true;
}

void AppControl::stop() {
  // The bus entry points belong to the firmware life that the stop ends.
  disconnectController();
  if (bus_) bus_->hold();
  host_->stop();
  pauseCount_ = 0;
}

void AppControl::setControllerConnected(bool connected) {
  if (connected == controllerWanted_) return;
  controllerWanted_ = connected;
  log_.log(connected ? "\nSimulated controller connected" : "\nSimulated controller disconnected");
  // Connecting while the unit is stopped only records the wish; start connects it.
  if (!connected)
    disconnectController();
  else if (running())
    connectController();
}

void AppControl::connectController() {
  if (bus_) {
    log_.error("The bus belongs to the controller on " + bus_->address() + "; no simulated controller");
    return;
  }
  // The thread is made only when absent, so a repeated connect keeps the running controller
  // thread.
  if (!controllerThread_) controllerThread_ = std::make_unique<simctl::ControllerThread>(controller_, *host_);
}

void AppControl::disconnectController() { controllerThread_.reset(); }

void AppControl::pause() {
  log_.log("\nApplication suspended");
  // pauseCount_ is only ever 0 or 1: a second pause only logs a message.
  if (pauseCount_ != 0) {
    log_.message("Application paused already ...");
  } else if (running()) {
    host_->pause();
    pauseCount_ = 1;
  } else {
    log_.message("Application is not running...");
  }
}

void AppControl::resume() {
  log_.log("\nApplication continued");
  if (pauseCount_ == 0) {
    log_.message("Application is not stopped...");
  } else if (running()) {
    host_->resume();
    pauseCount_ = 0;
  } else {
    log_.message("Application is not running...");
  }
}

QString AppControl::title() const {
  return QStringLiteral("Tavix Simulation") + (paused() ? "(Suspended)" : "(Executing)");
}

void AppControl::setHardkey(int number, bool pressed) {
  // Numbers outside 0 to 255 are ignored, since the host takes the key as a byte.
  if (number >= 0 && number < 256) host_->setHardkey(static_cast<uint8_t>(number), pressed);
}

void AppControl::setSpeed(int factor) { host_->setSpeedFactor(factor); }
