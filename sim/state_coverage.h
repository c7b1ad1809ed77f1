// Which menu states a run entered and how often, counted from the state
// machines' entry traces, against the list of every state the menus define.
// Runs add up: a report file that exists already is read first, so a whole
// suite of scenarios can be run into one report.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>

struct MenuStateInfo {
  const char* name;    // the handler's name
  const char* trace;   // the name its entry trace carries
  const char* family;  // its folder below menus/
};

// Every state the menus define, by family and file order.
std::span<const MenuStateInfo> SIM_MenuStates();

class StateCoverage {
 public:
  // `runs`: how many runs this report stands for before any is added.
  explicit StateCoverage(uint64_t runs = 1) : runs_(runs) {}

  // Trace output as the firmware writes it, in pieces of any size.
  void onTrace(const char* text);
  // Ends the line in progress (call once the run is over).
  void finish();

  // Adds the counts of an earlier report. False (and the reason) when the
  // file is not a report of this kind; a missing file adds nothing.
  bool addEarlierReport(const std::string& jsonPath, std::string* error);
  // Writes the JSON report and, beside it, the one-page HTML report.
  bool write(const std::string& jsonPath, std::string* error) const;

  // The entries counted so far, by trace name, and another run's counts
  // added (a suite collects its jobs' runs so).
  const std::map<std::string, uint64_t>& counts() const { return entries_; }
  void addRun(const std::map<std::string, uint64_t>& counts);

  // "123 of 221 menu states entered (56 %)".
  std::string summary() const;
  uint64_t entries(const std::string& traceName) const;

 private:
  void countLine();

  std::string line_;
  std::map<std::string, uint64_t> entries_;  // by trace name
  uint64_t runs_;
};

// The HTML file written beside a JSON report.
std::string SIM_CoverageHtmlPath(const std::string& jsonPath);
