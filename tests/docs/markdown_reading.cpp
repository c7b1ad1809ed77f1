/*
 * Reads Markdown line by line rather than parsing it: proseLines drops fenced blocks and feeds
 * tableRows, linkTargets and headingAnchors, while cells splits a table line and withoutCodeSpans
 * hides links written inside code spans. Code spans pair up within one line, and any line starting
 * with ``` toggles a fence, so an unclosed fence hides the rest of the page.
 */
#include "markdown_reading.h"

#include <cctype>
#include <fstream>
#include <regex>
#include <sstream>

namespace docs {

namespace {

// The page's lines outside ``` blocks.
std::vector<std::string> proseLines(const std::string& markdown) {
  std::vector<std::string> lines;
  std::istringstream in(markdown);
  bool inBlock = false;
  for (std::string line; std::getline(in, line);) {
    // A fence line is itself dropped, whether it opens or closes a block.
    if (line.starts_with("```")) {
      inBlock = !inBlock;
      continue;
    }
    if (!inBlock) lines.push_back(line);
  }
  return lines;
}

// The cells of a table line, split at the bars that are not escaped (`\|`)
// and not inside a code span.
std::vector<std::string> cells(const std::string& line) {
  std::vector<std::string> out;
  std::string cell;
  bool inCode = false;
  // Starts at 1 to skip the leading bar; text after the last bar is never pushed, so "| a | b |"
  // gives " a " and " b ", and a row without a closing bar loses its last cell.
  for (size_t i = 1; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '`') inCode = !inCode;
    // An escaped bar stays in the cell together with its backslash, which is why keyName also
    // looks for "[-hc1\\|-hc2]".
    if (c == '|' && !inCode && line[i - 1] != '\\') {
      out.push_back(cell);
      cell.clear();
      continue;
    }
    cell += c;
  }
  return out;
}

std::string trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  // Trims spaces only; tabs stay.
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The line with its code spans emptied ("a `b` c" → "a `` c").
std::string withoutCodeSpans(const std::string& line) {
  std::string out;
  bool inCode = false;
  for (const char c : line) {
    if (c == '`') inCode = !inCode;
    // Keeps the backticks themselves, so the span still reads as an empty span.
    if (!inCode || c == '`') out += c;
  }
  return out;
}

}  // namespace

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<TableRow> tableRows(const std::string& markdown) {
  std::vector<TableRow> rows;
  std::string header;
  bool inTable = false;
  for (const std::string& line : proseLines(markdown)) {
    // Any line not starting with a bar ends the table, so the next bar line is taken as a new
    // header.
    if (!line.starts_with("|")) {
      inTable = false;
      continue;
    }
    const std::vector<std::string> row = cells(line);
    if (row.empty()) continue;
    if (!inTable) {
      header = trimmed(row[0]);
      inTable = true;
      continue;
    }
    // Skips the separator row, which tableRows recognises by "---" in its first cell.
    if (row[0].find("---") != std::string::npos) continue;  // the line under the header
    rows.push_back({header, trimmed(row[0])});
  }
  return rows;
}

std::vector<std::string> codeSpans(const std::string& text) {
  // Spans pair up within a line, so that a stray backtick costs one line only.
  std::vector<std::string> spans;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    for (size_t open = line.find('`'); open != std::string::npos;) {
      const size_t close = line.find('`', open + 1);
      if (close == std::string::npos) break;
      // Empty spans are dropped; in "a `b` c `" only "b" is a span and the unpaired backtick is
      // ignored.
      if (close > open + 1) spans.push_back(line.substr(open + 1, close - open - 1));
      open = line.find('`', close + 1);
    }
  }
  return spans;
}

std::vector<std::string> linkTargets(const std::string& markdown) {
  std::vector<std::string> targets;
  // Group 1 is a target in "](...)", which may not hold ')' or whitespace, with an optional quoted
  // title; group 3 is a src attribute's value.
  static const std::regex link(R"(\]\(([^)\s]+)(\s+"[^"]*")?\)|src="([^"]+)\")");
  for (const std::string& line : proseLines(markdown)) {
    const std::string prose = withoutCodeSpans(line);
    for (std::sregex_iterator it(prose.begin(), prose.end(), link), end; it != end; ++it)
      targets.push_back((*it)[1].matched ? (*it)[1].str() : (*it)[3].str());
  }
  return targets;
}

std::string headingAnchor(const std::string& heading) {
  std::string anchor;
  for (const char c : heading) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes of 0x80 and above are kept, so UTF-8 letters survive; other punctuation is dropped and
    // spaces become hyphens: "What's new?" gives "whats-new". Repeated headings get no numbered
    // suffix.
    if (byte >= 0x80 || std::isalnum(byte) || c == '-' || c == '_')
      anchor += static_cast<char>(std::tolower(byte));
    else if (c == ' ')
      anchor += '-';
  }
  return anchor;
}

std::vector<std::string> headingAnchors(const std::string& markdown) {
  std::vector<std::string> anchors;
  for (const std::string& line : proseLines(markdown)) {
    if (!line.starts_with("#")) continue;
    const size_t text = line.find_first_not_of('#');
    // Needs a space after the hashes, so "#tag" is no heading.
    if (text == std::string::npos || line[text] != ' ') continue;
    anchors.push_back(headingAnchor(trimmed(line.substr(text))));
  }
  return anchors;
}

}  // namespace docs
