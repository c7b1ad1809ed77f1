// The station against kalvero-cli --realtime on its pseudo-terminal. Every
// wait polls with a deadline; the unit's own time-outs (3 s start window,
// 1 s byte timer) set the pace.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "sim/panel_image.h"
#include "tools/station/station_actions.h"
#include "tools/station/station_display.h"
#include "tools/station/station_session.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;
using station::Clock;

constexpr auto kPortDeadline = 10s;
const station::Timing kTiming{.answer = station::Milliseconds(2000), .window = station::Milliseconds(15000)};

// A process of the test's own; one of its output streams goes to a pipe
// the test reads.
class Child {
 public:
  Child(std::vector<std::string> args, int stream) {
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], stream);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    output_ = pipeFds[0];
  }
  ~Child() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (output_ >= 0) close(output_);
  }

  // Everything written until a complete line holding `marker`, or until the deadline.
  const std::string& readUntil(const std::string& marker, Clock::time_point deadline) {
    while (Clock::now() < deadline) {
      const size_t at = text_.find(marker);
      if (at != std::string::npos && text_.find('\n', at) != std::string::npos) break;
      pollfd p{.fd = output_, .events = POLLIN, .revents = 0};
      if (poll(&p, 1, 100) <= 0) continue;
      std::array<char, 256> buffer;
      const ssize_t n = read(output_, buffer.data(), buffer.size());
      if (n <= 0) break;
      text_.append(buffer.data(), static_cast<size_t>(n));
    }
    return text_;
  }

  void interrupt() const { kill(pid_, SIGINT); }
  // The exit status once the process has ended, or -1 at the deadline.
  int waitForExit(Clock::time_point deadline) {
    while (Clock::now() < deadline) {
      if (exited()) return status_;
      std::this_thread::sleep_for(10ms);
    }
    return -1;
  }
  bool exited() {
    int status = 0;
    if (pid_ <= 0 || waitpid(pid_, &status, WNOHANG) != pid_) return pid_ <= 0;
    pid_ = -1;
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    return true;
  }

 private:
  pid_t pid_ = -1;
  int output_ = -1;
  int status_ = -1;
  std::string text_;
};

// A unit in real time, its service port on a pseudo-terminal; ended with
// Ctrl+C (SIGINT) like an operator would.
class RealTimeUnit : public Child {
 public:
  explicit RealTimeUnit(const std::string& screenshot = {}) : Child(arguments(screenshot), STDERR_FILENO) {
    // kalvero-cli names the pseudo-terminal on standard error.
    static const std::string kMarker = "8E1) on ";
    const std::string& text = readUntil(kMarker, Clock::now() + kPortDeadline);
    const size_t at = text.find(kMarker);
    const size_t end = at == std::string::npos ? at : text.find('\n', at);
    if (end != std::string::npos) port_ = text.substr(at + kMarker.size(), end - at - kMarker.size());
  }

  const std::string& port() const { return port_; }

 private:
  static std::vector<std::string> arguments(const std::string& screenshot) {
    std::vector<std::string> args{KALVERO_CLI, "--realtime", "--run-for", "120s"};
    if (!screenshot.empty()) args.insert(args.end(), {"--screenshot", screenshot});
    return args;
  }

  std::string port_;
};

std::string runStation(const std::string& port, const std::string& steps, int* exitCode) {
  const std::string command = std::string(KALVERO_STATION) + " --port " + port + " " + steps + " 2>&1";
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return output;
  std::array<char, 256> buffer;
  while (fgets(buffer.data(), buffer.size(), pipe) != nullptr) output += buffer.data();
  const int status = pclose(pipe);
  *exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return output;
}

std::vector<uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

TEST(Station, DisplayMemoryReadsBackAsTheScreenshotShowsIt) {
  const std::string shot =
      (std::filesystem::temp_directory_path() / ("station_shot_" + std::to_string(getpid()) + ".png"))
          .string();
  RealTimeUnit unit(shot);
  ASSERT_FALSE(unit.port().empty()) << "kalvero-cli named no service port";
  station::Link link(unit.port());
  station::Session session(link, kTiming);
  session.start();

  // A pattern with rows and columns of its own, so that a swapped bit order,
  // an inverted sense or a wrong line length all show.
  std::vector<uint8_t> memory = *station::testPattern("frame");
  for (size_t i = 0; i < memory.size(); i += 7) memory[i] = static_cast<uint8_t>(i * 13);
  session.writeDisplay(0, memory);
  EXPECT_EQ(session.readDisplay(0, station::kDisplayBytes), memory);
  const panel_image::Image picture = station::readDisplayPicture(session);

  // The picture must be what the panel still shows when the unit ends, so
  // the check is kept alive until the unit has gone.
  unit.interrupt();
  const auto deadline = Clock::now() + 10s;
  while (!unit.exited() && Clock::now() < deadline) {
    try {
      session.keepAlive();
    } catch (const station::Error&) {
      break;  // the pseudo-terminal has closed
    }
  }
  ASSERT_EQ(unit.waitForExit(deadline), 0);
  const panel_image::Comparison result = panel_image::compareWithPng(shot, picture);
  EXPECT_EQ(result.differing, 0) << result.error;
  std::filesystem::remove(shot);
}

