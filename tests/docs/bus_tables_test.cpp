// The bus page's status record, request mask and job answer tables are the
// ones the data image's fields give: a field moved in the code and not on
// the page (or the other way round) fails here.
#include "tools/bustables/bus_tables.h"

#include <gtest/gtest.h>

#include "markdown_reading.h"

namespace {

const std::string kPage = std::string(KALVERO_SOURCE_DIR) + "/docs/bus.md";

TEST(BusPageTables, EqualTheCode) {
  const std::string page = docs::readFile(kPage);
  for (const auto& [name, text] : bustables::BUS_Tables())
    EXPECT_NE(page.find("<!-- generated: " + name), std::string::npos)
        << "docs/bus.md lacks the table " << name;
  std::string error;
  EXPECT_EQ(bustables::BUS_UpdatePage(page, &error), page)
      << "run: kalvero-bus-tables --write docs/bus.md" << error;
  EXPECT_EQ(error, "");
}

TEST(BusPageTables, AChangedRowOrABrokenSectionIsFound) {
  const std::string page = docs::readFile(kPage);
  std::string changed = page;
  const size_t row = changed.find("| fault indication |");
  ASSERT_NE(row, std::string::npos);
  changed.replace(changed.rfind("| 0 |", row), 5, "| 1 |");
  std::string error;
  EXPECT_EQ(bustables::BUS_UpdatePage(changed, &error), page);

  EXPECT_EQ(bustables::BUS_UpdatePage("<!-- generated: status-record -->\n| x |\n", &error),
            "<!-- generated: status-record -->\n| x |\n");
  EXPECT_NE(error.find("no '<!-- end generated -->'"), std::string::npos) << error;
  bustables::BUS_UpdatePage("<!-- generated: colours -->\n<!-- end generated -->\n", &error);
  EXPECT_NE(error.find("unknown generated section 'colours'"), std::string::npos) << error;
}

}  // namespace
