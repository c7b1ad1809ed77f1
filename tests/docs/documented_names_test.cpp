// The names a user types (scenario steps, controller conditions and values,
// options of kalvero-cli) and the guide that lists them name the same set:
// a name added to the code without its documentation, or documented and
// gone from the code, fails here.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <tuple>

#include "cli/cli_options.h"
#include "markdown_reading.h"
#include "sim/controller/controller_keys.h"
#include "sim/scenario.h"

namespace fs = std::filesystem;

namespace {

using Names = std::set<std::string>;

std::string page(const char* name) {
  return docs::readFile((fs::path(KALVERO_SOURCE_DIR) / "docs" / name).string());
}

std::string allPages() {
  std::string text = docs::readFile((fs::path(KALVERO_SOURCE_DIR) / "README.md").string());
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(KALVERO_SOURCE_DIR) / "docs"))
    if (entry.path().extension() == ".md") text += docs::readFile(entry.path().string());
  return text;
}

// A key as both sides write it, reduced to one form: the name up to its
// value or fields, a circuit's keys as "name-hcN".
// "room-setpoint[-hc1|-hc2]", "room-setpoint-hc1/hc2" → "room-setpoint-hcN";
// "coding{level,group,address}", "coding: {level, group, address, value}" → "coding".
std::string keyName(const std::string& written) {
  std::string text = written;
  for (const char* perCircuit : {"[-hc1|-hc2]", "[-hc1\\|-hc2]", "-hc1/hc2"})
    if (const size_t at = text.find(perCircuit); at != std::string::npos)
      text.replace(at, std::string(perCircuit).size(), "-hcN");
  return text.substr(0, text.find_first_of(":{ "));
}

// "a, b{x,y}, c: {d, e}": split at the commas outside braces.
Names namesOf(const std::string& list) {
  Names names;
  std::string name;
  int depth = 0;
  for (const char c : list + ",") {
    depth += c == '{' ? 1 : c == '}' ? -1 : 0;
    if (c == ',' && depth == 0) {
      const size_t first = name.find_first_not_of(' ');
      if (first != std::string::npos) names.insert(keyName(name.substr(first)));
      name.clear();
      continue;
    }
    name += c;
  }
  return names;
}

// The names in the first column of the tables whose header says what they hold.
Names documented(const std::string& markdown, bool (*holds)(const std::string& header),
                 std::string (*name)(const std::string& span)) {
  Names names;
  for (const docs::TableRow& row : docs::tableRows(markdown))
    if (holds(row.header))
      for (const std::string& span : docs::codeSpans(row.firstCell)) names.insert(name(span));
  return names;
}

// Tables of conditions are headed "condition ...", of values "value ...",
// of both "key" or "condition ... and value ...".
bool listsConditions(const std::string& header) { return header == "key" || header.starts_with("condition"); }
bool listsValues(const std::string& header) {
  return header == "key" || header.starts_with("value") || header.find("and value") != std::string::npos;
}

// "only in the code: a, b; only in the guide: c" for two sets that should be one.
std::string difference(const Names& code, const Names& guide) {
  std::string out;
  for (const auto& [from, other, label] :
       {std::tuple{&code, &guide, "\nonly in the code (add a row to the guide): "},
        std::tuple{&guide, &code, "\nonly in the guide (gone from the code): "}}) {
    std::string names;
    for (const std::string& name : *from)
      if (!other->contains(name)) names += (names.empty() ? "" : ", ") + name;
    if (!names.empty()) out += label + names;
  }
  return out;
}

std::string stepName(const std::string& span) { return span.substr(0, span.find(':')); }

}  // namespace

TEST(DocumentedNames, ControllerConditionsAreTheOnesTheGuideLists) {
  const Names code = namesOf(simctl::CTL_LinkConditionNames() + ", " + simctl::CTL_ConditionNames());
  const Names guide = documented(allPages(), &listsConditions, &keyName);
  EXPECT_TRUE(code == guide) << "controller: conditions" << difference(code, guide);
}

TEST(DocumentedNames, ControllerValuesAreTheOnesTheGuideLists) {
  const Names code = namesOf(simctl::CTL_ReadableNames());
  const Names guide = documented(allPages(), &listsValues, &keyName);
  EXPECT_TRUE(code == guide) << "expect-controller: values" << difference(code, guide);
}

TEST(DocumentedNames, ScenarioStepsAreTheOnesTheGuideLists) {
  const std::vector<std::string> keywords = SIM_StepKeywords();
  const Names code(keywords.begin(), keywords.end());
  const Names guide = documented(
      page("scenarios.md"), [](const std::string& header) { return header == "step"; }, &stepName);
  EXPECT_TRUE(code == guide) << "scenario steps" << difference(code, guide);
}

TEST(DocumentedNames, EveryOptionOfKalveroCliIsInTheGuideAndTheOptionsTableHasNoOther) {
  std::vector<std::string> args = {"kalvero-cli", "--help"};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  CliOptions options;
  ::testing::internal::CaptureStdout();
  CLI_Parse(static_cast<int>(argv.size()), argv.data(), &options);
  const std::string help = ::testing::internal::GetCapturedStdout();

  Names code;
  // "  -s,--scenario TEXT:FILE  Scenario file ..." or "  --run-for TEXT ..."
  std::istringstream lines(help);
  for (std::string line; std::getline(lines, line);) {
    const size_t option = line.find("--");
    if (line.find_first_not_of(' ') != line.find('-') || option == std::string::npos) continue;
    code.insert(line.substr(option, line.find_first_of(" ,=", option) - option));
  }
  ASSERT_GT(code.size(), 10u) << help;

  Names anywhere;
  for (const std::string& span : docs::codeSpans(allPages()))
    if (span.starts_with("--")) anywhere.insert(span.substr(0, span.find_first_of(" =")));
  for (const std::string& option : code)
    EXPECT_TRUE(anywhere.contains(option)) << option << " is not in docs/";

  const Names table = documented(
      page("cli.md"), [](const std::string& header) { return header == "option"; },
      [](const std::string& span) { return span.substr(0, span.find(' ')); });
  for (const std::string& option : table) EXPECT_TRUE(code.contains(option)) << option << " is no option";
}
