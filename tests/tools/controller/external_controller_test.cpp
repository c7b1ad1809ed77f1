// A controller in another program on the bus of a unit running in real
// time: kalvero-controller and the Python example bring the link up, the
// basic display shows their boiler temperature, and a room set-point set
// through the menus reaches them. Every wait polls with a deadline.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <mutex>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "platform/key_port.h"
#include "sim/bus/bus_server.h"
#include "sim/real_time_host.h"
#include "sim/screen_text.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A program with its standard input and its output (or error output) on pipes.
class Child {
 public:
  explicit Child(std::vector<std::string> args, int captured = STDOUT_FILENO) {
    int in[2], out[2];
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], captured);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);
    input_ = in[1];
    output_ = out[0];
  }
  ~Child() {
    if (pid_ > 0) kill(pid_, SIGTERM);
    exitCode();
    close(input_);
    close(output_);
  }
  // Waits for the end of the program.
  int exitCode() {
    int status = 0;
    if (pid_ > 0 && waitpid(pid_, &status, 0) == pid_) exit_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    pid_ = -1;
    return exit_;
  }
  void writeLine(const std::string& line) const {
    const std::string text = line + "\n";
    EXPECT_EQ(write(input_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  }
  // Output up to the first match of `pattern`, within `within`; empty if none came.
  std::string waitFor(const std::regex& pattern, Clock::duration within) {
    const auto until = Clock::now() + within;
    std::smatch match;
    while (Clock::now() < until) {
      if (std::regex_search(seen_, match, pattern)) {
        std::string found = match.str(0);
        seen_.erase(0, static_cast<size_t>(match.position(0) + match.length(0)));
        return found;
      }
      pollfd p{.fd = output_, .events = POLLIN, .revents = 0};
      if (poll(&p, 1, 50) <= 0) continue;
      char buffer[1024];
      const ssize_t n = read(output_, buffer, sizeof buffer);
      if (n <= 0) break;
      seen_.append(buffer, static_cast<size_t>(n));
    }
    return {};
  }

 private:
  pid_t pid_ = -1;
  int exit_ = -1;
  int input_ = -1;
  int output_ = -1;
  std::string seen_;
};

class ExternalController : public ::testing::Test {
 protected:
  void SetUp() override {
    RealTimeHost::Options options;
    options.servicePort = "none";
    RealTimeHost::Callbacks callbacks;
    callbacks.trace = [this](const char* text) {
      std::lock_guard<std::mutex> lock(mutex_);
      traces_ += text;
    };
    host_ = std::make_unique<RealTimeHost>(options, callbacks);
    bus_ = std::make_unique<BusServer>(BusServer::Callbacks{
        .unitReady = [this] { return host_->running() && !host_->paused(); },
        .log = [](const std::string&) {},
    });
    BusAddress address;
    std::string error;
    ASSERT_TRUE(BUS_ParseAddress("tcp:0", &address, &error));
    ASSERT_TRUE(bus_->listen(address, &error)) << error;
    host_->start();
    bus_->release();
  }
  void TearDown() override {
    bus_.reset();
    host_->stop();
  }
  std::string busAddress() const { return bus_->address(); }

  bool traced(const std::string& text, Clock::duration within) {
    return poll(within, [&] {
      std::lock_guard<std::mutex> lock(mutex_);
      return traces_.find(text) != std::string::npos;
    });
  }
  // The text of the first run on the panel that contains `needle`.
  std::string shown(const std::string& needle, Clock::duration within, bool inverted = false) {
    std::string text;
    poll(within, [&] {
      const auto runs = screen_text::find(*host_->panel(), needle, inverted);
      if (!runs.empty()) text = runs.front().text;
      return !runs.empty();
    });
    return text;
  }
  void press(uint8_t hardkey) {
    host_->setHardkey(hardkey, true);
    std::this_thread::sleep_for(150ms);
    host_->setHardkey(hardkey, false);
    std::this_thread::sleep_for(250ms);
  }
  // Main menu, "Heizung", "Raum-Solltemperatur", one step up, OK.
  void raiseRoomSetpoint() {
    press(kHardkeyMenu);
    ASSERT_FALSE(shown("Heizung", 3s, true).empty());
    press(kHardkeyOk);
    ASSERT_FALSE(shown("Raum-Solltemperatur", 3s, true).empty());
    press(kHardkeyOk);
    ASSERT_FALSE(shown("Ändern mit", 3s).empty());
    press(kHardkeyUp);
    press(kHardkeyOk);
    EXPECT_FALSE(shown("Übernommen", 3s).empty());
  }
  // The boiler temperature in the basic display's title, once the link runs.
  int shownBoilerTemperature() {
    EXPECT_TRUE(traced("DIS_Run Entry", 60s)) << "the start-up exchange did not finish";
    const std::string title = shown("°C", 10s);
    std::smatch number;
    if (!std::regex_search(title, number, std::regex("-?[0-9]+"))) return -1000;
    return std::stoi(number.str(0));
  }

 private:
  template <typename Condition>
  static bool poll(Clock::duration within, Condition condition) {
    const auto until = Clock::now() + within;
    while (Clock::now() < until) {
      if (condition()) return true;
      std::this_thread::sleep_for(50ms);
    }
    return false;
  }

  std::unique_ptr<RealTimeHost> host_;
  std::unique_ptr<BusServer> bus_;
  std::mutex mutex_;
  std::string traces_;
};

double valueIn(const std::string& line) {
  return line.empty() ? NAN : std::stod(line.substr(line.find(':') + 1));
}

TEST_F(ExternalController, KalveroControllerBringsTheLinkUpAndTakesTheSetpointFromTheMenus) {
  Child controller({KALVERO_CONTROLLER, "--connect", busAddress()});
  const int shownTemperature = shownBoilerTemperature();
  controller.writeLine("get boiler-temperature");
  const double boiler = valueIn(controller.waitFor(std::regex("boiler-temperature: [0-9.]+"), 5s));
  EXPECT_LE(std::abs(shownTemperature - boiler), 1.0)
      << "shown " << shownTemperature << ", controller " << boiler;

  controller.writeLine("get room-setpoint-hc1");
  const double before = valueIn(controller.waitFor(std::regex("room-setpoint-hc1: [0-9.]+"), 5s));
  raiseRoomSetpoint();
  std::this_thread::sleep_for(2s);
  controller.writeLine("get room-setpoint-hc1");
  EXPECT_EQ(valueIn(controller.waitFor(std::regex("room-setpoint-hc1: [0-9.]+"), 5s)), before + 1);
}

// --lang is the language the user sees: the controller reports it, and
// the unit takes the controller's language at every start.
TEST_F(ExternalController, KalveroControllerReportsTheLanguageItWasGiven) {
  Child controller({KALVERO_CONTROLLER, "--connect", busAddress(), "--lang", "3"});
  EXPECT_TRUE(traced("DIS_Run Entry", 60s));
  press(kHardkeyMenu);
  EXPECT_FALSE(shown("Heating", 5s, true).empty());
}

// examples/bus_controller.py is written from docs/bus.md alone (its byte
// numbers are the page's): the unit shows its plant, its fault and sends it
// the set-point the user chose.
TEST_F(ExternalController, PythonExampleFromTheBusPageRunsTheBasicDisplayAFaultAndASetpoint) {
  Child example({PYTHON3, KALVERO_EXAMPLE, busAddress()});
  EXPECT_FALSE(example.waitFor(std::regex("identification: reset reason [0-9]+"), 20s).empty());
  EXPECT_EQ(shownBoilerTemperature(), 64);
  // A plant with heating and hot water; no sensor shows "---".
  EXPECT_FALSE(shown("Heizung", 3s).empty());
  EXPECT_FALSE(shown("Warmwasser", 3s).empty());
  EXPECT_TRUE(shown("---", 500ms).empty());

  example.writeLine("fault on");
  EXPECT_FALSE(example.waitFor(std::regex("fault raised"), 5s).empty());
  EXPECT_FALSE(shown("Weiter mit OK", 15s).empty()) << "the fault message";
  press(kHardkeyOk);
  EXPECT_FALSE(shown("Vorlaufsensor", 20s, true).empty()) << "the fault list's entry: source 6";
  EXPECT_FALSE(shown("25", 1s, true).empty()) << "and its code";
  example.writeLine("fault off");
  EXPECT_FALSE(example.waitFor(std::regex("fault cleared"), 5s).empty());
  press(kHardkeyBack);
  EXPECT_FALSE(shown("Kesseltemperatur", 15s).empty()) << "back at the basic display";
  EXPECT_TRUE(shown("Störung", 2s).empty()) << "the fault has gone from the basic display";

  raiseRoomSetpoint();
  EXPECT_FALSE(
      example.waitFor(std::regex("write telegram: command 205 job 1 circuit 1 parameters 22 "), 5s).empty());
}

// What kalvero-cli wires up: the bus on a free port, named on standard error.
TEST(ExternalControllerCli, KalveroCliTakesKalveroControllerOnItsBus) {
  const std::string trace = ::testing::TempDir() + "/kalvero-bus-" + std::to_string(getpid()) + ".trace";
  Child unit({KALVERO_CLI, "--realtime", "--bus", "tcp:0", "--service-port", "none", "--run-for", "30s",
              "--trace", trace},
             STDERR_FILENO);
  const std::string listening = unit.waitFor(std::regex("bus listening on tcp:127\\.0\\.0\\.1:[0-9]+"), 10s);
  ASSERT_FALSE(listening.empty());
  Child controller({KALVERO_CONTROLLER, "--connect", listening.substr(listening.find("tcp:"))});
  EXPECT_FALSE(unit.waitFor(std::regex("controller 127\\.0\\.0\\.1:[0-9]+ connected"), 10s).empty());
  EXPECT_EQ(unit.exitCode(), 0);
  std::ifstream in(trace);
  const std::string traces((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(traces.find("DIS_Run Entry"), std::string::npos);
  EXPECT_NE(traces.find("BGA_GrundanzeigeMenue Init"), std::string::npos);
  std::remove(trace.c_str());
}

}  // namespace
