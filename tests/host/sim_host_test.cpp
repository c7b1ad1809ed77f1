// The desktop program's windows and commands around the running unit.
#include "host/sim_host.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <vector>

#include "gui/core/gui_alloc.h"
#include "host/clipboard_picture.h"
#include "host/desktop_settings.h"
#include "host/device_window.h"
#include "host/frame_window.h"
#include "host/hardkey_widget.h"
#include "host/host_log.h"
#include "host/lcd_widget.h"
#include "host/pool_statistics.h"
#include "host/zoom_grip.h"
#include "platform/key_port.h"
#include "sim/instance_lock.h"
#include "sim/scenario.h"
#include "sim/screen_text.h"

namespace {

constexpr int kWaitMs = 5000;
// The key-port bit of the OK key; kFrontKeys lists the same pattern, 0x20, for hardkey 3.
constexpr uint8_t kOkPattern = 0x20;

class SimHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Message boxes become entries of messages_ ("title: text") and icons_, so that tests can
    // compare them instead of showing them.
    log_.setMessageSink([this](const QString& text, const QString& title, MessageIcon icon) {
      messages_.push_back((title + ": " + text).toStdString());
      icons_.push_back(icon);
    });
    log_.setErrorFilePath(QDir(dir_.path()).filePath("SimError.log").toStdString());
  }

  // deviceMode false sets lcdX and lcdY to -1; the screenshot test labels that case the frame
  // window. singleInstance false keeps tests from taking the instance lock, and the settings file
  // lies in the temporary directory, so a remembered zoom stays within the test.
  void build(bool deviceMode = true, bool messageBoxes = true, bool controller = false) {
    SimHost::Config config;
    SIM_ConfigureApplication(config.settings);
    if (!deviceMode) config.settings.lcdX = config.settings.lcdY = -1;
    config.settings.messageBoxes = messageBoxes;
    config.singleInstance = false;
    config.servicePort = "none";
    config.pictures = HOST_BuiltInDevicePictures();
    config.controller = controller;
    config.settingsFile = QDir(dir_.path()).filePath("desktop.conf");
    host_ = std::make_unique<SimHost>(config, log_);
    host_->mainWindow()->show();
  }

  void startAndWaitForKeyScan() {
    host_->restart();
    // Keys count once the unit has registered its hardkey callback and
    // the key scan runs.
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return host_->app().host().keyScanStatistics().count > 0; }, kWaitMs));
  }

  // The key port follows the widgets only after the unit's key scan, so this polls for up to
  // kWaitMs.
  static bool portBecomes(uint8_t value) {
    return QTest::qWaitFor([value] { return KEY_ReadPort() == value; }, kWaitMs);
  }

  // One entry per start of the link task, as the trace window shows them:
  // whether that start reached the run state.
  std::vector<bool> linkStarts() const {
    // Each "DIS_StartCommunication Entry" line adds an entry set to false, and a later "DIS_Run
    // Entry" sets the newest entry to true; a run line before any start is ignored.
    std::vector<bool> starts;
    for (const QString& line : host_->traceWindow()->shownText().split('\n')) {
      if (line == "DIS_StartCommunication Entry") starts.push_back(false);
      if (line == "DIS_Run Entry" && !starts.empty()) starts.back() = true;
    }
    return starts;
  }

  // Only the link task's lines, so the window's line limit never cuts them.
  void showLinkTracesOnly() { host_->traceWindow()->findChild<QLineEdit*>()->setText("DIS_"); }

  // True once more starts than `earlierStarts` have appeared and the newest of them reached the
  // run state; with 0, the first start alone is enough.
  bool linkRunsAfterStart(size_t earlierStarts) const {
    return QTest::qWaitFor(
        [&] {
          const std::vector<bool> starts = linkStarts();
          return starts.size() > earlierStarts && starts.back();
        },
        kWaitMs);
  }

  // Frames read and written are added up, so that traffic in either direction counts.
  uint64_t busFrames() const {
    const simctl::Statistics stats = host_->app().controller().statistics();
    return stats.framesRead + stats.framesWritten;
  }

  QTemporaryDir dir_;
  HostLog log_;
  std::vector<std::string> messages_;
  std::vector<MessageIcon> icons_;
  std::unique_ptr<SimHost> host_;
};

