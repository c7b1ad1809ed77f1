/*
 * Tests three things: the catalogue of menu states, how StateCoverage counts state entries from
 * trace text, and how it keeps reports. A state is counted once per trace line that ends in "
 * Entry", even when a line is split across several trace pieces. Each run adds to the report left
 * by earlier runs through addEarlierReport and then write, which produces both the JSON report and
 * an HTML page. A file that is not a report is refused and left as it was, while an empty one
 * starts a new report.
 */
#include "sim/state_coverage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

// Gives the file's whole content, so a test can compare it with what it wrote and show the file
// was not touched.
std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class StateCoverageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The random seed and the test name keep tests from sharing a directory, and removing it first
    // clears files left by an earlier run that was cut off.
    directory_ = std::filesystem::temp_directory_path() /
                 ("kalvero-coverage-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                  "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(directory_);
    std::filesystem::create_directories(directory_);
  }
  void TearDown() override { std::filesystem::remove_all(directory_); }
  std::string path(const char* name) const { return (directory_ / name).string(); }

  std::filesystem::path directory_;
};

// A linear search that returns nullptr when no catalogue entry has the name; the catalogue test
// relies on that to show a helper is not listed.
const MenuStateInfo* stateNamed(const std::string& name) {
  for (const MenuStateInfo& state : SIM_MenuStates())
    if (name == state.name) return &state;
  return nullptr;
}

}  // namespace

TEST(MenuStateCatalogue, ListsEachDefinedStateOnceWithTheNameItsTraceCarriesAndItsFolder) {
  // insert reports false for a name already in the set, so a state listed twice fails with its
  // name.
  std::set<std::string> names;
  for (const MenuStateInfo& state : SIM_MenuStates())
    EXPECT_TRUE(names.insert(state.name).second) << state.name;

  const MenuStateInfo* basic = stateNamed("BGA_Grundanzeige");
  ASSERT_NE(basic, nullptr);
  EXPECT_STREQ(basic->family, "basic");
  const MenuStateInfo* tableDriven = stateNamed("BHE_Displaytest_2");  // traces from a table row
  ASSERT_NE(tableDriven, nullptr);
  EXPECT_STREQ(tableDriven->trace, "BHE_Displaytest_2");
  const MenuStateInfo* renamed = stateNamed("BHQ_HWQCTestStop");  // its trace has another name
  ASSERT_NE(renamed, nullptr);
  EXPECT_STREQ(renamed->trace, "BHQ_HWQCStop");
  EXPECT_EQ(stateNamed("BHQ_HandleRequestState"), nullptr);  // a helper, not a state
}

TEST(StateCoverage, CountsEntryLinesOnlyWhereverTheTraceIsCut) {
  StateCoverage coverage;
  // "BGA_Grund" and "anzeige Entry" join into one counted line, and Init and Exit lines are not
  // counted. The Win32 line and the "Entry extra" line are not counted either, so BGA ends at 2.
  // The final BGM line counts only after finish.
  for (const char* piece : {"\n BGA_Grund", "anzeige Entry\n BGA_Grundanzeige Init",
                            "\n BGA_Grundanzeige Exit", "\n BGA_Grundanzeige Entry", "\nWin32_Uart_0: Entry",
                            "\n BGM_Grundmenue Entry extra", "\n BGM_Grundmenue Entry"})
    coverage.onTrace(piece);
  // A line is only counted once a newline or finish closes it.
  EXPECT_EQ(coverage.entries("BGM_Grundmenue"), 0u);  // the last line is still open
  coverage.finish();
  EXPECT_EQ(coverage.entries("BGA_Grundanzeige"), 2u);
  EXPECT_EQ(coverage.entries("BGM_Grundmenue"), 1u);
  EXPECT_EQ(coverage.entries("Win32_Uart_0:"), 0u);
}

TEST_F(StateCoverageTest, RunsAddUpInOneReportAndTheHtmlMarksWhatWasNeverReached) {
  // Run 0 finds no report yet and writes entries 1, and run 1 reads that report back and writes 2,
  // with runs reaching 2.
  for (int run = 0; run < 2; ++run) {
    StateCoverage coverage;
    coverage.onTrace("\n BGA_Grundanzeige Entry\n DTM_TimerTask Entry\n");
    std::string error;
    ASSERT_TRUE(coverage.addEarlierReport(path("report.json"), &error)) << error;
    ASSERT_TRUE(coverage.write(path("report.json"), &error)) << error;
    EXPECT_EQ(coverage.entries("BGA_Grundanzeige"), run + 1u);
    // A traced name that is not in the catalogue is still carried from run to run.
    EXPECT_EQ(coverage.entries("DTM_TimerTask"), run + 1u);  // kept though it is no menu state
  }
  const std::string json = readFile(path("report.json"));
  EXPECT_NE(json.find("\"runs\": 2"), std::string::npos) << json;
  EXPECT_NE(
      json.find("\"name\": \"BGA_Grundanzeige\", \"trace\": \"BGA_Grundanzeige\", \"family\": \"basic\", "
                "\"entries\": 2"),
      std::string::npos)
      << json;

  // write also produced report.html beside the JSON, and BGM_Grundmenue, never entered in either
  // run, gets the "never" row.
  const std::string page = readFile(path("report.html"));
  EXPECT_NE(page.find("<tr><td>BGA_Grundanzeige</td><td class=\"n\">2</td></tr>"), std::string::npos) << page;
  EXPECT_NE(page.find("<tr class=\"never\"><td>BGM_Grundmenue</td><td class=\"n\">never reached</td></tr>"),
            std::string::npos)
      << page;
}

TEST_F(StateCoverageTest, AFileThatIsNoReportIsRefusedAndLeftAlone) {
  // Plain text, a report with no states, runs that is not a number, and a negative entry count.
  for (const char* text :
       {"just words", "{\"runs\": 1}", "{\"runs\": \"x\", \"states\": [], \"unlisted\": []}",
        "{\"runs\": 1, \"states\": [{\"name\": \"A\", \"entries\": -1}], \"unlisted\": []}"}) {
    std::ofstream(path("other.json")) << text;
    StateCoverage coverage;
    std::string error;
    EXPECT_FALSE(coverage.addEarlierReport(path("other.json"), &error)) << text;
    EXPECT_NE(error.find("not a coverage report of kalvero-cli"), std::string::npos) << error;
    EXPECT_EQ(readFile(path("other.json")), text);
  }
}

TEST_F(StateCoverageTest, AnEmptyFileStartsANewReport) {
  // An empty or whitespace-only file counts as having no earlier runs, so writing it gives runs 1.
  for (const char* text : {"", " \n\n"}) {
    std::ofstream(path("fresh.json")) << text;
    StateCoverage coverage;
    coverage.onTrace("\n BGA_Grundanzeige Entry\n");
    std::string error;
    ASSERT_TRUE(coverage.addEarlierReport(path("fresh.json"), &error)) << error;
    ASSERT_TRUE(coverage.write(path("fresh.json"), &error)) << error;
    EXPECT_NE(readFile(path("fresh.json")).find("\"runs\": 1"), std::string::npos);
  }
}
