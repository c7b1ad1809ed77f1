/*
 * Ties the desktop windows to the simulated unit. It builds either a device window, a picture of
 * the device with keys to click, or a frame window holding LCD, colours and log frames, and wires
 * every menu action to AppControl. Keys from the keyboard, the device picture and the simulation
 * panel go through hostKey and KeyClickHold to passKey, which feeds both the unit and the scenario
 * recording. An application-wide event filter turns keys aimed at the main window into device keys
 * and ends the program when the main window closes. Trace text is gathered in batches by a
 * single-shot timer.
 */
#include "host/sim_host.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>

#include "host/about_dialog.h"
#include "host/clipboard_picture.h"
#include "host/colors_widget.h"
#include "host/desktop_settings.h"
#include "host/device_window.h"
#include "host/frame_window.h"
#include "host/hardkey_widget.h"
#include "host/host_log.h"
#include "host/keyboard_keys.h"
#include "host/lcd_widget.h"
#include "host/log_widget.h"
#include "host/simulation_panel.h"
#include "host/sysinfo_window.h"
#include "host/trace_window.h"
#include "sim/controller/message_model.h"

namespace {

QString coloursTitle(int layer) { return QString("Colors #%1").arg(layer); }

}  // namespace

SimHost::SimHost(Config config, HostLog& log, QObject* parent)
    : QObject(parent),
      config_(std::move(config)),
      log_(log),
      hardkeys_([&log](const std::string& text) { log.error(text); }),
      zoom_(config_.settings.zoom) {
  traces_.setEcho(config_.traceToStderr);
  // The listener hands over to this object's thread by a queued invokeMethod, so the timer is only
  // started there; a timer already running is left alone, so the first trace of a burst sets the
  // 100 ms.
  traces_.setPendingListener([this] {
    QMetaObject::invokeMethod(
        this,
        [this] {
          if (!traceTimer_.isActive()) traceTimer_.start();
        },
        Qt::QueuedConnection);
  });
  log_.setEcho(config_.traceToStderr);
  log_.setMessageBoxes(config_.settings.messageBoxes);
  // AppControl must exist before the recording, the windows and the actions, all of which use
  // app_.
  app_ = std::make_unique<AppControl>(AppControl::Options{config_.singleInstance, config_.servicePort,
                                                          config_.speed, config_.controller, config_.bus},
                                      log_, traces_);
  // The host ends with the unit.
  connect(app_.get(), &AppControl::applicationEnded, this, &SimHost::endProgram, Qt::QueuedConnection);
  recording_ = std::make_unique<DesktopRecording>(*app_, log_);
  // Each panel refresh is also told to the recording.
  app_->setPanelListener([this] { recording_->panelRefreshed(); });
  actions_ = std::make_unique<HostActions>(this);
  contextMenu_ = std::make_unique<QMenu>();
  actions_->fillContextMenu(contextMenu_.get());
  watchMenu(contextMenu_.get());

  const bool haveDevice = config_.settings.deviceMode();
  if (haveDevice) {
    // Pictures given in the config are used as they are; otherwise they are loaded from the
    // picture directory, and the loader's lines become start notes in the log.
    buildDeviceWindow(config_.pictures ? *config_.pictures
                                       : HOST_LoadDevicePictures(
                                             [this](const std::string& line) { log_.addStartNote(line); },
                                             config_.pictureDirectory));
  } else {
    buildFrameWindow();
  }
  // Only after one of the two builds does mainWindow() return a window.
  actions_->addShortcutsTo(mainWindow());
  connectActions();
  setSpeed(config_.speed);
  // applyZoom rather than setZoom, so the start zoom is not written back to the settings file.
  applyZoom(zoom_);
  // Every event of the application passes eventFilter.
  qApp->installEventFilter(this);

  // Only the frame window has a title that shows the unit's state; the
  // device window's would wake the program 50 times a second for nothing.
  if (frame_) {
    connect(&titleTimer_, &QTimer::timeout, this, &SimHost::updateTitle);
    titleTimer_.start(20);
  }
  // The trace window collects from the start, so that it shows what led
  // up to the moment it is opened.
  traceWindow_ = new TraceWindow;
  actions_->addShortcutsTo(traceWindow_);
  // Traces are collected 100 ms after the first one since the last
  // collection, so a burst costs one update and a quiet unit none.
  traceTimer_.setSingleShot(true);
  traceTimer_.setInterval(100);
  connect(&traceTimer_, &QTimer::timeout, this, [this] {
    std::string text = traces_.take();
    if (traceWindow_ && !text.empty()) traceWindow_->addText(text);
  });
}

