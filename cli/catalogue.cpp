#include "cli/catalogue.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <span>
#include <sstream>
#include <thread>
#include <vector>

#include "cli/catalogue_check.h"
#include "cli/catalogue_screens.h"
#include "cli/cli_options.h"
#include "cli/forked_jobs.h"
#include "kernel/active_object.h"
#include "kernel/app.h"
#include "sim/controller/sim_controller.h"
#include "sim/duration.h"
#include "sim/panel_image.h"
#include "sim/start_language.h"
#include "sim/unit.h"
#include "sim/virtual_time_host.h"
#include "tools/langpack/languages.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRedrawSamples = 3;

// Follows the menu states by their traces and keeps the first host error.
class CatalogueListener : public VirtualTimeHost::Listener {
 public:
  void onTrace(uint64_t, const char* text) override { state.onTrace(text); }
  void onError(uint64_t, const char* message) override {
    if (error.empty()) error = message;
  }
  ShownMenuState state;
  std::string error;
};

std::string fileName(const CatalogueScreen& screen, const langpack::Language& language) {
  return screen.name + "_" + langpack::fileCode(language) + ".png";
}

void scheduleSteps(VirtualTimeHost& host, const CatalogueScreen& screen, simctl::SimController& controller,
                   CatalogueListener& listener) {
  for (const CatalogueStep& step : screen.steps) {
    if (!step.controller.empty()) {
      host.schedule(step.atMs, [&controller, &listener, &step] {
        std::string error;
        for (const auto& [name, value] : step.controller)
          if (!controller.condition(name, value, &error) && listener.error.empty()) listener.error = error;
      });
      continue;
    }
    if (step.requestSaver) {
      host.schedule(step.atMs, [] {
        SYS_SetScreenSaverRequest(1);
        AO_Post(AO_BED, SIG_DATA_STATUS, 0);
      });
      continue;
    }
    if (step.serialByte >= 0) {
      const auto byte = static_cast<uint8_t>(step.serialByte);
      host.schedule(step.atMs, [&host, byte] { host.receiveSerial(0, &byte, 1); });
      continue;
    }
    const uint8_t hardkey = static_cast<uint8_t>(step.hardkey);
    host.schedule(step.atMs, [&host, hardkey] { host.setHardkey(hardkey, true); });
    host.schedule(step.atMs + (step.holdMs != 0 ? step.holdMs : 100),
                  [&host, hardkey] { host.setHardkey(hardkey, false); });
  }
}

