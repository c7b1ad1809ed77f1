// Every relative link of the README and the user guide leads somewhere.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "markdown_reading.h"

namespace fs = std::filesystem;

namespace {

// "page.md: target" for each link of the page whose file or heading is missing.
std::vector<std::string> brokenLinks(const fs::path& page) {
  std::vector<std::string> broken;
  for (const std::string& target : docs::linkTargets(docs::readFile(page.string()))) {
    if (target.find("://") != std::string::npos || target.starts_with("mailto:")) continue;
    const size_t hash = target.find('#');
    const std::string file = target.substr(0, hash);
    // An empty file part, as in "#page", points into the page itself; otherwise the file is
    // resolved against the page's own directory, not the working directory.
    const fs::path linked = file.empty() ? page : page.parent_path() / file;
    bool found = fs::exists(linked);
    // An anchor is checked only when the target is a Markdown file; "pic.png#x" counts as found
    // once the file exists.
    if (found && hash != std::string::npos && linked.extension() == ".md") {
      const auto anchors = docs::headingAnchors(docs::readFile(linked.string()));
      // Compares the text after '#' with the anchors headingAnchor derives, so
      // "other.md#menu-state-coverage" matches the heading "## Menu state coverage".
      found = std::find(anchors.begin(), anchors.end(), target.substr(hash + 1)) != anchors.end();
    }
    if (!found) broken.push_back(page.filename().string() + ": " + target);
  }
  return broken;
}

std::vector<fs::path> guidePages() {
  const fs::path source = KALVERO_SOURCE_DIR;
  std::vector<fs::path> pages = {source / "README.md"};
  for (const auto& entry : fs::recursive_directory_iterator(source / "docs"))
    if (entry.path().extension() == ".md") pages.push_back(entry.path());
  return pages;
}

}  // namespace

TEST(DocumentLinks, EveryRelativeLinkOfTheReadmeAndTheGuideResolves) {
  std::vector<std::string> broken;
  for (const fs::path& page : guidePages())
    for (const std::string& link : brokenLinks(page)) broken.push_back(link);
  EXPECT_TRUE(broken.empty()) << ::testing::PrintToString(broken);
  // Keeps the first check from passing on nothing: an empty broken list also results when too few
  // pages were found to scan.
  EXPECT_GT(guidePages().size(), 5u);
}

TEST(DocumentLinks, AMissingFileOrHeadingIsFoundAndCodeIsNoLink) {
  const fs::path dir = fs::path(::testing::TempDir()) / "kalvero-links";
  fs::create_directories(dir);
  // The linked page has one heading the good link matches and lacks the one the gone link names.
  std::ofstream(dir / "other.md") << "# Other page\n\n## Menu state coverage\n";
  // Expected: the code span, the fenced block and the https link give no target; "#page" matches
  // "# Page"; the picture and the src attribute are reported in page order with the missing
  // heading.
  std::ofstream(dir / "page.md")
      << "# Page\n\n"
         "[good](other.md#menu-state-coverage), [here](#page), "
         "![pic](missing.png) [gone](other.md#no-such-heading)\n"
         "<img src=\"nowhere.png\"> `[code](not-a-link.md)` [web](https://x.org/a)\n"
         "```\n[block](not-a-link-either.md)\n```\n";
  EXPECT_EQ(brokenLinks(dir / "page.md"),
            (std::vector<std::string>{"page.md: missing.png", "page.md: other.md#no-such-heading",
                                      "page.md: nowhere.png"}));
}

TEST(DocumentLinks, TheGuidesIndexListsEveryPage) {
  const fs::path docsDir = fs::path(KALVERO_SOURCE_DIR) / "docs";
  const std::vector<std::string> targets = docs::linkTargets(docs::readFile((docsDir / "index.md").string()));
  // Reports that a check writes are read beside the page of their check.
  const std::vector<std::string> reports = {"translators-check.md"};
  // Scans only docs/ itself, not its subdirectories as guidePages does.
  for (const auto& entry : fs::directory_iterator(docsDir)) {
    const std::string name = entry.path().filename().string();
    if (entry.path().extension() != ".md" || name == "index.md") continue;
    // Report pages are exempt from the index.
    if (std::find(reports.begin(), reports.end(), name) != reports.end()) continue;
    EXPECT_NE(std::find(targets.begin(), targets.end(), name), targets.end())
        << name << " is not in docs/index.md";
  }
}
