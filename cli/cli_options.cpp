/*
 * Declares kalvero-cli's options with CLI11 and fills a CliOptions from them. CLI_Parse first lets
 * the library store the values and run each option's check. It then converts the duration, clock
 * and shard texts, and refuses combinations that conflict or would do nothing, printing the reason
 * and returning 2. CLI_IsSuite decides whether the scenario paths run as a suite, and several of
 * those refusals depend on it.
 */
#include "cli/cli_options.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>

#include "cli/command_line.h"
#include "sim/bus/bus_address.h"
#include "sim/duration.h"
#include "sim/version.h"

namespace {

// In CLI11's validator convention, the returned text is the error message and an empty string
// means the value is accepted.
std::string checkDuration(const std::string& text) {
  return SIM_CheckDuration(text, kLongestRunMs, "(use e.g. 500ms, 5s, 2min, 24h, 30d)");
}
std::string checkShard(const std::string& text) {
  unsigned index = 0, count = 0;
  char slash = 0, rest = 0;
  // Exactly three fields must be read. A fourth would mean trailing text such as "2/4x", and fewer
  // would mean a missing part. For example, "2/4" gives index 2 and count 4 and passes, "0/4" and
  // "5/4" fail the bounds, and "2-4" fails the slash test.
  if (std::sscanf(text.c_str(), "%u%c%u%c", &index, &slash, &count, &rest) != 3 || slash != '/' ||
      index < 1 || index > count || count > 10000)
    return "bad shard '" + text + "' (use K/N with 1 <= K <= N, e.g. 2/4)";
  return {};
}
}  // namespace

