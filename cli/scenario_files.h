// The scenario files a command line names: files as given, folders searched
// (with their subfolders) for *.yaml in name order.
#pragma once

#include <string>
#include <vector>

struct ScenarioFile {
  std::string path;       // as it can be opened
  std::string classname;  // relative to the folder it was found in; a named file as given
};

std::vector<ScenarioFile> CLI_CollectScenarioFiles(const std::vector<std::string>& paths);
