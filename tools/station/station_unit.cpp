/*
 * Starts the simulator as a child process with its standard error on a pipe, reads that output
 * until a line names the service port, and keeps the port path; end, also run by the destructor,
 * stops and reaps the child.
 */
#include "tools/station/station_unit.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <vector>

extern char** environ;

namespace station {

namespace {

// kalvero-cli names the service port on standard error.
constexpr char kPortMarker[] = "8E1) on ";

}  // namespace

StartedUnit::StartedUnit(const std::string& program, Milliseconds within) {
  int pipeFds[2];
  if (pipe2(pipeFds, O_CLOEXEC) != 0)
    throw Error(std::string("cannot start the unit: ") + std::strerror(errno));
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child's standard error becomes the pipe's write end; dup2 leaves the close-on-exec flag
  // off the copy, so only this end survives the exec.
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  std::vector<std::string> args{program, "--realtime", "--no-view", "--service-port", "pty"};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const int spawned = posix_spawnp(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // Closing the parent's write end lets read report end of file once the child exits, ending the
  // wait early.
  close(pipeFds[1]);
  output_ = pipeFds[0];
  if (spawned != 0) {
    pid_ = -1;
    throw Error("cannot start the unit " + program + ": " + std::strerror(spawned));
  }
  std::string text;
  const auto deadline = Clock::now() + within;
  while (Clock::now() < deadline) {
    const size_t at = text.find(kPortMarker);
    const size_t end = at == std::string::npos ? at : text.find('\n', at);
    if (end != std::string::npos) {
      // For output holding "8E1) on /dev/pts/3" and a newline, the port is "/dev/pts/3", the text
      // between the marker and the newline.
      port_ = text.substr(at + sizeof kPortMarker - 1, end - at - (sizeof kPortMarker - 1));
      return;
    }
    pollfd p{.fd = output_, .events = POLLIN, .revents = 0};
    if (poll(&p, 1, 50) <= 0) continue;
    std::array<char, 256> buffer;
    const ssize_t n = read(output_, buffer.data(), buffer.size());
    if (n <= 0) break;
    text.append(buffer.data(), static_cast<size_t>(n));
  }
  end();
  throw Error("the unit " + program + " named no service port" + (text.empty() ? "" : ": " + text));
}

StartedUnit::~StartedUnit() { end(); }

void StartedUnit::end() {
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    // Blocks until the child has exited; clearing pid_ makes a second call do nothing.
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
  if (output_ >= 0) {
    close(output_);
    output_ = -1;
  }
}

}  // namespace station
