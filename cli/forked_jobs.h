// Jobs in child processes, a few at a time. The unit's firmware keeps its
// state in statics, so a fresh process per job is what gives every job a
// unit from power-on, and keeps a crash in one job from taking the others.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

struct ForkedResult {
  bool completed = false;  // the child returned its output and exited normally
  std::string output;      // what the job returned
  std::string problem;     // why there is no output ("ended by signal 11 (Segmentation fault)")
};

// Runs work(i) for i in 0..count-1 in child processes, at most `parallel` at
// once, and calls done(i, result) in the parent as each one ends. The
// parent must not have started the unit itself.
void CLI_RunForkedJobs(size_t count, unsigned parallel, const std::function<std::string(size_t)>& work,
                       const std::function<void(size_t, const ForkedResult&)>& done);

// Writes all of `data` to `fd` (a child's pipe to its parent), going on after
// an interrupted write; stops quietly when the other end is gone.
void CLI_WriteAll(int fd, const std::string& data);
