/*
 * Builds the CI report. SIM_StepLog writes a scenario's steps and outcomes as aligned text lines,
 * SIM_JUnitXml wraps the per-scenario reports in one JUnit suite, and SIM_WriteJUnit saves that
 * XML to a file. SIM_JUnitPathWritable checks the destination beforehand without creating
 * anything.
 */
#include "sim/junit_report.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "sim/duration.h"

namespace {

// Attributes also escape quotes and newlines: a raw quote would end the value, and a raw newline
// would be read back as a blank. Text content keeps both.
std::string escapeXml(const std::string& text, bool attribute) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += attribute ? "&quot;" : "\"";
        break;
      case '\n':
        out += attribute ? "&#10;" : "\n";
        break;
      default:
        // XML 1.0 has no place for the other control characters, not even escaped.
        out += static_cast<unsigned char>(c) < 0x20 && c != '\t' ? ' ' : c;
    }
  }
  return out;
}

std::string attribute(const std::string& text) { return escapeXml(text, true); }

std::string seconds(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", value);
  return text;
}

const char* stateName(StepOutcome::State state) {
  switch (state) {
    case StepOutcome::State::Passed:
      return "passed";
    case StepOutcome::State::Failed:
      return "FAILED";
    case StepOutcome::State::NotRun:
      break;
  }
  return "not run";
}

size_t count(const std::vector<ScenarioReport>& reports, ScenarioReport::Status status) {
  size_t n = 0;
  for (const ScenarioReport& r : reports) n += r.status == status ? 1 : 0;
  return n;
}

// Passed adds nothing to the test case; failures and errors carry the message both as attribute
// and as body, skips only as attribute.
void writeOutcome(std::ostringstream& xml, const ScenarioReport& r) {
  switch (r.status) {
    case ScenarioReport::Status::Passed:
      return;
    case ScenarioReport::Status::Failed:
      xml << "      <failure message=\"" << attribute(r.message) << "\" type=\"scenario\">"
          << escapeXml(r.message, false) << "</failure>\n";
      return;
    case ScenarioReport::Status::Error:
      xml << "      <error message=\"" << attribute(r.message) << "\" type=\"scenario\">"
          << escapeXml(r.message, false) << "</error>\n";
      return;
    case ScenarioReport::Status::Skipped:
      xml << "      <skipped message=\"" << attribute(r.message) << "\"/>\n";
      return;
  }
}

}  // namespace

std::string SIM_StepLog(const Scenario& scenario, const std::vector<StepOutcome>& outcomes) {
  std::string log;
  // Stops at the shorter of steps and outcomes, so steps without an outcome are left out of the
  // log.
  for (size_t i = 0; i < scenario.steps.size() && i < outcomes.size(); ++i) {
    const StepOutcome& o = outcomes[i];
    const ScenarioStep& step = scenario.steps[i];
    // Fourteen blanks match the width of a stamp such as "[00:00:01.050]", keeping the columns
    // aligned for steps that never ran.
    const std::string time = o.state == StepOutcome::State::NotRun ? std::string(14, ' ')
                                                                   : "[" + SIM_FormatTimeMs(o.startMs) + "]";
    log += time + " " + stateName(o.state) + "  " + step.describe() + "  (" + scenario.file + ":" +
           std::to_string(step.line) + ")\n";
    if (!o.message.empty()) log += "    " + o.message + "\n";
  }
  return log;
}

std::string SIM_JUnitXml(const std::string& suiteName, const std::vector<ScenarioReport>& reports,
                         double wallSeconds) {
  // Built once and written on both the testsuites and the testsuite element, so the two agree;
  // tests counts every report, passed ones included.
  std::ostringstream counts;
  counts << "tests=\"" << reports.size() << "\" failures=\"" << count(reports, ScenarioReport::Status::Failed)
         << "\" errors=\"" << count(reports, ScenarioReport::Status::Error) << "\" skipped=\""
         << count(reports, ScenarioReport::Status::Skipped) << "\" time=\"" << seconds(wallSeconds) << "\"";
  std::ostringstream xml;
  xml << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<testsuites name=\"" << attribute(suiteName) << "\" " << counts.str() << ">\n"
      << "  <testsuite name=\"" << attribute(suiteName) << "\" " << counts.str() << ">\n";
  for (const ScenarioReport& r : reports) {
    xml << "    <testcase name=\"" << attribute(r.name) << "\" classname=\"" << attribute(r.classname)
        << "\" time=\"" << seconds(r.wallSeconds) << "\">\n"
        << "      <properties>\n"
        << "        <property name=\"virtual-time\" value=\"" << seconds(r.virtualMs / 1000.0) << "\"/>\n"
        << "      </properties>\n";
    writeOutcome(xml, r);
    if (!r.steps.empty()) xml << "      <system-out>" << escapeXml(r.steps, false) << "</system-out>\n";
    xml << "    </testcase>\n";
  }
  xml << "  </testsuite>\n</testsuites>\n";
  return xml.str();
}

bool SIM_JUnitPathWritable(const std::string& path, std::string* error) {
  const std::filesystem::path file(path);
  // A bare name such as "report.xml" has no parent, so the current directory is checked.
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  std::error_code ignored;
  if (std::filesystem::is_directory(file, ignored)) {
    *error = path + ": is a folder";
    return false;
  }
  const bool exists = std::filesystem::exists(file, ignored);
  // An existing file must itself be writable, and a new one needs a writable folder. For example,
  // "out/r.xml" without out gives "out/r.xml: folder out: " plus the system's reason.
  if (access(exists ? path.c_str() : folder.c_str(), W_OK) != 0) {
    *error = path + ": " + (exists ? "" : "folder " + folder.string() + ": ") + std::strerror(errno);
    return false;
  }
  return true;
}

bool SIM_WriteJUnit(const std::string& path, const std::string& suiteName,
                    const std::vector<ScenarioReport>& reports, double wallSeconds, std::string* error) {
  std::ofstream out(path, std::ios::binary);
  if (!out) {
    *error = path + ": " + std::strerror(errno);
    return false;
  }
  out << SIM_JUnitXml(suiteName, reports, wallSeconds);
  // Closing flushes, so a failure of the final write shows in the stream state checked below.
  out.close();
  if (!out) *error = path + ": writing failed";
  return static_cast<bool>(out);
}