TEST_F(SimHostTest, AClickOnTheOkKeyReachesTheKeyPortAndADragOffStillReleasesIt) {
  build();
  startAndWaitForKeyScan();
  HardkeyWidget* ok = host_->deviceWindow()->hardkeyWidget(kHardkeyOk);
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->geometry(), QRect(346, 90, 47, 45));
  const QPoint centre = ok->rect().center();
  QTest::mousePress(ok, Qt::LeftButton, {}, centre);
  // The key state changes at once on the press; the port follows after a key scan.
  EXPECT_EQ(host_->hardkeys().state(kHardkeyOk), 1);
  EXPECT_TRUE(portBecomes(kOkPattern));
  // The pointer leaves the key before the button goes up.
  QTest::mouseMove(ok, centre + QPoint(200, 120));
  QTest::mouseRelease(ok, Qt::LeftButton, {}, centre + QPoint(200, 120));
  // The release is taken even though the pointer is over another spot by then.
  EXPECT_EQ(host_->hardkeys().state(kHardkeyOk), 0);
  EXPECT_TRUE(portBecomes(0));
}

TEST_F(SimHostTest, AClickShorterThanTheKeyDebounceIsStillAPress) {
  build();
  startAndWaitForKeyScan();
  HardkeyWidget* ok = host_->deviceWindow()->hardkeyWidget(kHardkeyOk);
  ASSERT_NE(ok, nullptr);
  // Press and release in one go, as xdotool click does.
  QTest::mouseClick(ok, Qt::LeftButton, {}, ok->rect().center());
  // Right after the click, the port still shows OK.
  EXPECT_EQ(KEY_ReadPort(), kOkPattern) << "the release waits for the key scan";
  QElapsedTimer held;
  held.start();
  EXPECT_TRUE(portBecomes(0));
  // Each side has 5 ms of slack, so an elapsed time down to kMinimumPressMs - 10 still passes.
  EXPECT_GE(held.elapsed() + 5, KeyClickHold::kMinimumPressMs - 5);
}

// Between two ticks with work the unit's ticks sleep, and the LCD window
// waits for the unit's refresh: after a quiet spell a click still reaches
// the key scan, and the window shows the screen the unit drew for it.
TEST_F(SimHostTest, AfterAQuietSpellAClickReachesTheUnitAndTheLcdWindowShowsItsAnswer) {
  // Device window, message boxes on, and a controller connected.
  build(true, true, true);
  host_->setSpeed(60);  // through the start screens
  host_->restart();
  const PanelMemory& panel = *host_->app().host().panel();
  const auto basicDisplay = [&panel] { return !screen_text::find(panel, "Kesseltemperatur").empty(); };
  ASSERT_TRUE(QTest::qWaitFor(basicDisplay, kWaitMs));
  // Back to speed 1, so that the quiet spells below last as long as they say.
  host_->setSpeed(1);
  QSignalSpy painted(host_->lcd(), &LcdWidget::repainted);
  // The LCD window shows the panel once its last repaint carries the panel's current modification
  // count.
  const auto lcdShowsPanel = [&] {
    return !painted.isEmpty() && painted.last().at(0).toUInt() == panel.modificationCount;
  };
  // Quiet spells of different lengths meet the key scan's quiet stretch
  // (up to 200 ms) at different moments.
  for (const int quietMs : {230, 290, 350, 410}) {
    // Menu leaves the screen that shows "Kesseltemperatur" and Back brings it back, so every click
    // changes the screen.
    for (const int key : {kHardkeyMenu, kHardkeyBack}) {
      QTest::qWait(quietMs);
      HardkeyWidget* widget = host_->deviceWindow()->hardkeyWidget(key);
      ASSERT_NE(widget, nullptr);
      QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
      const bool wantBasic = key == kHardkeyBack;
      EXPECT_TRUE(QTest::qWaitFor([&] { return basicDisplay() == wantBasic; }, kWaitMs))
          << "key " << key << " after " << quietMs << " ms";
      EXPECT_TRUE(QTest::qWaitFor(lcdShowsPanel, kWaitMs)) << "key " << key << " after " << quietMs << " ms";
    }
  }
}

