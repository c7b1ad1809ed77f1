/*
 * Counts how often each menu state was entered by picking lines of the form " NAME Entry" out of
 * trace text, then writes the counts as a JSON report and an HTML page beside it. Trace text
 * arrives in pieces of any size through onTrace and is built up in line_; each newline, and finish
 * at the end, passes the line to countLine, which raises entries_. Before writing,
 * addEarlierReport and addRun add earlier counts to entries_ and runs_. write lays the totals
 * against SIM_MenuStates and puts names missing from that list under "unlisted", so a later
 * addEarlierReport reads them back.
 */
#include "sim/state_coverage.h"

#include <yaml-cpp/yaml.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace {

constexpr const char* kEntrySuffix = " Entry";

// Linear search over the state list; nullptr when no listed state carries this trace name, which
// is how writeJson recognises unlisted names.
const MenuStateInfo* findByTrace(const std::string& trace) {
  for (const MenuStateInfo& state : SIM_MenuStates())
    if (trace == state.trace) return &state;
  return nullptr;
}

// True for a file of zero bytes or of whitespace only.
bool isBlank(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  for (char c = 0; in.get(c);)
    if (!std::isspace(static_cast<unsigned char>(c))) return false;
  return true;
}

// Names are identifiers and folder names; anything else is escaped anyway.
std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    // Control characters such as a newline are dropped rather than escaped, so the result is still
    // one valid JSON string; for example, a"b becomes "a\"b".
    if (static_cast<unsigned char>(c) < 0x20) continue;
    out += c;
  }
  return out + "\"";
}

// Escapes only the three characters that matter in element text; quotes pass through, so the
// result belongs between tags and not in attribute values.
std::string html(const std::string& text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '&':
        out += "&amp;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// Integer division rounds down, so 1 of 3 gives 33; an empty list gives 0 instead of dividing by
// zero.
int percent(size_t part, size_t whole) { return whole == 0 ? 0 : static_cast<int>(part * 100 / whole); }

}  // namespace

std::string SIM_CoverageHtmlPath(const std::string& jsonPath) {
  std::filesystem::path path(jsonPath);
  // "report.json" becomes "report.html"; a path without an extension gains ".html".
  path.replace_extension(".html");
  return path.string();
}

void StateCoverage::onTrace(const char* text) {
  for (const char* c = text; *c != '\0'; ++c) {
    if (*c == '\n') {
      countLine();
      continue;
    }
    // Characters past 128 are dropped, but the line still ends at its newline, so a long line
    // never runs into the next one's count.
    if (line_.size() < 128) line_ += *c;  // longer lines are no state's entry
  }
}

// The firmware starts lines with a break, so the last line usually has no newline after it;
// clearing line_ makes a second call harmless.
void StateCoverage::finish() { countLine(); }

// An entry trace is " NAME Entry" on a line of its own.
void StateCoverage::countLine() {
  const size_t suffix = std::strlen(kEntrySuffix);
  // The length check keeps the name non-empty: " X Entry" has 8 characters, the suffix 6, so the
  // name is substr(1, 1) = "X", while " Entry" alone is rejected.
  if (line_.size() > suffix + 1 && line_[0] == ' ' && line_.ends_with(kEntrySuffix)) {
    const std::string name = line_.substr(1, line_.size() - suffix - 1);
    // A name with a space, such as " A B Entry", is no state name and is not counted.
    if (name.find(' ') == std::string::npos) ++entries_[name];
  }
  line_.clear();
}

uint64_t StateCoverage::entries(const std::string& traceName) const {
  const auto found = entries_.find(traceName);
  // find instead of operator[] keeps the lookup const and never adds a zero entry.
  return found == entries_.end() ? 0 : found->second;
}

void StateCoverage::addRun(const std::map<std::string, uint64_t>& counts) {
  for (const auto& [name, count] : counts) entries_[name] += count;
  // Counts as one run even when the counts are empty.
  ++runs_;
}

bool StateCoverage::addEarlierReport(const std::string& jsonPath, std::string* error) {
  // A file made empty for the purpose (a shell's `> report.json`, a fresh
  // temporary file) starts a new report as a missing one does.
  if (!std::filesystem::exists(jsonPath) || isBlank(jsonPath)) return true;
  // Everything is parsed into locals first, so a report that fails halfway leaves entries_ and
  // runs_ untouched.
  std::map<std::string, uint64_t> earlier;
  uint64_t earlierRuns = 0;
  try {
    const YAML::Node report = YAML::LoadFile(jsonPath);
    // yaml-cpp reads the JSON that writeJson produces; a missing or non-numeric "runs" throws and
    // ends up in the catch below.
    earlierRuns = report["runs"].as<uint64_t>();
    for (const char* list : {"states", "unlisted"}) {
      const YAML::Node states = report[list];
      if (!states.IsSequence()) throw YAML::Exception(YAML::Mark::null_mark(), std::string("no ") + list);
      for (const YAML::Node& state : states) {
        // Listed states carry their trace name under "trace"; unlisted ones were written with only
        // "name", which already is their trace name.
        const YAML::Node trace = state["trace"] ? state["trace"] : state["name"];
        // Adds rather than assigns, so a name that appears in both lists or twice is summed.
        earlier[trace.as<std::string>()] += state["entries"].as<uint64_t>();
      }
    }
  } catch (const YAML::Exception& e) {
    *error = jsonPath + ": not a coverage report of kalvero-cli (" + e.msg + ")";
    return false;
  }
  for (const auto& [name, count] : earlier) entries_[name] += count;
  runs_ += earlierRuns;
  return true;
}

