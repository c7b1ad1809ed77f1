/*
 * Tests the command-line front end. CLI_Parse turns argv into CliOptions and returns exit code 2
 * for a usage error, or nullopt when the run may go ahead. CLI_ScenarioSettings lays a scenario's
 * own options over the parsed ones. CLI_RunVirtual runs scenarios in virtual time and returns 0
 * when they pass, 1 when a step fails and 2 when a file does not parse. The run tests write YAML
 * scenarios and PNG files into the gtest temporary directory, then read back traces, JUnit reports
 * and diff pictures. Several tests reuse the same file names there, so a later write replaces an
 * earlier file.
 */
#include "cli/cli_options.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/scenario_execution.h"
#include "cli/virtual_run.h"
#include "sim/duration.h"
#include "sim/panel_image.h"

namespace {

// Builds a writable argv for CLI_Parse, with the program name put in front as argv[0]. The char
// pointers point into args' own strings. args is a by-value parameter, so the strings stay alive
// until CLI_Parse returns.
std::optional<int> parse(std::vector<std::string> args, CliOptions* options) {
  args.insert(args.begin(), "kalvero-cli");
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  return CLI_Parse(static_cast<int>(argv.size()), argv.data(), options);
}

TEST(CliOptions, UsageErrorsExitWithTwo) {
  // Each entry must be refused with exit code 2, and the comment beside it gives the rule it
  // breaks. A failing check prints the case's first argument; the empty case prints nothing.
  const std::vector<std::vector<std::string>> bad = {
      {},                    // nothing to do
      {"--run-for", "ten"},  // bad duration
      {"--run-for", "1s", "--clock", "2026-02-30T08:00"},
      {"--run-for", "1s", "--lang", "19"},
      {"--scenario", "/no/such/file.yaml"},
      {"--bogus"},
      {"--run-for", "1s", "--bus", "tcp:5555"},             // the socket is for real time
      {"--realtime", "--bus", "tcp:5555", "--controller"},  // one controller on the bus
      {"--realtime", "--bus", "5555"},                      // no such address
      {"--serve", "--trace", "-"},                          // answers own standard output
      {"--serve", "--run-for", "1s"},                       // runs until its requests end
      {"--serve", "--realtime"},                            // virtual time only
      {"--run-for", "1s", "--shard", "3/2"},                // no third of two
      {"--run-for", "1s", "--shard", "0/2"},
      {"--run-for", "1s", "--shard", "1/2x"},
  };
  for (const auto& args : bad) {
    // A fresh CliOptions for each case keeps what one refusal leaves behind from touching the next
    // case.
    CliOptions options;
    EXPECT_EQ(parse(args, &options), 2) << (args.empty() ? "" : args[0]);
  }
  CliOptions options;
  // The accepted forms: 24h becomes 86,400,000 ms (24 × 3,600 × 1,000), and the clock is stored as
  // the value SIM_ParseLocalClock gives for the same text.
  EXPECT_EQ(parse({"--run-for", "24h", "--clock", "2027-01-31T23:59:30", "--lang", "3"}, &options),
            std::nullopt);
  EXPECT_EQ(*options.runForMs, 86400000u);
  EXPECT_EQ(*options.language, 3);
  EXPECT_EQ(options.startLocalSeconds, *SIM_ParseLocalClock("2027-01-31T23:59:30"));
  // The same options object is parsed a second time, and only the bus field is checked afterwards.
  EXPECT_EQ(parse({"--realtime", "--bus", "unix:/tmp/kalvero-bus"}, &options), std::nullopt);
  EXPECT_EQ(options.bus, "unix:/tmp/kalvero-bus");
  CliOptions serve, shard;
  // --serve accepts a trace file by name. Only "--trace -" is refused, because that would write to
  // the standard output the server answers on.
  EXPECT_EQ(parse({"--serve", "--controller", "--lang", "0", "--trace", "t.txt"}, &serve), std::nullopt);
  // A directory path such as "." is accepted as --scenario, and "2/4" is stored as index 2 of 4.
  // Since "0/2" and "3/2" are refused above, the index counts from 1 up to the count.
  EXPECT_EQ(parse({"--scenario", ".", "--shard", "2/4"}, &shard), std::nullopt);
  EXPECT_EQ(std::pair(shard.shardIndex, shard.shardCount), std::pair(2u, 4u));
}

TEST(CliOptions, NumbersAreDecimalAndDurationsBounded) {
  struct Case {
    std::vector<std::string> args;
    int language;
    uint32_t seed;
  };
  // A leading zero reads as decimal, never as octal.
  const Case cases[] = {
      {{"--run-for", "1s", "--lang", "010"}, 10, 1},
      {{"--run-for", "1s", "--lang", "08"}, 8, 1},
      {{"--soak", "1h", "--seed", "010"}, -1, 10},
  };
  for (const Case& c : cases) {
    CliOptions options;
    // Each case has four arguments, so args[3] is the number under test and names the case when a
    // check fails.
    ASSERT_EQ(parse(c.args, &options), std::nullopt) << c.args[3];
    // A language that was never set reads as -1 here, which is what the --soak case expects. The
    // cases without --seed expect a seed of 1, the value parsing leaves there.
    EXPECT_EQ(options.language.value_or(-1), c.language) << c.args[3];
    EXPECT_EQ(options.seed, c.seed) << c.args[3];
  }
  CliOptions longest;
  // 400 days is the bound, equal to kLongestRunMs: 400 × 86,400,000 = 34,560,000,000 ms, more than
  // 32 bits can hold.
  ASSERT_EQ(parse({"--run-for", "400d"}, &longest), std::nullopt);
  EXPECT_EQ(*longest.runForMs, kLongestRunMs);
  // Each value is refused for both --run-for and --soak. 401d and 9601h are just over the bound
  // (400 × 24 = 9,600 h). 99999999h is far over it. 18446744073709551616 is 2^64, one more than a
  // 64-bit count holds.
  for (const char* tooLong : {"401d", "9601h", "99999999h", "18446744073709551616ms"}) {
    CliOptions options;
    EXPECT_EQ(parse({"--run-for", tooLong}, &options), 2) << tooLong;
    EXPECT_EQ(parse({"--soak", tooLong}, &options), 2) << tooLong;
  }
}

TEST(CliOptions, ScenarioOptionsWinOverTheCommandLine) {
  CliOptions options;
  ASSERT_EQ(parse({"--run-for", "1s", "--lang", "3", "--controller"}, &options), std::nullopt);
  // Empty scenario settings ({}) take every value from the command line.
  const ScenarioSettings inherited = CLI_ScenarioSettings(options, {});
  EXPECT_TRUE(inherited.controller);
  EXPECT_EQ(inherited.language, 3);
  EXPECT_EQ(inherited.startLocalSeconds, options.startLocalSeconds);
  // Values the scenario sets replace the command-line ones even when they are false or 0, so the
  // settings must tell a set value from an absent one.
  const ScenarioSettings own =
      CLI_ScenarioSettings(options, {.controller = false, .language = 0, .startLocalSeconds = 7});
  EXPECT_FALSE(own.controller);
  EXPECT_EQ(own.language, 0);
  EXPECT_EQ(own.startLocalSeconds, 7);
}

TEST(CliOptions, SuiteOutputsThatNeedOneScenarioAreRefused) {
  const std::string dir = ::testing::TempDir();
  CliOptions options;
  // A directory runs a suite of scenario files, while --screenshot names one picture, so the two
  // together are refused with 2.
  EXPECT_EQ(parse({"--scenario", dir, "--screenshot", "x.png"}, &options), 2);
}

// Reads a whole file as bytes. A file that cannot be opened gives an empty string, which the empty
// check below catches.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(CliRun, SameScenarioGivesTheSameTraceAndExitCodes) {
  const std::string dir = ::testing::TempDir();
  const std::string scenario = dir + "/kalvero-determinism.yaml";
  // The temporary ofstream flushes and closes at the end of the statement, before CLI_RunVirtual
  // reads the file.
  std::ofstream(scenario)
      << "name: Determinism\nsteps:\n  - delay: 1s\n  - press: 14\n  - wait-trace: RESTARTING\n"
         "  - hold: {key: ok, for: 5s}\n";
  std::string traces[2];
  for (int i = 0; i < 2; ++i) {
    CliOptions options;
    options.scenarioPaths = {scenario};
    options.traceFile = dir + "/kalvero-trace-" + std::to_string(i) + ".txt";
    // Both runs write the same JUnit path, so the file read later is the second run's report.
    options.junitFile = dir + "/kalvero-junit.xml";
    EXPECT_EQ(CLI_RunVirtual(options), 0);
    traces[i] = readFile(options.traceFile);
  }
  EXPECT_FALSE(traces[0].empty());
  EXPECT_EQ(traces[0], traces[1]);
  // press 14 at 1 s leads to the reset signal 50 ms later, stamped in the trace as 00:00:01.050.
  EXPECT_NE(traces[0].find("[00:00:01.050] *SIG_REG_RESET"), std::string::npos) << traces[0];
  EXPECT_NE(readFile(dir + "/kalvero-junit.xml").find("tests=\"1\" failures=\"0\""), std::string::npos);

