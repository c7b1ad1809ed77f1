// Command line of kalvero-cli.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct CliOptions {
  // Scenario files and folders (searched for *.yaml); more than one, or a
  // folder, run as a suite.
  std::vector<std::string> scenarioPaths;
  unsigned jobs = 0;  // scenarios run at once in a suite (0: one per core)
  std::optional<uint64_t> runForMs;
  std::string traceFile;
  int64_t startLocalSeconds = 0;
  std::string junitFile;
  bool realtime = false;
  bool noView = false;  // real time in a terminal: no picture of the screen, no keys
  std::string servicePort = "pty";
  std::optional<int> language;
  std::string textsFile;  // a PO file whose texts replace the built-in ones of its language
  int zoom = 1;
  bool dumpScreen = false;
  std::string screenshotFile;
  bool tickStatistics = false;
  std::string catalogueDirectory;
  bool controller = false;
  std::string bus;  // real time: a controller of its own on a socket
  std::string coverageFile;
  std::optional<uint64_t> soakMs;
  bool soakGrid = false;
  uint32_t seed = 1;
  bool serve = false;  // drive one unit by JSON requests on standard input
  // A suite's part K of N (1-based): every N-th file, starting with the K-th.
  unsigned shardIndex = 1, shardCount = 1;
};

// True when the scenarios run as a suite (several, or a folder).
bool CLI_IsSuite(const CliOptions& options);

// Parses the command line. Returns an exit code to leave with at once
// (0 after --help, 2 on a usage error), or nothing to go on.
std::optional<int> CLI_Parse(int argc, char** argv, CliOptions* options);