// The median of a few full redraws of the screen shown (the periodic
// refresh); the median keeps a busy machine's outliers out.
double redrawMs() {
  std::vector<double> samples;
  for (int i = 0; i < kRedrawSamples; ++i) {
    const auto start = Clock::now();
    HSM_Send(AO_GetHsm(AO_BED), SIG_MENU_TICK, 0);
    samples.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  std::sort(samples.begin(), samples.end());
  return samples[samples.size() / 2];
}

// The first moment a screen's path differs from a bare start: its first
// step, or its picture when it has none.
uint64_t divergesAtMs(const CatalogueScreen& screen) {
  uint64_t at = screen.snapshotMs;
  for (const CatalogueStep& step : screen.steps) at = std::min(at, step.atMs);
  return at;
}

// Screens that run on the same controller conditions share their start: the
// unit runs once up to where the first of them takes its own path, and each
// screen goes on from there in a copy of the process (a snapshot of the unit).
struct PathGroup {
  const std::vector<std::pair<std::string, std::string>>* controller;
  std::vector<const CatalogueScreen*> screens;
  uint64_t forkAtMs = std::numeric_limits<uint64_t>::max();
};

std::vector<PathGroup> pathGroups(const std::vector<CatalogueScreen>& screens) {
  std::vector<PathGroup> groups;
  for (const CatalogueScreen& screen : screens) {
    auto group = std::find_if(groups.begin(), groups.end(),
                              [&](const PathGroup& g) { return *g.controller == screen.controller; });
    if (group == groups.end()) group = groups.insert(groups.end(), PathGroup{&screen.controller, {}});
    group->screens.push_back(&screen);
    group->forkAtMs = std::min(group->forkAtMs, divergesAtMs(screen));
  }
  return groups;
}

// What a screen's process tells the language's process: a line
// "ok <redraw ms>" or "error <text>".
std::string shotReport(const std::string& error, double redraw) {
  if (!error.empty()) return "error " + error;
  std::ostringstream out;
  out << "ok " << redraw;
  return out.str();
}

struct LanguageRun {
  const langpack::Language* language;
  std::string directory;
  std::span<const CatalogueExpectation> expectations;
  std::ostringstream report;  // one line per screen: "<name>\t<shot report>"
};

// In the screen's own process, from the shared start on: its steps, then at
// its picture the check, the PNG and the redraw time, reported on `fd`.
void continueWithScreen(VirtualTimeHost& host, simctl::SimController& controller, CatalogueListener& listener,
                        const CatalogueScreen& screen, const LanguageRun& run, int fd) {
  scheduleSteps(host, screen, controller, listener);
  const std::string path = (std::filesystem::path(run.directory) / fileName(screen, *run.language)).string();
  host.schedule(screen.snapshotMs, [&host, &listener, &screen, &run, path, fd] {
    const CatalogueExpectation* expected = CLI_FindExpectation(run.expectations, screen.name);
    std::string error;
    double redraw = 0;
    if (expected == nullptr) {
      error = "names no state; shown state " + listener.state.innermost() + " with title \"" +
              CLI_ShownTitle(*host.panel()) + "\"";
    } else {
      error = CLI_CheckShownScreen(*expected, listener.state, *host.panel());
    }
    if (error.empty()) error = panel_image::savePanelPng(*host.panel(), path);
    if (error.empty()) redraw = redrawMs();
    if (error.empty()) error = listener.error;
    const std::string report = shotReport(error, redraw);
    ssize_t written = 0;
    while (written < static_cast<ssize_t>(report.size())) {
      const ssize_t n = ::write(fd, report.data() + written, report.size() - written);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      written += n;
    }
    ::_exit(0);  // the copy ends here; its statics belong to the language's process
  });
}

// Forks the screen's process at the shared start and waits for its report.
std::string shootFrom(VirtualTimeHost& host, simctl::SimController& controller, CatalogueListener& listener,
                      const CatalogueScreen& screen, const LanguageRun& run) {
  int fds[2];
  if (::pipe(fds) != 0) return std::string("error cannot create a pipe: ") + std::strerror(errno);
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid < 0) {
    ::close(fds[0]);
    ::close(fds[1]);
    return std::string("error cannot start a process: ") + std::strerror(errno);
  }
  if (pid == 0) {
    ::close(fds[0]);
    continueWithScreen(host, controller, listener, screen, run, fds[1]);
    return {};  // the unit runs on in this process up to the screen's picture
  }
  ::close(fds[1]);
  std::string report;
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    report.append(buffer, static_cast<size_t>(n));
  }
  ::close(fds[0]);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (report.empty()) {
    if (WIFSIGNALED(status)) return "error ended by signal " + std::to_string(WTERMSIG(status));
    return "error the unit stopped before the picture";
  }
  return report;
}

void shootGroup(const PathGroup& group, LanguageRun& run, int64_t startLocalSeconds) {
  VirtualTimeHost host(startLocalSeconds);
  CatalogueListener listener;
  host.setListener(&listener);
  simctl::SimController controller;
  std::string error;
  if (!group.controller->empty()) {
    // The controller's menu language is the one the unit shows.
    bool ok = controller.condition("language", std::to_string(run.language->index), &error);
    for (const auto& [name, value] : *group.controller)
      if (ok) ok = controller.condition(name, value, &error);
    if (!ok) {
      for (const CatalogueScreen* screen : group.screens)
        run.report << screen->name << "\terror " << error << "\n";
      return;
    }
    controller.attachTo(host);
  }
  bool inCopy = false;
  host.schedule(group.forkAtMs, [&] {
    for (const CatalogueScreen* screen : group.screens) {
      const std::string report = shootFrom(host, controller, listener, *screen, run);
      if (report.empty()) {  // the screen's own process: it goes on alone
        inCopy = true;
        return;
      }
      run.report << screen->name << "\t" << report << "\n";
    }
    host.requestStop();
  });
  SIM_RunUnit(host);
  if (inCopy) ::_exit(0);  // the unit stopped before the screen's picture: the report stays empty
}

// Every screen of one language, in this process; the report as text.
std::string shootLanguage(const langpack::Language& language, const std::string& directory,
                          const std::vector<CatalogueScreen>& screens,
                          std::span<const CatalogueExpectation> expectations, int64_t startLocalSeconds) {
  SIM_SetStartLanguage(language.index);
  LanguageRun run{&language, directory, expectations, {}};
  for (const PathGroup& group : pathGroups(screens)) shootGroup(group, run, startLocalSeconds);
  return run.report.str();
}

