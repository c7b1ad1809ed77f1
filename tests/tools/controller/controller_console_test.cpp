// kalvero-controller's command line and the lines it reads while it runs.
#include "tools/controller/controller_console.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/test_host.h"
#include "tools/controller/controller_options.h"

namespace {

// Puts the program name in argv[0] and passes pointers into the copied strings. std::nullopt means
// the options were taken, and a number is the exit code to stop with.
std::optional<int> parse(std::vector<std::string> args, ControllerOptions* options) {
  args.insert(args.begin(), "kalvero-controller");
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  return CTLP_ParseOptions(static_cast<int>(argv.size()), argv.data(), options);
}

TEST(ControllerOptions, ConditionsComeFromTheFileThenTheCommandLineAndAreChecked) {
  const std::string file = ::testing::TempDir() + "/kalvero-controller-conditions.yaml";
  std::ofstream(file) << "fault: on\ncircuits: 1\n";
  ControllerOptions options;
  ASSERT_EQ(parse({"--connect", "unix:/tmp/bus", "--conditions", file, "--set", "{fault: off}"}, &options),
            std::nullopt);
  using Condition = std::pair<std::string, std::string>;
  // The file's conditions come first and the --set map after them, in order. A repeated name is
  // kept twice, so "fault" ends as on and then off.
  EXPECT_EQ(options.conditions,
            (std::vector<Condition>{{"fault", "on"}, {"circuits", "1"}, {"fault", "off"}}));
  EXPECT_EQ(options.address.kind, BusAddress::Kind::Unix);

  const std::vector<std::vector<std::string>> bad = {
      {},                                                  // no --connect
      {"--connect", "127.0.0.1:5555"},                     // no kind
      {"--connect", "tcp:5555", "--set", "fault: maybe"},  // a value the condition does not take
      {"--connect", "tcp:5555", "--set", "[fault]"},       // not a map
      {"--connect", "tcp:5555", "--run-for", "soon"},
  };
  // Every rejected command line gives exit code 2.
  for (const auto& args : bad) {
    ControllerOptions ignored;
    EXPECT_EQ(parse(args, &ignored), 2) << ::testing::PrintToString(args);
  }
}

TEST(ControllerConsole, SetsConditionsReadsValuesAndNamesItsErrors) {
  TestHost test;
  simctl::SimController controller;
  controller.attachTo(test.host);
  // Running the unit for 5000 ms lets the controller seed its values from the unit's start before
  // the console reads them.
  test.runUnitFor(5000);  // the controller seeds itself from the unit's start
  ControllerConsole console(controller);
  const struct {
    const char* line;
    const char* output;
  } cases[] = {
      {"get room-setpoint-hc1 party-hc1", "room-setpoint-hc1: 20\nparty-hc1: off\n"},
      {"set {room-setpoint-hc1: 23, fault: on}", "ok\n"},
      {"  get room-setpoint-hc1  ", "room-setpoint-hc1: 23\n"},
      {"get fault", "error: unknown controller value 'fault' (see names)\n"},
      {"get", "error: get needs a name (see names)\n"},
      {"set fault: maybe", "error: set:1: "},
      {"set room-setpoint-hc1", "error: set:1: controller takes a map"},
      {"frobnicate", "error: unknown command 'frobnicate'"},
      {"", ""},
  };
  // rfind at position 0 checks only that the reply begins with the expected text, so error cases
  // check just the message's start. The "" case passes for any reply.
  for (const auto& c : cases) EXPECT_EQ(console.execute(c.line).rfind(c.output, 0), 0u) << c.line;
  EXPECT_NE(console.execute("names").find("room-setpoint"), std::string::npos);
  EXPECT_FALSE(console.quitRequested());
  // "quit" only sets the flag that quitRequested reports.
  console.execute("quit");
  EXPECT_TRUE(console.quitRequested());
}

}  // namespace
