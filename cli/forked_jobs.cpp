/*
 * Runs numbered jobs in forked child processes, each child sending its result string back through
 * a pipe. CLI_RunForkedJobs keeps up to `parallel` children going, polls their pipes and gathers
 * output until end of file. finish() then reaps the child and turns its exit status into the
 * ForkedResult handed to done(). The running list is shared by start(), the poll loop and
 * finish(). A job whose process could not be started is reported at once, with only a problem.
 */
#include "cli/forked_jobs.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

struct RunningJob {
  size_t index;
  pid_t pid;
  int fd;
  std::string output;
};

[[noreturn]] void runChild(int fd, size_t index, const std::function<std::string(size_t)>& work) {
  CLI_WriteAll(fd, work(index));
  ::close(fd);
  // _exit does not flush stdio buffers, so anything the job printed would otherwise be lost.
  std::fflush(nullptr);
  ::_exit(0);  // no static destructors: they belong to the parent's copy
}

bool start(size_t index, const std::function<std::string(size_t)>& work, std::vector<RunningJob>* running,
           ForkedResult* failure) {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) {
    failure->problem = std::string("cannot create a pipe: ") + std::strerror(errno);
    return false;
  }
  std::fflush(nullptr);  // or the child would write the parent's buffered output again
  const pid_t pid = ::fork();
  if (pid < 0) {
    failure->problem = std::string("cannot start a process: ") + std::strerror(errno);
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
    return false;
  }
  if (pid == 0) {
    ::close(pipeFds[0]);
    // The child closes its own read end and the read ends it inherited from the jobs already
    // running.
    for (const RunningJob& other : *running) ::close(other.fd);
    runChild(pipeFds[1], index, work);
  }
  ::close(pipeFds[1]);
  running->push_back({index, pid, pipeFds[0], {}});
  return true;
}

ForkedResult finish(RunningJob& job) {
  ::close(job.fd);
  int status = 0;
  while (::waitpid(job.pid, &status, 0) < 0 && errno == EINTR) {
  }
  ForkedResult result;
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
    result.completed = true;
    result.output = std::move(job.output);
  } else if (WIFSIGNALED(status)) {
    result.problem =
        "ended by signal " + std::to_string(WTERMSIG(status)) + " (" + ::strsignal(WTERMSIG(status)) + ")";
  } else {
    result.problem = "ended with exit code " + std::to_string(WEXITSTATUS(status));
  }
  return result;
}

}  // namespace

void CLI_RunForkedJobs(size_t count, unsigned parallel, const std::function<std::string(size_t)>& work,
                       const std::function<void(size_t, const ForkedResult&)>& done) {
  std::vector<RunningJob> running;
  size_t next = 0;
  while (next < count || !running.empty()) {
    // A `parallel` of 0 counts as 1.
    while (next < count && running.size() < (parallel == 0 ? 1 : parallel)) {
      ForkedResult failure;
      // A failed start still advances next, so that job is reported once and never retried.
      if (!start(next, work, &running, &failure)) done(next, failure);
      ++next;
    }
    // With nothing running here, every job has already been started or has failed to start, so
    // this continue ends the outer loop.
    if (running.empty()) continue;
    std::vector<pollfd> fds;
    for (const RunningJob& job : running) fds.push_back({job.fd, POLLIN, 0});
    // A timeout of -1 waits until some pipe has data or is closed.
    if (::poll(fds.data(), fds.size(), -1) < 0) {
      if (errno == EINTR) continue;
      std::perror("kalvero-cli: poll");
      for (RunningJob& job : running) done(job.index, finish(job));  // the children end on the closed pipe
      return;
    }
    // The loop walks backwards so that erasing running[i] only shifts entries already visited,
    // which keeps fds[i] matched to running[i].
    for (size_t i = running.size(); i-- > 0;) {
      if (fds[i].revents == 0) continue;
      char buffer[65536];
      const ssize_t n = ::read(running[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        running[i].output.append(buffer, static_cast<size_t>(n));
        continue;
      }
      // For example, 100000 bytes arrive as reads of 65536 and 34464 bytes. The following read of
      // 0 falls through to finish() and removes the job.
      if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
      const ForkedResult result = finish(running[i]);
      const size_t index = running[i].index;
      running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
      done(index, result);
    }
  }
}

void CLI_WriteAll(int fd, const std::string& data) {
  size_t written = 0;
  while (written < data.size()) {
    const ssize_t n = ::write(fd, data.data() + written, data.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    written += static_cast<size_t>(n);
  }
}
