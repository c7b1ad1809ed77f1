// The catalogue proves each picture: every entry shows the state and title
// it names, in German, and an entry whose keys land elsewhere fails by name.
#include "cli/catalogue_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/catalogue.h"
#include "cli/catalogue_screens.h"
#include "cli/current_menu_state.h"
#include "gui/core/text.h"
#include "platform/key_port.h"
#include "platform/panel_memory.h"

namespace {

constexpr int kGerman = 0;

std::string freshDirectory(const std::string& name) {
  const auto dir = std::filesystem::temp_directory_path() / ("kalvero-catalogue-" + name);
  std::filesystem::remove_all(dir);
  return dir.string();
}

const CatalogueScreen& entry(const std::string& name) {
  for (const CatalogueScreen& screen : CLI_CatalogueScreens())
    if (screen.name == name) return screen;
  throw std::runtime_error("no catalogue entry " + name);
}

TEST(CatalogueCheck, EveryEntryHasOneRowAndShowsItsState) {
  for (const CatalogueScreen& screen : CLI_CatalogueScreens())
    EXPECT_NE(CLI_FindExpectation(CLI_CatalogueExpectations(), screen.name), nullptr) << screen.name;
  EXPECT_EQ(CLI_CatalogueExpectations().size(), CLI_CatalogueScreens().size());
  const std::string dir = freshDirectory("all");
  testing::internal::CaptureStderr();
  const int code = CLI_WriteCatalogue(dir, kGerman);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(dir) / "diagnosis_flow_de.png"));
}

// The diagnosis entries once stopped in the service menu one key short, and
// the level-1 coding entries in the actuator test: such a path fails, names
// the entry, what it expected and what is shown, and saves no picture.
TEST(CatalogueCheck, AnEntryThatLandsElsewhereFails) {
  // Today's keys less the service menu's "Diagnose": the path of the old entries.
  constexpr size_t kDiagnoseKey = 7;  // after Menu+OK, Menu, 4 x Down and OK on "Service"
  std::vector<CatalogueScreen> screens;
  for (const char* name : {"diagnosis", "diagnosis_hot_water"}) {
    CatalogueScreen wrong = entry(name);
    ASSERT_EQ(wrong.steps.at(kDiagnoseKey).hardkey, kHardkeyOk);
    wrong.steps.erase(wrong.steps.begin() + kDiagnoseKey);
    screens.push_back(wrong);
  }
  const std::string dir = freshDirectory("wrong");
  testing::internal::CaptureStderr();
  EXPECT_EQ(CLI_WriteCatalogue(dir, kGerman, screens, CLI_CatalogueExpectations()), 1);
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_NE(errors.find("diagnosis_de.png: expected state BDM_DiagnoseMenue with title \"Diagnose\", shown "
                        "state BSVM_Servicemenue with title \"Service\""),
            std::string::npos)
      << errors;
  EXPECT_NE(errors.find("diagnosis_hot_water_de.png: expected state BDAW_DiagnoseWarmwasserMenue with title "
                        "\"Warmwasser\", shown state BFH_Wahlmenue with title \"Fehlerhistorie\""),
            std::string::npos)
      << errors;
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(dir) / "diagnosis_de.png"));
}

TEST(CatalogueCheck, AnEntryWithoutARowFails) {
  CatalogueScreen unnamed = entry("main_menu");
  unnamed.name = "unnamed";
  const std::string dir = freshDirectory("unnamed");
  testing::internal::CaptureStderr();
  EXPECT_EQ(CLI_WriteCatalogue(dir, kGerman, {unnamed}, CLI_CatalogueExpectations()), 1);
  EXPECT_NE(testing::internal::GetCapturedStderr().find(
                "unnamed_de.png: names no state; shown state BGM_Grundmenue with title \"Menü\""),
            std::string::npos);
}

TEST(CatalogueCheck, StatesFollowEntryAndExitTracesInPieces) {
  CurrentMenuState state;
  EXPECT_EQ(state.current(), "");
  for (const char* piece :
       {"\n BKE_Kontrastein", "stellung Entry\n BGA_Grundanzeige Entry\n DTM_TimerTask Entry",
        "\n BGA_Grundanzeige Init\n BGM_Grundmenue Entry"})
    state.onTrace(piece);
  EXPECT_EQ(state.current(),
            "BGM_Grundmenue");  // the last line needs no line break; the timer task is no menu
  state.onTrace("\n BGM_Grundmenue Exit\n");
  EXPECT_EQ(state.current(), "BGA_Grundanzeige");
}

TEST(CatalogueCheck, TheTitleIsLookedUpInTheLanguageShown) {
  TXT_SetLanguage(kLanguageGerman);  // other tests of this program leave their language behind
  PanelMemory panel;
  panel.textRunCount = 2;
  panel.textRuns[0] = {.x0 = 1, .y0 = 0, .x1 = 80, .y1 = 26, .inverted = false, .text = "Diagnose"};
  panel.textRuns[1] = {.x0 = 1, .y0 = 29, .x1 = 80, .y1 = 52, .inverted = true, .text = "Allgemein"};
  CurrentMenuState state;
  state.onTrace("\n BDM_DiagnoseMenue Entry\n");
  EXPECT_EQ(CLI_ShownTitle(panel), "Diagnose");
  EXPECT_EQ(
      CLI_CheckShownScreen({.screen = "d", .state = "BDM_DiagnoseMenue", .title = "Diagnose"}, state, panel),
      "");
  EXPECT_EQ(
      CLI_CheckShownScreen({.screen = "d", .state = "BDM_DiagnoseMenue", .title = "Allgemein"}, state, panel),
      "expected state BDM_DiagnoseMenue with title \"Allgemein\", shown state BDM_DiagnoseMenue with title "
      "\"Diagnose\"");
  EXPECT_NE(
      CLI_CheckShownScreen({.screen = "d", .state = "BDM_DiagnoseMenue", .title = "Kein Text"}, state, panel)
          .find("is no text of the unit"),
      std::string::npos);
}

}  // namespace