SimHost::~SimHost() {
  qApp->removeEventFilter(this);
  app_->stop();
  // Windows opened on their own are top-level with no parent and are deleted here; the frames
  // inside the frame window are left to it.
  for (QWidget* window :
       {static_cast<QWidget*>(lcdFrame_), static_cast<QWidget*>(coloursFrame_),
        static_cast<QWidget*>(logFrame_), static_cast<QWidget*>(sysInfo_.data()),
        static_cast<QWidget*>(simulationPanel_.data()), static_cast<QWidget*>(traceWindow_.data())})
    if (window != nullptr && window->parent() == nullptr) delete window;
}

QWidget* SimHost::mainWindow() const {
  return device_ ? static_cast<QWidget*>(device_.get()) : static_cast<QWidget*>(frame_.get());
}

void SimHost::buildDeviceWindow(const DevicePictures& pictures) {
  const SimSettings& s = config_.settings;
  // The pressed-keys picture marks the keys against the transparent colour; each key found reports
  // its presses and releases to hostKey.
  hardkeys_.scan(HOST_ToRgbImage(pictures.pressedKeys), s.transparentRgb);
  for (int n = 0; n < hardkeys_.count(); ++n)
    hardkeys_.setCallback(n, [this](int number, bool pressed) { hostKey(number, pressed); });
  // The transparent colour with its alpha forced opaque.
  device_ = std::make_unique<DeviceWindow>(pictures, hardkeys_, 0xFF000000u | s.transparentRgb,
                                           *app_->host().panel(), QPoint(s.lcdX, s.lcdY));
  lcd_ = device_->lcd();
  connect(app_.get(), &AppControl::panelChanged, lcd_, &LcdWidget::panelChanged);
  connect(device_.get(), &DeviceWindow::contextMenuRequested, this, &SimHost::popupContextMenu);
  connect(device_.get(), &DeviceWindow::zoomChosen, this, &SimHost::setZoom);
}

void SimHost::buildFrameWindow() {
  frame_ = std::make_unique<FrameWindow>();
  actions_->fillMenuBar(frame_->menuBar());
  for (QMenu* menu : frame_->menuBar()->findChildren<QMenu*>()) watchMenu(menu);
  lcd_ = newLcd();
  // Frames are placed relative to each other: colours 10 px right of the LCD, the log 10 px below
  // it and as wide as both.
  QMdiSubWindow* lcdFrame = frame_->addFrame(HOST_LcdFrameTitle(), lcd_, QPoint(5, 5));
  QMdiSubWindow* colours =
      frame_->addFrame(coloursTitle(0), new ColorsWidget, QPoint(lcdFrame->geometry().right() + 10, 5));
  QMdiSubWindow* logFrame =
      frame_->addFrame("Log", new LogWidget(log_), QPoint(5, lcdFrame->geometry().bottom() + 10));
  logFrame->resize(colours->geometry().right() - 5, 160);
  frame_->fitFrames();
}

LcdWidget* SimHost::newLcd() {
  auto* lcd = new LcdWidget(*app_->host().panel(), zoom_);
  connect(lcd, &LcdWidget::contextMenuRequested, this, &SimHost::popupContextMenu);
  // Every LCD made here, in a frame or in its own window, follows the unit's panel refreshes and
  // can open the context menu.
  connect(app_.get(), &AppControl::panelChanged, lcd, &LcdWidget::panelChanged);
  return lcd;
}

