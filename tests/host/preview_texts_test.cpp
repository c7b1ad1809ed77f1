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

// English with text 126 (the basic display's "Heating" line) as given.
std::string englishWithHeating(const std::string& heating) {
  static const std::string english = readFile(KALVERO_SOURCE_DIR "/lang/gb.po");
  return std::regex_replace(english, std::regex("msgctxt \"126\"\nmsgid \"Heizung\"\nmsgstr \"[^\"]*\""),
                            "msgctxt \"126\"\nmsgid \"Heizung\"\nmsgstr \"" + heating + "\"");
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

  bool shows(const std::string& text, int withinMs) {
    return QTest::qWaitFor([&] { return !screen_text::find(*host_->app().host().panel(), text).empty(); },
                           withinMs);
  }

  QTemporaryDir dir_;
  std::string path_;
  HostLog log_;
  std::unique_ptr<SimHost> host_;
};

TEST_F(PreviewTextsTest, ASavedTextShowsWithinASecondAndABrokenFileKeepsTheTextsShown) {
  save(englishWithHeating("Warmth"));
  const text_preview::Load first = text_preview::readFile(path_);
  ASSERT_TRUE(first.texts) << first.error;
  text_preview::install(first.texts);
  SIM_SetStartLanguage(kEnglish);
  host_->mainWindow()->show();
  host_->restart();
  PreviewTextsWatch watch(path_, first, host_->app(), log_);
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

}  // namespace
