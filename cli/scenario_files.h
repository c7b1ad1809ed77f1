// The scenario files a command line names: files as given, folders searched
// (with their subfolders) for *.yaml in name order.
#pragma once

#include <string>
#include <vector>

struct ScenarioFile {
  std::string path;       // as it can be opened
  std::string classname;  // the file's path as the command line leads to it (normalised)
};

std::vector<ScenarioFile> CLI_CollectScenarioFiles(const std::vector<std::string>& paths);

// Part `index` of `count` (1-based) of a suite's files, for runners that
// split one suite among them: every count-th file of the list, starting
// with the index-th. Each runner, given the same command line, finds the
// same list and so takes its own files, none twice, none left out.
std::vector<ScenarioFile> CLI_ShardOf(const std::vector<ScenarioFile>& files, unsigned index, unsigned count);