TEST(Station, ItemsRoundTripOverARestart) {
  RealTimeUnit unit;
  ASSERT_FALSE(unit.port().empty());
  station::Link link(unit.port());
  station::Session session(link, kTiming);
  session.start();
  EXPECT_EQ(session.readItem(0x8F8, 4), (std::vector<uint8_t>{17, 0x21, 0, 3}));
  session.writeItem(0x850, bytesOf("1234567"));
  EXPECT_EQ(session.readItem(0x850, 7), bytesOf("1234567"));
  EXPECT_EQ(session.readItem(0x900, 2), (std::vector<uint8_t>{0, 0}));  // no item there

  // The store keeps the item over the restart that stopping causes, and the
  // unit opens its start window again.
  session.stop();
  session.start();
  EXPECT_EQ(session.readItem(0x850, 7), bytesOf("1234567"));
  session.stop();
}

TEST(Station, StalledStationLeavesTheUnitUsable) {
  RealTimeUnit unit;
  ASSERT_FALSE(unit.port().empty());
  {
    station::Link link(unit.port());
    station::Session session(link, kTiming);
    session.start();
    const std::vector<uint8_t> halfACommand{0x31, 0x00};
    link.send(halfACommand);
  }
  // The unit gives up after 1 s of silence and restarts; the program then
  // finds it in its next start window.
  int exitCode = -1;
  const std::string output = runStation(unit.port(), "start read:0x8E0:7 special:19 stop", &exitCode);
  EXPECT_EQ(exitCode, 0) << output;
  EXPECT_NE(output.find("\"3720615\""), std::string::npos) << output;
}

std::string tempPath(const std::string& name) {
  return (std::filesystem::temp_directory_path() / (name + std::to_string(getpid()))).string();
}

// A station as a new user writes it: Debian's python3-serial on the
// pseudo-terminal, every command once, then the whole display memory, which
// must be the picture the unit leaves behind. The client prints the
// character times it measured; they are reported, not judged here.
TEST(Station, Python3SerialClientRunsEveryCommandAndReadsTheScreenshot) {
  const std::string shot = tempPath("pyserial_shot_") + ".png";
  const std::string memoryFile = tempPath("pyserial_memory_");
  RealTimeUnit unit(shot);
  ASSERT_FALSE(unit.port().empty()) << "kalvero-cli named no service port";
  Child client({DEBIAN_PYTHON3, PYSERIAL_CLIENT, unit.port(), memoryFile}, STDOUT_FILENO);
  const std::string output = client.readUntil("display read", Clock::now() + 90s);
  ASSERT_NE(output.find("display read"), std::string::npos) << output;
  std::printf("%s", output.c_str());

  unit.interrupt();
  ASSERT_EQ(unit.waitForExit(Clock::now() + 10s), 0);
  EXPECT_EQ(client.waitForExit(Clock::now() + 10s), 0);
  std::ifstream in(memoryFile, std::ios::binary);
  const std::vector<uint8_t> memory{std::istreambuf_iterator<char>(in), {}};
  ASSERT_EQ(memory.size(), station::kDisplayBytes);
  const unsigned contrast = static_cast<unsigned>(std::stoul(output.substr(output.find("contrast ") + 9)));
  const panel_image::Comparison result = panel_image::compareWithPng(
      shot, station::displayPicture(memory, 0x000000, station::contrastGrey(contrast)));
  EXPECT_EQ(result.differing, 0) << result.error;
  std::filesystem::remove(shot);
  std::filesystem::remove(memoryFile);
}

// The README's way for a person: the station starts the unit itself, so
// its knock falls into the unit's 3 s start window.
TEST(Station, StartsTheUnitItselfAndMeetsTheStartWindow) {
  int exitCode = -1;
  const std::string command =
      std::string(KALVERO_STATION) + " --unit " + KALVERO_CLI + " start read:0x8E0:7 stop";
  std::string output;
  if (FILE* pipe = popen((command + " 2>&1").c_str(), "r"); pipe != nullptr) {
    std::array<char, 256> buffer;
    while (fgets(buffer.data(), buffer.size(), pipe) != nullptr) output += buffer.data();
    const int status = pclose(pipe);
    exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  EXPECT_EQ(exitCode, 0) << output;
  EXPECT_NE(output.find("check started"), std::string::npos) << output;
  EXPECT_NE(output.find("item 0x8E0: "), std::string::npos) << output;
  EXPECT_NE(output.find("check stopped"), std::string::npos) << output;
}

TEST(Station, BadStepsAreRefusedBeforeAnythingIsSent) {
  int exitCode = -1;
  for (const char* steps : {"read:0x850", "write-pattern:stripes", "write:0x850:1,300", "jump",
                            "read:0x8E0:0", "read:0x8E0:41"}) {
    const std::string output = runStation("/nonexistent", steps, &exitCode);
    EXPECT_EQ(exitCode, 2) << steps << ": " << output;
  }
  const std::string output = runStation("/nonexistent", "read:0x8E0:41", &exitCode);
  EXPECT_NE(output.find("is not a number 1..40"), std::string::npos) << output;
}

}  // namespace