// Fields of options keep their initial values unless their option is given. runFor, clock,
// language, soak and shard are parsed into locals first and copied over once parsing has
// succeeded.
std::optional<int> CLI_Parse(int argc, char** argv, CliOptions* options) {
  CLI::App app{"kalvero-cli: runs the Kalvero 200 KM3D operating unit headless, in virtual time by default."};
  app.set_version_flag("--version", std::string("kalvero-cli ") + SIM_Version());
  std::string runFor, clock = kDefaultClock;
  // -1 marks --lang as not given, so options->language stays empty unless the option appears.
  int language = -1;
  app.add_option("-s,--scenario", options->scenarioPaths,
                 "Scenario files (YAML) to run, or folders to run every *.yaml below (a suite)")
      ->check(CLI::ExistingPath);
  app.add_option("-j,--jobs", options->jobs, "Scenarios of a suite run at once (default: one per core)")
      ->transform(CLI_WholeNumberIn(1, 256));
  app.add_option("--run-for", runFor,
                 "Run for this long (e.g. 24h, at most " + SIM_FormatDays(kLongestRunMs) +
                     "); with a scenario: the longest the run may take")
      ->check(checkDuration);
  app.add_option("--trace", options->traceFile,
                 "Write every trace line with its time stamp to FILE ('-': stdout)");
  app.add_option("--clock", clock,
                 "Local time at start, e.g. 2026-12-10T08:00 (default: " + std::string(kDefaultClock) + ")");
  app.add_option("--junit", options->junitFile,
                 "Write the scenarios' results as JUnit XML to FILE (a test case per scenario)");
  app.add_flag("--realtime", options->realtime,
               "Run on the real-time driver (until interrupted or --run-for)");
  app.add_flag("--no-view", options->noView,
               "Real time only: do not show the screen in the terminal (it shows when standard input and "
               "output are a terminal)");
  app.add_option("--service-port", options->servicePort,
                 "Real time only: 'pty' (default, a pseudo-terminal), 'none', or a serial device path");
  app.add_option("--lang", language, "Language 0..18 at every start of the unit")
      ->transform(CLI_WholeNumberIn(0, 18));
  app.add_option("--texts", options->textsFile,
                 "A translation (PO file) whose texts replace those of its language, checked as the build "
                 "checks them; --lang defaults to its language")
      ->check(CLI::ExistingFile);
  app.add_option("--zoom", options->zoom, "Scale of screenshots, 1..8")->transform(CLI_WholeNumberIn(1, 8));
  app.add_flag("--dump-screen", options->dumpScreen, "Print the texts on the panel at the end of the run");
  app.add_option("--screenshot", options->screenshotFile, "Save the final panel as a PNG file");
  app.add_flag("--tick-stats", options->tickStatistics,
               "Real time only: print the 20 ms key scan's timing at the end");
  app.add_flag("--controller", options->controller,
               "Connect the simulated boiler controller to the unit's bus (default: no controller, "
               "demonstration data only)");
  app.add_option("--bus", options->bus,
                 "Real time only: put the unit's bus on a socket for a controller of your own: tcp:PORT "
                 "(127.0.0.1; 0 = a free port), tcp:HOST:PORT or unix:PATH (see docs/bus.md)")
      ->check(BUS_CheckAddress);
  app.add_option("--catalogue", options->catalogueDirectory,
                 "Write a PNG of every screen in every language (or --lang) and an index page into DIR");
  std::string soak;
  app.add_option("--soak", soak,
                 "Press random keys and let the controller raise faults, drop the link and restart the unit "
                 "for this long (e.g. 30d, at most " +
                     SIM_FormatDays(kLongestRunMs) + "), checking that nothing breaks")
      ->check(checkDuration);
  app.add_flag("--soak-grid", options->soakGrid,
               "Restarts and link silences at every 25 ms for 2 s after confirmations, special modes ended "
               "at every such offset: check that nothing is lost or comes back (before --soak's days)");
  // The upper bound matches the uint32_t width of the seed field.
  app.add_option("--seed", options->seed, "Seed of --soak's random choices (default 1)")
      ->transform(CLI_WholeNumberIn(0, UINT32_MAX));
  app.add_option("--coverage", options->coverageFile,
                 "Add the menu states this run entered to the report FILE (JSON; an HTML page beside it)");
  app.add_flag("--serve", options->serve,
               "Run one unit in virtual time, driven by JSON requests on stdin, answered on stdout (see "
               "docs/python.md)");
  std::string shard;
  app.add_option("--shard", shard,
                 "Run part K of N of a suite (K/N, e.g. 2/4): every N-th file, from the K-th")
      ->check(checkShard);
  app.allow_extras();  // so that a mistyped option can be named with the one meant
  // After --help, --version or a usage error, nothing below runs, and the code from
  // CLI_ParseCommandLine is returned unchanged.
  if (const auto exitCode = CLI_ParseCommandLine(app, argc, argv, "kalvero-cli")) return exitCode;
  // Both texts have already passed checkDuration. An empty text means the option was absent, which
  // leaves the optional empty.
  if (!runFor.empty()) options->runForMs = SIM_ParseDurationMs(runFor);
  if (!soak.empty()) options->soakMs = SIM_ParseDurationMs(soak);
  // clock starts as kDefaultClock, so it is parsed even when --clock is not given.
  const auto start = SIM_ParseLocalClock(clock);
  if (!start) {
    std::fprintf(stderr, "kalvero-cli: bad --clock '%s' (use YYYY-MM-DDTHH:MM[:SS], 1970..2099)\n",
                 clock.c_str());
    return 2;
  }
  options->startLocalSeconds = *start;
  if (language >= 0) options->language = language;
  // checkShard has already accepted this text, so both numbers are read here. Without --shard, the
  // fields keep 1 and 1.
  if (!shard.empty()) std::sscanf(shard.c_str(), "%u/%u", &options->shardIndex, &options->shardCount);
  // --serve answers on standard output, so any option that starts another kind of run or produces
  // its own output is refused. --trace to a file is still allowed, but "-" is not.
  if (options->serve &&
      (options->realtime || options->soakMs || options->soakGrid || options->runForMs ||
       !options->scenarioPaths.empty() || !options->junitFile.empty() || !options->screenshotFile.empty() ||
       options->dumpScreen || !options->coverageFile.empty() || options->traceFile == "-")) {
    std::fprintf(stderr,
                 "kalvero-cli: --serve answers on standard output; it takes --controller, --lang, --clock, "
                 "--zoom and --trace FILE only\n");
    return 2;
  }
  // A run needs at least one of these. --catalogue alone counts, while "kalvero-cli --controller"
  // by itself exits here with 2.
  if (!options->realtime && !options->serve && options->scenarioPaths.empty() && !options->runForMs &&
      options->catalogueDirectory.empty() && !options->soakMs && !options->soakGrid) {
    std::fprintf(stderr,
                 "kalvero-cli: nothing to do: give --scenario FILE or --run-for DURATION (see --help)\n");
    return 2;
  }
  // soakMs is set only when --soak was given, and --soak-grid on its own also counts as a soak.
  if ((options->soakMs || options->soakGrid) && (options->realtime || !options->scenarioPaths.empty())) {
    std::fprintf(stderr,
                 "kalvero-cli: --soak runs on its own in virtual time; drop --scenario and --realtime\n");
    return 2;
  }
  // --bus is accepted only together with --realtime and never together with --controller.
  if (!options->bus.empty() && (!options->realtime || options->controller)) {
    std::fprintf(stderr,
                 "kalvero-cli: --bus needs --realtime and takes the place of --controller (one controller on "
                 "the bus)\n");
    return 2;
  }
  // app.count tells whether the option appeared on the command line. The default servicePort "pty"
  // therefore does not trip this, but "--service-port none" without --realtime does.
  for (const char* realTimeOnly : {"--no-view", "--service-port", "--tick-stats"}) {
    if (options->realtime || app.count(realTimeOnly) == 0) continue;
    std::fprintf(stderr, "kalvero-cli: %s is for a real-time run only; add --realtime or drop it\n",
                 realTimeOnly);
    return 2;
  }
  if (options->realtime && !options->scenarioPaths.empty()) {
    std::fprintf(stderr, "kalvero-cli: scenarios run in virtual time only; drop --realtime\n");
    return 2;
  }
  // Options that would do nothing in this run: refused, so that the run
  // the user meant is not taken for the one that ran.
  if (app.count("--seed") > 0 && !options->soakMs) {
    std::fprintf(stderr,
                 "kalvero-cli: --seed chooses --soak's random keys; add --soak DURATION or drop it\n");
    return 2;
  }
  // One scenario file with "--jobs 4" is refused here, but the same file with "--shard 1/2" counts
  // as a suite.
  if (app.count("--jobs") > 0 && !CLI_IsSuite(*options)) {
    std::fprintf(stderr,
                 "kalvero-cli: --jobs runs the scenarios of a suite at once; give a folder or several "
                 "scenario files, or drop it\n");
    return 2;
  }
  if (options->realtime && !options->catalogueDirectory.empty()) {
    std::fprintf(stderr, "kalvero-cli: --catalogue draws its screens in virtual time; drop --realtime\n");
    return 2;
  }
  // This holds for every form of suite that CLI_IsSuite recognises, including a single file run
  // with a shard count above 1.
  if (CLI_IsSuite(*options) &&
      (!options->traceFile.empty() || !options->screenshotFile.empty() || options->dumpScreen)) {
    std::fprintf(stderr,
                 "kalvero-cli: --trace, --screenshot and --dump-screen take a single scenario file, not a "
                 "suite\n");
    return 2;
  }
  return std::nullopt;
}

// There are three ways to be a suite: more than one path, a shard count above 1 with any path, or
// a single path that is a directory. For example, "-s a.yaml" alone is not a suite, while "-s
// a.yaml --shard 1/2" is.
bool CLI_IsSuite(const CliOptions& options) {
  return options.scenarioPaths.size() > 1 || (options.shardCount > 1 && !options.scenarioPaths.empty()) ||
         (options.scenarioPaths.size() == 1 && std::filesystem::is_directory(options.scenarioPaths[0]));
}
