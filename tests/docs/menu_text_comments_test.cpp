// A text id in the menus' tables carries its German text beside it, so that
// a table reads as its screen: `.text = 210,  // "Raum-Solltemperatur"`.
// This keeps those comments true when a text changes, and asks for one
// where a row is added without it.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <sstream>

#include "markdown_reading.h"
#include "tools/langpack/po_reader.h"

namespace fs = std::filesystem;

namespace {

// The German texts by id, written as in the template (`\n`, `\"`); a long
// one (a help page) by the start of its first line.
std::map<int, std::string> shownTexts() {
  std::map<int, std::string> texts;
  const auto pot = langpack::readPoFile((fs::path(KALVERO_SOURCE_DIR) / "lang" / "kalvero.pot").string());
  for (const langpack::PoEntry& entry : pot.entries) {
    std::string written;
    for (const char c : entry.id)
      written += c == '\n' ? std::string("\\n") : c == '"' ? "\\\"" : std::string(1, c);
    if (written.size() > 40) written = written.substr(0, std::min<size_t>(written.find("\\n"), 40)) + "...";
    texts[std::stoi(entry.context)] = written;
  }
  return texts;
}

// "file:line: wants // "..."" for each id whose comment is missing or wrong.
std::vector<std::string> wrongComments(const fs::path& file, const std::map<int, std::string>& texts) {
  // A field that holds a text id, or a named text id; an element of an
  // array of ids, alone on its line.
  static const std::regex field(
      R"(\.(?:text|title|subtitle|question|label|state|body|listTitle|phaseTitle|stateText) = (\d+)\b|\bTextId k\w+ = (\d+);)");
  static const std::regex element(R"(^\s+(?:\w+Line\()?(\d+)\)?,\s*//)");
  std::vector<std::string> wrong;
  std::istringstream in(docs::readFile(file.string()));
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    const size_t slash = line.find("//");
    const std::string code = line.substr(0, slash);
    const std::string comment = slash == std::string::npos ? "" : line.substr(slash);
    std::string wanted;
    for (std::sregex_iterator it(code.begin(), code.end(), field), end; it != end; ++it) {
      const int id = std::stoi((*it)[1].matched ? (*it)[1].str() : (*it)[2].str());
      if (texts.contains(id))
        wanted += std::string(wanted.empty() ? "// " : ", ") + "\"" + texts.at(id) + "\"";
    }
    if (std::smatch m;
        wanted.empty() && std::regex_search(line, m, element) && texts.contains(std::stoi(m[1])))
      wanted = "// \"" + texts.at(std::stoi(m[1])) + "\"";
    if (!wanted.empty() && comment != wanted)
      wrong.push_back(fs::relative(file, KALVERO_SOURCE_DIR).string() + ":" + std::to_string(number) +
                      ": wants " + wanted);
  }
  return wrong;
}

}  // namespace

TEST(MenuTextComments, EveryTextIdInTheMenusTablesCarriesItsGermanText) {
  const auto texts = shownTexts();
  ASSERT_GT(texts.size(), 390u);
  std::vector<std::string> wrong;
  size_t files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(KALVERO_SOURCE_DIR) / "menus")) {
    if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
    ++files;
    for (const std::string& line : wrongComments(entry.path(), texts)) wrong.push_back(line);
  }
  EXPECT_GT(files, 50u);
  EXPECT_TRUE(wrong.empty()) << ::testing::PrintToString(wrong);
}