  // The same path is rewritten with a wait that cannot match, so the step times out and the run
  // exits with 1.
  std::ofstream(scenario) << "name: Failing\nsteps:\n  - wait-trace: {text: never, timeout: 1s}\n";
  CliOptions failing;
  failing.scenarioPaths = {scenario};
  EXPECT_EQ(CLI_RunVirtual(failing), 1);

  std::ofstream(scenario) << "name: Broken\nsteps:\n  - wait-trace: {text: never, timeout: soon}\n";
  // failing is reused, and the path is read again on each run, so the rewritten file is what gets
  // parsed. A timeout that is not a duration makes it a broken scenario, with exit code 2.
  EXPECT_EQ(CLI_RunVirtual(failing), 2);
}

}  // namespace

TEST(CliRun, ScreenshotMismatchFailsAndWritesADiffPicture) {
  const std::string dir = ::testing::TempDir();
  // savePng returns an empty string on success, and the all-zero 240 × 160 image serves as the
  // blank reference.
  ASSERT_EQ(panel_image::savePng(panel_image::Image(240, 160), dir + "/kalvero-blank.png"), "");
  const std::string scenario = dir + "/kalvero-compare.yaml";
  // compare-with is a bare name that resolves beside the scenario in the same directory, while
  // save-to is given as a full path.
  std::ofstream(scenario) << "name: Compare\nsteps:\n  - delay: 1s\n  - press: 14\n  - wait-text: Reset\n"
                             "  - take-screenshot: {save-to: "
                          << dir << "/kalvero-actual.png, compare-with: kalvero-blank.png}\n";
  CliOptions options;
  options.scenarioPaths = {scenario};
  EXPECT_EQ(CLI_RunVirtual(options), 1);
  // A mismatch writes the diff picture next to the saved screenshot, with .png replaced by
  // .diff.png. loadPng is given the expected size, and error says why loading failed.
  const auto diff = panel_image::loadPng(dir + "/kalvero-actual.diff.png", 240, 160);
  EXPECT_TRUE(diff.image.has_value()) << diff.error;
}

