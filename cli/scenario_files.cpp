/*
 * Turns command-line paths into a list of scenario files and splits that list among runners. A
 * path that is not a folder is taken as given. Folders are walked recursively for regular *.yaml
 * files, each folder's finds are sorted by normalised path, and the folders are appended in
 * command-line order.
 */
#include "cli/scenario_files.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

std::vector<ScenarioFile> CLI_CollectScenarioFiles(const std::vector<std::string>& paths) {
  std::vector<ScenarioFile> files;
  for (const std::string& given : paths) {
    std::error_code error;
    // A path whose type cannot be read also counts as not a folder, and it is listed as a file.
    if (!fs::is_directory(given, error)) {
      files.push_back({given, fs::path(given).lexically_normal().generic_string()});
      continue;
    }
    std::vector<ScenarioFile> found;
    for (fs::recursive_directory_iterator it(given, fs::directory_options::skip_permission_denied, error),
         end;
         !error && it != end; it.increment(error)) {
      if (!it->is_regular_file(error) || it->path().extension() != ".yaml") continue;
      // The path as the command line leads to it: scenarios of the same
      // name in different folders stay apart in a report.
      found.push_back({it->path().string(), it->path().lexically_normal().generic_string()});
    }
    std::sort(found.begin(), found.end(),
              [](const ScenarioFile& a, const ScenarioFile& b) { return a.classname < b.classname; });
    files.insert(files.end(), found.begin(), found.end());
  }
  return files;
}

std::vector<ScenarioFile> CLI_ShardOf(const std::vector<ScenarioFile>& files, unsigned index,
                                      unsigned count) {
  std::vector<ScenarioFile> part;
  // With 5 files, index 2 and count 2, i takes the values 1 and 3, which are the second and fourth
  // files.
  for (size_t i = index - 1; i < files.size(); i += count) part.push_back(files[i]);
  return part;
}