void writeIndex(const std::string& directory, const std::vector<CatalogueScreen>& screens,
                const std::vector<const langpack::Language*>& languages) {
  std::ofstream out(std::filesystem::path(directory) / "index.html");
  out << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Kalvero 200 KM3D screens</title>\n"
         "<style>body{font-family:sans-serif;background:#222;color:#ddd}td{padding:4px;vertical-align:top;"
         "text-align:center;font-size:12px}img{image-rendering:pixelated;width:240px}</style></head><body>\n"
         "<h1>Kalvero 200 KM3D: screens by language</h1>\n<table>\n<tr><th>Screen</th>";
  for (const auto* language : languages) out << "<th>" << language->code << " " << language->name << "</th>";
  out << "</tr>\n";
  for (const CatalogueScreen& screen : screens) {
    out << "<tr><td>" << screen.description << "</td>";
    for (const auto* language : languages)
      out << "<td><img src=\"" << fileName(screen, *language) << "\" alt=\"" << screen.name << " "
          << language->code << "\"></td>";
    out << "</tr>\n";
  }
  out << "</table>\n</body></html>\n";
}

struct Totals {
  int failures = 0;
  double worstRedraw = 0;
  std::string worstScreen;
};

void takeReport(const langpack::Language& language, const std::string& directory, const std::string& report,
                Totals* totals) {
  std::istringstream lines(report);
  for (std::string line; std::getline(lines, line);) {
    const size_t tab = line.find('\t');
    const std::string name = line.substr(0, tab);
    const std::string result = tab == std::string::npos ? std::string() : line.substr(tab + 1);
    if (result.rfind("ok ", 0) == 0) {
      const double redraw = std::stod(result.substr(3));
      if (redraw > totals->worstRedraw) {
        totals->worstRedraw = redraw;
        totals->worstScreen = name + " (" + language.code + ")";
      }
      continue;
    }
    const std::string path =
        (std::filesystem::path(directory) / (name + "_" + langpack::fileCode(language) + ".png")).string();
    std::fprintf(stderr, "kalvero-cli: %s: %s\n", path.c_str(), result.substr(result.find(' ') + 1).c_str());
    ++totals->failures;
  }
}

}  // namespace

int CLI_WriteCatalogue(const std::string& directory, std::optional<int> language) {
  return CLI_WriteCatalogue(directory, language, CLI_CatalogueScreens(), CLI_CatalogueExpectations());
}

int CLI_WriteCatalogue(const std::string& directory, std::optional<int> language,
                       const std::vector<CatalogueScreen>& screens,
                       std::span<const CatalogueExpectation> expectations) {
  if (screens.empty()) return 0;
  std::error_code ec;
  std::filesystem::create_directories(directory, ec);
  if (ec) {
    std::fprintf(stderr, "kalvero-cli: cannot create %s: %s\n", directory.c_str(), ec.message().c_str());
    return 2;
  }
  std::vector<const langpack::Language*> languages;
  for (const auto& l : langpack::kLanguages)
    if (!language || *language == l.index) languages.push_back(&l);

  const int64_t start = *SIM_ParseLocalClock("2026-12-10T08:00");
  const auto wallStart = Clock::now();
  Totals totals;
  // One process per language, as many at once as the machine has cores.
  const unsigned parallel = std::max(1u, std::thread::hardware_concurrency());
  CLI_RunForkedJobs(
      languages.size(), parallel,
      [&](size_t i) { return shootLanguage(*languages[i], directory, screens, expectations, start); },
      [&](size_t i, const ForkedResult& result) {
        if (!result.completed) {
          std::fprintf(stderr, "kalvero-cli: the catalogue in %s %s\n", languages[i]->name,
                       result.problem.c_str());
          ++totals.failures;
        }
        takeReport(*languages[i], directory, result.output, &totals);
      });
  // The index shows every language the directory holds, so that runs for
  // single languages add up.
  std::vector<const langpack::Language*> shown;
  for (const auto& l : langpack::kLanguages)
    if (std::filesystem::exists(std::filesystem::path(directory) / fileName(screens.front(), l)))
      shown.push_back(&l);
  writeIndex(directory, screens, shown);
  const double seconds = std::chrono::duration<double>(Clock::now() - wallStart).count();
  std::printf(
      "Catalogue: %zu screens in %zu languages in %.3f s; slowest full redraw (median of %d) %.3f ms (%s).\n",
      screens.size(), languages.size(), seconds, kRedrawSamples, totals.worstRedraw,
      totals.worstScreen.c_str());
  return totals.failures == 0 ? 0 : 1;
}
