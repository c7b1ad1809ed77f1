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
#include "cli/current_menu_state.h"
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
  CurrentMenuState state;
  std::string error;
};

std::string fileName(const std::string& screenName, const langpack::Language& language) {
  return screenName + "_" + langpack::fileCode(language) + ".png";
}

bool sameStep(const CatalogueStep& a, const CatalogueStep& b) {
  return a.atMs == b.atMs && a.hardkey == b.hardkey && a.holdMs == b.holdMs &&
         a.requestSaver == b.requestSaver && a.serialByte == b.serialByte && a.controller == b.controller;
}

// The fastest of a few full redraws of the screen shown (the periodic
// refresh): what the redraw costs, with a busy machine's interruptions left
// out (the catalogue runs many processes at once).
double redrawMs() {
  double fastest = std::numeric_limits<double>::max();
  for (int i = 0; i < kRedrawSamples; ++i) {
    const auto start = Clock::now();
    HSM_Send(AO_GetHsm(AO_BED), SIG_MENU_TICK, 0);
    fastest = std::min(fastest, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  return fastest;
}

// What every process of a language's catalogue works with: the unit's host,
// the controller and the traces followed, where its reports go and the
// reports of the copies it forked, passed on with its own.
struct Walk {
  VirtualTimeHost& host;
  simctl::SimController& controller;
  CatalogueListener& listener;
  const langpack::Language& language;
  const std::string& directory;
  std::span<const CatalogueExpectation> expectations;
  int reportFd = -1;    // -1: the language's own process, which never takes a picture
  std::string reports;  // lines "<name>\t<ok redraw ms | error text>"
};

void scheduleStep(Walk& w, const CatalogueStep& step) {
  VirtualTimeHost& host = w.host;
  if (!step.controller.empty()) {
    host.schedule(step.atMs, [&w, &step] {
      std::string error;
      for (const auto& [name, value] : step.controller)
        if (!w.controller.condition(name, value, &error) && w.listener.error.empty())
          w.listener.error = error;
    });
  } else if (step.requestSaver) {
    host.schedule(step.atMs, [] {
      SYS_SetScreenSaverRequest(1);
      AO_Post(AO_BED, SIG_DATA_STATUS, 0);
    });
  } else if (step.serialByte >= 0) {
    const auto byte = static_cast<uint8_t>(step.serialByte);
    host.schedule(step.atMs, [&host, byte] { host.receiveSerial(0, &byte, 1); });
  } else {
    const uint8_t hardkey = static_cast<uint8_t>(step.hardkey);
    host.schedule(step.atMs, [&host, hardkey] { host.setHardkey(hardkey, true); });
    host.schedule(step.atMs + (step.holdMs != 0 ? step.holdMs : 100),
                  [&host, hardkey] { host.setHardkey(hardkey, false); });
  }
}

// A copy of the process ends: its reports go to the process that forked it.
[[noreturn]] void endCopy(Walk& w) {
  CLI_WriteAll(w.reportFd, w.reports);
  ::_exit(0);  // the copy's statics belong to the process that forked it
}

// At the screen's picture: the check, the PNG and the redraw time.
[[noreturn]] void takePicture(Walk& w, const CatalogueScreen& screen) {
  const std::string path = (std::filesystem::path(w.directory) / fileName(screen.name, w.language)).string();
  const CatalogueExpectation* expected = CLI_FindExpectation(w.expectations, screen.name);
  const PanelMemory& panel = *w.host.panel();
  std::string error = expected == nullptr ? "names no state; shown state " + w.listener.state.current() +
                                                " with title \"" + CLI_ShownTitle(panel) + "\""
                                          : CLI_CheckShownScreen(*expected, w.listener.state, panel);
  if (error.empty()) error = panel_image::savePanelPng(panel, path);
  double redraw = 0;
  if (error.empty()) redraw = redrawMs();
  if (error.empty()) error = w.listener.error;
  std::ostringstream line;
  line << screen.name << "\t";
  if (error.empty()) {
    line << "ok " << redraw << "\n";
  } else {
    line << "error " << error << "\n";
  }
  w.reports += line.str();
  endCopy(w);
}

void split(Walk& w, const std::vector<const CatalogueScreen*>& screens, size_t shared);

// `screens` have their first `shared` steps in common and scheduled. The
// steps they still share are scheduled too; where their paths part, the
// process forks (split). A screen alone goes on to its picture.
void branch(Walk& w, const std::vector<const CatalogueScreen*>& screens, size_t shared) {
  const CatalogueScreen& first = *screens.front();
  auto sharedAt = [&](size_t i) {
    return std::all_of(screens.begin(), screens.end(), [&](const CatalogueScreen* s) {
      return i < s->steps.size() && sameStep(s->steps[i], first.steps[i]);
    });
  };
  size_t common = shared;
  while (screens.size() == 1 ? common < first.steps.size() : sharedAt(common)) ++common;
  for (size_t i = shared; i < common; ++i) scheduleStep(w, first.steps[i]);
  if (screens.size() == 1) {
    w.host.schedule(first.snapshotMs, [&w, &first] { takePicture(w, first); });
    return;
  }
  uint64_t parting = std::numeric_limits<uint64_t>::max();
  for (const CatalogueScreen* s : screens)
    parting = std::min(parting, common < s->steps.size() ? s->steps[common].atMs : s->snapshotMs);
  w.host.schedule(parting, [&w, screens, common] { split(w, screens, common); });
}

// The screens grouped by their next step; each screen without one alone.
std::vector<std::vector<const CatalogueScreen*>> partsBy(const std::vector<const CatalogueScreen*>& screens,
                                                         size_t step) {
  std::vector<std::vector<const CatalogueScreen*>> parts;
  for (const CatalogueScreen* s : screens) {
    auto part = std::find_if(parts.begin(), parts.end(), [&](const std::vector<const CatalogueScreen*>& p) {
      const CatalogueScreen& other = *p.front();
      return step < s->steps.size() && step < other.steps.size() &&
             sameStep(s->steps[step], other.steps[step]);
    });
    if (part == parts.end()) {
      parts.push_back({s});
    } else {
      part->push_back(s);
    }
  }
  return parts;
}

// Runs `part` on in a copy of this process and adds what it reports; false
// in the copy, which goes on along the part's paths.
bool forkPart(Walk& w, const std::vector<const CatalogueScreen*>& part, size_t shared) {
  int fds[2];
  pid_t pid = -1;
  std::string problem = "the unit stopped before the picture";
  if (::pipe(fds) != 0) {
    problem = std::string("cannot create a pipe: ") + std::strerror(errno);
  } else {
    std::fflush(nullptr);
    pid = ::fork();
    if (pid < 0) {
      problem = std::string("cannot start a process: ") + std::strerror(errno);
      ::close(fds[0]);
      ::close(fds[1]);
    }
  }
  if (pid == 0) {
    ::close(fds[0]);
    if (w.reportFd >= 0) ::close(w.reportFd);
    w.reportFd = fds[1];
    w.reports.clear();
    branch(w, part, shared);
    return false;
  }
  std::string output;
  if (pid > 0) {
    ::close(fds[1]);
    char buffer[4096];
    for (;;) {
      const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      output.append(buffer, static_cast<size_t>(n));
    }
    ::close(fds[0]);
    while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
  }
  w.reports += output;
  for (const CatalogueScreen* s : part)
    if (("\n" + output).find("\n" + s->name + "\t") == std::string::npos)
      w.reports += s->name + "\terror " + problem + "\n";
  return true;
}

// Where the paths part: one copy of the process (a snapshot of the unit)
// per next step. The language's own process forks them all and stops; a
// copy forks all but the last and goes on with that itself.
void split(Walk& w, const std::vector<const CatalogueScreen*>& screens, size_t shared) {
  const std::vector<std::vector<const CatalogueScreen*>> parts = partsBy(screens, shared);
  for (size_t i = 0; i < parts.size(); ++i) {
    if (w.reportFd >= 0 && i + 1 == parts.size()) {
      branch(w, parts[i], shared);
      return;
    }
    if (!forkPart(w, parts[i], shared)) return;  // in the copy
  }
  w.host.requestStop();
}

// The first moment a screen's path differs from a bare start: its first
// step, or its picture when it has none.
uint64_t divergesAtMs(const CatalogueScreen& screen) {
  uint64_t at = screen.snapshotMs;
  for (const CatalogueStep& step : screen.steps) at = std::min(at, step.atMs);
  return at;
}

// Screens that run on the same controller conditions share their start: the
// unit runs once up to where the first of them takes its own path; from
// there the paths part in copies of the process (split).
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

std::string shootGroup(const PathGroup& group, const langpack::Language& language,
                       const std::string& directory, std::span<const CatalogueExpectation> expectations,
                       int64_t startLocalSeconds) {
  VirtualTimeHost host(startLocalSeconds);
  CatalogueListener listener;
  host.setListener(&listener);
  simctl::SimController controller;
  std::string error;
  if (!group.controller->empty()) {
    // The controller's menu language is the one the unit shows.
    bool ok = controller.condition("language", std::to_string(language.index), &error);
    for (const auto& [name, value] : *group.controller)
      if (ok) ok = controller.condition(name, value, &error);
    if (!ok) {
      std::string reports;
      for (const CatalogueScreen* screen : group.screens) reports += screen->name + "\terror " + error + "\n";
      return reports;
    }
    controller.attachTo(host);
  }
  Walk walk{host, controller, listener, language, directory, expectations};
  host.schedule(group.forkAtMs, [&walk, &group] { split(walk, group.screens, 0); });
  SIM_RunUnit(host);
  if (walk.reportFd >= 0) endCopy(walk);  // a copy whose unit stopped before its picture
  return walk.reports;
}

// Every screen of one language, in this process; the report as text.
std::string shootLanguage(const langpack::Language& language, const std::string& directory,
                          const std::vector<CatalogueScreen>& screens,
                          std::span<const CatalogueExpectation> expectations, int64_t startLocalSeconds) {
  SIM_SetStartLanguage(language.index);
  std::string reports;
  for (const PathGroup& group : pathGroups(screens))
    reports += shootGroup(group, language, directory, expectations, startLocalSeconds);
  return reports;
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
      out << "<td><img src=\"" << fileName(screen.name, *language) << "\" alt=\"" << screen.name << " "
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
    const std::string path = (std::filesystem::path(directory) / fileName(name, language)).string();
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
    if (std::filesystem::exists(std::filesystem::path(directory) / fileName(screens.front().name, l)))
      shown.push_back(&l);
  writeIndex(directory, screens, shown);
  const double seconds = std::chrono::duration<double>(Clock::now() - wallStart).count();
  std::printf(
      "Catalogue: %zu screens in %zu languages in %.3f s; slowest full redraw (fastest of %d) %.3f ms "
      "(%s).\n",
      screens.size(), languages.size(), seconds, kRedrawSamples, totals.worstRedraw,
      totals.worstScreen.c_str());
  return totals.failures == 0 ? 0 : 1;
}
