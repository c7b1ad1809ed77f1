/*
 * Runs each scenario file of this shard in a forked child of its own and gathers the results into
 * console lines, a JUnit report and merged state coverage. Files are loaded first. Those that fail
 * to load, are skipped or are refused get their report at once, and the rest go to
 * CLI_RunForkedJobs. Each child runs its scenario with a JobOutput listening for traces and
 * message boxes, then serialises the execution with encode. The parent decodes it in takeResult,
 * merges the coverage and prints the outcome.
 */
#include "cli/suite_run.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <map>
#include <string_view>
#include <thread>

#include "cli/counted_noun.h"
#include "cli/coverage_output.h"
#include "cli/forked_jobs.h"
#include "cli/scenario_execution.h"
#include "cli/scenario_files.h"
#include "sim/duration.h"
#include "sim/junit_report.h"
#include "sim/state_coverage.h"

namespace {

using Status = ScenarioReport::Status;

// What a job hears of its unit besides the scenario's own matches.
class JobOutput : public VirtualTimeHost::Listener {
 public:
  // Fed each trace line through onTrace; the child calls finish() on it before encode reads
  // counts().
  StateCoverage coverage;
  std::string messageBoxes;
  void onTrace(uint64_t, const char* text) override { coverage.onTrace(text); }
  void onMessageBox(const char* text, const char* title) override {
    // One line per message box; the parent prints these to stderr and also appends them to the
    // step log.
    messageBoxes += std::string("message box \"") + title + "\": " + text + "\n";
  }
};

// A job's result travels to the parent as length-prefixed fields.
class Fields {
 public:
  // Each field is its decimal length, a colon, then the bytes, so values may hold colons or
  // newlines: "abc" becomes "3:abc" and the number 42 becomes "2:42".
  void put(std::string_view value) {
    text_ += std::to_string(value.size()) + ':';
    text_ += value;
  }
  void put(uint64_t value) { put(std::to_string(value)); }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

class FieldReader {
 public:
  explicit FieldReader(std::string_view text) : rest_(text) {}
  bool take(std::string* value) {
    const size_t colon = rest_.find(':');
    size_t length = 0;
    // Fails when there is no colon, the text before it does not parse as a number up to the colon,
    // or the length runs past the end. On failure nothing is consumed. For example, from "3:abcX"
    // take yields "abc" and leaves "X".
    if (colon == std::string_view::npos ||
        std::from_chars(rest_.data(), rest_.data() + colon, length).ptr != rest_.data() + colon ||
        length > rest_.size() - colon - 1)
      return false;
    *value = std::string(rest_.substr(colon + 1, length));
    rest_.remove_prefix(colon + 1 + length);
    return true;
  }
  bool take(uint64_t* value) {
    std::string text;
    // A number travels as a string field and is then parsed as decimal; a field that does not
    // start with a number fails.
    return take(&text) && std::from_chars(text.data(), text.data() + text.size(), *value).ec == std::errc();
  }