TEST_F(SimHostTest, ThePcKeyboardHoldsDeviceKeysAndIgnoresAutoRepeat) {
  build();
  startAndWaitForKeyScan();
  QWidget* window = host_->mainWindow();
  // Return is the PC key for the device's OK key.
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(window, &press);
  EXPECT_TRUE(portBecomes(kOkPattern));
  EXPECT_EQ(host_->hardkeys().state(kHardkeyOk), 1) << "the key window shows the key down";
  // The last argument marks the event as an auto-repeat.
  QKeyEvent repeatRelease(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QString(), true);
  QApplication::sendEvent(window, &repeatRelease);
  EXPECT_EQ(host_->hardkeys().state(kHardkeyOk), 1) << "an auto-repeat release is not a release";
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(window, &release);
  EXPECT_TRUE(portBecomes(0));
}

TEST_F(SimHostTest, PauseResumeAndRestartTellAboutMisuseAndShowInTheTitle) {
  build(false);
  FrameWindow* frame = host_->frameWindow();
  ASSERT_NE(frame, nullptr);
  // Pausing before any start gives exactly one message.
  host_->pause();  // nothing started yet
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0], "TavixSim: Application is not running...");

  host_->restart();
  // rfind("\n", 0) == 0 means the log text begins with a newline.
  EXPECT_EQ(log_.text().rfind("\n", 0), 0u);
  EXPECT_NE(log_.text().find("Application started"), std::string::npos);
  ASSERT_TRUE(
      QTest::qWaitFor([frame] { return frame->windowTitle() == "Tavix Simulation(Executing)"; }, kWaitMs));

  host_->actions().pause->trigger();
  ASSERT_TRUE(
      QTest::qWaitFor([frame] { return frame->windowTitle() == "Tavix Simulation(Suspended)"; }, kWaitMs));
  // A second pause while already paused and a second resume while running each add one misuse
  // message.
  host_->actions().pause->trigger();
  host_->actions().resume->trigger();
  host_->actions().resume->trigger();
  const std::vector<std::string> expected = {"TavixSim: Application is not running...",
                                             "TavixSim: Application paused already ...",
                                             "TavixSim: Application is not stopped..."};
  EXPECT_EQ(messages_, expected);
  EXPECT_TRUE(
      QTest::qWaitFor([frame] { return frame->windowTitle() == "Tavix Simulation(Executing)"; }, kWaitMs));

  // F3 while running and paused: the old thread ends, a fresh log begins.
  host_->pause();
  host_->actions().restart->trigger();
  EXPECT_TRUE(host_->app().running());
  EXPECT_FALSE(host_->app().paused());
  // After the restart, "Application started" is the first thing in the log once leading newlines,
  // digits, colons and spaces are skipped, so nothing from the earlier run remains.
  EXPECT_EQ(log_.text().find("Application started"), log_.text().find_first_not_of("\n0123456789: "));
  EXPECT_EQ(log_.text().find("Application suspended"), std::string::npos);
}

TEST_F(SimHostTest, AControllerConnectedAtStartBringsTheLinkUpIsSilentWhilePausedAndSurvivesRestart) {
  build(false, true, true);
  showLinkTracesOnly();
  host_->setSpeed(60);
  EXPECT_TRUE(host_->actions().controller->isChecked());
  host_->restart();
  ASSERT_TRUE(linkRunsAfterStart(0));

  host_->pause();
  // The 50 ms lets frames already under way finish before the count is taken.
  QTest::qWait(50);
  const uint64_t framesWhenPaused = busFrames();
  QTest::qWait(300);
  // No frame moves during 300 ms of pause.
  EXPECT_EQ(busFrames(), framesWhenPaused);
  host_->resume();
  EXPECT_TRUE(QTest::qWaitFor([&] { return busFrames() > framesWhenPaused; }, kWaitMs));

  // F3, also from a pause: the controller leaves the old life's bus and
  // comes back to the new one.
  host_->pause();
  // Starts are counted before the restart, so the check needs a new start that reaches the run
  // state.
  const size_t startsBefore = linkStarts().size();
  host_->actions().restart->trigger();
  EXPECT_TRUE(host_->app().running());
  EXPECT_TRUE(host_->app().controllerConnected());
  EXPECT_TRUE(linkRunsAfterStart(startsBefore));
}