TEST(CliRun, AScenarioComparesWithWhatItSavedBesideItself) {
  const std::string dir = ::testing::TempDir() + "/kalvero-save-compare";
  // The directory is emptied first so that a picture left by an earlier run cannot satisfy the
  // comparison.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::string scenario = dir + "/saves.yaml";
  // Both relative paths resolve beside the scenario file. The first step creates shots/start.png
  // and the second compares against it, so the run passes.
  std::ofstream(scenario) << "name: Save and compare\nsteps:\n  - delay: 2s\n"
                             "  - take-screenshot: {save-to: shots/start.png}\n"
                             "  - take-screenshot: {compare-with: shots/start.png}\n";
  CliOptions options;
  options.scenarioPaths = {scenario};
  EXPECT_EQ(CLI_RunVirtual(options), 0);
  EXPECT_TRUE(std::filesystem::exists(dir + "/shots/start.png"));
}

TEST(CliOptions, AMistypedOptionIsNamedWithTheOneMeant) {
  // An unknown option is reported with the closest known one, or with a pointer to --help when
  // none is close. A plain word is reported as an unexpected argument. In "--zom=2" only the name
  // before '=' is matched.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--scenaro", "a.yaml"}, "unknown option '--scenaro' (did you mean '--scenario'?)"},
      {{"--run-for", "1s", "--zom=2"}, "unknown option '--zom' (did you mean '--zoom'?)"},
      {{"--run-for", "1s", "--screen"}, "unknown option '--screen' (did you mean '--screenshot'?)"},
      {{"--run-for", "1s", "--frobnicate"}, "unknown option '--frobnicate' (see --help)"},
      {{"--run-for", "1s", "stray"}, "unexpected argument 'stray'"},
  };
  for (const auto& [args, message] : cases) {
    CliOptions options;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(parse(args, &options), 2) << message;
    EXPECT_NE(::testing::internal::GetCapturedStderr().find(message), std::string::npos) << message;
  }
}
