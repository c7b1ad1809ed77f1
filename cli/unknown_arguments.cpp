/*
 * Reports the first command-line word that no option took after a parse. A word starting with '-'
 * is treated as an unknown option and compared with every long and short option name for a near
 * match. Any other leftover word is reported as a stray argument.
 */
#include "cli/unknown_arguments.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>
#include <vector>

#include "sim/nearest_name.h"

namespace {

// Collects each name an option answers to, long ones with "--" and short ones with "-", so the
// nearest-name search compares spellings as the user types them.
std::vector<std::string> optionNames(const CLI::App& app) {
  std::vector<std::string> names;
  for (const CLI::Option* option : app.get_options()) {
    for (const std::string& name : option->get_lnames()) names.push_back("--" + name);
    for (const std::string& name : option->get_snames()) names.push_back("-" + name);
  }
  return names;
}

}  // namespace

bool CLI_ReportUnknownArguments(const CLI::App& app, const char* program) {
  const std::vector<std::string> extras = app.remaining();
  if (extras.empty()) return false;
  for (const std::string& word : extras) {
    // "-" alone and words without a leading '-' are skipped; if every extra is skipped, the first
    // extra is reported as a plain argument below.
    if (word.size() < 2 || word[0] != '-') continue;
    // When there is no '=', find returns npos and substr keeps the whole word.
    const std::string name = word.substr(0, word.find('='));  // "--scenaro=a.yaml"
    const std::string hint = SIM_DidYouMean(name, optionNames(app));
    std::fprintf(stderr, "%s: unknown option '%s'%s\n", program, name.c_str(),
                 hint.empty() ? " (see --help)" : hint.c_str());
    // Only the first option-like word is reported, even when several were left.
    return true;
  }
  std::fprintf(stderr, "%s: unexpected argument '%s' (options start with --; see --help)\n", program,
               extras.front().c_str());
  return true;
}