TEST_F(SimHostTest, TheControllerEntryConnectsOnlyARunningUnitAndDisconnectsIt) {
  build(false);
  showLinkTracesOnly();
  host_->setSpeed(60);
  QMenu* simulation = nullptr;
  // The Simulation submenu is found by its title among the context menu's children.
  for (QMenu* menu : host_->contextMenu()->findChildren<QMenu*>())
    if (menu->title() == "&Simulation") simulation = menu;
  ASSERT_NE(simulation, nullptr);
  EXPECT_TRUE(simulation->actions().contains(host_->actions().controller));

  // Checked while stopped: nothing drives the bus until the unit runs.
  host_->actions().controller->trigger();
  // The controller counts as connected even though no unit runs yet.
  EXPECT_TRUE(host_->app().controllerConnected());
  QTest::qWait(200);
  EXPECT_EQ(busFrames(), 0u);
  host_->restart();
  ASSERT_TRUE(linkRunsAfterStart(0));

  // Unplugged, the link supervision starts the link anew, which then
  // waits for a controller in vain.
  host_->actions().controller->trigger();
  EXPECT_FALSE(host_->app().controllerConnected());
  // Starts so far; the supervision must add at least one more after the unplug.
  const size_t connectedStarts = linkStarts().size();
  ASSERT_TRUE(QTest::qWaitFor([&] { return linkStarts().size() > connectedStarts; }, kWaitMs));
  QTest::qWait(500);
  const std::vector<bool> starts = linkStarts();
  // Every start after the unplug must fail to reach the run state.
  for (size_t i = connectedStarts; i < starts.size(); ++i) EXPECT_FALSE(starts[i]) << "link start " << i;

  host_->actions().controller->trigger();
  // Waiting on starts.size() - 1 lets the start that is already waiting be the one that runs.
  EXPECT_TRUE(linkRunsAfterStart(starts.size() - 1));
}

