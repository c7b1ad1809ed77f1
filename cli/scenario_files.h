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