void SimHost::connectActions() {
  const HostActions& a = *actions_;
  connect(a.restart, &QAction::triggered, this, &SimHost::restart);
  connect(a.pause, &QAction::triggered, this, &SimHost::pause);
  connect(a.resume, &QAction::triggered, this, &SimHost::resume);
  connect(a.systemInfo, &QAction::triggered, this, &SimHost::showSystemInfo);
  // Exit only closes the main window; eventFilter turns that close into endProgram.
  connect(a.exit, &QAction::triggered, this, [this] { mainWindow()->close(); });
  connect(a.copy, &QAction::triggered, this, &SimHost::copyToClipboard);
  connect(a.saveScreenshot, &QAction::triggered, this, [this] { saveScreenshot(); });
  for (int i = 0; i < SimSettings::kLayers; ++i) {
    connect(a.layers[i], &QAction::triggered, this, [this, i] { openLayer(i); });
    connect(a.colours[i], &QAction::triggered, this, [this, i] { openColours(i); });
  }
  connect(a.log, &QAction::triggered, this, &SimHost::openLog);
  connect(a.about, &QAction::triggered, this, &SimHost::showAbout);
  // Items 0..3 stand for zoom 1x..4x.
  for (int i = 0; i < 4; ++i) connect(a.zoom[i], &QAction::triggered, this, [this, i] { setZoom(i + 1); });
  for (int i = 0; i < 3; ++i)
    connect(a.speed[i], &QAction::triggered, this, [this, i] { setSpeed(HostActions::kSpeeds[i]); });
  // The check mark takes the unit's state before toggled is connected, so setting it calls nothing
  // back.
  a.controller->setChecked(app_->controllerConnected());
  connect(a.controller, &QAction::toggled, this, &SimHost::setControllerConnected);
  for (size_t i = 0; i < a.faults.size(); ++i)
    connect(a.faults[i], &QAction::triggered, this, [this, i] {
      // Relies on a.faults[i] standing for MSG_ScriptedFaults()[i]; e.g. code 12, source 3,
      // category 1 gives the value "{code: 12, source: 3, category: 1}".
      const simctl::FaultRecord& f = simctl::MSG_ScriptedFaults()[i].fault;
      setConditionOrLog("fault", "{code: " + std::to_string(f.code) +
                                     ", source: " + std::to_string(f.source) +
                                     ", category: " + std::to_string(f.category) + "}");
    });
  connect(a.clearFaults, &QAction::triggered, this, [this] { setConditionOrLog("fault", "off"); });
  connect(a.simulationPanel, &QAction::triggered, this, &SimHost::showSimulationPanel);
  connect(a.traceWindow, &QAction::triggered, this, &SimHost::showTraceWindow);
  connect(a.keyboardHelp, &QAction::triggered, this, &SimHost::showKeyboardHelp);
  connect(a.record, &QAction::toggled, this, &SimHost::toggleRecording);
  connect(a.recordScreenshot, &QAction::triggered, this, &SimHost::takeRecordingScreenshot);
  connect(a.controllerCondition, &QAction::triggered, this, &SimHost::askControllerCondition);
}

void SimHost::watchMenu(QMenu* menu) {
  // Each menu narrows what is enabled while it is shown and enables everything again when it
  // hides.
  connect(menu, &QMenu::aboutToShow, this, [this] { enableForMenu(true); });
  connect(menu, &QMenu::aboutToHide, this, [this] { enableForMenu(false); });
}

// The menus offer only what makes sense now; outside the menus every
// command stays enabled so that F4 and F5 can tell about their misuse.
void SimHost::enableForMenu(bool menuOpen) {
  const HostActions& a = *actions_;
  // Pause is offered only to a running unit that isn't paused, resume only to a paused one.
  a.pause->setEnabled(!menuOpen || (app_->running() && !app_->paused()));
  a.resume->setEnabled(!menuOpen || (app_->running() && app_->paused()));
  // System info is offered only while its window isn't open.
  a.systemInfo->setEnabled(!menuOpen || sysInfo_.isNull());
  // Layers and colours past the first are greyed out in menus; openLayer and openColours ignore
  // them anyway.
  for (int i = 1; i < SimSettings::kLayers; ++i) {
    a.layers[i]->setEnabled(!menuOpen);
    a.colours[i]->setEnabled(!menuOpen);
  }
}

void SimHost::restart() { app_->start(); }