TEST_F(SimHostTest, WithoutMessageBoxesErrorsStillReachTheLogAndSimErrorLog) {
  build(true, false);
  log_.error("_AddHardkeyRegion: - Too many hardkeys defined in bitmap");
  // Nothing is paused, so this resume gives the "not stopped" misuse error.
  host_->resume();
  EXPECT_TRUE(messages_.empty());
  // In the log, each error line begins with kLogHighlight.
  EXPECT_NE(log_.text().find(std::string(1, kLogHighlight) + "_AddHardkeyRegion"), std::string::npos);
  EXPECT_NE(log_.text().find(std::string(1, kLogHighlight) + "Application is not stopped..."),
            std::string::npos);
  log_.closeErrorFile();
  QFile file(QDir(dir_.path()).filePath("SimError.log"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The file holds exactly the error passed to log_.error, preceded by CRLF; the resume misuse
  // appears in the log but not in the file.
  EXPECT_EQ(file.readAll().toStdString(), "\r\n_AddHardkeyRegion: - Too many hardkeys defined in bitmap");
}

TEST_F(SimHostTest, TheMenusOfferOnlyWhatMakesSenseNow) {
  build(false);
  host_->restart();
  QMenu* context = host_->contextMenu();
  // The actions are enabled or disabled while the menu is open, and that state is checked here.
  emit context->aboutToShow();
  EXPECT_TRUE(host_->actions().pause->isEnabled());
  EXPECT_FALSE(host_->actions().resume->isEnabled());
  EXPECT_TRUE(host_->actions().layers[0]->isEnabled());
  EXPECT_FALSE(host_->actions().layers[1]->isEnabled());
  emit context->aboutToHide();
  // Outside the menus F5 must still be able to say that nothing is paused.
  EXPECT_TRUE(host_->actions().resume->isEnabled());
}

TEST_F(SimHostTest, ScreenshotsAndTheClipboardFollowTheZoom) {
  for (const bool deviceMode : {false, true}) {
    SCOPED_TRACE(deviceMode ? "device window" : "frame window");
    build(deviceMode);
    // At zoom 3 the 240 x 160 LCD gives 720 x 480, for both the screenshot and the clipboard.
    host_->setZoom(3);
    const QString path = QDir(dir_.path()).filePath("lcd.png");
    host_->saveScreenshot(path);
    EXPECT_EQ(QImage(path).size(), QSize(720, 480));
    host_->copyToClipboard();
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(720, 480));
  }
}

TEST(ClipboardPicture, FiveBitsPerChannelRoundedRedHighest) {
  struct Case {
    QRgb colour;
    uint16_t word;
  };
  // (c x 31 + 127) / 255 per channel: 0x9C (156) gives 19, 0x4F (79) gives 10.
  const Case cases[] = {{0xFF000000, 0x0000},
                        {0xFFFFFFFF, 0x7FFF},
                        {0xFF9C9C9C, 19 << 10 | 19 << 5 | 19},
                        {0xFF4F4F4F, 10 << 10 | 10 << 5 | 10},
                        {0xFFFF0000, 0x7C00},
                        {0xFF000004, 0x0000},
                        {0xFF000005, 0x0001}};
  QImage lcd(std::size(cases), 1, QImage::Format_RGB32);
  for (size_t i = 0; i < std::size(cases); ++i) lcd.setPixel(static_cast<int>(i), 0, cases[i].colour);
  const QImage copied = HOST_ClipboardPicture(lcd);
  ASSERT_EQ(copied.format(), QImage::Format_RGB555);
  // RGB555 stores one 16-bit word per pixel, so the row is read as words.
  const auto* row = reinterpret_cast<const uint16_t*>(copied.constScanLine(0));
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(row[i], cases[i].word) << std::hex << cases[i].colour;
}

// The hardkeys of the built-in pictures and their key port bits.
struct FrontKey {
  int hardkey;
  QRect rect;  // first to last column and row
  uint8_t portPattern;
};
const FrontKey kFrontKeys[] = {
    {0, QRect(QPoint(335, 32), QPoint(404, 59)), 0x01},
    {1, QRect(QPoint(347, 65), QPoint(387, 83)), 0x08},
    {2, QRect(QPoint(319, 90), QPoint(342, 134)), 0x02},
    {3, QRect(QPoint(346, 90), QPoint(391, 134)), 0x20},
    {4, QRect(QPoint(395, 90), QPoint(420, 134)), 0x04},
    {5, QRect(QPoint(346, 138), QPoint(391, 160)), 0x10},
    {6, QRect(QPoint(332, 164), QPoint(404, 195)), 0x40},
    {7, QRect(QPoint(332, 202), QPoint(404, 229)), 0x80},
};

TEST_F(SimHostTest, TheWholeDeviceScalesAndAClickOnEachKeysCentreGivesThatKeyAtEveryZoom) {
  build();
  startAndWaitForKeyScan();
  DeviceWindow* device = host_->deviceWindow();
  const QSize unzoomed = device->size();
  // At zoom 1 the device picture is 450 x 311.
  ASSERT_EQ(unzoomed, QSize(450, 311));
  // The order ends at zoom 1, so 1 is the size that must be remembered at the end.
  for (const int zoom : {2, 3, 1}) {
    SCOPED_TRACE(zoom);
    host_->actions().zoom[zoom - 1]->trigger();
    ASSERT_EQ(device->size(), unzoomed * zoom);
    // The LCD sits at (45, 30) in the picture and is 240 x 160; both scale with the zoom.
    EXPECT_EQ(host_->lcd()->geometry(), QRect(45 * zoom, 30 * zoom, 240 * zoom, 160 * zoom));
    for (const FrontKey& key : kFrontKeys) {
      SCOPED_TRACE(key.hardkey);
      // A real pointer event at the window: Qt finds the key under it by the keys' shapes.
      const QPoint centre = key.rect.center() * zoom;
      QTest::mousePress(device->windowHandle(), Qt::LeftButton, {}, centre);
      EXPECT_TRUE(portBecomes(key.portPattern));
      EXPECT_EQ(host_->hardkeys().state(key.hardkey), 1);
      QTest::mouseRelease(device->windowHandle(), Qt::LeftButton, {}, centre);
      EXPECT_TRUE(portBecomes(0));
    }
  }
  EXPECT_EQ(DesktopSettings(QDir(dir_.path()).filePath("desktop.conf")).zoom(), 1) << "the last size chosen";
}

TEST(DesktopZoom, TheStartZoomIsTheAskedTheRememberedOrTheScreensNaturalOne) {
  QTemporaryDir dir;
  DesktopSettings settings(QDir(dir.path()).filePath("desktop.conf"));
  EXPECT_EQ(settings.zoom(), std::nullopt);
  // With no zoom asked for, none remembered and no screen, the start zoom is 1.
  EXPECT_EQ(HOST_StartZoom(std::nullopt, settings, nullptr), 1);
  settings.setZoom(3);
  // Since 9 is not stored, the 3 stays the remembered zoom.
  settings.setZoom(9);  // out of range: not remembered
  EXPECT_EQ(HOST_StartZoom(std::nullopt, settings, nullptr), 3);
  // A zoom that is asked for wins over the remembered one.
  EXPECT_EQ(HOST_StartZoom(2, settings, nullptr), 2);

  struct Screen {
    double dpi;
    double pixelRatio;
    int zoom;
  };
  // At 282 dpi a pixel ratio of 2 gives 2 where a ratio of 1 gives 3; 600 dpi gives no more than
  // 4, and 0 or 30 dpi give 1.
  for (const Screen& s : {Screen{96, 1, 1}, Screen{163, 1, 2}, Screen{282, 1, 3}, Screen{282, 2, 2},
                          Screen{400, 1, 4}, Screen{600, 1, 4}, Screen{0, 1, 1}, Screen{30, 1, 1}})
    EXPECT_EQ(HOST_NaturalZoom(s.dpi, s.pixelRatio), s.zoom) << s.dpi << " dpi x" << s.pixelRatio;
}

TEST(ZoomGrip, DraggingTheCornerChoosesTheNearestWholeZoom) {
  const QSize picture(450, 311);
  // No drag keeps 1; dragging (300, 200) from zoom 1 gives 2; the same drag back from zoom 2 gives
  // 1; very large drags are held between 1 and 4.
  EXPECT_EQ(ZoomGrip::zoomForDrag(picture, picture, QPoint(0, 0)), 1);
  EXPECT_EQ(ZoomGrip::zoomForDrag(picture, picture, QPoint(300, 200)), 2);
  EXPECT_EQ(ZoomGrip::zoomForDrag(picture, picture * 2, QPoint(-300, -200)), 1);
  EXPECT_EQ(ZoomGrip::zoomForDrag(picture, picture, QPoint(5000, 5000)), 4);
  EXPECT_EQ(ZoomGrip::zoomForDrag(picture, picture, QPoint(-5000, 0)), 1);
}

TEST_F(SimHostTest, ExitClosesEveryWindowAndStopsTheUnit) {
  build();
  startAndWaitForKeyScan();
  host_->actions().log->trigger();
  host_->actions().traceWindow->trigger();
  host_->actions().systemInfo->trigger();
  host_->actions().simulationPanel->trigger();
  QSignalSpy quit(host_.get(), &SimHost::quitRequested);
  std::vector<QWidget*> open;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible()) open.push_back(window);
  // Four windows opened above, plus the main window.
  ASSERT_GE(open.size(), 5u);

  host_->actions().exit->trigger();
  // Exit asks the program to quit once, stops the unit and hides every top-level window.
  EXPECT_EQ(quit.count(), 1);
  EXPECT_FALSE(host_->app().running());
  for (QWidget* window : QApplication::topLevelWidgets())
    EXPECT_FALSE(window->isVisible()) << window->windowTitle().toStdString();
}

