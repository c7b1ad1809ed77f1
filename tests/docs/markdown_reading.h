// Reading the repository's Markdown pages the way a test needs them: their
// tables, their code spans and their links.
#pragma once

#include <string>
#include <vector>

namespace docs {

struct TableRow {
  std::string header;     // the first cell of the table's header row
  std::string firstCell;  // this row's first cell
};

std::string readFile(const std::string& path);

// The body rows of every table outside code blocks.
std::vector<TableRow> tableRows(const std::string& markdown);

// The contents of the `code spans` in a piece of Markdown.
std::vector<std::string> codeSpans(const std::string& text);

// The targets of the page's links and pictures, `[x](target)`,
// `![x](target)` and `src="target"`, outside code blocks and code spans.
std::vector<std::string> linkTargets(const std::string& markdown);

// The anchor a heading gets, as the common Markdown renderers make it:
// "## Menu state coverage" → "menu-state-coverage".
std::string headingAnchor(const std::string& heading);

// The anchors of every heading of the page.
std::vector<std::string> headingAnchors(const std::string& markdown);

}  // namespace docs