void SimHost::toggleRecording(bool on) {
  // Unchecking after a cancelled dialog comes back here with on equal to recording() and stops at
  // once.
  if (on == recording()) return;
  if (!on) {
    stopRecording();
    return;
  }
  const QString path =
      QFileDialog::getSaveFileName(mainWindow(), "Record scenario", "recorded.yaml", "Scenarios (*.yaml)");
  // Cancelled dialog: take the check mark off again.
  if (path.isEmpty()) {
    actions_->record->setChecked(false);
    return;
  }
  startRecording(path);
}

void SimHost::startRecording(const QString& scenarioPath) {
  recording_->start(scenarioPath);
  actions_->record->setChecked(true);
  actions_->recordScreenshot->setEnabled(true);
}

void SimHost::stopRecording() {
  recording_->stop();
  actions_->record->setChecked(false);
  actions_->recordScreenshot->setEnabled(false);
}

// Only a condition the unit accepted goes into the recorded scenario.
bool SimHost::setControllerCondition(const std::string& name, const std::string& value, std::string* error) {
  if (!app_->setControllerCondition(name, value, error)) return false;
  recording_->controllerCondition(name, value);
  return true;
}

void SimHost::setConditionOrLog(const std::string& name, const std::string& value) {
  std::string error;
  if (!setControllerCondition(name, value, &error)) log_.error("Controller condition " + name + ": " + error);
}

// "name: value", as a scenario's controller step writes it.
void SimHost::askControllerCondition() {
  bool ok = false;
  const QString text = QInputDialog::getText(mainWindow(), "Controller condition",
                                             "Condition of the simulated controller, as in a scenario\n"
                                             "(e.g. fault: on, outdoor-temperature: -5, circuits: 2):",
                                             QLineEdit::Normal, QString(), &ok);
  if (!ok || text.trimmed().isEmpty()) return;
  // No colon, or a colon first with no name, keeps the "write it as name: value" error;
  // "outdoor-temperature: -5" splits into "outdoor-temperature" and "-5".
  const qsizetype colon = text.indexOf(':');
  // Replaced by the unit's own error when the split works but the condition is refused.
  std::string error = "write it as name: value";
  if (colon > 0 && setControllerCondition(text.left(colon).trimmed().toStdString(),
                                          text.mid(colon + 1).trimmed().toStdString(), &error))
    return;
  log_.error("Controller condition '" + text.toStdString() + "': " + error);
}
void SimHost::pause() { app_->pause(); }
void SimHost::resume() { app_->resume(); }