TEST_F(SimHostTest, ASecondSimulationSaysSoInAPlainBoxAndTheProgramEnds) {
  QTemporaryDir runtime;
  // The instance lock lives under XDG_RUNTIME_DIR, so pointing that at a temporary directory keeps
  // this lock apart from any other.
  qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
  InstanceLockFile first;
  // Holding this lock first means the host's start finds an instance already running.
  ASSERT_EQ(first.acquire("Simulation_am_laufen"), InstanceLock::Acquired);
  SimHost::Config config;
  SIM_ConfigureApplication(config.settings);
  config.servicePort = "none";
  config.pictures = HOST_BuiltInDevicePictures();
  config.settingsFile = QDir(dir_.path()).filePath("desktop.conf");
  host_ = std::make_unique<SimHost>(config, log_);
  QSignalSpy quit(host_.get(), &SimHost::quitRequested);
  host_->restart();
  // With singleInstance left at its default, the start ends in a quit request.
  ASSERT_TRUE(quit.wait(kWaitMs));
  const std::vector<std::string> expected = {"Hinweis: Es ist bereits eine Simulation aktiv."};
  EXPECT_EQ(messages_, expected);
  // The box has no icon.
  EXPECT_EQ(icons_, std::vector<MessageIcon>{MessageIcon::None});
  EXPECT_NE(log_.text().find("Application terminated."), std::string::npos) << "the unit did end";
  // The variable is removed so that later tests use the usual runtime directory.
  qunsetenv("XDG_RUNTIME_DIR");
}

