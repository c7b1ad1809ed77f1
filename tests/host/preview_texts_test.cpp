// The translators' preview on the desktop: a saved PO file shows on the
// running unit's screen within a second; a broken one keeps what is shown.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>

#include "host/device_pictures.h"
#include "host/host_log.h"
#include "host/preview_texts_watch.h"
#include "host/sim_host.h"
#include "sim/screen_text.h"
#include "sim/start_language.h"

namespace {

constexpr int kStartMs = 15000;
constexpr int kShownWithinMs = 1000;
constexpr int kEnglish = 3;

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// `po` with the translation of text `id` replaced by `text` (PO escapes as written).
std::string withText(const std::string& po, int id, const std::string& text) {
  const std::regex entry("(msgctxt \"" + std::to_string(id) + "\"\nmsgid \"[^\n]*\"\nmsgstr \")[^\n]*\"");
  return std::regex_replace(po, entry, "$1" + text + "\"");
}

// English with text 126 (the basic display's "Heating" line) as given.
std::string englishWithHeating(const std::string& heating) {
  static const std::string english = readFile(KALVERO_SOURCE_DIR "/lang/gb.po");
  return withText(english, 126, heating);
}

// Six lines for the help on the basic display's "Heating" line (text 317):
// one more than the help shows at a time.
std::string englishWithHeatingHelp(const std::string& lastLine) {
  return withText(englishWithHeating("Warmth"), 317,
                  "Alpha line\\nBravo line\\nCharlie line\\nDelta line\\nEcho line\\n" + lastLine);
}

class PreviewTextsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = QDir(dir_.path()).filePath("gb.po").toStdString();
    log_.setMessageBoxes(false);
    log_.setErrorFilePath(QDir(dir_.path()).filePath("SimError.log").toStdString());
    SimHost::Config config;
    SIM_ConfigureApplication(config.settings);
    config.settings.messageBoxes = false;
    config.singleInstance = false;
    config.servicePort = "none";
    config.pictures = HOST_BuiltInDevicePictures();
    config.settingsFile = QDir(dir_.path()).filePath("desktop.conf");
    host_ = std::make_unique<SimHost>(config, log_);
  }

  void TearDown() override {
    host_->app().stop();
    text_preview::install(nullptr);
    SIM_SetStartLanguage(std::nullopt);
  }

  // Writes the file as an editor saves it: a new file put in place of the old.
  void save(const std::string& content) {
    const std::string temporary = path_ + ".tmp";
    std::ofstream(temporary, std::ios::binary) << content;
    std::rename(temporary.c_str(), path_.c_str());
  }

  void start() {
    const text_preview::Load first = text_preview::readFile(path_);
    ASSERT_TRUE(first.texts) << first.error;
    text_preview::install(first.texts);
    SIM_SetStartLanguage(kEnglish);
    host_->mainWindow()->show();
    host_->restart();
    watch_ = std::make_unique<PreviewTextsWatch>(path_, first, host_->app(), log_);
  }

  // Holds the key until the screen shows `text`.
  bool pressUntil(int key, const std::string& text) {
    host_->app().setHardkey(key, true);
    const bool shown = shows(text, kShownWithinMs);
    host_->app().setHardkey(key, false);
    return shown;
  }

  bool shows(const std::string& text, int withinMs) {
    return QTest::qWaitFor([&] { return !screen_text::find(*host_->app().host().panel(), text).empty(); },
                           withinMs);
  }

  QTemporaryDir dir_;
  std::string path_;
  HostLog log_;
  std::unique_ptr<SimHost> host_;
  std::unique_ptr<PreviewTextsWatch> watch_;
};

TEST_F(PreviewTextsTest, ASavedTextShowsWithinASecondAndABrokenFileKeepsTheTextsShown) {
  save(englishWithHeating("Warmth"));
  ASSERT_NO_FATAL_FAILURE(start());
  ASSERT_TRUE(shows("Warmth", kStartMs)) << screen_text::dump(*host_->app().host().panel());

  for (const char* text : {"Heat on", "Heating now"}) {
    save(englishWithHeating(text));
    QElapsedTimer sinceSave;
    sinceSave.start();
    EXPECT_TRUE(shows(text, kShownWithinMs)) << screen_text::dump(*host_->app().host().panel());
    std::printf("\"%s\" shown %lld ms after the save\n", text, static_cast<long long>(sinceSave.elapsed()));
  }

  // A quote left open: the log names file and line, the screen keeps its text.
  const std::string broken = englishWithHeating("Heating now\nmsgstr \"broken");
  const auto openQuote = static_cast<std::ptrdiff_t>(broken.find("msgstr \"Heating now"));
  const int line = 1 + static_cast<int>(std::count(broken.begin(), broken.begin() + openQuote, '\n'));
  save(broken);
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return log_.text().find(": missing closing quote (the texts shown stay)") != std::string::npos; },
      kShownWithinMs))
      << log_.text();
  EXPECT_NE(log_.text().find("gb.po:" + std::to_string(line) + ": missing"), std::string::npos)
      << log_.text();
  EXPECT_TRUE(shows("Heating now", 0));

  // A character the font lacks is reported with the text id, and shown as the unit shows it.
  save(englishWithHeating("Heat ☃"));
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return log_.text().find("text 126: characters not in FontNormal") != std::string::npos; },
      kShownWithinMs))
      << log_.text();
}

// The help shown when the file is saved is drawn again where it stands:
// scrolled one line on, with its keys still answered.
TEST_F(PreviewTextsTest, AHelpTextShownWhileSavedChangesInPlace) {
  constexpr int kHelp = 6, kDown = 5, kBack = 0;  // hardkeys of the front picture
  save(englishWithHeatingHelp("Foxtrot line"));
  ASSERT_NO_FATAL_FAILURE(start());
  ASSERT_TRUE(shows("Warmth", kStartMs)) << screen_text::dump(*host_->app().host().panel());
  ASSERT_TRUE(pressUntil(kHelp, "Alpha line")) << screen_text::dump(*host_->app().host().panel());
  ASSERT_TRUE(pressUntil(kDown, "Foxtrot line")) << screen_text::dump(*host_->app().host().panel());

  save(englishWithHeatingHelp("Golf line"));
  EXPECT_TRUE(shows("Golf line", kShownWithinMs)) << screen_text::dump(*host_->app().host().panel());
  EXPECT_TRUE(shows("Bravo line", 0)) << "the help keeps its first shown line";
  EXPECT_FALSE(shows("Alpha line", 0)) << screen_text::dump(*host_->app().host().panel());

  EXPECT_TRUE(pressUntil(kBack, "Warmth")) << screen_text::dump(*host_->app().host().panel());
}

}  // namespace