QImage SimHost::lcdPicture() const {
  const QImage image = HOST_PanelImage(*app_->host().panel());
  return zoom_ == 1 ? image
                    : image.scaled(image.size() * zoom_, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// At the zoom the LCD is shown with: the LCD frame's, which in the device
// window is the whole device's.
void SimHost::copyToClipboard() {
  QGuiApplication::clipboard()->setImage(HOST_ClipboardPicture(lcdPicture()));
}

void SimHost::saveScreenshot(const QString& path) {
  QString target = path;
  if (target.isEmpty())
    target = QFileDialog::getSaveFileName(mainWindow(), "Save screenshot", "lcd.png", "PNG pictures (*.png)");
  if (target.isEmpty()) return;
  if (!lcdPicture().save(target, "PNG")) log_.error("Could not write " + target.toStdString());
}

void SimHost::setZoom(int zoom) {
  // Returning on the current zoom keeps the settings file from being rewritten for nothing.
  if (zoom < kMinZoom || zoom > kMaxZoom || zoom == zoom_) return;
  applyZoom(zoom);
  // Only a zoom chosen by the user is stored.
  DesktopSettings(config_.settingsFile).setZoom(zoom);
}

void SimHost::applyZoom(int zoom) {
  if (zoom < kMinZoom || zoom > kMaxZoom) return;
  zoom_ = zoom;
  // Zoom 1..4 checks menu item 0..3.
  actions_->zoom[zoom - 1]->setChecked(true);
  if (device_) device_->setZoom(zoom);
  // The LCD frame of the frame window may have been closed.
  if (frame_ && lcd_) lcd_->setZoom(zoom);
  // The LCD opened in its own window follows the zoom too.
  if (auto* lcd = qobject_cast<LcdWidget*>(lcdFrame_.data())) lcd->setZoom(zoom);
  if (frame_) {
    // adjustSize lets the LCD frame take the widget's new fixed size before the frames are fitted
    // again.
    if (QMdiSubWindow* f = frame_->findFrame(HOST_LcdFrameTitle())) f->adjustSize();
    frame_->fitFrames();
  }
}

void SimHost::setSpeed(int factor) {
  app_->setSpeed(factor);
  for (int i = 0; i < 3; ++i)
    if (HostActions::kSpeeds[i] == factor) actions_->speed[i]->setChecked(true);
  if (device_) device_->showSpeed(factor);
  if (simulationPanel_) simulationPanel_->setSpeed(factor);
  if (factor != 1) log_.warning("Unit time runs " + std::to_string(factor) + " times faster");
}

void SimHost::setControllerConnected(bool connected) {
  app_->setControllerConnected(connected);
  actions_->controller->setChecked(connected);
}

void SimHost::deviceKey(int hardkey, bool pressed) {
  if (device_ != nullptr && hardkey < hardkeys_.count()) {
    // Through the key's window, so that it shows the key pressed.
    if (pressed)
      hardkeys_.press(hardkey);
    else
      hardkeys_.release(hardkey);
    device_->refreshKeys();
    return;
  }
  // Keys the device window has no picture for, and all keys in frame mode, go straight to hostKey.
  hostKey(hardkey, pressed);
}

void SimHost::hostKey(int hardkey, bool pressed) {
  // A press passes at once; a release passes at once only if the press lasted kMinimumPressMs of
  // unit time, else it is delayed: at speed 1, a release 20 ms after the press waits 40 ms.
  const auto now = KeyClickHold::Clock::now();
  if (pressed) clickHold_.pressed(hardkey, now);
  const int delayMs = pressed ? 0 : clickHold_.releaseDelayMs(hardkey, now, app_->speed());
  if (delayMs == 0) {
    passKey(hardkey, pressed);
    return;
  }
  // The press count taken now lets the delayed release drop itself if the key was pressed again
  // meanwhile, so the new press isn't cut short.
  const uint32_t press = clickHold_.pressCount(hardkey);
  QTimer::singleShot(delayMs, this, [this, hardkey, press] {
    if (clickHold_.pressCount(hardkey) == press) passKey(hardkey, false);
  });
}

void SimHost::passKey(int hardkey, bool pressed) {
  app_->setHardkey(hardkey, pressed);
  // Every key that reaches the unit is also recorded, a delayed release at the moment it passes.
  recording_->key(hardkey, pressed);
}

void SimHost::endProgram() {
  // endProgram can be reached both from the main window's close and from the unit's end; only the
  // first call does the work.
  if (ending_) return;
  ending_ = true;
  if (recording()) stopRecording();
  app_->stop();
  // Other visible top-level windows are closed; the main window is left to its own close.
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window != mainWindow() && window->isVisible()) window->close();
  // main connects this, queued, to QApplication::quit.
  emit quitRequested();
}

bool SimHost::eventFilter(QObject* watched, QEvent* event) {
  // However the main window closes (Exit, Alt+F4, the window manager), the
  // program ends with it, whatever other windows are open.
  if (event->type() == QEvent::Close && watched == mainWindow()) {
    endProgram();
    // false lets the close go on.
    return false;
  }
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  // Only keys typed into the main window or its children become device keys; the separate windows
  // keep their keys.
  if (widget == nullptr || widget->window() != mainWindow()) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  // Ctrl and Alt combinations are left to shortcuts such as Ctrl+C and Alt+F4.
  if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
  const auto hardkey = HOST_HardkeyForKey(key->key());
  if (!hardkey) return false;
  // A held PC key holds the device key; its auto-repeat is the unit's business.
  if (!key->isAutoRepeat()) deviceKey(*hardkey, event->type() == QEvent::KeyPress);
  return true;
}

void SimHost::updateTitle() {
  QString title = app_->title();
  // E.g. at speed 10 the title gets "  [unit time 10x]".
  if (app_->speed() != 1) title += QString("  [unit time %1x]").arg(app_->speed());
  // Set only when it differs, since this runs every 20 ms.
  if (frame_ && frame_->windowTitle() != title) frame_->setWindowTitle(title);
}

void SimHost::popupContextMenu(const QPoint& globalPos) { contextMenu_->popup(globalPos); }

void SimHost::showOrRaise(QWidget* window) {
  window->show();
  window->raise();
  window->activateWindow();
}

void SimHost::openLayer(int layer) {
  // Only layer 0, the LCD, is opened.
  if (layer != 0) return;
  if (frame_) {
    // The LCD frame is added again only if it was closed; lcd_ then points to the new widget.
    if (!frame_->findFrame(HOST_LcdFrameTitle())) {
      lcd_ = newLcd();
      frame_->addFrame(HOST_LcdFrameTitle(), lcd_, QPoint(5, 5));
    }
    frame_->fitFrames();
    return;
  }
  if (!lcdFrame_) {
    LcdWidget* lcd = newLcd();
    // Outside the frame window the extra LCD is a top-level window of its own, deleted when
    // closed.
    lcd->setWindowFlag(Qt::Window);
    lcd->setWindowTitle(HOST_LcdFrameTitle());
    lcd->setAttribute(Qt::WA_DeleteOnClose);
    actions_->addShortcutsTo(lcd);
    lcdFrame_ = lcd;
  }
  showOrRaise(lcdFrame_);
}

void SimHost::openColours(int layer) {
  if (layer != 0) return;
  if (frame_) {
    // Each call adds a colours frame to the frame window.
    frame_->addFrame(coloursTitle(0), new ColorsWidget, QPoint(260, 5));
    frame_->fitFrames();
    return;
  }
  if (!coloursFrame_) {
    coloursFrame_ = new ColorsWidget;
    coloursFrame_->setWindowTitle(coloursTitle(0));
    coloursFrame_->setAttribute(Qt::WA_DeleteOnClose);
    coloursFrame_->resize(160, 80);
  }
  showOrRaise(coloursFrame_);
}

void SimHost::openLog() {
  if (frame_) {
    frame_->addFrame("Log", new LogWidget(log_), QPoint(5, 190));
    frame_->fitFrames();
    return;
  }
  if (!logFrame_) {
    logFrame_ = new LogWidget(log_);
    logFrame_->setWindowTitle("Log");
    logFrame_->setAttribute(Qt::WA_DeleteOnClose);
    logFrame_->resize(500, 160);
    actions_->addShortcutsTo(logFrame_);
  }
  showOrRaise(logFrame_);
}

void SimHost::showSystemInfo() {
  // Made at the first call; later calls show and raise the same window.
  if (!sysInfo_) sysInfo_ = new SysInfoWindow;
  showOrRaise(sysInfo_);
}

void SimHost::showAbout() {
  AboutDialog dialog(mainWindow());
  dialog.exec();
}

void SimHost::showSimulationPanel() {
  if (!simulationPanel_) {
    simulationPanel_ = new SimulationPanel;
    // A tool window placed 10 px right of the main window when first opened; its keys go through
    // hostKey, so they get the click hold too.
    simulationPanel_->setWindowFlag(Qt::Tool);
    simulationPanel_->setAttribute(Qt::WA_DeleteOnClose);
    simulationPanel_->setSpeed(app_->speed());
    connect(simulationPanel_, &SimulationPanel::hardkey, this,
            [this](int n, bool pressed) { hostKey(n, pressed); });
    connect(simulationPanel_, &SimulationPanel::speedChosen, this, &SimHost::setSpeed);
    actions_->addShortcutsTo(simulationPanel_);
    const QRect main = mainWindow()->frameGeometry();
    simulationPanel_->move(main.right() + 10, main.top());
  }
  showOrRaise(simulationPanel_);
}

// The trace window exists from construction on, so this only shows it.
void SimHost::showTraceWindow() { showOrRaise(traceWindow_); }

void SimHost::showKeyboardHelp() {
  QMessageBox box(QMessageBox::Information, "Keyboard", HOST_KeyboardHelpText(), QMessageBox::Ok,
                  mainWindow());
  box.exec();
}