TEST_F(SimHostTest, ARestartLogsNoEndOfTheUnitButKeepsNamingAnUnreadablePicture) {
  QFile bad(QDir(dir_.path()).filePath("Device1.bmp"));
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  // The file starts like a bitmap but cannot be read as a picture.
  bad.write("BM not a picture");
  bad.close();
  SimHost::Config config;
  SIM_ConfigureApplication(config.settings);
  config.singleInstance = false;
  config.servicePort = "none";
  config.settingsFile = QDir(dir_.path()).filePath("desktop.conf");
  // Pictures come from the temporary directory instead of the built-in ones.
  config.pictureDirectory = dir_.path();
  host_ = std::make_unique<SimHost>(config, log_);
  for (int start = 0; start < 2; ++start) {
    host_->restart();
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return host_->app().host().keyScanStatistics().count > 0; }, kWaitMs));
    const std::string log = log_.text();
    // Each start begins a fresh log, and the log names the unreadable picture again every time.
    EXPECT_EQ(log.find("Application started"), log.find_first_not_of("\n0123456789: ")) << log;
    EXPECT_NE(log.find("Device1.bmp: "), std::string::npos) << log;
    // A restart does not log the old unit's end.
    EXPECT_EQ(log.find("Application terminated."), std::string::npos) << log;
  }
  ASSERT_EQ(messages_.size(), 1u) << "one box for the picture, not one per start";
  EXPECT_EQ(messages_[0].rfind("TavixSim: " + QDir(dir_.path()).filePath("Device1.bmp").toStdString(), 0), 0u)
      << messages_[0];
}