std::string StateCoverage::summary() const {
  size_t entered = 0;
  // Only listed states count towards the total and the entered number; unlisted names never raise
  // the percentage.
  const size_t total = SIM_MenuStates().size();
  for (const MenuStateInfo& state : SIM_MenuStates())
    if (entries(state.trace) > 0) ++entered;
  std::ostringstream out;
  out << entered << " of " << total << " menu states entered (" << percent(entered, total) << " %)";
  return out.str();
}

namespace {

void writeJson(std::ostream& out, const std::map<std::string, uint64_t>& entries, uint64_t runs,
               const std::string& summary) {
  // Never-entered states get 0 without inserting into the map.
  auto count = [&entries](const std::string& name) {
    const auto found = entries.find(name);
    return found == entries.end() ? uint64_t{0} : found->second;
  };
  out << "{\n  \"runs\": " << runs << ",\n  \"summary\": " << quoted(summary) << ",\n  \"states\": [";
  // Each element is preceded by the separator, a bare newline first and ",\n" after, so no
  // trailing comma is written; an empty list comes out as "[\n  ]".
  const char* separator = "\n";
  for (const MenuStateInfo& state : SIM_MenuStates()) {
    out << separator << "    {\"name\": " << quoted(state.name) << ", \"trace\": " << quoted(state.trace)
        << ", \"family\": " << quoted(state.family) << ", \"entries\": " << count(state.trace) << "}";
    separator = ",\n";
  }
  out << "\n  ],\n  \"unlisted\": [";
  separator = "\n";
  // The map iterates in name order, so unlisted names appear sorted.
  for (const auto& [name, number] : entries) {
    if (findByTrace(name) != nullptr) continue;
    out << separator << "    {\"name\": " << quoted(name) << ", \"entries\": " << number << "}";
    separator = ",\n";
  }
  out << "\n  ]\n}\n";
}

void writeHtml(std::ostream& out, const std::map<std::string, uint64_t>& entries, uint64_t runs,
               const std::string& summary) {
  auto count = [&entries](const std::string& name) {
    const auto found = entries.find(name);
    return found == entries.end() ? uint64_t{0} : found->second;
  };
  out << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Menu state coverage</title>\n"
         "<style>body{font-family:sans-serif;margin:1.5em}"
         ".families{columns:22em auto;column-gap:2em}"
         "section{break-inside:avoid;margin-bottom:1em}h2{font-size:1em;margin:.2em 0}"
         "table{border-collapse:collapse;width:100%;font-size:.85em}"
         "td{padding:1px 4px;border-bottom:1px solid #ddd}td.n{text-align:right}"
         "tr.never td{color:#b00000;background:#fff0f0}</style></head><body>\n"
      << "<h1>Menu state coverage</h1>\n<p><b>" << html(summary) << "</b> over " << runs
      << (runs == 1 ? " run" : " runs")
      << ". States never reached are marked red.</p>\n<div class=\"families\">\n";
  // Name of the open section; empty means none is open yet, so closeFamily writes nothing before
  // the first one.
  std::string family;
  auto closeFamily = [&out, &family] {
    if (!family.empty()) out << "</table></section>\n";
  };
  for (size_t i = 0; i < SIM_MenuStates().size(); ++i) {
    const MenuStateInfo& state = SIM_MenuStates()[i];
    // A new section starts whenever the family differs from the previous state's, which relies on
    // SIM_MenuStates keeping each family together.
    if (family != state.family) {
      closeFamily();
      family = state.family;
      size_t entered = 0, total = 0;
      // Scans the whole list for the heading's "entered of total" before any row of the family is
      // written.
      for (const MenuStateInfo& other : SIM_MenuStates()) {
        if (family != other.family) continue;
        ++total;
        if (count(other.trace) > 0) ++entered;
      }
      out << "<section><h2>" << html(family) << " &mdash; " << entered << " of " << total << "</h2><table>\n";
    }
    const uint64_t n = count(state.trace);
    // Rows never entered get the "never" class that the style sheet colours red.
    out << (n == 0 ? "<tr class=\"never\">" : "<tr>") << "<td>" << html(state.name) << "</td><td class=\"n\">"
        << (n == 0 ? std::string("never reached") : std::to_string(n)) << "</td></tr>\n";
  }
  closeFamily();
  out << "</div>\n</body></html>\n";
}

}  // namespace

bool StateCoverage::write(const std::string& jsonPath, std::string* error) const {
  const std::string htmlPath = SIM_CoverageHtmlPath(jsonPath);
  std::ofstream json(jsonPath), page(htmlPath);
  // Both files are opened before either is written; the message names the JSON path if that one
  // failed, otherwise the HTML path.
  if (!json || !page) {
    *error = "cannot write " + (json ? htmlPath : jsonPath);
    return false;
  }
  writeJson(json, entries_, runs_, summary());
  writeHtml(page, entries_, runs_, summary());
  json.close();
  page.close();
  // Checked again after close, because buffered write errors show up only when the stream is
  // flushed.
  if (!json || !page) {
    *error = "cannot write " + (json ? htmlPath : jsonPath);
    return false;
  }
  return true;
}
