#include "cli/command_line.h"

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "cli/unknown_arguments.h"

std::optional<int> CLI_ParseCommandLine(CLI::App& app, int argc, char** argv, const char* program) {
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForAllHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    // A mistyped option explains the rest ("steps is required" after
    // "--bogus" took nothing): name it first.
    if (CLI_ReportUnknownArguments(app, program)) return 2;
    std::fprintf(stderr, "%s: %s (see --help)\n", program, e.what());
    return 2;
  }
  if (CLI_ReportUnknownArguments(app, program)) return 2;
  return std::nullopt;
}

CLI::Validator CLI_WholeNumberIn(long lo, long hi) {
  const std::string range = std::to_string(lo) + ".." + std::to_string(hi);
  return CLI::Validator(
      [lo, hi, range](std::string& text) -> std::string {
        errno = 0;
        char* end = nullptr;
        const long value = std::strtol(text.c_str(), &end, 10);
        if (text.empty() || *end != '\0' || errno == ERANGE)
          return "'" + text + "' is not a whole number (use " + range + ")";
        if (value < lo || value > hi) return text + " is out of range (use " + range + ")";
        // What goes on to the option is the plain decimal form: CLI11 would
        // read "010" as octal 8.
        text = std::to_string(value);
        return {};
      },
      range);
}