TEST_F(SimHostTest, AnErrorShowsOneBoxPerCauseOrGoesToStandardErrorWithoutBoxes) {
  build(true, true);
  // The same error three times within the repeat window gives one box, and a different error gives
  // a second box.
  for (int i = 0; i < 3; ++i) log_.error("_AddHardkeyRegion: - Too many hardkeys defined in bitmap");
  log_.error("Could not create region");
  const std::vector<std::string> boxes = {
      "TavixSim: _AddHardkeyRegion: - Too many hardkeys defined in bitmap",
      "TavixSim: Could not create region"};
  EXPECT_EQ(messages_, boxes);
  EXPECT_EQ(icons_, std::vector<MessageIcon>(2, MessageIcon::Exclamation));
  log_.setRepeatWindowMs(0);  // the same error again after a while is a new cause
  log_.error("Could not create region");
  // With a repeat window of 0, the repeated error shows a box again.
  EXPECT_EQ(messages_.size(), 3u);

  log_.setMessageBoxes(false);
  testing::internal::CaptureStderr();
  log_.error("Could not write lcd.png");
  // Without boxes, the error goes to standard error with the program's prefix and a newline.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "kalvero-sim: Could not write lcd.png\n");
  EXPECT_EQ(messages_.size(), 3u);
  log_.closeErrorFile();
  QFile file(QDir(dir_.path()).filePath("SimError.log"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The error file holds all three repeats, not just the one that got a box.
  EXPECT_EQ(file.readAll().count("Too many hardkeys"), 3) << "every error is in the file";
}

TEST_F(SimHostTest, TheSystemInformationShowsThePoolFiguresTheUnitPublished) {
  build();
  startAndWaitForKeyScan();
  // The pool figures are available only once the running unit has published them.
  ASSERT_TRUE(QTest::qWaitFor([] { return HOST_ReadPoolStatistics().available; }, kWaitMs));
  const PoolStatistics stats = HOST_ReadPoolStatistics();
  EXPECT_GT(stats.freeBytes, 0);
  // Free and used bytes together never exceed the pool's size.
  EXPECT_LE(stats.freeBytes + stats.usedBytes, kGuiAllocPoolBytes);
  EXPECT_GT(stats.freeBlocks, 0);
}

}  // namespace

TEST_F(SimHostTest, ARecordingRestartsTheUnitAndWritesKeysConditionsAndScreenshotsAsAScenario) {
  build(false, true, true);
  host_->setSpeed(60);
  host_->restart();
  std::string error;
  // Set before recording starts, so it must not appear in the scenario.
  ASSERT_TRUE(host_->setControllerCondition("room-setpoint", "25", &error)) << error;
  // An unknown condition name is rejected and reported through `error`.
  EXPECT_FALSE(host_->setControllerCondition("fualt", "on", &error));

  const QString path = QDir(dir_.path()).filePath("session.yaml");
  host_->startRecording(path);
  EXPECT_TRUE(host_->recording());
  EXPECT_TRUE(host_->actions().record->isChecked());
  EXPECT_TRUE(host_->actions().recordScreenshot->isEnabled());
  ASSERT_TRUE(QTest::qWaitFor(
      [this] { return !screen_text::find(*host_->app().host().panel(), "Kesseltemperatur").empty(); },
      kWaitMs));
  // A press held for about 20 ms is written as a hold step.
  host_->deviceKey(kHardkeyMenu, true);
  QTest::qWait(20);
  host_->deviceKey(kHardkeyMenu, false);
  ASSERT_TRUE(host_->setControllerCondition("fault", "on", &error)) << error;
  // The first screenshot of a recording is saved as session-1.png beside the scenario.
  host_->takeRecordingScreenshot();
  host_->actions().record->trigger();  // the menu entry stops it
  EXPECT_FALSE(host_->recording());
  EXPECT_FALSE(host_->actions().recordScreenshot->isEnabled());

  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const std::string yaml = file.readAll().toStdString();
  for (const char* step :
       {"kalvero-cli --scenario session.yaml --controller", "  - expect-text: \"Kesseltemperatur\"",
        "  - hold: {key: menu, for: ", "  - controller: {\"fault\": \"on\"}",
        "  - take-screenshot: {compare-with: \"session-1.png\"}"})
    EXPECT_NE(yaml.find(step), std::string::npos) << step << " in\n" << yaml;
  // Conditions set before the recording are not in it: it starts from the start data.
  EXPECT_EQ(yaml.find("room-setpoint"), std::string::npos) << yaml;
  EXPECT_TRUE(QFile::exists(QDir(dir_.path()).filePath("session-1.png")));
  Scenario parsed;
  // The written file must parse back as a scenario.
  EXPECT_TRUE(SIM_ParseScenario(yaml, "session.yaml", &parsed, &error)) << error;
}