 private:
  std::string_view rest_;
};

struct JobResult {
  ScenarioExecution execution;
  std::string messageBoxes;
  std::map<std::string, uint64_t> coverage;
};

// The field order is the contract with decode: passed flag, failure text, virtual ms, wall time in
// whole microseconds, message boxes, then the step count followed by four fields per step, then
// the coverage count followed by a name and entries for each. Wall time is truncated: 1.2345678 s
// travels as 1234567.
std::string encode(const ScenarioExecution& run, const JobOutput& output) {
  Fields f;
  f.put(run.passed ? 1 : 0);
  f.put(run.failure);
  f.put(run.virtualMs);
  f.put(static_cast<uint64_t>(run.wallSeconds * 1e6));
  f.put(output.messageBoxes);
  f.put(run.outcomes.size());
  for (const StepOutcome& o : run.outcomes) {
    f.put(static_cast<uint64_t>(o.state));
    f.put(o.startMs);
    f.put(o.endMs);
    f.put(o.message);
  }
  f.put(output.coverage.counts().size());
  for (const auto& [name, entries] : output.coverage.counts()) {
    f.put(name);
    f.put(entries);
  }
  return f.text();
}

// Reads in encode's order. Any missing or malformed field, or a step state above 2, makes the
// whole result unreadable, which takeResult reports as an error. Outcomes are appended, so
// `result` is expected to start empty.
bool decode(const std::string& text, JobResult* result) {
  FieldReader r(text);
  uint64_t passed = 0, wallMicroseconds = 0, steps = 0, states = 0;
  ScenarioExecution& run = result->execution;
  if (!r.take(&passed) || !r.take(&run.failure) || !r.take(&run.virtualMs) || !r.take(&wallMicroseconds) ||
      !r.take(&result->messageBoxes) || !r.take(&steps))
    return false;
  run.passed = passed != 0;
  run.wallSeconds = static_cast<double>(wallMicroseconds) / 1e6;
  // The step count comes from the text; a count larger than the fields sent runs out of fields and
  // fails.
  for (uint64_t i = 0; i < steps; ++i) {
    StepOutcome o;
    uint64_t state = 0;
    if (!r.take(&state) || state > 2 || !r.take(&o.startMs) || !r.take(&o.endMs) || !r.take(&o.message))
      return false;
    o.state = static_cast<StepOutcome::State>(state);
    run.outcomes.push_back(o);
  }
  if (!r.take(&states)) return false;
  for (uint64_t i = 0; i < states; ++i) {
    std::string name;
    uint64_t entries = 0;
    if (!r.take(&name) || !r.take(&entries)) return false;
    result->coverage[name] = entries;
  }
  return true;
}

// One per file, in shard order; the report is filled either at load time or from the job's result.
struct SuiteEntry {
  ScenarioFile file;
  Scenario scenario;
  ScenarioReport report;
  bool runs = false;  // read, and not skipped
};

// Every file gets an entry, and its report name is the classname until the scenario loads. A load
// failure or a refusal gives Error, a non-empty skipReason gives Skipped, and only the remaining
// entries are marked to run. Refusal is checked against the same settings the run itself will use.
std::vector<SuiteEntry> loadAll(const std::vector<ScenarioFile>& files, const CliOptions& options) {
  std::vector<SuiteEntry> entries(files.size());
  for (size_t i = 0; i < files.size(); ++i) {
    SuiteEntry& e = entries[i];
    e.file = files[i];
    e.report.classname = files[i].classname;
    e.report.name = files[i].classname;
    std::string error;
    if (!SIM_LoadScenario(files[i].path, &e.scenario, &error)) {
      e.report.status = Status::Error;
      e.report.message = error;
      continue;
    }
    e.report.name = e.scenario.name;
    if (!e.scenario.skipReason.empty()) {
      e.report.status = Status::Skipped;
      e.report.message = e.scenario.skipReason;
      continue;
    }
    error = CLI_RefusedScenario(e.scenario, CLI_ScenarioSettings(options, e.scenario.options));
    if (!error.empty()) {
      e.report.status = Status::Error;
      e.report.message = error;
      continue;
    }
    e.runs = true;
  }
  return entries;
}

void printOutcome(const SuiteEntry& e) {
  const ScenarioReport& r = e.report;
  switch (r.status) {
    case Status::Passed:
      std::printf("PASSED %s (%s): %s of virtual time in %.3f s\n", r.name.c_str(), e.file.path.c_str(),
                  SIM_FormatTimeMs(r.virtualMs).c_str(), r.wallSeconds);
      break;
    case Status::Failed:
      std::printf("FAILED %s\n  %s\n", r.name.c_str(), r.message.c_str());
      break;
    case Status::Error:
      std::printf("ERROR %s\n", r.message.c_str());
      break;
    case Status::Skipped:
      std::printf("SKIPPED %s (%s): %s\n", r.name.c_str(), e.file.path.c_str(), r.message.c_str());
      break;
  }
  std::fflush(stdout);
}

// A child that did not complete, or whose output does not decode, becomes an Error naming the file
// and either the fork's problem or the unreadable result. Message boxes go to stderr and also end
// the step log.
void takeResult(const ForkedResult& forked, SuiteEntry* e, StateCoverage* coverage) {
  ScenarioReport& r = e->report;
  JobResult job;
  if (!forked.completed || !decode(forked.output, &job)) {
    r.status = Status::Error;
    r.message = e->file.path + ": the run " + (forked.completed ? "sent no readable result" : forked.problem);
    return;
  }
  if (!job.messageBoxes.empty())
    std::fprintf(stderr, "%s: %s", e->file.path.c_str(), job.messageBoxes.c_str());
  r.status = job.execution.passed ? Status::Passed : Status::Failed;
  r.message = job.execution.failure;
  r.wallSeconds = job.execution.wallSeconds;
  r.virtualMs = job.execution.virtualMs;
  r.steps = SIM_StepLog(e->scenario, job.execution.outcomes) + job.messageBoxes;
  coverage->addRun(job.coverage);
}

std::string summary(const std::vector<SuiteEntry>& entries) {
  size_t passed = 0, failed = 0, skipped = 0;
  for (const SuiteEntry& e : entries) {
    passed += e.report.status == Status::Passed ? 1 : 0;
    skipped += e.report.status == Status::Skipped ? 1 : 0;
    // Error counts as failed here, in line with the exit code.
    failed += e.report.status == Status::Failed || e.report.status == Status::Error ? 1 : 0;
  }
  std::string line = std::to_string(passed) + " passed, " + std::to_string(failed) + " failed";
  if (skipped > 0) line += ", " + std::to_string(skipped) + " skipped";
  return line;
}

}  // namespace

int CLI_RunSuite(const CliOptions& options) {
  const auto wallStart = std::chrono::steady_clock::now();
  const std::vector<ScenarioFile> files = CLI_CollectScenarioFiles(options.scenarioPaths);
  // The shard is cut from the full list, and emptiness is checked on the full list, so an empty
  // shard is not an error.
  std::vector<SuiteEntry> entries =
      loadAll(CLI_ShardOf(files, options.shardIndex, options.shardCount), options);
  // A shard may be left with nothing when there are more runners than
  // files: it reports no test cases and passes.
  if (files.empty()) {
    std::fprintf(stderr, "kalvero-cli: no scenario files (*.yaml) found\n");
    return 2;
  }
  // Checked before any scenario runs, so a bad report path gives exit 2 at once rather than after
  // the whole suite.
  if (std::string error; !options.junitFile.empty() && !SIM_JUnitPathWritable(options.junitFile, &error)) {
    std::fprintf(stderr, "kalvero-cli: cannot write the JUnit report: %s\n", error.c_str());
    return 2;
  }
  std::vector<size_t> toRun;
  // toRun maps a job index to an entry index. Entries that will not run print their outcome now.
  for (size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].runs)
      toRun.push_back(i);
    else
      printOutcome(entries[i]);
  }
  // A jobs value of 0 means one per hardware thread, and at least one, since hardware_concurrency
  // may report 0.
  const unsigned jobs = options.jobs != 0 ? options.jobs : std::max(1u, std::thread::hardware_concurrency());
  StateCoverage coverage(0);
  // The first callback runs in the child and returns the encoded text. The second runs in the
  // parent with the same job index, so both look up the entry through toRun.
  CLI_RunForkedJobs(
      toRun.size(), jobs,
      [&](size_t job) {
        const SuiteEntry& e = entries[toRun[job]];
        JobOutput output;
        const ScenarioExecution run =
            CLI_ExecuteScenario(e.scenario, CLI_ScenarioSettings(options, e.scenario.options), &output);
        output.coverage.finish();
        return encode(run, output);
      },
      [&](size_t job, const ForkedResult& forked) {
        takeResult(forked, &entries[toRun[job]], &coverage);
        printOutcome(entries[toRun[job]]);
      });
  const double wallSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();

  bool allPassed = true;
  std::vector<ScenarioReport> reports;
  for (const SuiteEntry& e : entries) {
    reports.push_back(e.report);
    // Skipped counts as passing; Failed and Error do not.
    allPassed = allPassed && (e.report.status == Status::Passed || e.report.status == Status::Skipped);
  }
  std::string error;
  int result = allPassed ? 0 : 1;
  if (!options.junitFile.empty() &&
      !SIM_WriteJUnit(options.junitFile, "kalvero-cli", reports, wallSeconds, &error)) {
    std::fprintf(stderr, "kalvero-cli: cannot write the JUnit report: %s\n", error.c_str());
    result = 2;
  }
  // A failed coverage write also gives 2, taking precedence over 1.
  if (!CLI_WriteCoverage(options, &coverage)) result = 2;
  // Sharded runs name their place, e.g. shard 2 of 4 over 10 files gives " (shard 2/4 of " plus
  // CLI_Counted's wording of 10 scenarios plus ")".
  const std::string shard = options.shardCount == 1 ? std::string()
                                                    : " (shard " + std::to_string(options.shardIndex) + "/" +
                                                          std::to_string(options.shardCount) + " of " +
                                                          CLI_Counted(files.size(), "scenario") + ")";
  std::printf("Ran %s in %.2f s with %s%s.\n%s\n", CLI_Counted(entries.size(), "scenario").c_str(),
              wallSeconds, CLI_Counted(jobs, "job").c_str(), shard.c_str(), summary(entries).c_str());
  return result;
}
